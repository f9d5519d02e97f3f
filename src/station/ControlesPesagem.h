#pragma once
// Two controls of the weighing screen that Qt has no direct counterpart for.

#include <QGroupBox>
#include <functional>
#include <QToolButton>

class QButtonGroup;
class QRadioButton;
class QSerialPort;
class QVBoxLayout;

// A group of radio items read and set by position (-1 = none). Setting the
// position from code is silent; an operator's choice first reports the
// position it leaves (Editing) and then the new one (Click).
class TRadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    void setItems(const QStringList &captions);
    int count() const;
    QRadioButton *item(int index) const;
    int ItemIndex() const { return m_index; }
    void setItemIndex(int index);

signals:
    void Editing(int oldIndex);
    void Click();

private:
    void escolhido(int index);

    QButtonGroup *m_grupo;
    QVBoxLayout *m_layout;
    int m_index = -1;
};

// An on/off switch. Setting the state (from code or by a click) runs the On
// or Off handlers every time, also when the state does not change.
class TOnOffSwitch : public QToolButton
{
    Q_OBJECT
public:
    explicit TOnOffSwitch(QWidget *parent = nullptr);

    bool State() const { return isChecked(); }
    void setState(bool on);

signals:
    void On();
    void Off();

private:
    void atualizaTexto();
};

// Hands the events of the objects it is installed on to a function (which
// returns true to stop one).
class TFiltroEventos : public QObject
{
public:
    using Funcao = std::function<bool(QObject *, QEvent *)>;
    TFiltroEventos(Funcao funcao, QObject *parent) : QObject(parent), m_funcao(std::move(funcao)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override { return m_funcao(watched, event); }

private:
    Funcao m_funcao;
};

// The set-up dialog of a serial port (name, speed, data bits, parity, stop
// bits, flow control). Returns true when the operator confirmed; the port
// then has the chosen settings (it is not opened).
bool ConfiguraPortaSerial(QSerialPort *porta, QWidget *parent = nullptr);

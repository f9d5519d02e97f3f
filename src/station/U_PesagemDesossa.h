#pragma once
// The station list screen: the production orders of a line and date, the
// hub from which the weighing screen and the side tasks open.

#include <QDialog>
#include <QPointer>

class QLabel;

class TF_PesagemDesossa : public QDialog
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossa(QWidget *parent = nullptr);
    ~TF_PesagemDesossa() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    QLabel *m_titulo;
};

// The newest station list screen; null when none exists.
extern QPointer<TF_PesagemDesossa> F_PesagemDesossa;

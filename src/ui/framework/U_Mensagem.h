#pragma once
// The station's large message screen, always on top and with the error
// sound, so that an operator standing at a scale notices it. Two uses:
// "lines" (MostraMensagem: a text and an OK button) and "panel" (the caller
// sets Panel1's caption or fills Label1 and the detail labels, shows the
// buttons it wants and reads the result: mrOk = yes/continue, mrCancel = no).

#include <QDialog>

class CaptionPanel;
class QFrame;
class QLabel;
class QPushButton;
class SoundPlayer;

class TF_Mensagem : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Mensagem(QWidget *parent = nullptr);
    ~TF_Mensagem() override;

    CaptionPanel *Panel1;
    QLabel *Label1;  // free text
    QLabel *Label2;  // "Produto:"
    QLabel *Label3;  // "Número Caixa:"
    QLabel *Label4;  // "Peso Bruto:"
    QLabel *Label5;  // product
    QLabel *Label6;  // box number
    QLabel *Label7;  // gross weight
    QLabel *Label8;  // "Tara:"
    QLabel *Label9;  // tare
    QLabel *Label10; // "Peso Líquido:"
    QLabel *Label11; // net weight
    QPushButton *SpeedButton2; // "&Sim": mrOk
    QPushButton *SpeedButton1; // "&Ok <F5>": mrOk
    QPushButton *SpeedButton3; // "&Não": mrCancel

    QFrame *pnlMsgLinhas;
    QLabel *lblPnlMsg;
    QPushButton *btnOkMsg; // "&Ok <F5>": mrOk

    SoundPlayer *PlayerErro;
    bool montagem_pallet = false;

    // Labels Label1 ... Label11, in order.
    QList<QLabel *> labels() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void fitToContents();
};

// Shows text in the message screen's "lines" use with the given font size
// (points) and waits for OK.
int MostraMensagem(const QString &text, int fontSize);

// Shows text as the panel caption (given font size in points) with only the
// OK button, and waits for it.
int MostraMensagemPainel(const QString &text, int fontSize);

#pragma once
// The standard message screen: a text with OK (or Yes/No), always on top,
// with the error sound when asked for.

#include <QDialog>

class QLabel;
class QPushButton;
class SoundPlayer;

class TF_MensagemPadrao : public QDialog
{
    Q_OBJECT
public:
    explicit TF_MensagemPadrao(QWidget *parent = nullptr);
    ~TF_MensagemPadrao() override;

    QLabel *lblMsg;
    QPushButton *btnOk;  // "Ok": mrOk, default
    QPushButton *btnSim; // "&Sim": mrYes
    QPushButton *btnNao; // "&Não": mrNo
    SoundPlayer *PlayerErro;
    bool DisparaSomErro = false;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
};

// Shows the trimmed text with OK only and waits; plays the error sound when
// playSound is set.
int MostraMensagemPadrao(const QString &text, int fontSize, bool playSound);

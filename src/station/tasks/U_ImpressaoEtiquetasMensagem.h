#pragma once
// The label message screen: a text with the buttons the caller shows
// ("&Sim" = mrYes, "&Não" = mrNo, also Esc, "&OK" = mrOk); it plays the error
// sound when shown.

#include "ui/framework/C_Global_Form5.h"

class QAction;
class QLabel;
class QPushButton;
class SoundPlayer;

class TF_ImpressaoEtiquetasMensagem : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasMensagem(QWidget *parent = nullptr);

    QLabel *Label1;
    QPushButton *btnSim;
    QPushButton *btnNao;
    QPushButton *btnOK;
    QAction *Nao1; // hidden menu item: Esc answers "Não"
    SoundPlayer *PlayerErro;

    // Shows texto with only the OK button, modally; returns the result.
    int Mostra(const QString &texto);

protected:
    void FormShow() override;
    void retranslate() override;
};

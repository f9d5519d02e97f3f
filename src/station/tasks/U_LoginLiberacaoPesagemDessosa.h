#pragma once
// A second person confirms an operation of the station by logging in to the
// database with their own user and password.

#include "ui/framework/C_Login.h"

class TF_LoginLiberacaoPesagemDesossa : public TCF_Login
{
    Q_OBJECT
public:
    explicit TF_LoginLiberacaoPesagemDesossa(QWidget *parent = nullptr);
    ~TF_LoginLiberacaoPesagemDesossa() override;

    bool Conected = false;
    QString Username;
    int UserCode = 0;

    void B_OkClick();
    void B_CancelClick();
    void SpeedButton2Click() override { B_OkClick(); }
    void SpeedButton1Click() override { B_CancelClick(); }
    // Esc and the window's close button cancel like the button.
    void reject() override { B_CancelClick(); }

protected:
    void FormShow() override;
    // Enter runs OK from any field.
    bool FormKeyPress(QKeyEvent *event) override;
    void retranslate() override;
};

#pragma once
// Checks a user's password by logging that user in on a second connection of
// its own (Database_Login) to the shared connection's server. The caller
// shows it modally and reads Conectou; the connection stays open while the
// dialog lives and goes with it.

#include "C_Login.h"

class Query;
class QToolButton;

class TF_VerificaSenha : public TCF_Login
{
    Q_OBJECT
public:
    explicit TF_VerificaSenha(QWidget *parent = nullptr);
    ~TF_VerificaSenha() override;

    QLineEdit *Usuario; // shown in upper case
    QLineEdit *Senha;   // masked; the server judges it exactly as typed
    QToolButton *BitBtn2; // close without a check
    Query *Query1;        // makes sure the shared connection is open
    bool Conectou = false;

    // Checks the password: closes with Conectou true when the server accepts
    // the user with it; otherwise says so and stays open for another try.
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    void reject() override;
    // Leaving Usuario upper-cases it.
    void UsuarioExit();

protected:
    void FormShow() override;
    bool FormKeyPress(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslate() override;
};

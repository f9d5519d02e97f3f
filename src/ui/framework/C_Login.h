#pragma once
// The user and password dialog. Database_Login is a second connection on
// the parameters of the shared connection (alias Data_Base), separate from
// the module's own session; a derived dialog logs in on it with the typed
// user and password.

#include "C_Filter5.h"

class QLabel;
class QLineEdit;
class TDatabase;

class TCF_Login : public TFilter5
{
    Q_OBJECT
public:
    explicit TCF_Login(QWidget *parent = nullptr);
    ~TCF_Login() override;

    QLabel *Label3; // the prompt
    QLabel *Label1;
    QLineEdit *Edit1; // user
    QLabel *Label2;
    QLineEdit *Edit2; // password: lower case, masked
    TDatabase *Database_Login;

    // Copies the shared connection's parameters into Database_Login.
    void copiaParametrosConexao();

protected:
    void retranslate() override;
};

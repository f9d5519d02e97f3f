#pragma once
// The user and password dialog. Database_Login is a second connection to the
// server of the shared connection (alias Data_Base), separate from the
// module's own session; a derived dialog logs in on it with the typed user
// and password, and nothing else of the shared connection's credentials.

#include "C_Filter5.h"
#include "entry/Database.h"

#include <memory>

class QLabel;
class QLineEdit;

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
    QLineEdit *Edit2; // password: masked, kept exactly as typed
    std::unique_ptr<LoginSession> Database_Login;

    // Points Database_Login at the shared connection's server, port and
    // database.
    void copiaParametrosConexao();

    // Logs user in on Database_Login with the password typed in Edit2, which
    // is emptied whatever the outcome. A server that let the user in without
    // asking for the password has checked nobody: the operator is told why.
    LoginSession::Result confereLogin(const QString &usuario);

protected:
    void retranslate() override;
};

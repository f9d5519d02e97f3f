/*
 * Asks for a user and password and tries them on the login connection inherited from TCF_Login.
 * SpeedButton2Click reopens the shared connection, calls confereLogin and closes the dialog only
 * if the login is accepted. Every way of cancelling ends in SpeedButton1Click, which closes that
 * connection and leaves Conectou false.
 */
#include "U_VerificaSenha.h"

#include "EventGuard.h"
#include "entry/Database.h"
#include "entry/Query.h"
#include "entry/U_ZORVA.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

TF_VerificaSenha::TF_VerificaSenha(QWidget *parent) : TCF_Login(parent)
{
    setObjectName(QStringLiteral("F_VerificaSenha"));
    // Usuario, Senha and BitBtn2 are second names for the base form's own widgets, not new ones.
    Usuario = Edit1;
    Usuario->setObjectName(QStringLiteral("Usuario"));
    Senha = Edit2;
    Senha->setObjectName(QStringLiteral("Senha"));
    BitBtn2 = SpeedButton1;
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    Query1 = new Query(QString(Database::DefaultConnection), QStringLiteral("SELECT /*PRG #4760*/ 1"), this);
    Query1->setObjectName(QStringLiteral("Query1"));
    Usuario->installEventFilter(this);
    TF_VerificaSenha::retranslate();
}

TF_VerificaSenha::~TF_VerificaSenha()
{
    Database_Login->close();
}

void TF_VerificaSenha::retranslate()
{
    TCF_Login::retranslate();
    setWindowTitle(tr("Login"));
    Label3->setText(tr("Digite o nome do usuário e a senha"));
}

void TF_VerificaSenha::FormShow()
{
    TCF_Login::FormShow();
    Usuario->setText(UsuarioBanco());
    // Reset on each showing, so an earlier success is not read as this one's.
    Conectou = false;
    Senha->setFocus();
}

void TF_VerificaSenha::UsuarioExit()
{
    Usuario->setText(Usuario->text().toUpper());
}

bool TF_VerificaSenha::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Usuario && event->type() == QEvent::FocusOut)
        guardEvent([this] { UsuarioExit(); });
    return TCF_Login::eventFilter(watched, event);
}

bool TF_VerificaSenha::FormKeyPress(QKeyEvent *event)
{
    // Enter moves from the user to the password, and there starts the check. With Ctrl or Alt it
    // goes to the base class.
    if (isEnter(event) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (Senha->hasFocus())
            guardEvent([this] { SpeedButton2Click(); });
        else if (Usuario->hasFocus())
            Senha->setFocus();
        else
            return TCF_Login::FormKeyPress(event);
        return true;
    }
    return TCF_Login::FormKeyPress(event);
}

void TF_VerificaSenha::SpeedButton2Click()
{
    removeFocus();
    UsuarioExit();
    // The shared connection is opened (again) first, so that the second
    // connection finds its server; a failure here is the login's to show.
    try {
        Query1->Close();
        Query1->Open();
        Query1->Close();
    } catch (const std::exception &) {
    }
    const LoginSession::Result resultado = confereLogin(Usuario->text());
    Conectou = resultado == LoginSession::Accepted;
    if (Conectou) {
        done(mrOk);
        return;
    }
    // Only a refusal gets this message; other failures just return to the password field.
    if (resultado == LoginSession::Refused)
        QMessageBox::critical(this, tr("Erro"), tr("Senha e usuário não combinam !"));
    Senha->setFocus();
}

void TF_VerificaSenha::SpeedButton1Click()
{
    removeFocus();
    Database_Login->close();
    Senha->clear();
    Conectou = false;
    done(mrCancel);
}

// Esc and the window's close button arrive here. SpeedButton1Click ends with done, not reject, so
// there is no recursion.
void TF_VerificaSenha::reject()
{
    SpeedButton1Click();
}

#include "U_LoginLiberacaoPesagemDessosa.h"

#include "entry/Database.h"
#include "entry/Query.h"
#include "entry/U_Datamodule_Library.h"
#include "entry/U_ZORVA.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>

TF_LoginLiberacaoPesagemDesossa::TF_LoginLiberacaoPesagemDesossa(QWidget *parent) : TCF_Login(parent)
{
    setObjectName(QStringLiteral("F_LoginLiberacaoPesagemDesossa"));
    TF_LoginLiberacaoPesagemDesossa::retranslate();
}

TF_LoginLiberacaoPesagemDesossa::~TF_LoginLiberacaoPesagemDesossa()
{
    Database_Login->close();
}

void TF_LoginLiberacaoPesagemDesossa::retranslate()
{
    TCF_Login::retranslate();
    setWindowTitle(tr("Login para Liberação"));
}

void TF_LoginLiberacaoPesagemDesossa::FormShow()
{
    TCF_Login::FormShow();
    Edit1->setText(UsuarioBanco());
    Edit2->setFocus();
}

bool TF_LoginLiberacaoPesagemDesossa::FormKeyPress(QKeyEvent *event)
{
    if (isEnter(event) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        B_OkClick();
        return true;
    }
    return TCF_Login::FormKeyPress(event);
}

void TF_LoginLiberacaoPesagemDesossa::B_OkClick()
{
    removeFocus();
    // The login goes to the station's server, port and database; the user
    // and password typed are its only credentials. Database user names are
    // shown in upper case and the server's roles are the same names in lower
    // case; the password is the server's to judge, exactly as typed, and is
    // not kept once the attempt is over.
    Database_Login->close();
    copiaParametrosConexao();
    const LoginSession::Result resultado = Database_Login->open(Edit1->text().trimmed().toLower(), Edit2->text());
    Edit2->clear();

    Conected = resultado == LoginSession::Accepted;
    if (resultado == LoginSession::PasswordNotAsked)
        QMessageBox::warning(this, tr("Aviso"),
                             tr("O servidor aceitou o usuário sem conferir a senha: a liberação não pode ser "
                                "confirmada. Verifique a configuração de acesso do banco de dados."),
                             QMessageBox::Ok);
    if (Conected) {
        Username = Edit1->text();
        Query q;
        q.SQL() << QStringLiteral(" SELECT USER_ID ID FROM ZORVA.ALL_USERS ")
                << QStringLiteral("  WHERE USERNAME = upper(:USUARIO) ");
        q.setParam(QStringLiteral("USUARIO"), Username.trimmed());
        q.Open();
        UserCode = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("ID")).toInt();
    }
    done(Conected ? mrOk : mrCancel);
}

void TF_LoginLiberacaoPesagemDesossa::B_CancelClick()
{
    removeFocus();
    Database_Login->close();
    Edit2->clear();
    done(mrCancel);
}

/*
 * Asks for a user and password and leaves the outcome in Conected, Username and UserCode for the
 * caller to read once the dialog ends. Enter and the OK button share one path, B_OkClick, and Esc
 * shares the cancel path. The login connection is closed on cancelling and again on destruction.
 */
#include "U_LoginLiberacaoPesagemDessosa.h"

#include "entry/Database.h"
#include "entry/Query.h"
#include "entry/U_Datamodule_Library.h"
#include "entry/U_ZORVA.h"

#include <QKeyEvent>
#include <QLineEdit>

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
    // The current database user is only a suggestion and can be typed over, so the focus goes to
    // the second field.
    Edit1->setText(UsuarioBanco());
    Edit2->setFocus();
}

bool TF_LoginLiberacaoPesagemDesossa::FormKeyPress(QKeyEvent *event)
{
    // Enter with Ctrl or Alt isn't taken as OK and goes on to the base class.
    if (isEnter(event) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        B_OkClick();
        return true;
    }
    return TCF_Login::FormKeyPress(event);
}

// A login that isn't accepted also ends the dialog, with mrCancel, and Username and UserCode keep
// their former values.
void TF_LoginLiberacaoPesagemDesossa::B_OkClick()
{
    removeFocus();
    Conected = confereLogin(Edit1->text()) == LoginSession::Accepted;
    if (Conected) {
        Username = Edit1->text();
        Query q;
        q.SQL() << QStringLiteral(" SELECT USER_ID ID FROM ZORVA.ALL_USERS ")
                << QStringLiteral("  WHERE USERNAME = upper(:USUARIO) ");
        q.setParam(QStringLiteral("USUARIO"), Username.trimmed());
        q.Open();
        // A user without a row in the view gets code 0, though the login still counts as accepted.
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

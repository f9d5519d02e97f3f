#include "U_LoginLiberacaoPesagemDessosa.h"

#include "entry/Database.h"
#include "entry/Query.h"
#include "entry/U_Datamodule_Library.h"
#include "entry/U_ZORVA.h"

#include <QLineEdit>

TF_LoginLiberacaoPesagemDesossa::TF_LoginLiberacaoPesagemDesossa(QWidget *parent) : TCF_Login(parent)
{
    setObjectName(QStringLiteral("F_LoginLiberacaoPesagemDesossa"));
    TF_LoginLiberacaoPesagemDesossa::retranslate();
}

TF_LoginLiberacaoPesagemDesossa::~TF_LoginLiberacaoPesagemDesossa()
{
    Database_Login->Close();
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

void TF_LoginLiberacaoPesagemDesossa::B_OkClick()
{
    removeFocus();
    // The login goes to the same server and database as the station's
    // session; only the user and password are the ones typed. Nothing of the
    // password is kept once the attempt is over.
    Database_Login->Close();
    copiaParametrosConexao();
    QStringList params;
    for (const QString &line : Database_Login->Params()) {
        const QString name = line.section(QLatin1Char('='), 0, 0).trimmed().toUpper();
        if (name == QLatin1String("SERVER NAME"))
            params << line;
    }
    bool conectado = false;
    try {
        // Database user names are shown in upper case; the server's roles
        // are the same names in lower case.
        Database_Login->setParams(params + QStringList{QStringLiteral("USER NAME=") + Edit1->text().trimmed().toLower(),
                                                       QStringLiteral("PASSWORD=") + Edit2->text()});
        Database_Login->Open();
        conectado = Database_Login->Connected();
    } catch (const std::exception &) {
        // A refused login is no failure: the dialog simply reports it.
    }
    Database_Login->setParams(params);
    Edit2->clear();

    Conected = conectado;
    if (Conected) {
        Username = Edit1->text();
        Query q;
        q.SQL() << QStringLiteral(" SELECT USER_ID ID FROM ZORVA.ALL_USERS ")
                << QStringLiteral("  WHERE USERNAME = upper(:USUARIO) ");
        q.setParam(QStringLiteral("USUARIO"), Username);
        q.Open();
        UserCode = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("ID")).toInt();
    }
    done(Conected ? mrOk : mrCancel);
}

void TF_LoginLiberacaoPesagemDesossa::B_CancelClick()
{
    removeFocus();
    Database_Login->Close();
    done(mrCancel);
}

#include "C_Login.h"

#include "entry/Database.h"
#include "entry/U_Datamodule_Library.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

TCF_Login::TCF_Login(QWidget *parent) : TFilter5(parent)
{
    setObjectName(QStringLiteral("CF_Login"));
    auto *layout = new QVBoxLayout(body());
    Label3 = new QLabel(body());
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    layout->addWidget(Label3);
    auto *form = new QFormLayout;
    Label1 = new QLabel(body());
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(body());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label2 = new QLabel(body());
    Label2->setObjectName(QStringLiteral("Label2"));
    Edit2 = new QLineEdit(body());
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    form->addRow(Label1, Edit1);
    form->addRow(Label2, Edit2);
    layout->addLayout(form);
    layout->addStretch();
    // The password is the server's to judge: its case and every character
    // stay as typed. The dialog's mask is "*" whatever the style draws.
    Edit2->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));

    Database_Login = std::make_unique<LoginSession>();

    resize(360, 180);
    TCF_Login::retranslate();
}

TCF_Login::~TCF_Login() = default;

void TCF_Login::copiaParametrosConexao()
{
    const QString servidor = DataModule_Library ? Database::parameterValue(DataModule_Library->Database1->Params(),
                                                                           QStringLiteral("SERVER NAME"))
                                                : QString();
    Database_Login->setServer(servidor);
}

LoginSession::Result TCF_Login::confereLogin(const QString &usuario)
{
    // The login goes to the station's server, port and database; the user
    // and password typed are its only credentials. Database user names are
    // shown in upper case and the server's roles are the same names in lower
    // case; the password is the server's to judge, exactly as typed, and is
    // not kept once the attempt is over.
    Database_Login->close();
    copiaParametrosConexao();
    const LoginSession::Result resultado = Database_Login->open(usuario.trimmed().toLower(), Edit2->text());
    Edit2->clear();
    if (resultado == LoginSession::PasswordNotAsked)
        QMessageBox::warning(this, tr("Aviso"),
                             tr("O servidor aceitou o usuário sem conferir a senha: o usuário não pode ser "
                                "confirmado. Verifique a configuração de acesso do banco de dados."),
                             QMessageBox::Ok);
    return resultado;
}

void TCF_Login::retranslate()
{
    TFilter5::retranslate();
    Label3->setText(tr("Digite o nome e a Senha do Usuário"));
    Label1->setText(tr("Usuário"));
    Label2->setText(tr("Senha"));
}

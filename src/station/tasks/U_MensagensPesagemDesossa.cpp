#include "U_MensagensPesagemDesossa.h"

#include "ui/framework/EventGuard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TF_MensagensPesagemDesossa::TF_MensagensPesagemDesossa(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_MensagensPesagemDesossa"));
    Cancelou = &m_cancelou;
    Panel_ToolBar->setVisible(false);
    auto *layout = new QVBoxLayout(body());
    Label1 = new QLabel(body());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("color: red;"));
    Label1->setMinimumSize(520, 160);
    layout->addWidget(Label1, 1);
    auto *buttons = new QHBoxLayout;
    B_Continuar = new QToolButton(body());
    B_Continuar->setObjectName(QStringLiteral("B_Continuar"));
    B_Cancelar = new QToolButton(body());
    B_Cancelar->setObjectName(QStringLiteral("B_Cancelar"));
    for (QToolButton *b : {B_Continuar, B_Cancelar}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumSize(140, 40);
        buttons->addWidget(b);
    }
    buttons->insertStretch(0);
    buttons->addStretch();
    layout->addLayout(buttons);
    connectGuarded(B_Cancelar, &QToolButton::clicked, this, &TF_MensagensPesagemDesossa::B_CancelarClick);
    TF_MensagensPesagemDesossa::retranslate();
}

void TF_MensagensPesagemDesossa::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(tr("Mensagem"));
    B_Continuar->setText(tr("&Continuar"));
    B_Continuar->setToolTip(tr("Liberação para Aceitar o Peso"));
    B_Cancelar->setText(tr("Cancela&r"));
    B_Cancelar->setToolTip(tr("Fecha a Janela"));
}

void TF_MensagensPesagemDesossa::setMensagem(const QString &texto, int tamanhoFonte)
{
    QFont f = Label1->font();
    f.setPointSize(tamanhoFonte);
    f.setBold(true);
    Label1->setFont(f);
    Label1->setText(texto);
}

void TF_MensagensPesagemDesossa::FormShow()
{
    TF_Single_Form5::FormShow();
    *Cancelou = false;
}

void TF_MensagensPesagemDesossa::FormClose(QCloseEvent *event)
{
    *Cancelou = true;
    TF_Single_Form5::FormClose(event);
}

void TF_MensagensPesagemDesossa::B_CancelarClick()
{
    *Cancelou = true;
    close();
    if (GravaLog)
        GravaLog();
}

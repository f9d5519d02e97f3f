#include "U_PesagemDesossa.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

QPointer<TF_PesagemDesossa> F_PesagemDesossa;

TF_PesagemDesossa::TF_PesagemDesossa(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossa"));
    auto *layout = new QVBoxLayout(this);
    m_titulo = new QLabel(this);
    m_titulo->setObjectName(QStringLiteral("lblTitulo"));
    layout->addWidget(m_titulo);
    layout->addStretch();
    resize(1000, 640);
    retranslate();
}

TF_PesagemDesossa::~TF_PesagemDesossa() = default;

void TF_PesagemDesossa::retranslate()
{
    setWindowTitle(tr("Entrada Produção"));
    m_titulo->setText(tr("Entrada Produção"));
}

void TF_PesagemDesossa::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

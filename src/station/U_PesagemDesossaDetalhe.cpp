#include "U_PesagemDesossaDetalhe.h"

#include <QEvent>

TF_PesagemDesossaDetalhe *F_PesagemDesossaDetalhe = nullptr;

TF_PesagemDesossaDetalhe::TF_PesagemDesossaDetalhe(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossaDetalhe"));
    retranslate();
}

void TF_PesagemDesossaDetalhe::retranslate()
{
    setWindowTitle(tr("Detalhes Entrada Produção"));
}

void TF_PesagemDesossaDetalhe::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

#include "U_PesagemDesossaImpressao.h"

TF_PesagemDesossaImpressao::TF_PesagemDesossaImpressao(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossaImpressao"));
    resize(480, 240);
    TF_PesagemDesossaImpressao::retranslate();
}

void TF_PesagemDesossaImpressao::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(tr("Impressão Pesagens Desossa"));
}

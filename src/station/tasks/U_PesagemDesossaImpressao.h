#pragma once
// The weighing report of the order selected in the station list.

#include "ui/framework/C_Single_Form5.h"

class TF_PesagemDesossaImpressao : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossaImpressao(QWidget *parent = nullptr);

protected:
    void retranslate() override;
};

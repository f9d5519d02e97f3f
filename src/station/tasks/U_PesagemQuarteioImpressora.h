#pragma once
// The printer choice of the weighing screen: the port its labels go to,
// remembered in ".\PORT.INI" (key PORT of the screen's own section).

#include "ui/framework/C_Single_Form5.h"

class QComboBox;
class QGroupBox;

class TF_PesagemQuarteioImpressora : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_PesagemQuarteioImpressora(QWidget *parent = nullptr);

    QGroupBox *GroupBox1; // "Porta Impressora"
    QComboBox *ComboBox1; // the port

protected:
    void FormCreate() override;
    void FormClose(QCloseEvent *event) override;
    void retranslate() override;
};

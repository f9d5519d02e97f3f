#pragma once
// The port the graphic files are sent to, remembered in ".\PORT.INI".

#include "ui/framework/C_Single_Form5.h"

class QComboBox;
class QToolButton;

class TF_PortaImpressao : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_PortaImpressao(QWidget *parent = nullptr);

    QComboBox *ComboBox1;
    QToolButton *b_OK;

    // Stores the port and closes; an empty port is refused.
    void b_OKClick();

protected:
    void FormShow() override;
    void retranslate() override;
};

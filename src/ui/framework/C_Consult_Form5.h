#pragma once
// The list screen: search, details, print and chart buttons, and a printer
// dialog.

#include "C_Single_Form5.h"

class QPrintDialog;

class TF_Consult_Form5 : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget *parent = nullptr);
    ~TF_Consult_Form5() override;

    QToolButton *B_Localiza;
    QToolButton *b_detalhe;
    QToolButton *b_imprime;
    QToolButton *b_grafico;

    // Takes the focus away from the current control so that its pending exit
    // step runs; a derived screen searches after calling it. Stops silently
    // when the control refuses to be left.
    virtual void B_LocalizaClick();

    // The dialog that chooses the screen's printer.
    QPrintDialog *PrintDialog1();

protected:
    void retranslate() override;

private:
    QPrintDialog *m_printDialog = nullptr;
};

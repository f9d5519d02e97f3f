/*
 * Adds the search, detail, print and chart buttons to the list screen but connects just the search
 * one; the others are left for a derived screen to connect. The printer dialog is built on first
 * use and kept, so later calls return the same one.
 */
#include "C_Consult_Form5.h"

#include "EventGuard.h"

#include <QPrintDialog>
#include <QToolButton>

TF_Consult_Form5::TF_Consult_Form5(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Consult_Form5"));
    B_Localiza = addToolButton(QStringLiteral("B_Localiza"), QStyle::SP_FileDialogContentsView);
    b_detalhe = addToolButton(QStringLiteral("b_detalhe"), QStyle::SP_FileDialogDetailedView);
    b_imprime = addToolButton(QStringLiteral("b_imprime"), QStyle::SP_FileIcon);
    b_grafico = addToolButton(QStringLiteral("b_grafico"), QStyle::SP_FileDialogInfoView);
    // Hidden until a derived screen shows it.
    b_grafico->setVisible(false);
    connectGuarded(B_Localiza, &QToolButton::clicked, this, &TF_Consult_Form5::B_LocalizaClick);
    TF_Consult_Form5::retranslate();
}

TF_Consult_Form5::~TF_Consult_Form5()
{
    // Deleted here, before the base parts of the screen go, because the dialog still refers to the
    // printer it was built on; null when it was never asked for.
    delete m_printDialog;
}

void TF_Consult_Form5::retranslate()
{
    TF_Single_Form5::retranslate();
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    b_detalhe->setText(tr("&Detalhes"));
    b_detalhe->setToolTip(tr("Exibir detalhes do item selecionado"));
    b_imprime->setText(tr("&Imprime"));
    b_imprime->setToolTip(tr("Imprimir os dados da consulta"));
    b_grafico->setText(tr("&Gráfico"));
}

void TF_Consult_Form5::B_LocalizaClick()
{
    if (!removeFocus())
        SilentAbort();
}

QPrintDialog *TF_Consult_Form5::PrintDialog1()
{
    if (!m_printDialog) {
        m_printDialog = new QPrintDialog(Printer(), this);
        m_printDialog->setObjectName(QStringLiteral("PrintDialog1"));
        m_printDialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    }
    return m_printDialog;
}

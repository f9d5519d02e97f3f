#pragma once
// The weighing report of the order selected in the station list: previewed
// or printed in full ("Analítico") or as totals ("Sintético"), broken down by
// carcass quality or not.

#include "ui/framework/C_Print_Form5.h"

class QCheckBox;
class QToolButton;
class RelatorioPesagemDesossa;
class TRadioGroup;

// Layout ancestor: the report type and the break by quality.
class TCF_PesagemDesossaImpressao : public TF_Print_Form5
{
    Q_OBJECT
public:
    explicit TCF_PesagemDesossaImpressao(QWidget *parent = nullptr);

    TRadioGroup *RadioGroup1; // 0 analytic (default), 1 summary
    QCheckBox *ckBoxQuebra;   // break the figures down by carcass quality

protected:
    void retranslate() override;
};

class TF_PesagemDesossaImpressao : public TCF_PesagemDesossaImpressao
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossaImpressao(QWidget *parent = nullptr);
    ~TF_PesagemDesossaImpressao() override;

    // The report's data and bands.
    RelatorioPesagemDesossa *Relatorio;

    // Preview (from B_Visualiza) or print (from B_Imprime) of the chosen
    // report for the station list's order and date.
    void B_VisualizaClick(QToolButton *botao);

    // The counters of the analytic row being printed.
    double SubTotalPeso() const;
    double SubTotalPeca() const;

protected:
    void retranslate() override;
};

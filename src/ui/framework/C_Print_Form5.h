#pragma once
// The base of the module's report screens: "Visualiza" (preview) and
// "Imprime" (print) on the tool bar, each guarded against a second click
// while the first is still at work, and the printer dialog the reports print
// through.
//
// A report screen puts its handlers in EventoVisualizaFilho and
// EventoImprimeFilho; the buttons run them through the guard.

#include "C_Single_Form5.h"

#include <functional>

class QPrintDialog;
class QPrinter;
class QToolButton;
class RelatorioBandas;

class TF_Print_Form5 : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget *parent = nullptr);
    ~TF_Print_Form5() override;

    QToolButton *B_Visualiza;
    QToolButton *B_Imprime;
    QToolButton *B_Exportar; // hidden: exporting is not offered
    QToolButton *B_Envia;    // hidden: sending is not offered

    std::function<void()> EventoVisualizaFilho;
    std::function<void()> EventoImprimeFilho;
    // True while one of the two handlers runs.
    bool BotaoClicado = false;

    // The printer dialog on Printer(), with page numbers and printing to a
    // file (PDF); made on first use.
    QPrintDialog *PrintDialog1();

    // Runs a handler under the double-click guard: the focused control is
    // left first (its exit step runs); a click while a handler runs stops
    // silently.
    void B_VisualizaGuardado();
    void B_ImprimeGuardado();

protected:
    void retranslate() override;

private:
    void guardado(const std::function<void()> &evento);

    QPrintDialog *m_printDialog = nullptr;
};

// Lets the operator choose the printer (or a PDF file) and the pages in the
// printer dialog, and prints the report there. False when the operator
// cancelled.
bool ImprimeRelatorio(QWidget *parent, QPrinter *printer, RelatorioBandas &relatorio,
                      QPrintDialog *dialogo = nullptr);

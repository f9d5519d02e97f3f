#include "C_Print_Form5.h"

#include "EventGuard.h"
#include "RelatorioBandas.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>
#include <memory>

TF_Print_Form5::TF_Print_Form5(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Print_Form5"));
    B_Visualiza = addToolButton(QStringLiteral("B_Visualiza"), QStyle::SP_FileDialogContentsView);
    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), QStyle::SP_DialogSaveButton);
    B_Exportar = addToolButton(QStringLiteral("B_Exportar"), QStyle::SP_DriveFDIcon);
    B_Envia = addToolButton(QStringLiteral("B_Envia"), QStyle::SP_ArrowForward);
    B_Exportar->hide();
    B_Envia->hide();
    connectGuarded(B_Visualiza, &QToolButton::clicked, this, &TF_Print_Form5::B_VisualizaGuardado);
    connectGuarded(B_Imprime, &QToolButton::clicked, this, &TF_Print_Form5::B_ImprimeGuardado);
    TF_Print_Form5::retranslate();
}

TF_Print_Form5::~TF_Print_Form5() = default;

void TF_Print_Form5::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(tr("Relatorio"));
    B_Visualiza->setText(tr("&Visualiza"));
    B_Visualiza->setToolTip(tr("Exibir o relatório em vídeo"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    B_Exportar->setText(tr("E&xportar"));
    B_Envia->setText(tr("&Envia"));
    B_Sair->setToolTip(tr("Fechar a janela"));
}

void TF_Print_Form5::B_VisualizaGuardado()
{
    guardado(EventoVisualizaFilho);
}

void TF_Print_Form5::B_ImprimeGuardado()
{
    guardado(EventoImprimeFilho);
}

void TF_Print_Form5::guardado(const std::function<void()> &evento)
{
    removeFocus();
    if (BotaoClicado)
        SilentAbort();
    BotaoClicado = true;
    // Cleared when the handler ends, also by a failure (which the event
    // guard then shows).
    const std::unique_ptr<bool, void (*)(bool *)> limpa(&BotaoClicado, [](bool *b) { *b = false; });
    if (evento)
        evento();
}

QPrintDialog *TF_Print_Form5::PrintDialog1()
{
    if (!m_printDialog) {
        m_printDialog = new QPrintDialog(Printer(), this);
        m_printDialog->setObjectName(QStringLiteral("PrintDialog1"));
    }
    return m_printDialog;
}

bool ImprimeRelatorio(QWidget *parent, QPrinter *printer, RelatorioBandas &relatorio, QPrintDialog *dialogo)
{
    RelatorioBandas::preparaPagina(printer);
    std::unique_ptr<QPrintDialog> proprio;
    if (!dialogo) {
        proprio = std::make_unique<QPrintDialog>(printer, parent);
        proprio->setObjectName(QStringLiteral("PrintDialog1"));
        dialogo = proprio.get();
    }
    dialogo->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
                        | QAbstractPrintDialog::PrintShowPageSize);
    dialogo->setMinMax(1, relatorio.paginas(printer));
    printer->setPrintRange(QPrinter::AllPages);
    if (dialogo->exec() != QDialog::Accepted)
        return false;
    relatorio.imprime(printer);
    return true;
}

#include "U_PesagemDesossaImpressao.h"

#include "RelatorioPesagemDesossa.h"
#include "entry/Query.h"
#include "station/ControlesPesagem.h"
#include "station/U_PesagemDesossa.h"
#include "ui/framework/EventGuard.h"
#include "ui/framework/U_Preview.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

TCF_PesagemDesossaImpressao::TCF_PesagemDesossaImpressao(QWidget *parent) : TF_Print_Form5(parent)
{
    setObjectName(QStringLiteral("CF_PesagemDesossaImpressao"));
    auto *layout = new QVBoxLayout(body());
    RadioGroup1 = new TRadioGroup(body());
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setItems({QString(), QString()});
    RadioGroup1->setItemIndex(0);
    layout->addWidget(RadioGroup1);
    ckBoxQuebra = new QCheckBox(body());
    ckBoxQuebra->setObjectName(QStringLiteral("ckBoxQuebra"));
    ckBoxQuebra->setChecked(true);
    layout->addWidget(ckBoxQuebra);
    layout->addStretch();
    resize(460, 220);
    TCF_PesagemDesossaImpressao::retranslate();
}

void TCF_PesagemDesossaImpressao::retranslate()
{
    TF_Print_Form5::retranslate();
    RadioGroup1->setTitle(tr("Tipo de Impressão do Relatório"));
    RadioGroup1->item(0)->setText(tr("&Analítico"));
    RadioGroup1->item(1)->setText(tr("&Sintético (Resumo)"));
    ckBoxQuebra->setText(tr("Fazer Quebra Pela Qualidade da Carcaça"));
}

TF_PesagemDesossaImpressao::TF_PesagemDesossaImpressao(QWidget *parent) : TCF_PesagemDesossaImpressao(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossaImpressao"));
    Relatorio = new RelatorioPesagemDesossa(this);
    EventoVisualizaFilho = [this] { B_VisualizaClick(B_Visualiza); };
    EventoImprimeFilho = [this] { B_VisualizaClick(B_Imprime); };
    TF_PesagemDesossaImpressao::retranslate();
}

TF_PesagemDesossaImpressao::~TF_PesagemDesossaImpressao() = default;

void TF_PesagemDesossaImpressao::retranslate()
{
    TCF_PesagemDesossaImpressao::retranslate();
    setWindowTitle(tr("Impressão Pesagens Desossa"));
}

double TF_PesagemDesossaImpressao::SubTotalPeso() const
{
    return Relatorio->SubTotalPeso;
}

double TF_PesagemDesossaImpressao::SubTotalPeca() const
{
    return Relatorio->SubTotalPeca;
}

void TF_PesagemDesossaImpressao::B_VisualizaClick(QToolButton *botao)
{
    if (!F_PesagemDesossa || F_PesagemDesossa->Q_PesagemDesossa->RecNo() < 0)
        throw std::runtime_error(tr("Nenhuma ordem de produção escolhida na lista.").toStdString());
    const Query &lista = *F_PesagemDesossa->Q_PesagemDesossa;
    RelatorioPesagemDesossa::Parametros parametros;
    parametros.codigoEmpresa = lista.FieldByName(QStringLiteral("CODIGO_EMPRESA"));
    parametros.ordemProducao = lista.FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO"));
    parametros.dataDesossa = F_PesagemDesossa->dataDesossa();
    parametros.quebraQualidade = ckBoxQuebra->isChecked();
    const auto tipo =
        RadioGroup1->ItemIndex() == 1 ? RelatorioPesagemDesossa::Sintetico : RelatorioPesagemDesossa::Analitico;

    if (!Relatorio->Abre(tipo, parametros)) {
        QMessageBox::information(this, windowTitle(), tr("Não há nada a ser impresso!!!"));
        SilentAbort();
    }
    if (botao == B_Imprime) {
        // The report query stays open after printing.
        RelatorioBandas relatorio = Relatorio->Monta(tipo);
        ImprimeRelatorio(this, Printer(), relatorio, PrintDialog1());
        return;
    }
    // The report queries are closed after the preview, also when building or
    // showing the report failed.
    const std::unique_ptr<RelatorioPesagemDesossa, void (*)(RelatorioPesagemDesossa *)> fecha(
        Relatorio, [](RelatorioPesagemDesossa *r) { r->Fecha(); });
    RelatorioBandas relatorio = Relatorio->Monta(tipo);
    TF_Preview preview(this);
    preview.Execute(relatorio);
}

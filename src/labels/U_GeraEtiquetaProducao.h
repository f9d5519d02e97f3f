#pragma once
// The label generation worker: prints production-box labels on a thread of
// its own so the screen stays responsive while the database and a slow
// printer take their time.
//
// The caller fills a TEtiqueta with everything the labels need (which steps
// to run, the box, the layouts, the printer) and starts a worker with
// CriarEtq. The worker reports to the operator only through calls run on the
// interface thread (status and progress bars, the caller's queries and
// panels, the standard message screen), and frees itself when its run ends.
// Printing straight to a port is serialised across every worker of the
// process; spooler printing is not.

#include "U_ImprimirLayout.h"

#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QVariant>
#include <atomic>
#include <functional>
#include <mutex>

class QProgressBar;
class QStatusBar;
class QTimer;
class QWidget;
class Query;

// A slaughter lot a box is linked to (kept with listaLoteAbate).
class TLoteAbate
{
public:
    QVariant idLoteAbate;
    QVariant quantidadePeca;
};

// The label record. The values a layout prints come from TEtiquetaLayout;
// the rest tells the worker what to do and where to report. Screens and
// queries are the caller's: the worker touches them only on the interface
// thread, and skips one that is gone.
struct TEtiqueta : TEtiquetaLayout
{
    QPointer<QProgressBar> BarraProgressao;
    QPointer<QStatusBar> BarraStatus;
    QPointer<Query> Q_Rastreabilidade;
    QPointer<Query> Q_Resumo;
    QPointer<Query> Q_BuscaPallet;
    QPointer<Query> Q_SaldoProducao;
    int iteracaoEtiquetas = 0;
    // Steps of other stations' label printing; this station never asks for
    // them and the worker refuses a record that does.
    bool geraLoteEntrada = false;
    bool geraProducaoAutomatica = false;
    bool validaTesteira = false;
    bool seta2ViaImpressa = false;
    QVariant idMotivoSegundaVia;
    bool validaPcPrdRastreabilidade = false;
    bool atualizaPrateleira = false;
    bool imprimeTesteira = false;
    bool utilizaRendimento = false;
    bool OrdemProducaoGenerica = false;
    bool retornoValidacaoTesteira = false;
    int qtdEtiquetas = 0;
    bool validaQtdMinima = false;
    int qtdPcMinima = 0;
    bool validaQtdMaxima = false;
    int qtdPcMaxima = 0;
    bool validaPesoMinimoMaximo = false;
    double pesoMinimo = 0;
    double pesoMaximo = 0;
    bool ImprimePallet = false;
    double PreEtiquetaID = 0;
    double PreEtiquetaQtdePecas = 0;
    QString PreEtiquetasLeitura;
    QVariant idLoteEntradaGerado;
    QString origemProcessoLinha;
    QString operacaoProcessoTela;
    QString unidadeMedidaProduto;
    QString tipoPrateleira;
    bool validaTara = false;
    double tara = 0;
    bool validaPeso = false;
    bool validarDataValidade = false;
    QVariant dataCongelamento;
    QVariant sexo;
    int producao = 0;
    int reimpressao = 0;
    int reprocessamento = 0;
    int reclassificacao = 0;
    double tipoMovimento = 0;
    QString especieMovimento;
    QString codigoSif;
    double idParametroLote = 0;
    QVariant idLocalProducao;
    QVariant tipoEmbalagem;
    QVariant idOrdemVenda;
    QVariant idLoteAnteriorRep;
    bool validaIdiomaProduto = false;
    bool imprimeCodigoFabricaCodBar = false;
    qint16 atualizaLoteAbate = 0;
    QString nomeTerminal;
    QList<QPair<QString, TLoteAbate>> listaLoteAbate;
    double pesoPadraoReal = 0;
    bool utilizaProcessoProducao = false;
    double idProcesso = 0;
    QString agruparProcesso;
    QPointer<QWidget> pnlConfirmaPesagem;
    QPointer<QTimer> TimerConfirmaPesagem;
    double qtdeVara = 0;
    double idRecipienteIndustrial = 0;
    double taraTotalVara = 0;
    double pesoRecipiente = 0;
    QPointer<Query> Q_EtiquetaInterna;
    QPointer<Query> Q_ParametrosAdicionais;
    bool atualizarQuantidadeEtiquetasInternasImpressas = false;
    QString dataBaseName;
    bool setaImpressaoClassificacaoFinalRastreabilidade = false;
    QVariant idRecepcaoOrigem;
    QVariant idRastreioOrigem;
    bool etiquetaRetornoMateriaPrima = false;
    double pesoRetornoMateriaPrima = 0;
    double qtdeEtiquetaRetorno = 0;
};

// The process-wide lock of direct-port printing, on its own cache line so
// workers spinning on it do not slow the data around it.
class alignas(64) TFixCriticalSection
{
public:
    void Enter() { m_mutex.lock(); }
    void Leave() { m_mutex.unlock(); }
    std::mutex &mutex() { return m_mutex; }

private:
    std::mutex m_mutex;
};
TFixCriticalSection &CriticalSectionImpressao();

class TGeraEtiquetaTesteira : public QThread
{
    Q_OBJECT
    Q_PROPERTY(bool processoTerminado READ processoTerminado)
public:
    ~TGeraEtiquetaTesteira() override;

    bool validouEtq = true;
    bool etiquetaImpressa = false;
    bool Impressaodll = false;
    QString mensagemSincronizada;
    int tamanhoFonteMsg = 20;
    bool disparaSomErro = false;
    int quantidadeEtiquetasInternas = 0;
    TEtiqueta etiqueta;
    // The worker's own database session (beside the connection it was
    // given), so that its statements are never part of a transaction the
    // interface thread holds open there; the reason when it could not open.
    QString dataBaseNameThread;
    QString m_erroSessao;
    TLoteAbate loteAbate;

    bool processoTerminado() const { return FprocessoTerminado.load(); }

signals:
    // The run ended (queued to receivers on other threads): whether the last
    // label was validated and printed, and the box number it carried.
    void terminou(bool retornoValidacaoTesteira, const QString &numeroCaixa);

protected:
    void run() override;

private:
    friend TGeraEtiquetaTesteira *CriarEtq(const TEtiqueta &etq, bool etqInterna);
    explicit TGeraEtiquetaTesteira(const TEtiqueta &etq, bool etqInterna);

    void executa();
    bool passosRecusados();
    QString GeraNumeroCaixa();
    bool ImprimirLayout(TImpressaoLayout &impressao, bool secundario);
    void marcaSegundaVia(int valor);

    // Run on the interface thread, waiting for it.
    void sincroniza(const std::function<void()> &passo);
    void IniciaStatusImpressao();
    void IniciaBarraProgresso();
    void AvancaBarraProgresso();
    void AtualizaStatusImpressao();
    void AtualizaRastreabilidade();
    void AtualizaResumo();
    void AtualizaPallet();
    void AtualizaSaldoProducao();
    void MostraConfirmacaoPesagem();
    void OcultaConfirmacaoPesagem();
    void MostraMensagemSincronizada();
    void LeParametrosAdicionais();
    void mensagem(const QString &texto, int tamanhoFonte, bool somErro);

    std::atomic<bool> FprocessoTerminado{false};
    bool m_cancelado = false;
};

// Creates and starts a worker with a copy of etq. etqInterna: internal-label
// mode (the labels requested become one label counting them).
TGeraEtiquetaTesteira *CriarEtq(const TEtiqueta &etq, bool etqInterna);

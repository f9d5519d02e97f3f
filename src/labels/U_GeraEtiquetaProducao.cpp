#include "U_GeraEtiquetaProducao.h"

#include "entry/Database.h"

#include "entry/Query.h"
#include "entry/U_ZORVA.h"
#include "ui/framework/U_MensagemPadrao.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QStatusBar>
#include <QWidget>

namespace {

// Context of this unit's texts.
struct U_GeraEtiquetaProducao
{
    Q_DECLARE_TR_FUNCTIONS(U_GeraEtiquetaProducao)
};

// A number in a format of zeros and hashes ("00000000", "#####0"); other
// characters of the format stand as they are.
QString formataNumero(qlonglong numero, const QString &formato)
{
    const QString digitos = QString::number(numero);
    QString saida;
    qsizetype d = digitos.size() - 1;
    for (qsizetype f = formato.size() - 1; f >= 0; --f) {
        const QChar c = formato.at(f);
        if (c == QLatin1Char('0'))
            saida.prepend(d >= 0 ? digitos.at(d--) : QLatin1Char('0'));
        else if (c == QLatin1Char('#')) {
            if (d >= 0)
                saida.prepend(digitos.at(d--));
        } else
            saida.prepend(c);
    }
    // Digits the format has no room for are never dropped.
    if (d >= 0)
        saida.prepend(digitos.left(d + 1));
    return saida;
}

void reabre(Query &q)
{
    q.Close();
    q.Open();
}

} // namespace

TFixCriticalSection &CriticalSectionImpressao()
{
    static TFixCriticalSection secao;
    return secao;
}

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(const TEtiqueta &etq, bool etqInterna)
    : etiqueta(etq)
{
    if (etqInterna) {
        etiqueta.etiquetaInterna = true;
        quantidadeEtiquetasInternas = etiqueta.qtdEtiquetas;
        etiqueta.quantidadeEtiquetasInternas = etiqueta.qtdEtiquetas;
        etiqueta.qtdEtiquetas = 1;
    } else {
        etiqueta.Q_ParametrosAdicionais = nullptr;
        etiqueta.atualizarQuantidadeEtiquetasInternasImpressas = false;
        etiqueta.etiquetaInterna = false;
    }
    QString base = etiqueta.dataBaseName.trimmed();
    if (base.isEmpty())
        base = QString(Database::DefaultConnection);
    dataBaseNameThread = base;
    try {
        dataBaseNameThread = Database::ownSessionBeside(base, QStringLiteral("etiquetas"));
    } catch (const std::exception &e) {
        m_erroSessao = QString::fromUtf8(e.what());
    }
}

TGeraEtiquetaTesteira::~TGeraEtiquetaTesteira()
{
    wait();
}

TGeraEtiquetaTesteira *CriarEtq(const TEtiqueta &etq, bool etqInterna)
{
    auto *worker = new TGeraEtiquetaTesteira(etq, etqInterna);
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
    return worker;
}

void TGeraEtiquetaTesteira::sincroniza(const std::function<void()> &passo)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        passo();
        return;
    }
    QMetaObject::invokeMethod(app, passo, Qt::BlockingQueuedConnection);
}

void TGeraEtiquetaTesteira::mensagem(const QString &texto, int tamanhoFonte, bool somErro)
{
    mensagemSincronizada = texto;
    tamanhoFonteMsg = tamanhoFonte;
    disparaSomErro = somErro;
    sincroniza([this] { MostraMensagemSincronizada(); });
}

void TGeraEtiquetaTesteira::MostraMensagemSincronizada()
{
    MostraMensagemPadrao(mensagemSincronizada, tamanhoFonteMsg, disparaSomErro);
}

void TGeraEtiquetaTesteira::IniciaStatusImpressao()
{
    if (!etiqueta.BarraStatus)
        return;
    etiqueta.BarraStatus->clearMessage();
    etiqueta.BarraStatus->showMessage(U_GeraEtiquetaProducao::tr("Etiquetas : 1 de %1").arg(etiqueta.qtdEtiquetas));
}

void TGeraEtiquetaTesteira::IniciaBarraProgresso()
{
    if (!etiqueta.BarraProgressao)
        return;
    etiqueta.BarraProgressao->setMaximum(etiqueta.qtdEtiquetas);
    etiqueta.BarraProgressao->setValue(0);
}

void TGeraEtiquetaTesteira::AvancaBarraProgresso()
{
    if (etiqueta.BarraProgressao)
        etiqueta.BarraProgressao->setValue(etiqueta.BarraProgressao->value() + 1);
}

void TGeraEtiquetaTesteira::AtualizaStatusImpressao()
{
    if (etiqueta.BarraStatus)
        etiqueta.BarraStatus->showMessage(U_GeraEtiquetaProducao::tr("Etiquetas Impressas: %1 de %2")
                                              .arg(etiqueta.iteracaoEtiquetas)
                                              .arg(etiqueta.qtdEtiquetas));
}

void TGeraEtiquetaTesteira::AtualizaRastreabilidade()
{
    try {
        if (etiqueta.Q_Rastreabilidade)
            reabre(*etiqueta.Q_Rastreabilidade);
    } catch (const std::exception &) {
        // The caller's lists catch up on their next refresh.
    }
}

void TGeraEtiquetaTesteira::AtualizaResumo()
{
    try {
        if (etiqueta.Q_Resumo)
            reabre(*etiqueta.Q_Resumo);
    } catch (const std::exception &) {
    }
}

void TGeraEtiquetaTesteira::AtualizaPallet()
{
    if (!etiqueta.Q_BuscaPallet)
        return;
    try {
        reabre(*etiqueta.Q_BuscaPallet);
    } catch (const std::exception &) {
        MostraMensagemPadrao(U_GeraEtiquetaProducao::tr("Problemas com a impressão da Etiqueta Pallet!"), 20, true);
    }
}

void TGeraEtiquetaTesteira::AtualizaSaldoProducao()
{
    Query *q = etiqueta.Q_SaldoProducao;
    if (!q)
        return;
    try {
        const QVariant produto = q->Active() && !q->IsEmpty() && q->hasField(QStringLiteral("CODIGO_PRODUTO"))
                                     ? q->FieldByName(QStringLiteral("CODIGO_PRODUTO"))
                                     : QVariant();
        reabre(*q);
        if (q->IsEmpty())
            q->Close();
        else if (!produto.isNull())
            q->Locate(QStringLiteral("CODIGO_PRODUTO"), produto);
    } catch (const std::exception &) {
    }
}

void TGeraEtiquetaTesteira::MostraConfirmacaoPesagem()
{
    if (etiqueta.pnlConfirmaPesagem) {
        etiqueta.pnlConfirmaPesagem->show();
        etiqueta.pnlConfirmaPesagem->repaint();
    }
}

void TGeraEtiquetaTesteira::OcultaConfirmacaoPesagem()
{
    if (etiqueta.pnlConfirmaPesagem)
        etiqueta.pnlConfirmaPesagem->hide();
}

void TGeraEtiquetaTesteira::LeParametrosAdicionais()
{
    etiqueta.parametrosAdicionais.clear();
    Query *q = etiqueta.Q_ParametrosAdicionais;
    if (!q || !q->Active())
        return;
    for (int r = 0; r < q->RecordCount(); ++r)
        etiqueta.parametrosAdicionais.append({q->value(r, QStringLiteral("parametro")).toString(),
                                              VariantParaTexto(q->value(r, QStringLiteral("valor")))});
}

QString TGeraEtiquetaTesteira::GeraNumeroCaixa()
{
    try {
        try {
            Query linha(dataBaseNameThread, QStringLiteral("select codigo_fabrica from zorva_pcp.linha_producao"
                                                           " where id_linha_producao = :id_linha_producao"));
            linha.setParam(QStringLiteral("id_linha_producao"), etiqueta.idLinhaProducao);
            linha.Open();
            if (!linha.IsEmpty())
                etiqueta.codigoFabricaCodBar = VariantParaTexto(linha.FieldByName(QStringLiteral("codigo_fabrica")));
        } catch (const std::exception &) {
        }
        const QVariant empresa = BuscaValor(QStringLiteral("ZORVA_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
                                            QStringLiteral("ID_LINHA_PRODUCAO"), QString(), etiqueta.idLinhaProducao);
        Query parametros(dataBaseNameThread,
                         QStringLiteral("select p.*, e.sif, p.imprime_empresa"
                                        "  from zorva_pcp.parametro_numero_etiqueta p"
                                        "  join zorva_fis.empresa e on e.codigo_empresa = p.codigo_empresa"
                                        " where p.codigo_empresa = :codigo_empresa"));
        parametros.setParam(QStringLiteral("codigo_empresa"), empresa.isNull() ? QVariant() : empresa.toLongLong());
        parametros.Open();
        const double n = ProximoSequencial(QStringLiteral("ZORVA_PCP.SQ_NUMERO_CAIXA"));
        const QString formato = parametros.IsEmpty()
                                    ? QString()
                                    : parametros.FieldByName(QStringLiteral("formato_numero_caixa")).toString().trimmed();
        QString numero = formataNumero(qlonglong(n), formato.isEmpty() ? QStringLiteral("00000000") : formato);
        if (!parametros.IsEmpty() && parametros.FieldByName(QStringLiteral("imprime_empresa")).toInt() == 1)
            numero += formataNumero(etiqueta.codigoFabricaCodBar.trimmed().toLongLong(), QStringLiteral("000"));
        return numero;
    } catch (const std::exception &) {
        return QString();
    }
}

void TGeraEtiquetaTesteira::marcaSegundaVia(int valor)
{
    Query q(dataBaseNameThread, QStringLiteral("select pkg_segunda_via.marca_segunda_via(:numero_caixa, :segunda_via)"));
    q.setParam(QStringLiteral("segunda_via"), valor);
    q.setParam(QStringLiteral("numero_caixa"), etiqueta.numeroCaixa);
    q.ExecSQL();
}

bool TGeraEtiquetaTesteira::ImprimirLayout(TImpressaoLayout &impressao, bool secundario)
{
    impressao.etiqueta = etiqueta;
    const bool impresso = impressao.ImprimirLayout(secundario);
    etiquetaImpressa = impressao.etiquetaImpressa;
    Impressaodll = impressao.Impressaodll;
    m_cancelado = impressao.cancelado;
    return impresso;
}

bool TGeraEtiquetaTesteira::passosRecusados()
{
    QStringList passos;
    if (etiqueta.validaTesteira)
        passos << QStringLiteral("validaTesteira");
    if (etiqueta.geraLoteEntrada)
        passos << QStringLiteral("geraLoteEntrada");
    if (etiqueta.geraProducaoAutomatica)
        passos << QStringLiteral("geraProducaoAutomatica");
    if (etiqueta.atualizaLoteAbate != 0)
        passos << QStringLiteral("atualizaLoteAbate");
    if (etiqueta.atualizaPrateleira)
        passos << QStringLiteral("atualizaPrateleira");
    if (etiqueta.setaImpressaoClassificacaoFinalRastreabilidade)
        passos << QStringLiteral("setaImpressaoClassificacaoFinalRastreabilidade");
    if (passos.isEmpty())
        return false;
    mensagem(U_GeraEtiquetaProducao::tr("A geração de etiquetas desta estação não executa: %1. Nenhuma etiqueta foi "
                                        "impressa.")
                 .arg(passos.join(QStringLiteral(", "))),
             20, true);
    return true;
}

void TGeraEtiquetaTesteira::executa()
{
    etiqueta.iteracaoEtiquetas = 0;
    etiqueta.retornoValidacaoTesteira = false;
    if (etiqueta.qtdEtiquetas <= 0)
        etiqueta.qtdEtiquetas = 1;
    sincroniza([this] { IniciaStatusImpressao(); });
    sincroniza([this] { IniciaBarraProgresso(); });
    if (passosRecusados())
        return;
    if (!m_erroSessao.isEmpty()) {
        mensagem(U_GeraEtiquetaProducao::tr("Etiqueta não impressa: não foi possível abrir a conexão da impressão com o "
                                            "banco de dados (%1).")
                     .arg(m_erroSessao),
                 20, true);
        return;
    }
    if (etiqueta.etiquetaInterna)
        sincroniza([this] { LeParametrosAdicionais(); });

    TImpressaoLayout impressao(dataBaseNameThread);
    impressao.mensagem = [this](const QString &texto, int tamanho, bool som) { mensagem(texto, tamanho, som); };
    const QString estacao = etiqueta.nomeTerminal.trimmed().isEmpty() ? NomeTerminal() : etiqueta.nomeTerminal;

    for (int i = 0; i < etiqueta.qtdEtiquetas && !isInterruptionRequested(); ++i) {
        ++etiqueta.iteracaoEtiquetas;
        if (etiqueta.numeroCaixa.toUpper() != QLatin1String("ISENTO")
            && (etiqueta.numeroCaixa.isEmpty() || etiqueta.iteracaoEtiquetas > 1)) {
            etiqueta.numeroCaixa = GeraNumeroCaixa();
            // A box label without its number would be a label of no box.
            if (etiqueta.numeroCaixa.isEmpty()) {
                mensagem(U_GeraEtiquetaProducao::tr("Não foi possível gerar o número da caixa. Etiqueta não "
                                                    "impressa."),
                         20, true);
                etiqueta.retornoValidacaoTesteira = false;
                return;
            }
        }
        validouEtq = true;
        etiqueta.retornoValidacaoTesteira = true;
        etiquetaImpressa = false;

        if (etiqueta.imprimeTesteira) {
            if (etiqueta.seta2ViaImpressa) {
                marcaSegundaVia(1);
                Query q(dataBaseNameThread,
                        QStringLiteral("select pkg_segunda_via.registra_segunda_via(:id_lote_entrada,"
                                       " :id_motivo_segunda_via, :estacao)"));
                q.setParam(QStringLiteral("id_lote_entrada"),
                           etiqueta.idLoteEntrada.isNull() ? QVariant() : QVariant(etiqueta.idLoteEntrada.toDouble()));
                q.setParam(QStringLiteral("id_motivo_segunda_via"),
                           etiqueta.idMotivoSegundaVia.isNull() ? QVariant()
                                                                : QVariant(etiqueta.idMotivoSegundaVia.toDouble()));
                q.setParam(QStringLiteral("estacao"), estacao);
                q.ExecSQL();
            }
            bool impresso = false;
            try {
                impresso = ImprimirLayout(impressao, false);
                if (impresso && !m_cancelado)
                    impresso = ImprimirLayout(impressao, true);
            } catch (const std::exception &e) {
                mensagem(QString::fromUtf8(e.what()), 9, true);
                etiquetaImpressa = false;
            }
            if (!impresso && etiqueta.seta2ViaImpressa)
                marcaSegundaVia(0);
            // A layout that does not exist stops the whole run.
            if (m_cancelado) {
                etiqueta.retornoValidacaoTesteira = false;
                return;
            }
        }
        etiqueta.retornoValidacaoTesteira = validouEtq;

        sincroniza([this] {
            AvancaBarraProgresso();
            AtualizaStatusImpressao();
            AtualizaRastreabilidade();
            AtualizaResumo();
            AtualizaPallet();
            AtualizaSaldoProducao();
        });

        if (etiquetaImpressa || !etiqueta.imprimeTesteira) {
            if (etiqueta.pnlConfirmaPesagem) {
                sincroniza([this] { MostraConfirmacaoPesagem(); });
                msleep(800);
                sincroniza([this] { OcultaConfirmacaoPesagem(); });
            }
        } else {
            etiqueta.retornoValidacaoTesteira = etiquetaImpressa;
        }
    }
}

void TGeraEtiquetaTesteira::run()
{
    std::unique_lock<std::mutex> trava(CriticalSectionImpressao().mutex(), std::defer_lock);
    if (!etiqueta.usaSpoolImpressora)
        trava.lock();
    FprocessoTerminado = false;
    try {
        executa();
    } catch (const std::exception &e) {
        etiqueta.retornoValidacaoTesteira = false;
        mensagem(QString::fromUtf8(e.what()), 9, true);
    }
    FprocessoTerminado = true;
    if (trava.owns_lock())
        trava.unlock();
    emit terminou(etiqueta.retornoValidacaoTesteira, etiqueta.numeroCaixa);
}

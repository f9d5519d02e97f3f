// A label read at the weighing screen, from the serial reader, a keyboard
// reader, the operator's typing or the batch reading screen: the scale and
// the reader are held while it is processed, the code is routed by its kind,
// a box label is resolved to its box in stock and checked, and the screen is
// left ready: in "Leitor" the weighing is recorded at once with the box's
// weight, in "Leitor e Balança" a weighing is opened for the scale's weight.
// The checks themselves live in ValidacaoEtiqueta; traceability labels and
// hook racks continue in U_PesagemDesossaDetalhe_Rastreabilidade.cpp, pallets
// and grouped lots in U_PesagemDesossaDetalhe_Pallet.cpp.

#include "U_PesagemDesossaDetalhe.h"

#include "ControlesPesagem.h"
#include "U_PesagemDesossa.h"
#include "devices/U_RotinaBalanca.h"
#include "devices/PacketSplitter.h"
#include "entry/Query.h"
#include "entry/StationLog.h"
#include "station/ExigenciasDestino.h"
#include "station/ValidacaoEtiqueta.h"
#include "station/tasks/U_PesagemDesossaLeituraEtiqueta.h"
#include "ui/framework/EventGuard.h"
#include "ui/framework/NumEdit.h"
#include "ui/framework/U_MensagemPadrao.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSerialPort>
#include <QSpinBox>
#include <QToolButton>

using Tipo = ValidacaoEtiqueta::Tipo;

namespace {

// Runs a step when the reading ends, however it ends.
template <class F> struct AoFinal
{
    F f;
    ~AoFinal()
    {
        try {
            f();
        } catch (...) {
            // The reading's own failure is what the operator is told about.
        }
    }
};
template <class F> AoFinal<F> aoFinal(F f)
{
    return AoFinal<F>{f};
}

QString textoLog(const QString &codigo)
{
    return StationLog::printable(codigo.trimmed());
}

} // namespace

// ---- the reading state for the checks --------------------------------------------------------------

ValidacaoEtiqueta::Contexto TF_PesagemDesossaDetalhe::contextoLeitura() const
{
    ValidacaoEtiqueta::Contexto c;
    c.forma = cxRadioGroup1->ItemIndex();
    c.versaoControleEstoque = versaoControleEstoque;
    c.utilizaRendimento = utiliza_rendimento;
    c.lendoGancheira = lendo_gancheira;
    c.lendoPallet = vLendoPallet;
    c.codigoEmpresa = codigoEmpresa();
    c.idOrdemProducao = ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO"));
    c.idTabelaPcp = ordemAtual(QStringLiteral("ID_TABELA_PCP"));
    c.idRecepcaoProduto = ordemAtual(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    c.idRecepcaoItemRastreado = ordemAtual(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
    c.ignoraLeituraEtiqueta = ordemAtual(QStringLiteral("IGNORA_LEITURA_ETIQUETA")).toInt();
    c.loteIdOrdemProducao = ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO"));
    c.loteIdTabelaPcp = ordemEstacao(QStringLiteral("ID_TABELA_PCP"));
    c.situacaoLote = ordemEstacao(QStringLiteral("SITUACAO")).toString().trimmed();
    c.situacaoHistorico = ordemEstacao(QStringLiteral("SITUACAO_HISTORICO")).toString().trimmed();
    c.operacaoLote = ordemEstacao(QStringLiteral("OPERACAO")).toString().trimmed();
    c.bloqueiaVencida = linha(QStringLiteral("BLOQUEIA_MATERIA_PRIMA_VENCIDA")).toInt() == 1;
    c.reclassifica = F_PesagemDesossa
                     && F_PesagemDesossa->Q_Parametros->FieldByName(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() != 0;
    c.quebraFrio = Q_Parametros->FieldByName(QStringLiteral("UTILIZA_QUEBRA_FRIO_DESOSSA")).toInt() == 1;
    c.pecasMaximaGancheira = Q_Parametros->FieldByName(QStringLiteral("PECAS_MAXIMA_GANCHEIRA")).toInt();
    c.codigoProduto = Edit3->text();
    c.quarteioAutomatico = m_quarteioAutomatico;
    return c;
}

bool TF_PesagemDesossaDetalhe::aceitaLeitura(const ValidacaoEtiqueta::Resultado &resultado)
{
    if (resultado.aceita())
        return true;
    qCInfo(lcConfirmation).noquote() << QStringLiteral("label %1 refused (%2): %3")
                                            .arg(textoLog(CodBarra.isEmpty() ? Edit6->text() : CodBarra), resultado.id,
                                                 QString(resultado.recusa.texto).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    AplicaRecusa(resultado.recusa);
    return false;
}

void TF_PesagemDesossaDetalhe::abreLoteEntrada(const QString &numeroCaixa)
{
    Q_LoteEntrada->Close();
    Q_LoteEntrada->setSQL(ValidacaoEtiqueta::sqlLoteEntrada());
    Q_LoteEntrada->setParam(QStringLiteral("NUMERO_CAIXA"), numeroCaixa);
    Q_LoteEntrada->setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa());
    Q_LoteEntrada->Open();
}

bool TF_PesagemDesossaDetalhe::temCaixaLida() const
{
    return Q_LoteEntrada->Active() && !Q_LoteEntrada->IsEmpty();
}

QString TF_PesagemDesossaDetalhe::numeroCaixaDoCodigo(const QString &codigo, bool comFabrica, int &digitos)
{
    const int comprimento = int(codigo.trimmed().size());
    LocalizaParametros(QStringLiteral("NUMERO_CAIXA"), comprimento);
    digitos = Q_ParametoCodigoBarras->FieldByName(QStringLiteral("QTD_DIGITOS")).toInt();
    const int posicao = Q_ParametoCodigoBarras->FieldByName(QStringLiteral("POSICAO")).toInt();
    if (comFabrica) {
        LocalizaParametros(QStringLiteral("CODIGO_FABRICA"), comprimento);
        if (!Q_ParametoCodigoBarras->IsEmpty() && ValidacaoEtiqueta::imprimeEmpresa(codigoEmpresa()))
            digitos += Q_ParametoCodigoBarras->FieldByName(QStringLiteral("QTD_DIGITOS")).toInt();
    }
    return ValidacaoEtiqueta::numeroCaixa(codigo, posicao, digitos);
}

// ---- the reader's queue --------------------------------------------------------------------------

bool TF_PesagemDesossaDetalhe::telaOcupadaParaLeitura() const
{
    if (m_lendoEtiqueta || guardedEventDepth() > m_profundidadeTela)
        return true;
    QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != window();
}

void TF_PesagemDesossaDetalhe::recebeEtiquetaLeitor(const QString &texto)
{
    if (m_filaLeitor.size() >= MaxEtiquetasEmEspera) {
        ++m_etiquetasDescartadas;
        qCWarning(lcDevices).noquote()
            << QStringLiteral("label %1 dropped: %2 labels already wait for the screen (%3 dropped so far)")
                   .arg(textoLog(texto))
                   .arg(m_filaLeitor.size())
                   .arg(m_etiquetasDescartadas);
    } else {
        m_filaLeitor.append(texto);
        if (m_filaLeitor.size() > 1 || telaOcupadaParaLeitura())
            qCInfo(lcDevices).noquote() << QStringLiteral("label %1 waits for the screen (%2 waiting)")
                                               .arg(textoLog(texto))
                                               .arg(m_filaLeitor.size());
    }
    if (!m_timerFilaLeitor->isActive())
        m_timerFilaLeitor->start();
}

void TF_PesagemDesossaDetalhe::processaFilaLeitor()
{
    if (m_filaLeitor.isEmpty() && m_etiquetasDescartadas == 0) {
        m_timerFilaLeitor->stop();
        return;
    }
    if (telaOcupadaParaLeitura())
        return; // the next tick tries again
    if (!m_filaLeitor.isEmpty()) {
        const QString texto = m_filaLeitor.takeFirst();
        guardEvent([&] { DataPacketLeitorPacket(DataPacketLeitor, texto); });
        return;
    }
    // What could not wait is told once the screen is free again.
    const int descartadas = m_etiquetasDescartadas;
    m_etiquetasDescartadas = 0;
    guardEvent([&] {
        MostraMensagemPadrao(tr("Etiquetas lidas enquanto a tela estava ocupada foram descartadas: %1. "
                                "Leia-as novamente.")
                                 .arg(descartadas),
                             20, true);
    });
}

// ---- the reader event ---------------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::DataPacketLeitorPacket(QObject *Sender, const QString &Str)
{
    Q_UNUSED(Sender);
    emit etiquetaRecebida(Str);
    // One label at a time: a label that arrives while another is read (from
    // inside a message of that reading, or a field left on the way) is not
    // read into the middle of it.
    if (m_lendoEtiqueta) {
        qCInfo(lcConfirmation).noquote()
            << QStringLiteral("label %1 ignored: another label is being read").arg(textoLog(Str.trimmed()));
        return;
    }
    m_lendoEtiqueta = true;
    // No weight may arrive while the label is processed; the scale is
    // connected again however the reading ends (a refusal, a failure).
    const auto reconecta = aoFinal([this] {
        const int forma = cxRadioGroup1->ItemIndex();
        ConectaBalanca(parametroPeriferico, forma == FormaBalanca || forma == FormaLeitorBalanca);
    });
    // A label that was not accepted leaves nothing a later confirmation could
    // record against: not its box, nor its text in the label field. What an
    // accepted box or a listed pallet left stays for its weighing.
    const auto esquece = aoFinal([this] {
        m_lendoEtiqueta = false;
        if (m_caixaLida || m_pecaLida || vLendoPalletTendal || vLendoPalletAgrupadoPorLote)
            return;
        Q_LoteEntrada->Close();
        id_lote_entrada = 0;
        id_registro_abate = 0;
        id_carcaca_pesagem = 0;
        banda = 0;
        LeuEtiquetaRastreabilidade = false;
        CodBarra.clear();
        Edit6->clear();
        Edit6->setEnabled(true);
    });
    // A refused label does not leave its product in the product field beside
    // another product's description (nor for the next confirmation to name):
    // the screen goes back to the product it showed before the label.
    v_erro = false;
    const QString produtoAntes = Edit3->text();
    const QString descricaoAntes = Label13->text();
    const auto produtoDeAntes = aoFinal([this, produtoAntes, descricaoAntes] {
        if (!v_erro || (Edit3->text() == produtoAntes && Label13->text() == descricaoAntes))
            return;
        Edit3->setText(produtoAntes);
        Label13->setText(descricaoAntes);
    });
    FechaPorta(ComPortBalanca);

    CodBarra = Str.trimmed();
    if (Edit6->text().trimmed() != CodBarra)
        Edit6->setText(CodBarra);
    qCInfo(lcConfirmation).noquote() << QStringLiteral("label %1 read").arg(textoLog(CodBarra));

    if (!CodBarra.isEmpty()) {
        // What the reader sends meanwhile waits in the reader's queue.
        // What an earlier label left must not speak for this one.
        id_lote_entrada = 0;
        id_carcaca_pesagem = 0;
        id_registro_abate = 0;
        id_endereco_almoxarifado = 0;
        banda = 0;
        m_caixaLida = false;
        m_pecaLida = false;
        vLendoPalletTendal = false;
        vLendoPalletAgrupadoPorLote = false;
        if (!leCodigoInteiro())
            return;
        ProcessaCodigoBarras();
        const int forma = cxRadioGroup1->ItemIndex();
        if (!CheckBox2->isChecked()) {
            if (forma == FormaLeitor)
                focusNextChild();
            else if (podeFocar(Edit2))
                Edit2->setFocus();
        }
        if (forma == FormaLeitor && !CheckBox2->isChecked()) {
            Edit6->setEnabled(true);
            Edit6->clear();
        }
        CodBarra.clear();
    }
    if (CheckBox2->isChecked() && CheckBox2->isVisibleTo(this) && cxRadioGroup1->ItemIndex() == FormaLeitor) {
        CheckBox2->setChecked(false);
        CheckBox2Click();
    }
}

bool TF_PesagemDesossaDetalhe::leCodigoInteiro()
{
    const Tipo tipo = ValidacaoEtiqueta::tipo(CodBarra);
    if (tipo == Tipo::Rastreabilidade)
        return leRastreabilidadeComoCaixa();
    if (tipo == Tipo::AgrupadoLote || !podeFocar(Edit3))
        return true;
    // The code may be a whole box number; a longer code is cut by its layout
    // in the dispatcher.
    abreLoteEntrada(CodBarra);
    if (!temCaixaLida())
        return true;
    const ValidacaoEtiqueta::Resultado movimentacao =
        ValidacaoEtiqueta(contextoLeitura()).verificaLeitura(*Q_LoteEntrada, true);
    if (!movimentacao.aceita()) {
        Edit3->setText(Q_LoteEntrada->FieldByName(QStringLiteral("CODIGO_PRODUTO")).toString());
        Edit3Exit();
        return aceitaLeitura(movimentacao);
    }
    LocalizaOrdemMateriaPrima(Q_LoteEntrada->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).toDouble());
    if (!Edit6->text().trimmed().isEmpty() && ValidaProcedencia()) {
        Edit6->clear();
        return false;
    }
    Edit3->setText(Q_LoteEntrada->FieldByName(QStringLiteral("CODIGO_PRODUTO")).toString());
    if (podeFocar(Edit3))
        Edit3->setFocus();
    Edit3Exit();
    // A product the order does not take ends the reading here.
    if (v_erro) {
        Edit6->clear();
        Edit6->setEnabled(true);
        CodBarra.clear();
        return false;
    }
    return true;
}

// ---- the dispatcher ---------------------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::ProcessaCodigoBarras()
{
    const auto fim = aoFinal([this] {
        // A label recorded within its own reading leaves a settled load on
        // the scale that is not a new one.
        if (!v_erro && objBalanca && objBalanca->PesoEstavel() && vUltimoCodigoBarraConfirmado == CodBarra)
            Nova_Pesagem = false;
    });
    // A batch screen the operator cancelled starts over with the next label.
    if (F_PesagemDesossaLeituraEtiqueta && F_PesagemDesossaLeituraEtiqueta->ModalResult == mrCancel) {
        F_PesagemDesossaLeituraEtiqueta->deleteLater();
        F_PesagemDesossaLeituraEtiqueta = nullptr;
    }
    if (CodBarra.isEmpty())
        return;

    const ValidacaoEtiqueta::Resultado ordem = ValidacaoEtiqueta(contextoLeitura()).verificaOrdem();
    if (ordem.id == QLatin1String("readingOffForOrder")) {
        aceitaLeitura(ordem);
        if (edtTaraGancheira->isEnabled() && podeFocar(edtTaraGancheira))
            edtTaraGancheira->setFocus();
        return;
    }
    v_erro = false;
    lendo_pallet = false;
    if (!aceitaLeitura(ordem))
        return;

    id_lote_entrada = 0;
    id_carcaca_pesagem = 0;
    id_registro_abate = 0;
    id_endereco_almoxarifado = 0;
    banda = 0;
    minimoMesesCronologia = 0;
    maximoMesesCronologia = 0;
    vLendoPallet = false;
    Q_LoteEntrada->Close();

    const Tipo tipo = ValidacaoEtiqueta::tipo(CodBarra);
    const int forma = cxRadioGroup1->ItemIndex();
    switch (tipo) {
    case Tipo::Gancheira:
        if (forma != FormaLeitor) {
            aceitaLeitura({QStringLiteral("rackNeedsReader"),
                           RecusaEtiqueta::campo(tr("É Necessário informar a Forma de Entrada Leitor para a leitura de "
                                                    "Etiqueta de Gancheira! "),
                                                 20)});
            return;
        }
        LeGancheira();
        return;
    case Tipo::Pallet:
        vLendoPallet = true;
        LeituraPallet();
        return;
    case Tipo::AgrupadoLote:
        if (forma != FormaLeitorBalanca) {
            aceitaLeitura({QStringLiteral("groupedNeedsReaderAndScale"),
                           RecusaEtiqueta::campo(tr("É Necessário informar a Forma de Entrada Leitor e Balança para a "
                                                    "leitura de Produtos Agrupados por Lote! "),
                                                 20)});
            return;
        }
        vLendoPalletAgrupadoPorLote = alimentarPalletAgrupadoPorLote();
        return;
    case Tipo::Rastreabilidade:
    case Tipo::Caixa:
        caminhoNumeroCaixa();
        return;
    }
}

void TF_PesagemDesossaDetalhe::selecionaQuarteioAutomatico()
{
    Q_VerificaQuarteioAutomatico->Close();
    Q_VerificaQuarteioAutomatico->setParam(QStringLiteral("CODIGO_PRODUTO"), ordemAtual(QStringLiteral("CODIGO_PRODUTO")));
    Q_VerificaQuarteioAutomatico->Open();
    m_quarteioAutomatico = Q_VerificaQuarteioAutomatico->FieldByName(QStringLiteral("QUARTEIO_AUTOMATICO")).toInt() == 1;
}

void TF_PesagemDesossaDetalhe::caminhoNumeroCaixa()
{
    int digitos = 0;
    abreLoteEntrada(numeroCaixaDoCodigo(CodBarra, false, digitos));

    selecionaQuarteioAutomatico();
    if (m_quarteioAutomatico) {
        Edit3->setText(Q_VerificaQuarteioAutomatico->FieldByName(QStringLiteral("CODIGO_PRODUTO")).toString());
        Edit3Exit();
        if (!LocalizaOrdemTendal())
            return;
    }

    ValidacaoEtiqueta checks(contextoLeitura());
    if (!aceitaLeitura(checks.verificaDespacho(*Q_LoteEntrada)))
        return;
    const bool caixa = temCaixaLida();
    // Its pallet is taken apart as the box is read.
    if (caixa && Q_LoteEntrada->FieldByName(QStringLiteral("DESMONTAR_AUTOMATICO")).toInt() == 1)
        DesmontaPallet(Q_LoteEntrada->FieldByName(QStringLiteral("ID_PALLET")));

    if (versaoControleEstoque != 2) {
        const ValidacaoEtiqueta::Resultado produto = checks.verificaProduto(*Q_LoteEntrada);
        if (!produto.aceita()) {
            aceitaLeitura(produto);
            Pesando = false;
            return;
        }
        // An "R" code is a piece's label when its band is one (a digit or
        // its letter); otherwise it is read as a box number.
        const QString bandaLida = CodBarra.mid(14, 1);
        if (ValidacaoEtiqueta::tipo(CodBarra) == Tipo::Rastreabilidade && bandaLida.size() == 1
            && QStringLiteral("12AB").contains(bandaLida))
            ProcessaEtiquetaRastreabilidade();
        else
            ProcessaEtiquetaCaixa();
        return;
    }

    if (caixa) {
        const bool reclassifica = contextoLeitura().reclassifica;
        if (!reclassifica || Edit3->text().trimmed().isEmpty())
            Edit3->setText(Q_LoteEntrada->FieldByName(QStringLiteral("CODIGO_PRODUTO")).toString());
        Edit3Exit();
        id_lote_entrada = Q_LoteEntrada->FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).toDouble();
        if (v_erro)
            return;
    }
    const int forma = cxRadioGroup1->ItemIndex();
    const bool rastreabilidade = ValidacaoEtiqueta::tipo(CodBarra) == Tipo::Rastreabilidade;
    if (rastreabilidade && !buscaProdutoQuarteio())
        return;
    if (forma == FormaLeitor || ordemEstacao(QStringLiteral("OPERACAO")).toString() == QLatin1String("R")
        || (forma == FormaLeitorBalanca && (!rastreabilidade || CodBarra.mid(14, 1) == QLatin1String("0"))))
        ProcessaEtiquetaCaixa();
    else
        ProcessaEtiquetaRastreabilidade();
    if (v_erro || CodBarra.isEmpty() || !temCaixaLida())
        return;
    aceitaLeitura(ValidacaoEtiqueta(contextoLeitura()).verificaProduto(*Q_LoteEntrada));
}

// ---- box labels ---------------------------------------------------------------------------------------

bool TF_PesagemDesossaDetalhe::MateriaPrimaOrdemAtiva()
{
    Query q;
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ 1")
            << QStringLiteral("  FROM ZORVA_PCP.TABELA_PCP T")
            << QStringLiteral("  JOIN ZORVA_PCP.ORDEM_PRODUCAO OP ON OP.ID_TABELA_PCP = T.ID_TABELA_PCP")
            << QStringLiteral("  JOIN ZORVA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO")
            << QStringLiteral("  JOIN ZORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO")
            << QStringLiteral("  LEFT JOIN ZORVA_PCP.PARAMETROS P ON P.CODIGO_EMPRESA = LP.CODIGO_EMPRESA")
            << QStringLiteral(" WHERE T.SITUACAO = 'A'")
            << QStringLiteral("   AND T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO")
            << QStringLiteral("   AND OP.DATA = :DATA")
            << QStringLiteral("   AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO")
            << QStringLiteral("   AND (COALESCE(P.UTILIZA_CONTROLE_PRODUCAO, 0) = 0")
            << QStringLiteral("        OR (PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_TABELA_PCP(T.ID_TABELA_PCP) = 'Iniciada'")
            << QStringLiteral("            AND PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_HISTORICO(T.ID_TABELA_PCP) IN ('A', 'E')))")
            << QStringLiteral(" LIMIT 1");
    q.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), linha(QStringLiteral("ID_LINHA_PRODUCAO")).toInt());
    q.setParam(QStringLiteral("DATA"), ordemEstacao(QStringLiteral("DATA")));
    q.setParam(QStringLiteral("CODIGO_PRODUTO"), codigoNumerico(Edit3->text()));
    q.Open();
    return !q.IsEmpty();
}

bool TF_PesagemDesossaDetalhe::resolveCaixa(bool revalidacao)
{
    const int forma = cxRadioGroup1->ItemIndex();
    v_tipo_recepcao.clear();
    const QString codigo = CodBarra.trimmed().isEmpty() ? Edit6->text().trimmed() : CodBarra.trimmed();
    int digitos = 0;
    const QString numero = numeroCaixaDoCodigo(codigo, true, digitos);
    tipo_peca = 0;
    ValidacaoEtiqueta checks(contextoLeitura());
    if (!revalidacao && !aceitaLeitura(checks.verificaGancheira(numero)))
        return false;
    if (numero.size() < digitos)
        return aceitaLeitura({QStringLiteral("invalidBarcode"), RecusaEtiqueta::som(tr("Código de Barras Inválido!"), 24, true, true)});

    abreLoteEntrada(numero);
    const bool caixa = temCaixaLida();
    auto campo = [this](const char *nome) { return Q_LoteEntrada->FieldByName(QLatin1String(nome)); };
    if (caixa) {
        v_apuracao_quantidade_expedida = campo("APURACAO_QUANTIDADE_EXPEDIDA").toInt();
        v_tipo_classificacao = campo("TIPO_CLASSIFICACAO").toString();
        LeuProdutoCompostoBalanca = campo("PRODUTO_COMPOSTO").toInt() == 1;
    }
    if (!aceitaLeitura(checks.verificaCaixa(*Q_LoteEntrada, revalidacao)))
        return false;
    if (LeuProdutoCompostoBalanca) {
        LeuProdutoCompostoBalanca = false;
        return aceitaLeitura(ValidacaoEtiqueta::produtoComposto(codigo));
    }

    const bool reclassifica = contextoLeitura().reclassifica;
    auto mostraProduto = [&] {
        if (!(reclassifica && !Edit3->text().trimmed().isEmpty())) {
            Edit3->setText(campo("CODIGO_PRODUTO").toString());
            Label13->setText(campo("DESC_PRODUTO").toString());
        }
    };
    auto mostraPecas = [&] {
        if (revalidacao)
            return;
        const int pecas = qMax(1, campo("QUANTIDADE").toInt());
        SpinGancheira->setValue(pecas);
        if (pecas > 1)
            cbGancheira->setChecked(true);
    };

    const bool rapido = ordemEstacao(QStringLiteral("OPERACAO")).toString() == QLatin1String("R")
                        || vFormaMovimentacao == QLatin1String("S")
                        || (!campo("ID_ITEM_TABELA_PCP").isNull() && !campo("ID_ITEM_RECEPCAO_PRODUTO").isNull());
    if (rapido) {
        id_lote_entrada = campo("ID_LOTE_ENTRADA").toDouble();
        id_endereco_almoxarifado = campo("ID_ENDERECO_ALMOXARIFADO").toDouble();
        mostraProduto();
        if (forma != FormaLeitorBalanca)
            Edit2->setValue(campo("PESO").toDouble());
        mostraPecas();
        return true;
    }

    Query lote;
    lote.SQL() << QStringLiteral("SELECT /*PRG #5107*/ L.ID_LOTE_ENTRADA, COALESCE(Q.ID_CARCACA_PESAGEM, 0) ID_CARCACA_PESAGEM,")
               << QStringLiteral("       Q.BANDA, COALESCE(P.SOBRA_PRODUCAO, 0) SOBRA_PRODUCAO")
               << QStringLiteral("  FROM ZORVA_PCP.LOTE_ENTRADA L")
               << QStringLiteral("  LEFT JOIN ZORVA_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND Q.ESTORNADO = 0")
               << QStringLiteral("  LEFT JOIN ZORVA_PCP.PARAMETRO_LOTE P ON P.ID_PARAMETRO_LOTE = L.ID_PARAMETRO_LOTE")
               << QStringLiteral(" WHERE L.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA")
               << QStringLiteral(" ORDER BY Q.ID_QUARTEIO DESC NULLS LAST")
               << QStringLiteral(" LIMIT 1");
    lote.setParam(QStringLiteral("ID_LOTE_ENTRADA"), campo("ID_LOTE_ENTRADA").toInt());
    lote.Open();
    if (lote.IsEmpty())
        return aceitaLeitura({QStringLiteral("labelNotFound"), RecusaEtiqueta::som(tr("A Etiqueta lida não foi localizada no sistema!"),
                                                                          24, true, true)});
    id_lote_entrada = campo("ID_LOTE_ENTRADA").toDouble();
    id_endereco_almoxarifado = campo("ID_ENDERECO_ALMOXARIFADO").toDouble();
    id_carcaca_pesagem = lote.FieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).toDouble();
    mostraProduto();
    banda = lote.FieldByName(QStringLiteral("BANDA")).toDouble();
    sobraProducao = lote.FieldByName(QStringLiteral("SOBRA_PRODUCAO")).toDouble();

    ValidacaoEtiqueta depois(contextoLeitura());
    if (!aceitaLeitura(depois.verificaPeso(*Q_LoteEntrada)))
        return false;
    if (forma != FormaLeitorBalanca)
        Edit2->setValue(campo("PESO").toDouble());
    if (versaoControleEstoque == 2) {
        const ValidacaoEtiqueta::Resultado materia =
            depois.verificaMateriaPrima(MateriaPrimaOrdemAtiva(), MateriaPrimaSobra(), sobraProducao, Label13->text());
        if (!materia.aceita()) {
            aceitaLeitura(materia);
            if (materia.id == QLatin1String("notRawMaterial") && podeFocar(Edit3))
                Edit3->setFocus();
            return false;
        }
        AjustaFormaEntradaOrdem();
    }
    if (!aceitaLeitura(depois.verificaPecas(*Q_LoteEntrada)))
        return false;
    mostraPecas();
    if (Edit3->text().trimmed().isEmpty())
        return aceitaLeitura({QStringLiteral("productMissing"), RecusaEtiqueta::informa(tr("É necessário informar o produto!"))});

    v_tipo_recepcao = ValidacaoEtiqueta::tipoRecepcao(int(id_lote_entrada));
    const bool recebidaRastreada = v_tipo_recepcao == QLatin1String("R");
    if (recebidaRastreada)
        id_carcaca_pesagem = 1;
    if (id_carcaca_pesagem != 0) {
        Q_RegistroAbate->Close();
        Q_RegistroAbate->setParam(QStringLiteral("ID_CARCACA_PESAGEM"),
                                  recebidaRastreada ? QVariant() : QVariant(qlonglong(id_carcaca_pesagem)));
        Q_RegistroAbate->setParam(QStringLiteral("ID_LOTE_ENTRADA"), int(id_lote_entrada));
        Q_RegistroAbate->setParam(QStringLiteral("BANDA"), banda == 2 ? QStringLiteral("B") : QStringLiteral("A"));
        Q_RegistroAbate->Open();
        if (!Q_RegistroAbate->IsEmpty()) {
            selecionaNoCombo(DBLookupComboBox1, Q_RegistroAbate->FieldByName(QStringLiteral("ID_ESPECIE")));
            selecionaNoCombo(DBLookupComboBox2, Q_RegistroAbate->FieldByName(QStringLiteral("ID_TIPIFICACAO")));
            selecionaNoCombo(DBLookupComboBox3, Q_RegistroAbate->FieldByName(QStringLiteral("ID_QUALIDADE")));
            DBLookupComboBox1->setEnabled(false);
            DBLookupComboBox2->setEnabled(false);
            DBLookupComboBox3->setEnabled(false);
            id_registro_abate = Q_RegistroAbate->FieldByName(QStringLiteral("ID_REGISTRO_ABATE")).toDouble();
            minimoMesesCronologia = Q_RegistroAbate->FieldByName(QStringLiteral("IDADE_MINIMA")).toDouble();
            maximoMesesCronologia = Q_RegistroAbate->FieldByName(QStringLiteral("IDADE_MAXIMA")).toDouble();
            const QVariant dataLote = ordemEstacao(QStringLiteral("DATA_ABATE"));
            const QVariant dataRegistro = Q_RegistroAbate->FieldByName(QStringLiteral("DATA_ABATE"));
            if (!dataLote.isNull() && !dataRegistro.isNull() && dataLote.toDate() != dataRegistro.toDate()
                && ExigeDataAbateDestino())
                return aceitaLeitura(ValidacaoEtiqueta::dataAbateDiferente(dataRegistro, "slaughterDateDiffers"));
        }
        if (recebidaRastreada)
            id_carcaca_pesagem = 0;
    }
    return true;
}

void TF_PesagemDesossaDetalhe::ProcessaEtiquetaCaixa()
{
    const int forma = cxRadioGroup1->ItemIndex();
    m_caixaLida = false;
    if (!resolveCaixa(false))
        return;
    m_caixaLida = true;
    if (forma == FormaLeitorBalanca) {
        // The scale weighs the box: a weighing is opened for it (with a
        // typed weight the operator's weight is awaited instead).
        Edit3Exit();
        SpeedButton10->setEnabled(true);
        if (ChkPesagemManual->isChecked())
            return;
        setCaptionF1(false);
        SpeedButton10Click();
        return;
    }
    // In "Leitor" the box's own weight is recorded: a box read is a new load.
    // (On the scale forms a new load is the scale's to tell.)
    if (forma == FormaLeitor)
        Nova_Pesagem = true;
    B_Confirma->setEnabled(true);
    B_ConfirmaClick(B_Confirma);
}

void TF_PesagemDesossaDetalhe::validarEtiqueta()
{
    v_erro = false;
    if (!resolveCaixa(true))
        v_erro = true;
}

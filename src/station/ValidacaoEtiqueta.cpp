/*
 * Decides whether a label read at a production station may be used, from the kind its prefix gives
 * to the stock, order, weighing and slaughter rules it must meet. A rule returns an empty
 * Resultado to accept, or one carrying an id and a RecusaEtiqueta to refuse, and the composite
 * checks stop at the first refusal, so their order decides which message is shown. Box rules read
 * columns by name from the row that sqlLoteEntrada selects, so a renamed alias there must be
 * renamed in the rules too. Traceability codes go through bandaEmDigito and
 * verificaCodigoRastreabilidade before verificaLidaNoAbate, which indexes fixed positions. The
 * statements here are all SELECTs, so a check leaves the database as it was.
 */
#include "ValidacaoEtiqueta.h"

#include "entry/Query.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <limits>

namespace {

// A null value becomes an empty string, so comparisons with codes such as "DEV" simply fail on a
// null column. Trimming keeps padded database text from defeating those comparisons.
QString texto(const QVariant &v)
{
    return v.toString().trimmed();
}

// A key the rules compare: null and 0 both mean "none".
bool informado(const QVariant &v)
{
    // Text that is not a number also converts to 0, so an empty or non-numeric key counts as
    // "none" as well.
    return !v.isNull() && v.toDouble() != 0;
}

// Used for message text. A null or unreadable date gives an empty string, which leaves an empty
// place in the message instead of failing.
QString data(const QVariant &v)
{
    return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

// For columns compared or shown as text. Flags and numeric keys are read straight from FieldByName
// and converted there.
QString campo(const Query &q, const char *nome)
{
    return texto(q.FieldByName(QLatin1String(nome)));
}

} // namespace

// The prefix test is case-sensitive and runs on the trimmed code. Whatever matches no prefix is a
// Caixa, including an empty code and plain digits, so this method does not itself reject anything.
ValidacaoEtiqueta::Tipo ValidacaoEtiqueta::tipo(const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (c.startsWith(QLatin1Char('G')))
        return Tipo::Gancheira;
    if (c.startsWith(QLatin1Char('P')))
        return Tipo::Pallet;
    // Must stay ahead of the plain 'R' test: "RP123" also starts with R and would otherwise be
    // taken for a traceability label. "OP" has no such clash, since neither single-letter test
    // before it looks for O.
    if (c.startsWith(QLatin1String("OP")) || c.startsWith(QLatin1String("RP")))
        return Tipo::AgrupadoLote;
    if (c.startsWith(QLatin1Char('R')))
        return Tipo::Rastreabilidade;
    return Tipo::Caixa;
}

// Selects the boxes still in stock for one number and company: not cancelled, not dispatched and
// not tied to an order item. Several entries may share a number, so the newest id comes first and
// a reader of the first row gets the latest entry. Reception and pallet are left joins, so a box
// without them is still found, with null ID_RECEPCAO_PRODUTO and ID_RASTREIO_ORIGEM. VENCIDA is 1
// only when the expiry day is before the database's current day: a box expiring today, or one with
// no expiry date, gives 0.
QString ValidacaoEtiqueta::sqlLoteEntrada()
{
    // QUANTIDADE is the stored count only for products with APURACAO_QUANTIDADE_EXPEDIDA = 1 and
    // is otherwise 1, which is the figure verificaPecas compares with the rack limit. ID_QUARTEIO
    // ignores reversed rows, so a box whose quartering was undone looks like one never quartered.
    return QStringLiteral(
        "SELECT /*PRG #5107*/ LE.ID_LOTE_ENTRADA, LE.NUMERO_CAIXA, LE.SEQUENCIAL_PRODUTO, LE.PESO,\n"
        "       CASE WHEN P.APURACAO_QUANTIDADE_EXPEDIDA = 1 THEN LE.QUANTIDADE ELSE 1 END QUANTIDADE,\n"
        "       LE.DATA_PRODUCAO, LE.DATA_VALIDADE, LE.DATA_ABATE, LE.ESPECIE_MOVIMENTO, LE.LIBERADO,\n"
        "       COALESCE(LE.BLOQUEADO, 0) BLOQUEADO, LE.CODIGO_SIF, LE.CODIGO_ALMOXARIFADO, LE.ID_ENDERECO_ALMOXARIFADO,\n"
        "       LE.ID_LINHA_PRODUCAO, LE.ID_TABELA_PCP, LE.ID_ITEM_TABELA_PCP, LE.ID_ITEM_RECEPCAO_PRODUTO,\n"
        "       LE.ID_PARAMETRO_LOTE, LE.ID_PALLET, LE.ID_GANCHEIRA, LE.PROCEDENCIA, LE.ORIGEM,\n"
        "       CASE WHEN CAST(LE.DATA_VALIDADE AS DATE) < CURRENT_DATE THEN 1 ELSE 0 END VENCIDA,\n"
        "       P.TIPO_CLASSIFICACAO, P.CODIGO_PRODUTO, P.DESCRICAO DESC_PRODUTO, P.FORMA_MOVIMENTACAO,\n"
        "       P.MOVIMENTACAO_PRODUCAO, P.APURACAO_QUANTIDADE_EXPEDIDA,\n"
        "       CASE WHEN IRP.SEQUENCIAL_PRODUTO_ORIGEM IS NOT NULL THEN 1 ELSE 0 END PRODUTO_COMPOSTO,\n"
        "       (SELECT MAX(Q.ID_QUARTEIO) FROM ZORVA_PCP.QUARTEIO Q\n"
        "         WHERE Q.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA AND Q.ESTORNADO = 0) ID_QUARTEIO,\n"
        "       COALESCE(PA.DESMONTAR_AUTOMATICO, 0) DESMONTAR_AUTOMATICO,\n"
        "       IRP.ID_RECEPCAO_PRODUTO, IRP.ID_RECEPCAO_ITEM_RASTREADO ID_RASTREIO_ORIGEM\n"
        "  FROM ZORVA_PCP.LOTE_ENTRADA LE\n"
        "  JOIN ZORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = LE.CODIGO_ALMOXARIFADO\n"
        "  JOIN ZORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO\n"
        "  LEFT JOIN ZORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP ON IRP.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO\n"
        "  LEFT JOIN ZORVA_PCP.PALLET PA ON PA.ID_PALLET = LE.ID_PALLET\n"
        " WHERE LE.NUMERO_CAIXA = :NUMERO_CAIXA\n"
        "   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND LE.CANCELADO = 0 AND LE.EXPEDIDO = 0 AND LE.ID_ITEM_PEDIDO_LOTE IS NULL\n"
        " ORDER BY LE.ID_LOTE_ENTRADA DESC");
}

// A company with no parameter row, or with a null flag, converts to 0 and so gives false.
bool ValidacaoEtiqueta::imprimeEmpresa(int codigoEmpresa)
{
    return Query::scalar(QStringLiteral("SELECT /*PRG #5107*/ IMPRIME_EMPRESA FROM ZORVA_PCP.PARAMETRO_NUMERO_ETIQUETA"
                                        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                         {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}})
               .toInt()
           == 1;
}

// Cuts the box number out of a longer barcode. The position counts from 1, as mid counts from 0:
// with "0012345678", position 3 and 5 digits, mid(2, 5) gives "12345". A code that ends early
// gives the characters that are left, and one shorter than the start position gives an empty
// string, so the result can be shorter than asked.
QString ValidacaoEtiqueta::numeroCaixa(const QString &codigo, int posicao, int digitos)
{
    // A position or length below 1 yields an empty number. Without this test a negative length
    // would make mid return the whole rest of the code.
    if (posicao < 1 || digitos < 1)
        return {};
    return codigo.trimmed().mid(posicao - 1, digitos);
}

// ---- reader event -------------------------------------------------------------------------

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::verificaLeitura(const Query &caixa, bool soMovimentacao) const
{
    // A missing box is accepted at this stage; verificaCaixa is the check that refuses it with
    // missingBox.
    if (caixa.IsEmpty())
        return {};
    // This rule concerns the product's setup, so it comes before the soMovimentacao exit and
    // applies in both modes. The return and trace rules below apply only to a full reading.
    if (campo(caixa, "FORMA_MOVIMENTACAO") == QLatin1String("S") && caixa.FieldByName(QStringLiteral("MOVIMENTACAO_PRODUCAO")).toInt() == 1)
        return recusa("productNotForReading", RecusaEtiqueta::limpa(tr("Operação não permitida! Produto não configurado para utilizar "
                                                      "movimentação da produção com Etiqueta!")));
    if (soMovimentacao)
        return {};
    // The same rules run again in verificaCaixa. Here the wording is kept but the id is replaced
    // by an "AtEntry" one, so the two moments of refusal can be told apart. A new refusal id in
    // rastreio needs a case here too, since anything other than noTrace is reported as
    // traceDiffersAtEntry.
    const Resultado d = devolucao(caixa);
    if (!d.aceita())
        return {QStringLiteral("returnNotReleasedAtEntry"), d.recusa};
    const Resultado r = rastreio(caixa);
    if (!r.aceita())
        return {r.id == QLatin1String("noTrace") ? QStringLiteral("noTraceAtEntry") : QStringLiteral("traceDiffersAtEntry"), r.recusa};
    return {};
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::devolucao(const Query &caixa) const
{
    // A null LIBERADO converts to 0, so a return with no release mark is treated as still open.
    if (campo(caixa, "ESPECIE_MOVIMENTO") == QLatin1String("DEV") && caixa.FieldByName(QStringLiteral("LIBERADO")).toInt() == 0)
        return recusa("returnNotReleased", RecusaEtiqueta::limpa(tr("Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a "
                                                      "mesma encontra-se em aberto! É necessário concluir a Devolução para "
                                                      "efetuar a saida desta etiqueta!")));
    return {};
}

// A box without origin for an order that consumes one is told so (before
// the comparison, which would only say that they differ).
ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::rastreio(const Query &caixa) const
{
    // The rule applies only when there is both an order and a traced reception item on it; with
    // either missing, a box of any origin passes.
    if (!informado(c.idOrdemProducao) || !informado(c.idRecepcaoItemRastreado))
        return {};
    const QVariant origem = caixa.FieldByName(QStringLiteral("ID_RASTREIO_ORIGEM"));
    if (!informado(origem))
        return recusa("noTrace", RecusaEtiqueta::limpa(tr("Operação não permitida! Etiqueta lida não possui o Rastreio informado !")));
    if (origem.toLongLong() != c.idRecepcaoItemRastreado.toLongLong())
        return recusa("traceDiffers", RecusaEtiqueta::limpa(tr("Operação não permitida! Rastreio da Ordem de Produção esta divergente "
                                                      "do rastreio da etiqueta Lida ( %1 ) !")
                                                       .arg(texto(origem))));
    return {};
}

// ---- dispatcher -------------------------------------------------------------------------------

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::verificaOrdem() const
{
    // Tested first, so an order with reading turned off gives this reason even when its history or
    // lot would also be refused.
    if (c.ignoraLeituraEtiqueta == 1)
        return recusa("readingOffForOrder", RecusaEtiqueta::som(tr("Leitura de Etiqueta desativada na Ordem de Produção (%1) para esta "
                                                    "Matéria-Prima!")
                                                     .arg(texto(c.idTabelaPcp)),
                                                 14, true));
    // Only one of the two states counts. With utilizaRendimento at 1 the history decides and
    // situacaoLote is not looked at, so a lot in state "A" does not stop the reading; otherwise
    // the lot decides and the history is ignored. An empty history state is neither "A" nor "E",
    // so it is refused as not started.
    if (c.utilizaRendimento == 1) {
        // Production control runs the order: its history is active or in entry.
        if (c.situacaoHistorico != QLatin1String("A") && c.situacaoHistorico != QLatin1String("E"))
            return recusa("orderNotStarted", RecusaEtiqueta::bloqueia(tr("A Ordem de Produção %1 não foi iniciada pelo Controle de "
                                                             "Produção! ")
                                                              .arg(texto(c.loteIdTabelaPcp))));
    } else if (c.situacaoLote == QLatin1String("A")) {
        return recusa("lotClosed", RecusaEtiqueta::bloqueia(tr("Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! ")));
    }
    return {};
}

// One rule serves two moments: despacho true is the lookup in verificaDespacho, false the box path
// in verificaCaixa. The text is the same, but the id and the kind of refusal differ. Expiry is
// taken from the VENCIDA column, so it follows the database's date and not the station's clock.
ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::validade(const Query &caixa, bool despacho) const
{
    if (!c.bloqueiaVencida || caixa.FieldByName(QStringLiteral("VENCIDA")).toInt() != 1)
        return {};
    const QString dataValidade = data(caixa.FieldByName(QStringLiteral("DATA_VALIDADE")));
    const QString t = c.lendoPallet
                          ? tr("Operação não permitida! Produto com data validade vencida (%1) dentro deste Pallet! Verifique!")
                                .arg(dataValidade)
                          : tr("Operação não permitida! Produto com data validade vencida (%1)! Verifique!").arg(dataValidade);
    if (despacho)
        return recusa("expiredAtLookup", RecusaEtiqueta::campo(t, 20));
    return recusa("expired", RecusaEtiqueta::som(t, 20, false));
}

// Follows the same two-moment pattern as validade. The message is queried only after the box is
// known to be blocked, so an unblocked box costs no extra query.
ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::bloqueio(const Query &caixa, bool despacho) const
{
    if (caixa.FieldByName(QStringLiteral("BLOQUEADO")).toInt() != 1)
        return {};
    const QString t = mensagemBloqueio(caixa.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")), c.lendoPallet);
    if (despacho)
        return recusa("blockedAtLookup", RecusaEtiqueta::campo(t, 20));
    return recusa("blocked", RecusaEtiqueta::som(t, 20, false));
}

QString ValidacaoEtiqueta::mensagemBloqueio(const QVariant &idLoteEntrada, bool pallet)
{
    Query q;
    // The latest block decides the text. The id breaks ties between blocks recorded at the same
    // moment, so the result does not vary from one call to the next.
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ H.MENSAGEM_ERRO, H.MENSAGEM_ERRO_PALLET")
            << QStringLiteral("  FROM ZORVA_PCP.V_HIST_BLOQUEIO_LOTE_ENTRADA H")
            << QStringLiteral(" WHERE H.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA")
            << QStringLiteral(" ORDER BY H.DATA_BLOQUEIO DESC, H.ID_HISTORICO_BLOQUEIO DESC")
            << QStringLiteral(" LIMIT 1");
    q.setParam(QStringLiteral("ID_LOTE_ENTRADA"), idLoteEntrada.toInt());
    q.Open();
    // A box can be flagged as blocked with no row in the history view; the fixed text then keeps
    // the refusal from being shown without a message.
    if (q.IsEmpty())
        return tr("Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção dentro deste "
                  "Pallet! Verifique!");
    return q.FieldByName(pallet ? QStringLiteral("MENSAGEM_ERRO_PALLET") : QStringLiteral("MENSAGEM_ERRO")).toString();
}

// Answers with the storehouse's name rather than a yes or no, because verificaDespacho puts the
// name in its message. An empty string means the box is not in the returns storehouse: its
// storehouse is none, is not the one set for the company, or is not marked DEVOLUCAO = 1.
QString ValidacaoEtiqueta::almoxarifadoDevolucao(int codigoEmpresa, const QVariant &codigoAlmoxarifado)
{
    if (!informado(codigoAlmoxarifado))
        return {};
    Query q;
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ A.DESCRICAO")
            << QStringLiteral("  FROM ZORVA_VEN.PARAMETROS P")
            << QStringLiteral("  JOIN ZORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = P.ALMOXARIFADO_DEVOLUCAO")
            << QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA")
            << QStringLiteral("   AND P.ALMOXARIFADO_DEVOLUCAO = :CODIGO_ALMOXARIFADO")
            << QStringLiteral("   AND P.ALMOXARIFADO_DEVOLUCAO <> 0")
            << QStringLiteral("   AND A.DEVOLUCAO = 1");
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.setParam(QStringLiteral("CODIGO_ALMOXARIFADO"), codigoAlmoxarifado.toInt());
    q.Open();
    return q.IsEmpty() ? QString() : texto(q.FieldByName(QStringLiteral("DESCRICAO")));
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::verificaDespacho(const Query &caixa) const
{
    if (caixa.IsEmpty()) {
        // Without a box there is nothing to test for expiry, block or
        // returns; the box path refuses a missing box.
        if (c.reader() && !c.quarteioAutomatico)
            return recusa("notInStock", RecusaEtiqueta::campo(tr("Etiqueta não localizada no estoque!"), 27));
        return {};
    }
    // Expiry comes before block, and block before the returns storehouse, so a box that is both
    // expired and blocked is reported as expired. The storehouse query runs only for a box that
    // passed the other two.
    Resultado r = validade(caixa, true);
    if (!r.aceita())
        return r;
    r = bloqueio(caixa, true);
    if (!r.aceita())
        return r;
    const QString devolucao = almoxarifadoDevolucao(c.codigoEmpresa, caixa.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")));
    if (!devolucao.isEmpty())
        return recusa("inReturnsStorehouse", RecusaEtiqueta::campo(tr("Operação não Permitida! Etiqueta se Encontra no Almoxarifado "
                                                      "Devolução: \"%1\".\n É Necessário Finalizar o Controle de Qualidade "
                                                      "para Transferir esta Etiqueta para o Almoxarifado de Produção!")
                                                       .arg(devolucao),
                                                   18));
    return {};
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::verificaProduto(const Query &caixa) const
{
    // Reclassification accepts a box of another product, so the comparison is skipped then, as it
    // is for automatic quartering under stock control version 2.
    if (caixa.IsEmpty() || c.reclassifica)
        return {};
    if (c.versaoControleEstoque == 2 && c.quarteioAutomatico)
        return {};
    const QString produto = campo(caixa, "CODIGO_PRODUTO");
    bool numero = false;
    // Codes are compared as numbers so that leading zeros do not matter: "0012" on the screen
    // equals "12" on the box. A screen code that is empty or not numeric leaves numero false and
    // is refused; without that flag it would turn into 0 and could match by accident.
    const qlonglong tela = c.codigoProduto.trimmed().toLongLong(&numero);
    if (numero && tela == produto.toLongLong())
        return {};
    // Version 2 has its own id for the same text. Both values go into one arg call, which fills
    // the places together, so a description that contains "%1" is shown as it is and not replaced.
    return recusa(c.versaoControleEstoque == 2 ? "otherProductOfOrders" : "otherProduct",
                  RecusaEtiqueta::campo(tr("Etiqueta não pertence ao produto selecionado! Etiqueta do produto %1 - %2")
                                            .arg(produto, campo(caixa, "DESC_PRODUTO")),
                                        18, true));
}

// ---- box path -------------------------------------------------------------------------------------

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::verificaGancheira(const QString &numeroCaixa) const
{
    if (c.lendoGancheira)
        return {};
    // Rows without a rack are filtered out, so a null result means no entry with this number is on
    // a rack. When there are several, the newest one names the rack.
    const QVariant gancheira = Query::scalar(
        QStringLiteral("SELECT /*PRG #5107*/ LE.ID_GANCHEIRA FROM ZORVA_PCP.LOTE_ENTRADA LE"
                       " WHERE LE.NUMERO_CAIXA = :NUMERO_CAIXA AND LE.ID_GANCHEIRA IS NOT NULL"
                       " ORDER BY LE.ID_LOTE_ENTRADA DESC LIMIT 1"),
        {{QStringLiteral("NUMERO_CAIXA"), numeroCaixa}});
    if (gancheira.isNull())
        return {};
    return recusa("onHookRack", RecusaEtiqueta::som(tr("Operação não permitida.\n A Etiqueta lida pertence à Gancheira %1 !")
                                                 .arg(texto(gancheira)),
                                             24, true));
}

// The statement selects the constant 1, so the value is non-null exactly when a weighing row
// exists. The weighing's order is not part of the condition: one weighing on any order marks the
// box as used.
bool ValidacaoEtiqueta::jaPesada(const QVariant &idLoteEntrada)
{
    return !Query::scalar(QStringLiteral("SELECT /*PRG #5107*/ 1 FROM ZORVA_PEC.PESAGEM_DESOSSA"
                                         " WHERE ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA LIMIT 1"),
                          {{QStringLiteral("ID_LOTE_ENTRADA"), idLoteEntrada.toInt()}})
                .isNull();
}

// The order row must belong to the given ID_TABELA_PCP as well; a pair that does not match finds
// nothing and gives null, which verificaSif takes as "no SIF to compare". Null keys are bound as
// 0.
QVariant ValidacaoEtiqueta::sifDaOrdem(const QVariant &idOrdemProducao, const QVariant &idTabelaPcp)
{
    return Query::scalar(QStringLiteral("SELECT /*PRG #5107*/ LMP.SIF CODIGO_SIF FROM ZORVA_PCP.ORDEM_PRODUCAO LMP"
                                        "  JOIN ZORVA_PCP.TABELA_PCP OP ON OP.ID_TABELA_PCP = LMP.ID_TABELA_PCP"
                                        " WHERE LMP.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"
                                        "   AND OP.ID_TABELA_PCP = :ID_TABELA_PCP"),
                         {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao.toInt()},
                          {QStringLiteral("ID_TABELA_PCP"), idTabelaPcp.toInt()}});
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::verificaSif(const Query &caixa) const
{
    if (caixa.IsEmpty())
        return {};
    const QVariant sifCaixa = caixa.FieldByName(QStringLiteral("CODIGO_SIF"));
    if (!informado(sifCaixa))
        return {};
    const QVariant sifOrdem = sifDaOrdem(c.idOrdemProducao, c.loteIdTabelaPcp);
    // A refusal needs a SIF on both sides and a difference between them. A box with 100 against an
    // order with 200 is refused; if either is null or 0, the box passes.
    if (informado(sifOrdem) && sifOrdem.toLongLong() != sifCaixa.toLongLong()) {
        RecusaEtiqueta r = RecusaEtiqueta::som(tr("Não é permitido gravar o SIF %1!\nO lote de Matéria-Prima %2, da "
                                                  "Ordem de Produção %3 pertence ao SIF %4!")
                                                   .arg(texto(sifCaixa), texto(c.loteIdOrdemProducao),
                                                        texto(c.loteIdTabelaPcp), texto(sifOrdem)),
                                               25, false);
        r.sempreTeclado = true;
        return recusa("otherSif", r);
    }
    return {};
}

// Runs the box rules in a fixed order. With revalidacao true it repeats only the returns,
// quartering, SIF and already-weighed checks and skips trace, expiry, block and reception. A new
// rule must therefore be placed with care: before the revalidacao exit it runs both times, after
// it only on the first pass.
ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::verificaCaixa(const Query &caixa, bool revalidacao) const
{
    const bool temCaixa = !caixa.IsEmpty();
    if (temCaixa) {
        Resultado r = devolucao(caixa);
        if (!r.aceita())
            return r;
        if (!revalidacao) {
            r = rastreio(caixa);
            if (!r.aceita())
                return r;
        }
        // Applies under stock control version 1 only, where a quartered box read with the reader
        // alone is refused while quebraFrio is on. It sits outside the revalidacao test, so it is
        // checked on both passes.
        if (c.quebraFrio && c.forma == Leitor && informado(caixa.FieldByName(QStringLiteral("ID_QUARTEIO")))
            && c.versaoControleEstoque == 1)
            return recusa("quarteringNeedsScale", RecusaEtiqueta::som(tr("Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!"),
                                                     18, true, true));
        r = verificaSif(caixa);
        if (!r.aceita())
            return r;
    }
    // From here on the row is known to exist; the checks below read its columns without testing
    // for an empty query again.
    if (!temCaixa)
        return recusa("missingBox", RecusaEtiqueta::som(tr("Etiqueta Inexistente!"), 24, true, true));
    if (jaPesada(caixa.FieldByName(QStringLiteral("ID_LOTE_ENTRADA"))))
        return recusa("alreadyWeighed", RecusaEtiqueta::som(tr("Etiqueta já lida na Desossa!"), 24, true, true));
    if (revalidacao)
        return {};
    Resultado r = validade(caixa, false);
    if (!r.aceita())
        return r;
    r = bloqueio(caixa, false);
    if (!r.aceita())
        return r;
    const QVariant recepcaoOrdem = c.idRecepcaoProduto;
    const QVariant recepcaoCaixa = caixa.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    // Compared only when the order names a reception. With 500 on the order, a box from 498 is
    // refused with both numbers shown, a box with no reception is refused with the other text, and
    // a box from 500 passes. An order without a reception takes boxes from any.
    if (informado(recepcaoOrdem) && recepcaoOrdem.toLongLong() != recepcaoCaixa.toLongLong()) {
        const QString t = informado(recepcaoCaixa)
                              ? tr("Esta etiqueta possui entrada de Recepção Física (%1) e a matéria-prima Informada está "
                                   "com à ( %2) ")
                                    .arg(texto(recepcaoCaixa), texto(recepcaoOrdem))
                              : tr("Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a "
                                   "Recepção ( %1) ")
                                    .arg(texto(recepcaoOrdem));
        return recusa("reception", RecusaEtiqueta::som(t, 12, true, true));
    }
    return {};
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::verificaPeso(const Query &caixa) const
{
    // Needs a query with a row, as there is no empty test here. A null weight converts to 0 and is
    // refused like a zero or negative one.
    if (caixa.FieldByName(QStringLiteral("PESO")).toDouble() <= 0)
        return recusa("noWeight", RecusaEtiqueta::som(tr("Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!"),
                                                  20, false));
    return {};
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::verificaPecas(const Query &caixa) const
{
    // The limit itself is allowed: with a maximum of 4, a label of 4 pieces passes and one of 5 is
    // refused. A maximum of 0 refuses every label with a positive quantity. Like verificaPeso,
    // this needs a query with a row.
    if (caixa.FieldByName(QStringLiteral("QUANTIDADE")).toDouble() > c.pecasMaximaGancheira)
        return recusa("tooManyPieces", RecusaEtiqueta::som(tr("Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a "
                                                     "Quantidade Máxima Configurada nos Parâmetros da Produção."),
                                                  20, false, true));
    return {};
}

// The caller works out whether an active order uses the product and whether it asks for leftovers;
// this method only compares those answers with the label. It matters under stock control version 2
// alone, and other versions accept at once.
ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::verificaMateriaPrima(bool ordemAtiva, bool pedeSobra, double sobraProducao,
                                                                     const QString &descricaoProduto) const
{
    if (c.versaoControleEstoque != 2)
        return {};
    // Comes first because the leftover messages name an order, which makes sense only once an
    // active order is known to use the product.
    if (!ordemAtiva)
        return recusa("notRawMaterial", RecusaEtiqueta::som(tr("Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP "
                                                     "Ativas! Verifique!"),
                                                  20, false, true));
    // Both directions are refused, so the order's request and the label must agree: leftover
    // wanted with sobraProducao 1 passes, normal wanted with anything but 1 passes, and the two
    // mixed cases each get their own id.
    if (pedeSobra && sobraProducao != 1)
        return recusa("leftoverRequired", RecusaEtiqueta::som(tr("Operação não permitida! Na OP %1 foi indicado que a Materia-Prima %2%3 "
                                                     "precisa ser do tipo sobra de produção!")
                                                      .arg(texto(c.loteIdTabelaPcp), c.codigoProduto.trimmed(), descricaoProduto),
                                                  20, false, true));
    if (!pedeSobra && sobraProducao == 1)
        return recusa("leftoverNotAllowed", RecusaEtiqueta::som(tr("Operação não permitida! A etiqueta lida é de sobra de produção e na OP %1 "
                                                     "foi indicado que a Materia-Prima %2%3 deve ser de produção normal!")
                                                      .arg(texto(c.loteIdTabelaPcp), c.codigoProduto.trimmed(), descricaoProduto),
                                                  20, false, true));
    return {};
}

// ---- traceability labels ------------------------------------------------------------------------

QString ValidacaoEtiqueta::bandaEmDigito(const QString &codigo)
{
    QString c = codigo;
    if (c.size() >= 15) {
        if (c.at(14) == QLatin1Char('A'))
            c[14] = QLatin1Char('1');
        else if (c.at(14) == QLatin1Char('B'))
            c[14] = QLatin1Char('2');
    }
    return c;
}

// Reads the record number from the 13 characters after the prefix: "R000000001234511" gives 12345.
// The output is written even when the result is false, so use it only after true. Thirteen digits
// can exceed a 32-bit key, and the upper limit is what lets callers convert the number to int
// without losing part of it.
bool ValidacaoEtiqueta::registroAbate(const QString &codigo, qint64 &registro)
{
    const QString parte = codigo.mid(1, 13);
    bool numero = false;
    registro = parte.toLongLong(&numero);
    // Digits only (no sign, no blanks), and a key the records can hold.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,13}$"));
    return numero && digitos.match(parte).hasMatch() && registro <= std::numeric_limits<qint32>::max();
}

// This and the other builders without conditions only word a refusal; the decision to refuse
// belongs to whoever calls them. The text equals that of notInStock in verificaDespacho, and the
// id is what separates the two cases.
ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::foraDoEstoque()
{
    return recusa("notInStockAtEntry", RecusaEtiqueta::limpa(tr("Etiqueta não localizada no estoque!")));
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::tamanhoInvalido()
{
    RecusaEtiqueta r = RecusaEtiqueta::som(tr("Etiqueta inválida!"), 27, false);
    // Changed after som has built the refusal, so this one differs from the other refusals made
    // with som, which keep whatever marcaErro it gave them. semQuarteio does the same.
    r.marcaErro = false;
    return recusa("traceLength", r);
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::etiquetaInvalida()
{
    return recusa("traceLengthV2", RecusaEtiqueta::campo(tr("Etiqueta Inválida!"), 16));
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::precisaLeitorBalanca()
{
    return recusa("traceNeedsReaderAndScale",
                  RecusaEtiqueta::som(tr("Operação não permitida!\nPara ler etiqueta da Rastreabilidade é necessário informar a "
                                         "forma entrada \"Leitor e Balança\"!"),
                                      20, false));
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::semQuarteio()
{
    RecusaEtiqueta r = RecusaEtiqueta::som(tr("Operação não permitida!\nNão foi gerado Quarteio para esta Etiqueta!"), 20, false);
    r.marcaErro = false;
    return recusa("noQuartering", r);
}

// Checks the fixed layout: R, 13 digits of record, band at index 14, piece at index 15. Length
// must be tested first because the at calls below need all 16 characters. The code is not trimmed
// here, so a stray blank makes it the wrong length. The band must be a digit already, so a letter
// that did not go through bandaEmDigito is refused as traceBand.
ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::verificaCodigoRastreabilidade(const QString &codigo) const
{
    if (codigo.size() != 16 || !codigo.startsWith(QLatin1Char('R')))
        return recusa("traceMalformed", RecusaEtiqueta::som(tr("Código de Barras Inválido!\nCodBar deve ter 16 posições!"), 27, false));
    const QChar peca = codigo.at(15);
    if (peca != QLatin1Char('1') && peca != QLatin1Char('2') && peca != QLatin1Char('3'))
        return recusa("tracePiece", RecusaEtiqueta::som(tr("Código de Barras com Origem (%1) Inválida!").arg(peca), 23, true));
    const QChar banda = codigo.at(14);
    if (banda != QLatin1Char('1') && banda != QLatin1Char('2'))
        return recusa("traceBand", RecusaEtiqueta::som(tr("Código de Barras com Banda (%1) Inválida!").arg(banda), 23, true));
    qint64 registro = 0;
    if (!registroAbate(codigo, registro))
        return registroInvalido(codigo);
    return {};
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::registroInvalido(const QString &codigo)
{
    return recusa("traceRecord", RecusaEtiqueta::som(tr("Registro Abate(%1) Inválido!").arg(codigo.mid(1, 13)), 20, true));
}

// Looks for an earlier reading in two steps: first the flag of this very band and piece, then the
// flags of the other pieces that make up the product on the screen. Both refusals show the same
// text and differ by id.
ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::verificaLidaNoAbate(const QString &codigo) const
{
    qint64 registro = 0;
    // A bad record number is accepted here because verificaCodigoRastreabilidade already reports
    // it as traceRecord. That check also ensures the length that at(14) below relies on.
    if (!registroAbate(codigo, registro))
        return {};
    // Only the digit 2 means band B, and anything else is taken as A. A code still carrying the
    // letter B would be looked up on the wrong band, so the code must have its digit form by now.
    const QString letra = codigo.at(14) == QLatin1Char('2') ? QStringLiteral("B") : QStringLiteral("A");
    const int peca = codigo.mid(15, 1).toInt();
    // The flag of a band and piece is a column of the record; the column is
    // chosen among the six by value, never written into the statement.
    const QString flag = QStringLiteral("CASE :CAMPO || %1 WHEN 'A1' THEN R.A1 WHEN 'A2' THEN R.A2 WHEN 'A3' THEN R.A3"
                                        " WHEN 'B1' THEN R.B1 WHEN 'B2' THEN R.B2 WHEN 'B3' THEN R.B3 ELSE 0 END");
    const QVariant propria = Query::scalar(QStringLiteral("SELECT /*PRG #5107*/ ") + flag.arg(QStringLiteral("CAST(:PECA AS TEXT)"))
                                               + QStringLiteral(" FROM ZORVA_PEC.REGISTRO_ABATE R WHERE R.ID_REGISTRO_ABATE = :ID_REGISTRO_ABATE"),
                                           {{QStringLiteral("CAMPO"), letra},
                                            {QStringLiteral("PECA"), peca},
                                            {QStringLiteral("ID_REGISTRO_ABATE"), int(registro)}});
    const RecusaEtiqueta lida = RecusaEtiqueta::som(tr("A Etiqueta já foi lida!"), 23, true);
    // A record that does not exist gives a null value, which converts to 0 and passes; a missing
    // record has its own refusal in registroNaoEncontrado.
    if (propria.toInt() == 1)
        return recusa("pieceAlreadyRead", lida);
    // The other pieces of the carcass the product on the screen is made of.
    bool numero = false;
    const int produto = c.codigoProduto.trimmed().toInt(&numero);
    // Without a numeric product on the screen there is no composition to look up, so only the
    // label's own piece has been checked.
    if (!numero)
        return {};
    // Walks from the product to its component products, their material and family, and takes each
    // family's REFERENCIA_RASTREABILIDADE as the piece number to look up on the same band. The
    // label's own piece is excluded because the first query has answered for it. One component
    // already marked 1 is enough to refuse: reading piece 1 of band A fails if a component refers
    // to piece 3 and A3 is set.
    const QVariant composicao = Query::scalar(
        QStringLiteral("SELECT /*PRG #5107*/ 1 FROM ZORVA_VEN.PRODUTO P"
                       "  JOIN ZORVA_VEN.COMPOSICAO_RASTREABILIDADE CR ON CR.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"
                       "  JOIN ZORVA_VEN.PRODUTO PC ON PC.SEQUENCIAL_PRODUTO = CR.SEQUENCIAL_PRODUTO_COMPOSICAO"
                       "  JOIN ZORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PC.CODIGO_MATERIAL"
                       "  JOIN ZORVA_PCP.FAMILIA_MATERIA_PRIMA FMP ON FMP.CODIGO_MATERIAL = M.CODIGO_MATERIAL"
                       "  JOIN ZORVA_PCP.FAMILIA F ON F.ID_FAMILIA = FMP.ID_FAMILIA"
                       "  JOIN ZORVA_PEC.REGISTRO_ABATE R ON R.ID_REGISTRO_ABATE = :ID_REGISTRO_ABATE"
                       " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO"
                       "   AND F.REFERENCIA_RASTREABILIDADE <> :PECA AND ")
            + flag.arg(QStringLiteral("CAST(F.REFERENCIA_RASTREABILIDADE AS TEXT)")) + QStringLiteral(" = 1 LIMIT 1"),
        {{QStringLiteral("CAMPO"), letra},
         {QStringLiteral("PECA"), peca},
         {QStringLiteral("ID_REGISTRO_ABATE"), int(registro)},
         {QStringLiteral("CODIGO_PRODUTO"), produto}});
    if (!composicao.isNull())
        return recusa("compositionAlreadyRead", lida);
    return {};
}

// Takes the label in two spellings and matches a weighing stored under either one. The search is
// limited to the current order, and without an order nothing is checked.
ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::verificaLidaNaOrdem(const QString &codigo, const QString &lido) const
{
    if (!informado(c.idOrdemProducao))
        return {};
    const QVariant pesagem = Query::scalar(QStringLiteral("SELECT /*PRG #5107*/ ID_PESAGEM_DESOSSA FROM ZORVA_PEC.PESAGEM_DESOSSA"
                                                          " WHERE ETIQUETA_RASTREABILIDADE IN (:CODIGO, :LIDO)"
                                                          "   AND ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO LIMIT 1"),
                                           {{QStringLiteral("CODIGO"), codigo},
                                            {QStringLiteral("LIDO"), lido},
                                            {QStringLiteral("ID_ORDEM_PRODUCAO"), c.idOrdemProducao.toInt()}});
    if (!pesagem.isNull())
        return recusa("traceWeighedOnOrder", RecusaEtiqueta::som(tr("Etiqueta já Lida!"), 30, true));
    return {};
}

// Fetches one slaughter record by its key. Missing values get defaults, 'AA' for the
// classification and 0 for both age limits, so the reader of the row need not handle nulls in
// them. The age table is a left join, so a record without an age is still found.
QString ValidacaoEtiqueta::sqlRegistroRastreabilidade()
{
    return QStringLiteral(
        "SELECT /*PRG #5107*/ R.ID_REGISTRO_ABATE, R.ID_CARCACA_PESAGEM, R.ID_ENDERECO_ALMOXARIFADO, R.DATA_ABATE,\n"
        "       R.ID_ESPECIE, R.ID_TIPIFICACAO, R.ID_QUALIDADE, COALESCE(R.RESULTADO_CLASSIFICACAO, 'AA') RESULTADO_CLASSIFICACAO,\n"
        "       COALESCE(I.MESES_INICIO, 0) IDADE_MINIMA, COALESCE(I.MESES_FIM, 0) IDADE_MAXIMA\n"
        "  FROM ZORVA_PEC.REGISTRO_ABATE R\n"
        "  LEFT JOIN ZORVA_PEC.IDADE I ON I.ID_IDADE = R.ID_IDADE\n"
        " WHERE R.ID_REGISTRO_ABATE = :ID_REGISTRO_ABATE");
}

// A lot that did not come in through a reception finds no row in the inner joins and gives an
// empty string, so an empty result means "no reception type" and not an error.
QString ValidacaoEtiqueta::tipoRecepcao(int idLoteEntrada)
{
    return Query::scalar(QStringLiteral("SELECT /*PRG #5107*/ RP.TIPO_RECEPCAO FROM ZORVA_PCP.LOTE_ENTRADA LE"
                                        "  JOIN ZORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP"
                                        "    ON IRP.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO"
                                        "  JOIN ZORVA_VEN.RECEPCAO_PRODUTO RP ON RP.ID_RECEPCAO_PRODUTO = IRP.ID_RECEPCAO_PRODUTO"
                                        " WHERE LE.ID_LOTE_ENTRADA = :P_ID_LOTE_ENTRADA"),
                         {{QStringLiteral("P_ID_LOTE_ENTRADA"), idLoteEntrada}})
        .toString()
        .trimmed();
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::registroNaoEncontrado(qint64 registro)
{
    return recusa("recordNotFound", RecusaEtiqueta::som(tr("Registro Abate (%1) não encontrado!").arg(registro), 20, true));
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::semPesagemCarcaca()
{
    return recusa("noCarcassWeighing",
                  RecusaEtiqueta::som(tr("Não foi encontrada a pesagem da carcaça para esta etiqueta lida!"), 20, false));
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::verificaDataAbate(const QVariant &dataLote, const QVariant &dataRegistro)
{
    // A lot without a slaughter date takes any record. Otherwise only the calendar day counts, so
    // 05:00 and 22:00 of one day are equal. If the lot has a date and the record has none, the
    // days differ and the label is refused, with an empty place for the record's date.
    if (dataLote.isNull() || dataLote.toDateTime().date() == dataRegistro.toDateTime().date())
        return {};
    return recusa("otherSlaughterDay",
                  RecusaEtiqueta::som(tr("Operação não permitida!\nEsta etiqueta pertence ao abate de \"%1\", diferente da data "
                                         "de abate informada no lote \"%2\"!")
                                          .arg(data(dataRegistro), data(dataLote)),
                                      20, false));
}

// The id comes from the caller, so several checks can share this wording and still be told apart.
// No comparison is made here.
ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::dataAbateDiferente(const QVariant &dataRegistro, const char *id)
{
    return recusa(id,
                  RecusaEtiqueta::som(tr("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!").arg(data(dataRegistro)),
                                      15, true, true));
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::loteForaDasOrdens(const QString &numeroLote, const QString &sequencia) const
{
    return recusa("slaughterLotNotOnOrder",
                  RecusaEtiqueta::limpa(tr("O Lote (%1) Sequência ( %2 ) deste Produto não está cadastrado na Matéria-Prima da OP "
                                           "%3! Verifique!")
                                            .arg(numeroLote, sequencia, texto(c.idTabelaPcp))));
}

// The count shown is the one passed in; comparing it with the rack's size is left to the caller.
ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::gancheiraCompleta(int lidas)
{
    return recusa("rackFull", RecusaEtiqueta::som(tr("Já foram lidas todas as %1 etiquetas informadas na Gancheira!\nPese o Produto ou "
                                                     "aumente a quantidade de Peças da Gancheira.")
                                                      .arg(lidas),
                                                  20, false));
}

// Has the same text as traceWeighedOnOrder, but for a label repeated in the rack's list rather
// than one found in a stored weighing. The separate id keeps the two cases apart.
ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::lidaNaGancheira()
{
    return recusa("traceInRackList", RecusaEtiqueta::som(tr("Etiqueta já Lida!"), 30, false));
}

// ---- boxes this station does not read yet -------------------------------------------------------

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::produtoComposto(const QString &codigo)
{
    // The code comes from the reader, so runs of blanks and line breaks are reduced to single
    // spaces and the text is cut to 40 characters; a long or broken reading then cannot distort
    // the message.
    return recusa("compositeProduct", RecusaEtiqueta::campo(tr("Etiquetas de produto composto ainda não são lidas nesta estação.\nA etiqueta "
                                                  "%1 não foi aceita.")
                                                   .arg(codigo.simplified().left(40)),
                                               20, true));
}

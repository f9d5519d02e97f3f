#include "ValidacaoEtiqueta.h"

#include "entry/Query.h"

#include <QDate>
#include <QDateTime>

namespace {

QString texto(const QVariant &v)
{
    return v.toString().trimmed();
}

// A key the rules compare: null and 0 both mean "none".
bool informado(const QVariant &v)
{
    return !v.isNull() && v.toDouble() != 0;
}

QString data(const QVariant &v)
{
    return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

QString campo(const Query &q, const char *nome)
{
    return texto(q.FieldByName(QLatin1String(nome)));
}

} // namespace

ValidacaoEtiqueta::Tipo ValidacaoEtiqueta::tipo(const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (c.startsWith(QLatin1Char('G')))
        return Tipo::Gancheira;
    if (c.startsWith(QLatin1Char('P')))
        return Tipo::Pallet;
    if (c.startsWith(QLatin1String("OP")) || c.startsWith(QLatin1String("RP")))
        return Tipo::AgrupadoLote;
    if (c.startsWith(QLatin1Char('R')))
        return Tipo::Rastreabilidade;
    return Tipo::Caixa;
}

QString ValidacaoEtiqueta::sqlLoteEntrada()
{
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

bool ValidacaoEtiqueta::imprimeEmpresa(int codigoEmpresa)
{
    return Query::scalar(QStringLiteral("SELECT /*PRG #5107*/ IMPRIME_EMPRESA FROM ZORVA_PCP.PARAMETRO_NUMERO_ETIQUETA"
                                        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                         {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}})
               .toInt()
           == 1;
}

QString ValidacaoEtiqueta::numeroCaixa(const QString &codigo, int posicao, int digitos)
{
    if (posicao < 1 || digitos < 1)
        return {};
    return codigo.trimmed().mid(posicao - 1, digitos);
}

// ---- reader event -------------------------------------------------------------------------

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::verificaLeitura(const Query &caixa, bool soMovimentacao) const
{
    if (caixa.IsEmpty())
        return {};
    if (campo(caixa, "FORMA_MOVIMENTACAO") == QLatin1String("S") && caixa.FieldByName(QStringLiteral("MOVIMENTACAO_PRODUCAO")).toInt() == 1)
        return recusa("productNotForReading", RecusaEtiqueta::limpa(tr("Operação não permitida! Produto não configurado para utilizar "
                                                      "movimentação da produção com Etiqueta!")));
    if (soMovimentacao)
        return {};
    const Resultado d = devolucao(caixa, true);
    if (!d.aceita())
        return {QStringLiteral("returnNotReleasedAtEntry"), d.recusa};
    const Resultado r = rastreio(caixa, true);
    if (!r.aceita())
        return {r.id == QLatin1String("noTrace") ? QStringLiteral("noTraceAtEntry") : QStringLiteral("traceDiffersAtEntry"), r.recusa};
    return {};
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::devolucao(const Query &caixa, bool) const
{
    if (campo(caixa, "ESPECIE_MOVIMENTO") == QLatin1String("DEV") && caixa.FieldByName(QStringLiteral("LIBERADO")).toInt() == 0)
        return recusa("returnNotReleased", RecusaEtiqueta::limpa(tr("Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a "
                                                      "mesma encontra-se em aberto! É necessário concluir a Devolução para "
                                                      "efetuar a saida desta etiqueta!")));
    return {};
}

// A box without origin for an order that consumes one is told so (before
// the comparison, which would only say that they differ).
ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::rastreio(const Query &caixa, bool) const
{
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
    if (c.ignoraLeituraEtiqueta == 1)
        return recusa("readingOffForOrder", RecusaEtiqueta::som(tr("Leitura de Etiqueta desativada na Ordem de Produção (%1) para esta "
                                                    "Matéria-Prima!")
                                                     .arg(texto(c.idTabelaPcp)),
                                                 14, true));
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
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ H.MENSAGEM_ERRO, H.MENSAGEM_ERRO_PALLET")
            << QStringLiteral("  FROM ZORVA_PCP.V_HIST_BLOQUEIO_LOTE_ENTRADA H")
            << QStringLiteral(" WHERE H.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA")
            << QStringLiteral(" ORDER BY H.DATA_BLOQUEIO DESC, H.ID_HISTORICO_BLOQUEIO DESC")
            << QStringLiteral(" LIMIT 1");
    q.setParam(QStringLiteral("ID_LOTE_ENTRADA"), idLoteEntrada.toInt());
    q.Open();
    if (q.IsEmpty())
        return tr("Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção dentro deste "
                  "Pallet! Verifique!");
    return q.FieldByName(pallet ? QStringLiteral("MENSAGEM_ERRO_PALLET") : QStringLiteral("MENSAGEM_ERRO")).toString();
}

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
    if (caixa.IsEmpty() || c.reclassifica)
        return {};
    if (c.versaoControleEstoque == 2 && c.quarteioAutomatico)
        return {};
    const QString produto = campo(caixa, "CODIGO_PRODUTO");
    bool numero = false;
    const qlonglong tela = c.codigoProduto.trimmed().toLongLong(&numero);
    if (numero && tela == produto.toLongLong())
        return {};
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

bool ValidacaoEtiqueta::jaPesada(const QVariant &idLoteEntrada)
{
    return !Query::scalar(QStringLiteral("SELECT /*PRG #5107*/ 1 FROM ZORVA_PEC.PESAGEM_DESOSSA"
                                         " WHERE ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA LIMIT 1"),
                          {{QStringLiteral("ID_LOTE_ENTRADA"), idLoteEntrada.toInt()}})
                .isNull();
}

QVariant ValidacaoEtiqueta::sifDaOrdem(const QVariant &idOrdemProducao, const QVariant &idTabelaPcp)
{
    return Query::scalar(QStringLiteral("SELECT /*PRG #5107*/ LMP.SIF CODIGO_SIF FROM ZORVA_PCP.ORDEM_PRODUCAO LMP"
                                        "  JOIN ZORVA_PCP.TABELA_PCP OP ON OP.ID_TABELA_PCP = LMP.ID_TABELA_PCP"
                                        " WHERE LMP.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"
                                        "   AND OP.ID_TABELA_PCP = :ID_TABELA_PCP"),
                         {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao.toInt()},
                          {QStringLiteral("ID_TABELA_PCP"), idTabelaPcp.toInt()}});
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::verificaCaixa(const Query &caixa, bool revalidacao) const
{
    const bool temCaixa = !caixa.IsEmpty();
    if (temCaixa) {
        Resultado r = devolucao(caixa, true);
        if (!r.aceita())
            return r;
        if (!revalidacao) {
            r = rastreio(caixa, true);
            if (!r.aceita())
                return r;
        }
        if (c.quebraFrio && c.forma == Leitor && informado(caixa.FieldByName(QStringLiteral("ID_QUARTEIO")))
            && c.versaoControleEstoque == 1)
            return recusa("quarteringNeedsScale", RecusaEtiqueta::som(tr("Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!"),
                                                     18, true, true));
        const QVariant sifCaixa = caixa.FieldByName(QStringLiteral("CODIGO_SIF"));
        if (informado(sifCaixa)) {
            const QVariant sifOrdem = sifDaOrdem(c.idOrdemProducao, c.loteIdTabelaPcp);
            if (informado(sifOrdem) && sifOrdem.toLongLong() != sifCaixa.toLongLong())
                return recusa("otherSif", RecusaEtiqueta::som(tr("Não é permitido gravar o SIF %1!\nO lote de Matéria-Prima %2, da "
                                                            "Ordem de Produção %3 pertence ao SIF %4!")
                                                             .arg(texto(sifCaixa), texto(c.loteIdOrdemProducao),
                                                                  texto(c.loteIdTabelaPcp), texto(sifOrdem)),
                                                         25, false));
        }
    }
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
    if (caixa.FieldByName(QStringLiteral("PESO")).toDouble() <= 0)
        return recusa("noWeight", RecusaEtiqueta::som(tr("Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!"),
                                                  20, false));
    return {};
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::verificaPecas(const Query &caixa) const
{
    if (caixa.FieldByName(QStringLiteral("QUANTIDADE")).toDouble() > c.pecasMaximaGancheira)
        return recusa("tooManyPieces", RecusaEtiqueta::som(tr("Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a "
                                                     "Quantidade Máxima Configurada nos Parâmetros da Produção."),
                                                  20, false, true));
    return {};
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::verificaMateriaPrima(bool ordemAtiva, bool pedeSobra, double sobraProducao,
                                                                     const QString &descricaoProduto) const
{
    if (c.versaoControleEstoque != 2)
        return {};
    if (!ordemAtiva)
        return recusa("notRawMaterial", RecusaEtiqueta::som(tr("Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP "
                                                     "Ativas! Verifique!"),
                                                  20, false, true));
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

// ---- labels this station does not read yet -------------------------------------------------------

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::naoLida(Tipo tipo, const QString &codigo)
{
    const QString etiqueta = codigo.simplified().left(40);
    QString t;
    const char *id = "N";
    switch (tipo) {
    case Tipo::Gancheira:
        t = tr("Etiquetas de gancheira ainda não são lidas nesta estação.\nA etiqueta %1 não foi aceita.");
        id = "NG";
        break;
    case Tipo::Rastreabilidade:
        t = tr("Etiquetas de rastreabilidade ainda não são lidas nesta estação.\nA etiqueta %1 não foi aceita.");
        id = "NR";
        break;
    case Tipo::Pallet:
    case Tipo::AgrupadoLote:
    case Tipo::Caixa:
        return {};
    }
    return recusa(id, RecusaEtiqueta::campo(t.arg(etiqueta), 20, true));
}

ValidacaoEtiqueta::Resultado ValidacaoEtiqueta::produtoComposto(const QString &codigo)
{
    return recusa("NC", RecusaEtiqueta::campo(tr("Etiquetas de produto composto ainda não são lidas nesta estação.\nA etiqueta "
                                                  "%1 não foi aceita.")
                                                   .arg(codigo.simplified().left(40)),
                                               20, true));
}

#include "EstornoPesagem.h"

#include "entry/Query.h"

namespace U_PesagemDesossaDetalhe {

void LimparEtiqueta(TEtiqueta &etiqueta)
{
    TEtiqueta vazia;
    vazia.tipoEstorno = etiqueta.tipoEstorno;
    vazia.dataProducao = etiqueta.dataProducao;
    etiqueta = vazia;
}

void PreencheEtiqueta(TEtiqueta &etiqueta, const Query &linha)
{
    auto campo = [&linha](const char *nome) {
        const QString n = QLatin1String(nome);
        return linha.hasField(n) ? linha.FieldByName(n) : QVariant();
    };
    etiqueta.flagProdutoComposto = campo("PRODUTO_COMPOSTO").toInt();
    etiqueta.idLoteEntrada = campo("ID_LOTE_ENTRADA").toDouble();
    etiqueta.especieMovimento = campo("ESPECIE_MOVIMENTO").toString();
    etiqueta.numeroCaixa = campo("NUMERO_CAIXA").toString();
    etiqueta.tipoMovimento = campo("TIPO_MOVIMENTO").toString();
    etiqueta.peso = campo("PESO").toDouble();
    etiqueta.idParametroLote = campo("ID_PARAMETRO_LOTE").toDouble();
    etiqueta.quantidade = campo("QUANTIDADE").toDouble();
    etiqueta.idLinhaProducao = campo("ID_LINHA_PRODUCAO").toDouble();
    etiqueta.codigoAlmoxarifado = campo("CODIGO_ALMOXARIFADO").toDouble();
    etiqueta.sequencialProduto = campo("SEQUENCIAL_PRODUTO").toDouble();
    etiqueta.flagDesossa = campo("DESOSSA").toInt();
    etiqueta.codigoProduto = campo("CODIGO_PRODUTO").toString();
    if (linha.hasField(QStringLiteral("ID_PESAGEM_DESOSSA"))) {
        etiqueta.CodigoBarras = campo("ETIQUETA_RASTREABILIDADE").toString();
        etiqueta.idQuarteio = campo("ID_QUARTEIO").toDouble();
        etiqueta.idPesagemDesossa = campo("ID_PESAGEM_DESOSSA").toDouble();
    }
    if (linha.hasField(QStringLiteral("DESCRICAO_PRODUTO"))) {
        etiqueta.descricaoProduto = campo("DESCRICAO_PRODUTO").toString();
        etiqueta.numeroLote = campo("NUMERO_LOTE").toString();
        etiqueta.dataProducao = campo("DATA_PRODUCAO").toDate();
        etiqueta.pesoBruto = campo("PESO_BRUTO").toDouble();
        etiqueta.taraTotal = campo("TARA_TOTAL").toDouble();
    }
}

} // namespace U_PesagemDesossaDetalhe

namespace EstornoPesagem {

using U_PesagemDesossaDetalhe::TEtiqueta;

bool EstornaQuarteio(const TEtiqueta &etiqueta, bool quarteioAutomatico, int versaoControleEstoque)
{
    return quarteioAutomatico && versaoControleEstoque == 1
           && (etiqueta.CodigoBarras.trimmed().startsWith(QLatin1Char('R')) || etiqueta.flagProdutoComposto == 1
               || etiqueta.flagDesossa == 1);
}

namespace {

QVariant inteiroOuNulo(double valor)
{
    return valor == 0 ? QVariant() : QVariant(qint64(valor));
}

QVariant textoOuNulo(const QString &texto)
{
    return texto.trimmed().isEmpty() ? QVariant() : QVariant(texto);
}

} // namespace

namespace {

void preparaEstorno(Query &q, const TEtiqueta &e, bool estornaQuarteio, const QDateTime &dataEstorno,
                    const QString &usuarioEstorno)
{
    q.setParam(QStringLiteral("CODIGO_BARRAS"), e.CodigoBarras.trimmed());
    q.setParam(QStringLiteral("PRODUTO_COMPOSTO"), e.flagProdutoComposto);
    q.setParam(QStringLiteral("ID_LOTE_ENTRADA"), qint64(e.idLoteEntrada));
    q.setParam(QStringLiteral("ESPECIE_MOVIMENTO"), textoOuNulo(e.especieMovimento));
    q.setParam(QStringLiteral("NUMERO_CAIXA"), textoOuNulo(e.numeroCaixa));
    q.setParam(QStringLiteral("TIPO_MOVIMENTO"), e.tipoMovimento.trimmed().isEmpty() ? QVariant()
                                                                                     : QVariant(e.tipoMovimento.toLongLong()));
    q.setParam(QStringLiteral("PESO"), e.peso);
    q.setParam(QStringLiteral("ID_PARAMETRO_LOTE"), inteiroOuNulo(e.idParametroLote));
    q.setParam(QStringLiteral("QUANTIDADE"), e.quantidade);
    q.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), inteiroOuNulo(e.idLinhaProducao));
    q.setParam(QStringLiteral("CODIGO_ALMOXARIFADO"), inteiroOuNulo(e.codigoAlmoxarifado));
    q.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), inteiroOuNulo(e.sequencialProduto));
    q.setParam(QStringLiteral("ID_PESAGEM_DESOSSA"), qint64(e.idPesagemDesossa));
    q.setParam(QStringLiteral("ESTORNA_QUARTEIO"), estornaQuarteio ? 1 : 0);
    q.setParam(QStringLiteral("ID_QUARTEIO"), inteiroOuNulo(e.idQuarteio));
    q.setParam(QStringLiteral("DATA_ESTORNO"), dataEstorno);
    q.setParam(QStringLiteral("USUARIO_ESTORNO"), usuarioEstorno);
}

} // namespace

int Estorna(QList<Reversao> &reversoes, const QDateTime &dataEstorno, const QString &usuarioEstorno)
{
    Query q;
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ ZORVA_PEC.ESTORNAR_PESAGEM_DESOSSA(")
            << QStringLiteral("  P_CODIGO_BARRAS => :CODIGO_BARRAS, P_PRODUTO_COMPOSTO => :PRODUTO_COMPOSTO,")
            << QStringLiteral("  P_ID_LOTE_ENTRADA => :ID_LOTE_ENTRADA, P_ESPECIE_MOVIMENTO => :ESPECIE_MOVIMENTO,")
            << QStringLiteral("  P_NUMERO_CAIXA => :NUMERO_CAIXA, P_TIPO_MOVIMENTO => :TIPO_MOVIMENTO, P_PESO => :PESO,")
            << QStringLiteral("  P_ID_PARAMETRO_LOTE => :ID_PARAMETRO_LOTE, P_QUANTIDADE => :QUANTIDADE,")
            << QStringLiteral("  P_ID_LINHA_PRODUCAO => :ID_LINHA_PRODUCAO, P_CODIGO_ALMOXARIFADO => :CODIGO_ALMOXARIFADO,")
            << QStringLiteral("  P_SEQUENCIAL_PRODUTO => :SEQUENCIAL_PRODUTO, P_ID_PESAGEM_DESOSSA => :ID_PESAGEM_DESOSSA,")
            << QStringLiteral("  P_ESTORNA_QUARTEIO => :ESTORNA_QUARTEIO, P_ID_QUARTEIO => :ID_QUARTEIO,")
            << QStringLiteral("  P_DATA_ESTORNO => :DATA_ESTORNO, P_USUARIO_ESTORNO => :USUARIO_ESTORNO) REMOVIDAS");
    auto todas = [&] {
        int removidas = 0;
        for (Reversao &r : reversoes) {
            q.Close();
            preparaEstorno(q, r.etiqueta, r.estornaQuarteio, dataEstorno, usuarioEstorno);
            q.Open();
            r.removidas = q.FieldByName(QStringLiteral("REMOVIDAS")).toInt();
            removidas += r.removidas;
        }
        return removidas;
    };

    Transaction transacao;
    if (!transacao.joined()) {
        const int removidas = todas();
        transacao.commit();
        return removidas;
    }
    // The reversal is all or nothing also inside someone else's transaction,
    // and it ends that transaction with its commit.
    Query ponto;
    ponto.setSQL(QStringLiteral("SAVEPOINT ESTORNO_PESAGEM"));
    ponto.ExecSQL();
    int removidas = 0;
    try {
        removidas = todas();
    } catch (...) {
        ponto.setSQL(QStringLiteral("ROLLBACK TO SAVEPOINT ESTORNO_PESAGEM"));
        ponto.ExecSQL();
        throw;
    }
    Database::commit();
    return removidas;
}

int Estorna(const TEtiqueta &e, bool estornaQuarteio, const QDateTime &dataEstorno, const QString &usuarioEstorno)
{
    QList<Reversao> uma{Reversao{e, estornaQuarteio}};
    return Estorna(uma, dataEstorno, usuarioEstorno);
}

} // namespace EstornoPesagem

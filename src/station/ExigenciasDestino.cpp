#include "station/ExigenciasDestino.h"

#include "entry/FormatoNumero.h"
#include "entry/Query.h"

#include <QDate>
#include <QStringList>

namespace {

QString data(const QVariant &valor)
{
    return valor.isNull() ? QString() : valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QString numero(const QVariant &valor)
{
    return valor.isNull() ? QString() : FormatoNumero::FloatToStr(valor.toDouble());
}

// A key held by the screen as a number, bound as the integer its column is;
// 0 means none.
QVariant chave(double valor)
{
    return valor == 0 ? QVariant() : QVariant(qlonglong(valor));
}

QVariant chave(const QVariant &valor)
{
    return valor.isNull() ? QVariant() : chave(valor.toDouble());
}

// The slaughter destinations of the order's sales orders.
const char *const destinosDaOrdem = "SELECT OV.ID_DESTINO_ABATE"
                                    "  FROM ZORVA_PCP.ORDEM_PRODUCAO O"
                                    "  JOIN ZORVA_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = O.ID_TABELA_PCP"
                                    "  JOIN ZORVA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA"
                                    " WHERE O.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO";

bool requer(const Query &destino, const char *campo)
{
    return destino.FieldByName(QLatin1String(campo)).toInt() == 1;
}

} // namespace

ExigenciasDestino::ExigenciasDestino(Query *registroAbate)
    : m_destino(std::make_unique<Query>()), m_registro(registroAbate)
{
    m_destino->setSQL(sqlVerificaDestino());
    if (!m_registro) {
        m_registroProprio = std::make_unique<Query>();
        m_registroProprio->setSQL(sqlRegistroAbate());
        m_registro = m_registroProprio.get();
    }
}

ExigenciasDestino::~ExigenciasDestino() = default;

QString ExigenciasDestino::letraBanda(const QString &banda)
{
    if (banda == QLatin1String("1"))
        return QStringLiteral("A");
    if (banda == QLatin1String("2"))
        return QStringLiteral("B");
    return banda;
}

QString ExigenciasDestino::sqlVerificaDestino()
{
    return QStringLiteral(
        "SELECT /*PRG #5107*/ COALESCE(MAX(D.DATA_ABATE), 0) DATA_ABATE, COALESCE(MAX(D.PH), 0) PH,\n"
        "       COALESCE(MAX(D.TEMPO_MATURACAO), 0) TEMPO_MATURACAO, COALESCE(MAX(D.CLASSIFICADO_ABATE), 0) CLASSIFICADO_ABATE,\n"
        "       COALESCE(MAX(D.IMPRIME_ETIQUETA), 0) IMPRIME_ETIQUETA,\n"
        "       COALESCE(MAX(O.DATA_ABATE), TIMESTAMP '1900-01-01') DATA_ABATE_OP,\n"
        "       MAX(D.LAYOUT_ETIQUETA) LAYOUT, MAX(D.QUANTIDADE_TEMPO) QTDE_TEMPO_MATURACAO,\n"
        "       COALESCE(MAX(CASE D.MODELO_RASTREABILIDADE WHEN 'S' THEN 3 WHEN 'B' THEN 2 WHEN 'N' THEN 1 END), 0)\n"
        "           MODELO_RASTREABILIDADE,\n"
        "       COALESCE(MAX(D.EXIGENCIA_CRONOLOGIA), 0) EXIGENCIA_CRONOLOGIA,\n"
        "       COALESCE(MAX(CASE WHEN D.EXIGENCIA_CRONOLOGIA = 1 THEN D.MES_MININO_CRONOLOGIA END), 0) MES_MININO_CRONOLOGIA,\n"
        "       COALESCE(MIN(CASE WHEN D.EXIGENCIA_CRONOLOGIA = 1 THEN D.MES_MAXIMO_CRONOLOGIA END), 99) MES_MAXIMO_CRONOLOGIA,\n"
        "       COALESCE(MAX(CASE WHEN D.PH = 1 THEN D.MINIMO_PH_MATURADO END), 0) MINIMO_PH_MATURADO,\n"
        "       COALESCE(MIN(CASE WHEN D.PH = 1 THEN D.MAXIMO_PH_MATURADO END), 99) MAXIMO_PH_MATURADO,\n"
        "       COALESCE(MAX(CASE WHEN D.PH = 1 THEN D.MINIMO_PH END), 0) MINIMO_PH,\n"
        "       COALESCE(MIN(CASE WHEN D.PH = 1 THEN D.MAXIMO_PH END), 99) MAXIMO_PH,\n"
        "       MAX(LE.ATIVO) ATIVO, COUNT(D.ID_DESTINO_ABATE) ORDEM_EXPORTACAO\n"
        "  FROM ZORVA_PCP.ORDEM_PRODUCAO O\n"
        "  JOIN ZORVA_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = O.ID_TABELA_PCP\n"
        "  JOIN ZORVA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
        "  JOIN ZORVA_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = OV.ID_DESTINO_ABATE\n"
        "  LEFT JOIN ZORVA_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP = D.LAYOUT_ETIQUETA\n"
        " WHERE O.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO");
}

// The carcass is the one quartered into the box when the box has a
// quartering that still stands, else the one of the carcass weighing; a
// weighing number of 0 stands for no carcass. The provenance of the piece is
// the box's, else the band's on the record, else its slaughter lot's
// destination, else the destination of the reception the box came in.
QString ExigenciasDestino::sqlRegistroAbate()
{
    return QStringLiteral(
        "WITH CAIXA AS (\n"
        "  SELECT LE.PROCEDENCIA, RP.ID_DESTINO_ABATE ID_DESTINO_RECEPCAO\n"
        "    FROM ZORVA_PCP.LOTE_ENTRADA LE\n"
        "    LEFT JOIN ZORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP ON IRP.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO\n"
        "    LEFT JOIN ZORVA_VEN.RECEPCAO_PRODUTO RP ON RP.ID_RECEPCAO_PRODUTO = IRP.ID_RECEPCAO_PRODUTO\n"
        "   WHERE LE.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA\n"
        "), CARCACA AS (\n"
        "  SELECT X.ID_REGISTRO_ABATE FROM (\n"
        "    SELECT 1 ORDEM, Q.ID_REGISTRO_ABATE\n"
        "      FROM ZORVA_PCP.QUARTEIO Q\n"
        "     WHERE Q.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA AND Q.ID_REGISTRO_ABATE IS NOT NULL AND Q.ESTORNADO = 0\n"
        "    UNION ALL\n"
        "    SELECT 2, R.ID_REGISTRO_ABATE\n"
        "      FROM ZORVA_PEC.REGISTRO_ABATE R\n"
        "     WHERE R.ID_CARCACA_PESAGEM = :ID_CARCACA_PESAGEM AND R.ID_CARCACA_PESAGEM <> 0\n"
        "  ) X ORDER BY X.ORDEM LIMIT 1\n"
        ")\n"
        "SELECT /*PRG #5107*/ R.*, L.NUMERO_LOTE, L.SEQUENCIA_ABATE SEQUENCIA,\n"
        "       TO_CHAR(L.SEQUENCIA_ABATE, 'FM0000') LOTE_ETIQUETA,\n"
        "       COALESCE(DI.DIA::TEXT, R.NUMERO_BRINCO) DIA,\n"
        "       COALESCE(ID.MESES_INICIO, 0) IDADE_MINIMA, COALESCE(ID.MESES_FIM, 0) IDADE_MAXIMA,\n"
        "       COALESCE((SELECT PROCEDENCIA FROM CAIXA),\n"
        "                CASE WHEN CAST(:BANDA AS TEXT) IN ('B', '2') THEN R.PROCEDENCIA_FINAL_B ELSE R.PROCEDENCIA_FINAL END,\n"
        "                L.ID_DESTINO_ABATE,\n"
        "                (SELECT ID_DESTINO_RECEPCAO FROM CAIXA)) ID_DESTINO_PROCEDENCIA\n"
        "  FROM CARCACA C\n"
        "  JOIN ZORVA_PEC.REGISTRO_ABATE R ON R.ID_REGISTRO_ABATE = C.ID_REGISTRO_ABATE\n"
        "  LEFT JOIN ZORVA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = R.ID_LOTE_ABATE\n"
        "  LEFT JOIN ZORVA_PEC.DIA DI ON DI.ID_DIA = R.ID_DIA\n"
        "  LEFT JOIN ZORVA_PEC.IDADE ID ON ID.ID_IDADE = R.ID_IDADE");
}

ExigenciasDestino::Resultado ExigenciasDestino::valida(const Entrada &entrada)
{
    Resultado resultado;
    resultado.idRegistroAbate = entrada.idRegistroAbate;
    resultado.idCarcacaPesagem = entrada.idCarcacaPesagem;
    resultado.recusa = verifica(entrada, resultado);
    return resultado;
}

RecusaEtiqueta ExigenciasDestino::verifica(const Entrada &entrada, Resultado &resultado)
{
    const QString letra = letraBanda(entrada.banda);

    // Reprocessing and products moved without labels carry no carcass to check.
    if (entrada.operacaoLote == QLatin1String("R") || entrada.formaMovimentacao == QLatin1String("S"))
        return RecusaEtiqueta::aceita();
    // A box from an order table or a reception that is no quartered piece.
    if (entrada.temCaixa && (!entrada.idItemTabelaPcp.isNull() || !entrada.idItemRecepcaoProduto.isNull())
        && !entrada.numeroCaixa.startsWith(QLatin1Char('R')) && entrada.idQuarteio.isNull())
        return RecusaEtiqueta::aceita();

    m_destino->Close();
    m_destino->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), chave(entrada.idOrdemProducao));
    m_destino->Open();
    const Query &destino = *m_destino;
    const bool exigeDataAbate = requer(destino, "DATA_ABATE");
    const bool exigePh = requer(destino, "PH");
    const bool exigeMaturacao = requer(destino, "TEMPO_MATURACAO");
    const bool exigeCronologia = requer(destino, "EXIGENCIA_CRONOLOGIA");

    if (exigeDataAbate || exigePh || exigeMaturacao || exigeCronologia) {
        if (resultado.idRegistroAbate == 0 && !entrada.numeroCaixa.isEmpty()) {
            // The carcass of a box label: through the box's quartering.
            Query q;
            q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ Q.ID_REGISTRO_ABATE, R.ID_CARCACA_PESAGEM")
                    << QStringLiteral("  FROM ZORVA_PCP.LOTE_ENTRADA L")
                    << QStringLiteral("  JOIN ZORVA_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA")
                    << QStringLiteral("  JOIN ZORVA_PEC.REGISTRO_ABATE R ON R.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE")
                    << QStringLiteral(" WHERE L.NUMERO_CAIXA = :NUMERO_CAIXA AND Q.ESTORNADO = 0")
                    << QStringLiteral(" ORDER BY L.ID_LOTE_ENTRADA DESC, Q.ID_QUARTEIO DESC")
                    << QStringLiteral(" LIMIT 1");
            q.setParam(QStringLiteral("NUMERO_CAIXA"), entrada.numeroCaixa);
            q.Open();
            if (!q.IsEmpty()) {
                resultado.idRegistroAbate = q.FieldByName(QStringLiteral("ID_REGISTRO_ABATE")).toDouble();
                resultado.idCarcacaPesagem = q.FieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).toDouble();
            }
        }
        if (resultado.idRegistroAbate == 0)
            return RecusaEtiqueta::destino(
                tr("A etiqueta lida não foi gerada pela pesagem de Quarteio!\n"
                   "Não é possível obter dados necessários para validação de exigências do destino informado nos "
                   "Itens da Ordem de Venda desta O.P. !\n"
                   "Esta etiqueta não pode ser lida nesta O.P.!"),
                16, true);
    }

    Query &registro = *m_registro;
    registro.Close();
    registro.setParam(QStringLiteral("ID_CARCACA_PESAGEM"), chave(resultado.idCarcacaPesagem));
    registro.setParam(QStringLiteral("ID_LOTE_ENTRADA"), entrada.temCaixa ? chave(entrada.idLoteEntrada) : QVariant());
    registro.setParam(QStringLiteral("BANDA"), letra);
    registro.Open();
    const bool temRegistro = !registro.IsEmpty();

    if (temRegistro) {
        const QString lote = desclassificacaoLoteAbate(registro.FieldByName(QStringLiteral("ID_LOTE_ABATE")),
                                                       entrada.idOrdemProducao);
        if (!lote.isEmpty())
            return RecusaEtiqueta::destino(
                tr("Operação não permitida!\nEsta carcaça pertence a um lote desclassificado para o Mercado de Destino %1!")
                    .arg(lote),
                18, false);

        const RecusaEtiqueta recusa = procedencia(entrada, letra);
        if (recusa.recusada())
            return recusa;
    }

    if (exigeDataAbate) {
        if (entrada.dataAbateLote.isNull())
            return RecusaEtiqueta::destino(tr("Operação não Pemitida! É necessário informar a Data de Abate para a Ordem "
                                              "de Produção na Aba \"Lote Matéria-Prima\"."),
                                           20, false);
        const QVariant dataRegistro = registro.FieldByName(QStringLiteral("DATA_ABATE"));
        if (!temRegistro || dataRegistro.toDate() != entrada.dataAbateLote.toDate())
            return RecusaEtiqueta::destino(
                tr("A data de abate da ordem de produção (%1) não é a mesma do abate da carcaça (%2). \n"
                   "E o destino informado na Ordem de Venda exige que essas datas sejam iguais.!")
                    .arg(data(entrada.dataAbateLote), data(dataRegistro)),
                20, false);
    }

    if (exigePh || exigeMaturacao) {
        const RecusaEtiqueta recusa = ph(entrada, resultado.idRegistroAbate);
        if (recusa.recusada())
            return recusa;
    }

    if (requer(destino, "CLASSIFICADO_ABATE") || entrada.habilitadoUE) {
        const RecusaEtiqueta recusa = desclassificacao(entrada, resultado.idRegistroAbate, letra);
        if (recusa.recusada())
            return recusa;
    }

    if (exigeCronologia) {
        const double minimo = destino.FieldByName(QStringLiteral("MES_MININO_CRONOLOGIA")).toDouble();
        const double maximo = destino.FieldByName(QStringLiteral("MES_MAXIMO_CRONOLOGIA")).toDouble();
        if (minimo > entrada.minimoMesesCronologia || maximo < entrada.maximoMesesCronologia)
            return RecusaEtiqueta::destino(
                tr("Esta carcaça possui uma cronologia(%1 - %2) não válida para o Destino da Ordem de Venda que prevê "
                   "Cronologia de \"%3 à %4\". \n"
                   "O destino informado na Ordem de Venda exige que a Cronologia seja válida!!")
                    .arg(FormatoNumero::FloatToStr(entrada.minimoMesesCronologia),
                         FormatoNumero::FloatToStr(entrada.maximoMesesCronologia), FormatoNumero::FloatToStr(minimo),
                         FormatoNumero::FloatToStr(maximo)),
                18, true);
    }
    return RecusaEtiqueta::aceita();
}

// The provenance rows of the carcass for the order's destinations (and the
// domestic ones when the order also produces without a sales order), with
// whether the carcass's Chile classification is among those each accepts.
RecusaEtiqueta ExigenciasDestino::procedencia(const Entrada &entrada, const QString &letra)
{
    const Query &registro = *m_registro;
    const QVariant classificacao = registro.FieldByName(
        letra == QLatin1String("A") ? QStringLiteral("CLASSIFICACAO_CHILE_A") : QStringLiteral("CLASSIFICACAO_CHILE_B"));
    Query q;
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ TRIM(D_P.SIGLA) SIGLA_PROCEDENCIA, TRIM(D_D.SIGLA) SIGLA_DESTINO,")
            << QStringLiteral("       DP.PERMITIR, D_D.DESCRICAO DESCRICAO_DESTINO, D_P.DESCRICAO DESCRICAO_PROCEDENCIA,")
            << QStringLiteral("       DP.EXIGE_CLASSIFICACAO_CHILE, DP.ID_DESTINO_PROCEDENCIA, DP.ID_DESTINO_ABATE,")
            << QStringLiteral("       EXISTS (SELECT 1 FROM UNNEST(STRING_TO_ARRAY(DP.CLASSIFICACOES_PERMITIDAS, ';')) C(VALOR)")
            << QStringLiteral("                WHERE TRIM(C.VALOR) = :CLASSIFICACAO) CLASSIFICACAO_PERMITIDA")
            << QStringLiteral("  FROM ZORVA_PEC.DESTINO_ABATE_PROCEDENCIA DP")
            << QStringLiteral("  JOIN ZORVA_PEC.DESTINO_ABATE D_P ON D_P.ID_DESTINO_ABATE = DP.ID_DESTINO_PROCEDENCIA")
            << QStringLiteral("  JOIN ZORVA_PEC.DESTINO_ABATE D_D ON D_D.ID_DESTINO_ABATE = DP.ID_DESTINO_ABATE")
            << QStringLiteral(" WHERE DP.ID_DESTINO_PROCEDENCIA = :ID_DESTINO_PROCEDENCIA")
            << QStringLiteral("   AND (DP.ID_DESTINO_ABATE IN (%1)").arg(QLatin1String(destinosDaOrdem))
            << QStringLiteral("        OR (D_D.MERCADO_INTERNO = 1 AND D_D.TIPO_DESTINO = 'D'")
            << QStringLiteral("            AND EXISTS (SELECT 1 FROM ZORVA_PCP.ORDEM_PRODUCAO O")
            << QStringLiteral("                          JOIN ZORVA_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = O.ID_TABELA_PCP")
            << QStringLiteral("                         WHERE O.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO")
            << QStringLiteral("                           AND I.ID_ORDEM_VENDA IS NULL)))")
            << QStringLiteral(" ORDER BY DP.ID_DESTINO_ABATE");
    q.setParam(QStringLiteral("ID_DESTINO_PROCEDENCIA"), chave(registro.FieldByName(QStringLiteral("ID_DESTINO_PROCEDENCIA"))));
    q.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), chave(entrada.idOrdemProducao));
    q.setParam(QStringLiteral("CLASSIFICACAO"), classificacao.toString().trimmed());
    q.Open();

    if (q.IsEmpty()) {
        if (!entrada.habilitadoUE)
            return RecusaEtiqueta::aceita();
        return RecusaEtiqueta::destino(tr("Não está parametrizado as procedências do Mercado Destino Informado nos "
                                          "Itens desta Ordem de Produção.\n"
                                          "Acesse o cadastro de \"Destino Abate\" e informe as procedências permitidas!!!"),
                                       18, false, true);
    }
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName(QStringLiteral("PERMITIR")).toInt() == 0 && entrada.habilitadoUE)
            return RecusaEtiqueta::destino(
                tr("O Mercado Destino \"%1\" - %2 da O.V. não permite carcaças habilitada para \"%3\" - %4")
                    .arg(q.FieldByName(QStringLiteral("SIGLA_DESTINO")).toString(),
                         q.FieldByName(QStringLiteral("DESCRICAO_DESTINO")).toString(),
                         q.FieldByName(QStringLiteral("SIGLA_PROCEDENCIA")).toString(),
                         q.FieldByName(QStringLiteral("DESCRICAO_PROCEDENCIA")).toString()),
                18, false);
        if (q.FieldByName(QStringLiteral("EXIGE_CLASSIFICACAO_CHILE")).toInt() == 1
            && !q.FieldByName(QStringLiteral("CLASSIFICACAO_PERMITIDA")).toBool())
            return RecusaEtiqueta::destino(tr("O Mercado Destino \"%1\" da O.V. não permite a Classificação Chile \"%2\"")
                                               .arg(q.FieldByName(QStringLiteral("DESCRICAO_DESTINO")).toString(),
                                                    classificacao.toString()),
                                           18, false);
    }
    return RecusaEtiqueta::aceita();
}

// PH and maturation of the carcass: its readings at the openings of the
// chambers it hung in (the latest first) or, for a carcass received already
// traced, what came with the reception.
RecusaEtiqueta ExigenciasDestino::ph(const Entrada &entrada, double idRegistroAbate)
{
    const Query &destino = *m_destino;
    const Query &registro = *m_registro;
    Query q;
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ X.* FROM (")
            << QStringLiteral("  SELECT 1 ORIGEM, H.DATA_FECHAMENTO_CAMARA, H.DATA_ABERTURA_CAMARA,")
            << QStringLiteral("         C.NUMERO_CAMARA || ' - ' || C.DESCRICAO CAMARA, R.DATA_ABATE, I.RESULTADO_CLASSIFICACAO,")
            << QStringLiteral("         ZORVA.HORAS(ZORVA.DIFERENCA_DATA_HORA(H.DATA_FECHAMENTO_CAMARA, H.DATA_ABERTURA_CAMARA)) HORAS,")
            << QStringLiteral("         H.MATURACAO, I.VALOR_PH")
            << QStringLiteral("    FROM ZORVA_PEC.ITEM_HISTORICO_ABERTURA_CAMARA I")
            << QStringLiteral("    JOIN ZORVA_PEC.HISTORICO_ABERTURA_CAMARA H")
            << QStringLiteral("      ON H.ID_HISTORICO_ABERTURA_CAMARA = I.ID_HISTORICO_ABERTURA_CAMARA")
            << QStringLiteral("    JOIN ZORVA_MAT.CAMARA C ON C.ID_CAMARA = H.ID_CAMARA")
            << QStringLiteral("    JOIN ZORVA_PEC.REGISTRO_ABATE R ON R.ID_REGISTRO_ABATE = I.ID_REGISTRO_ABATE")
            << QStringLiteral("   WHERE I.ID_REGISTRO_ABATE = :ID_REGISTRO_ABATE")
            << QStringLiteral("  UNION")
            << QStringLiteral("  SELECT 2, NULL, NULL, NULL, RT.DATA_ABATE, R.RESULTADO_CLASSIFICACAO, RT.MATURACAO_SANITARIA,")
            << QStringLiteral("         CASE WHEN RT.MATURACAO_SANITARIA IS NOT NULL THEN 1 ELSE 0 END, RT.VALOR_PH")
            << QStringLiteral("    FROM ZORVA_PEC.REGISTRO_ABATE R")
            << QStringLiteral("    JOIN ZORVA_PCP.QUARTEIO Q ON Q.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE")
            << QStringLiteral("    JOIN ZORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA")
            << QStringLiteral("    JOIN ZORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP ON IRP.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO")
            << QStringLiteral("    JOIN ZORVA_PCP.RECEPCAO_ITEM_RASTREADO RT")
            << QStringLiteral("      ON RT.ID_RECEPCAO_ITEM_RASTREADO = IRP.ID_RECEPCAO_ITEM_RASTREADO")
            << QStringLiteral("   WHERE R.ID_REGISTRO_ABATE = :ID_REGISTRO_ABATE")
            << QStringLiteral(") X ORDER BY X.ORIGEM, X.DATA_FECHAMENTO_CAMARA DESC NULLS LAST, X.VALOR_PH");
    q.setParam(QStringLiteral("ID_REGISTRO_ABATE"), chave(idRegistroAbate));
    q.Open();

    if (q.IsEmpty())
        return RecusaEtiqueta::destino(tr("PH não informado para esta Carcaça!\nData Abate: %1\nSequência: %2")
                                           .arg(data(registro.FieldByName(QStringLiteral("DATA_ABATE"))),
                                                registro.FieldByName(QStringLiteral("SEQUENCIA_ABATE")).toString()),
                                       22, false);

    q.First();
    const bool maturada = q.FieldByName(QStringLiteral("MATURACAO")).toInt() == 1;
    if (requer(destino, "PH")) {
        if (entrada.habilitadoUE) {
            const QVariant minimo = destino.FieldByName(maturada ? QStringLiteral("MINIMO_PH_MATURADO") : QStringLiteral("MINIMO_PH"));
            const QVariant maximo = destino.FieldByName(maturada ? QStringLiteral("MAXIMO_PH_MATURADO") : QStringLiteral("MAXIMO_PH"));
            for (q.First(); !q.Eof(); q.Next()) {
                const QVariant valor = q.FieldByName(QStringLiteral("VALOR_PH"));
                // A reading without a value was never measured: it is not in any range.
                if (valor.isNull() || valor.toDouble() < minimo.toDouble() || valor.toDouble() > maximo.toDouble())
                    return RecusaEtiqueta::destino(
                        tr("Esta carcaça não está classificada por PH!\nPH Carcaça = %1\nPH Mercado Destino = %2 a %3")
                            .arg(numero(valor), numero(minimo), numero(maximo)),
                        22, false);
            }
            q.First();
        } else {
            const int modelo = destino.FieldByName(QStringLiteral("MODELO_RASTREABILIDADE")).toInt();
            const QString resultado = q.FieldByName(QStringLiteral("RESULTADO_CLASSIFICACAO")).toString().trimmed();
            if ((modelo == 2 || modelo == 3) && resultado != QLatin1String("EX"))
                return RecusaEtiqueta::destino(
                    tr("Esta carcaça não está classificada como \"EX\" - Exportável na Digitação de PH. \n"
                       "E o destino informado na Ordem de Venda exige que o PH seja verificado.!!"),
                    20, true);
            if (modelo == 1 && resultado == QLatin1String("NE"))
                return RecusaEtiqueta::destino(
                    tr("Esta carcaça não está classificada como \"EX\" ou \"NR\" - Exportável ou Não Exportável na "
                       "Digitação de PH. \n"
                       "E o destino informado na Ordem de Venda exige que o PH seja verificado.!!"),
                    20, true);
        }
    }

    if (requer(destino, "TEMPO_MATURACAO")) {
        if (!maturada)
            return RecusaEtiqueta::destino(
                tr("A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!"), 22, false);
        // A chamber not opened yet has matured for no measurable time.
        const int horas = q.FieldByName(QStringLiteral("HORAS")).toInt();
        const int exigidas = destino.FieldByName(QStringLiteral("QTDE_TEMPO_MATURACAO")).toInt();
        if (horas < exigidas)
            return RecusaEtiqueta::destino(
                tr("A quantidade de tempo de maturação - %1 hora(s) -  é maior que o intervalo entre o fechamento e a "
                   "abertura da câmara (%2) - %3 hora(s) -. \n"
                   "E o destino informado na Ordem de Venda exige que seja maior ou igual.!!")
                    .arg(QString::number(exigidas), q.FieldByName(QStringLiteral("CAMARA")).toString(),
                         QString::number(horas)),
                20, false);
    }
    return RecusaEtiqueta::aceita();
}

// The anomalies of the carcass (on its band or on both) that disqualify it
// for one of the order's destinations or for the domestic market.
RecusaEtiqueta ExigenciasDestino::desclassificacao(const Entrada &entrada, double idRegistroAbate, const QString &letra)
{
    Query q;
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ TRIM(D.SIGLA) SIGLA_MERCADO, MA.DESCRICAO MOTIVO_DESCLASSIFICACAO")
            << QStringLiteral("  FROM ZORVA_PEC.DESTINO_ABATE_MOTIVO DM")
            << QStringLiteral("  JOIN ZORVA_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = DM.ID_DESTINO_ABATE")
            << QStringLiteral("  JOIN ZORVA_PEC.MOTIVO_ANOMALIA MA ON MA.ID_MOTIVO_ANOMALIA = DM.ID_MOTIVO_ANOMALIA")
            << QStringLiteral(" WHERE DM.DESCLASSIFICA = 1")
            << QStringLiteral("   AND (DM.ID_DESTINO_ABATE IN (%1)").arg(QLatin1String(destinosDaOrdem))
            << QStringLiteral("        OR (D.MERCADO_INTERNO = 1 AND D.TIPO_DESTINO = 'D'))")
            << QStringLiteral("   AND EXISTS (SELECT 1 FROM ZORVA_PEC.HISTORICO_ANOMALIA HA")
            << QStringLiteral("                WHERE HA.ID_REGISTRO_ABATE = :ID_REGISTRO_ABATE")
            << QStringLiteral("                  AND HA.ID_MOTIVO_ANOMALIA = DM.ID_MOTIVO_ANOMALIA")
            << QStringLiteral("                  AND HA.BANDA IN ('AB', :BANDA))")
            << QStringLiteral(" ORDER BY D.ID_DESTINO_ABATE, MA.DESCRICAO");
    q.setParam(QStringLiteral("ID_REGISTRO_ABATE"), chave(idRegistroAbate));
    q.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), chave(entrada.idOrdemProducao));
    q.setParam(QStringLiteral("BANDA"), letra);
    q.Open();
    if (q.IsEmpty())
        return RecusaEtiqueta::aceita();

    const QString sigla = q.FieldByName(QStringLiteral("SIGLA_MERCADO")).toString();
    QStringList motivos;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString motivo = q.FieldByName(QStringLiteral("MOTIVO_DESCLASSIFICACAO")).toString();
        if (!motivos.contains(motivo))
            motivos << motivo;
    }
    return RecusaEtiqueta::destino(
        tr("Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino %1\nMotivo(s) :%2")
            .arg(sigla, motivos.join(QStringLiteral(" , "))),
        18, false);
}

bool ExigenciasDestino::validacaoProcedenciaAtiva(const QVariant &idLinhaProducao)
{
    return Query::scalar(QStringLiteral("SELECT /*PRG #5107*/ ATIVAR_VALIDACAO_PROCEDENCIA FROM ZORVA_PCP.LINHA_PRODUCAO "
                                        "WHERE ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
                         {{QStringLiteral("ID_LINHA_PRODUCAO"), chave(idLinhaProducao)}})
               .toInt()
           == 1;
}

bool ExigenciasDestino::procedenciaPermitida(const QVariant &idOrdemProducao, const QVariant &idDestinoAbate)
{
    return !Query::scalar(QStringLiteral("SELECT /*PRG #5107*/ 1 FROM ZORVA_PCP.ORDEM_PRODUCAO_PROCEDENCIA "
                                         "WHERE ID_DESTINO_ABATE = :ID_DESTINO_ABATE AND ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"),
                          {{QStringLiteral("ID_DESTINO_ABATE"), chave(idDestinoAbate)},
                           {QStringLiteral("ID_ORDEM_PRODUCAO"), chave(idOrdemProducao)}})
                .isNull();
}

QString ExigenciasDestino::mensagemProcedencia(const QString &siglaProcedencia, const QString &procedenciasPermitidas)
{
    return tr("Não é possível fazer a Entrada dessa MP, a procedência da mesma é \"%1\" e não está permitida para esta "
              "Ordem de Produção! Procedências permitidas: (%2)!")
        .arg(siglaProcedencia.trimmed(), procedenciasPermitidas.trimmed());
}

QString ExigenciasDestino::siglaDestinoAbate(const QVariant &idDestinoAbate)
{
    return Query::scalar(QStringLiteral("SELECT /*PRG #5107*/ SIGLA FROM ZORVA_PEC.DESTINO_ABATE "
                                        "WHERE ID_DESTINO_ABATE = :ID_DESTINO_ABATE"),
                         {{QStringLiteral("ID_DESTINO_ABATE"), chave(idDestinoAbate)}})
        .toString()
        .trimmed();
}

QVariant ExigenciasDestino::dataAbateRegistro(const QVariant &idRegistroAbate)
{
    return Query::scalar(QStringLiteral(" select /*PRG #5107*/ r.data_abate from zorva_pec.registro_abate r "
                                        "where r.id_registro_abate = :id_registro_abate"),
                         {{QStringLiteral("id_registro_abate"), chave(idRegistroAbate)}});
}

QString ExigenciasDestino::desclassificacaoLoteAbate(const QVariant &idLoteAbate, const QVariant &idOrdemProducao)
{
    if (chave(idLoteAbate).isNull())
        return {};
    return Query::scalar(QStringLiteral("SELECT /*PRG #5107*/ ZORVA_PEC.DESCLASSIFICA_DESTINO_ABATE(:ID_LOTE_ABATE, "
                                        ":ID_ORDEM_PRODUCAO) DESCLASSIFICA_LOTE"),
                         {{QStringLiteral("ID_LOTE_ABATE"), chave(idLoteAbate)},
                          {QStringLiteral("ID_ORDEM_PRODUCAO"), chave(idOrdemProducao)}})
        .toString()
        .trimmed();
}

// The weighing screen's statements, show sequence, entry forms, function
// keys, opening and closing the scale, grids and totals, label field, tool
// buttons, sounds and serial reader.

#include "U_PesagemDesossaDetalhe.h"

#include "ControlesPesagem.h"
#include "U_PesagemDesossa.h"
#include "devices/PacketSplitter.h"
#include "devices/U_RotinaBalanca.h"
#include "entry/FormatoNumero.h"
#include "entry/Query.h"
#include "entry/QueryModel.h"
#include "entry/U_ZORVA.h"
#include "labels/U_ArquivoPorta.h"
#include "station/ExigenciasDestino.h"
#include "station/tasks/U_ControleParadaProducao.h"
#include "station/tasks/U_ImpressaoEtiquetaInternaGRF.h"
#include "station/tasks/U_PesagemDesossaRetorno.h"
#include "station/tasks/U_PesagemQuarteioImpressora.h"
#include "ui/framework/C_PesquisaGlobal5.h"
#include "ui/framework/EventGuard.h"
#include "ui/framework/NumEdit.h"
#include "ui/framework/Som.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSerialPort>
#include <QSpinBox>
#include <QTableView>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Quantities as "0000".
QString quatroDigitos(double valor)
{
    const qint64 inteiro = qRound64(valor);
    const QString digitos = QStringLiteral("%1").arg(qAbs(inteiro), 4, 10, QLatin1Char('0'));
    return inteiro < 0 ? QLatin1Char('-') + digitos : digitos;
}

// The order's situation for production control right now.
QString situacaoHistorico(const QVariant &idTabelaPcp)
{
    return Query::scalar(QStringLiteral("SELECT SUBSTR(PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_HISTORICO(:ID_TABELA_PCP), 1, 1)"),
                         {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}})
        .toString();
}

} // namespace

void TF_PesagemDesossaDetalhe::criaConsultas()
{
    auto cria = [this](const QString &nome) {
        auto *q = new Query(this);
        q->setObjectName(nome);
        return q;
    };

    Q_OrdemProducao = cria(QStringLiteral("Q_OrdemProducao"));
    Q_OrdemProducao->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ X.*,")
        << QStringLiteral("       ") + QLatin1String(SituacaoTabela) + QStringLiteral(" SITUACAO_TABELA_PCP")
        << QStringLiteral("  FROM (")
        << QStringLiteral("SELECT SUBSTR('OP: ' || T.ID_TABELA_PCP || ' - ' ||")
        << QStringLiteral("              CASE WHEN ORDP.SEQUENCIAL_PRODUTO IS NULL THEN COALESCE(T.DESCRICAO, '')")
        << QStringLiteral("                   ELSE ' Produto: ' || COALESCE(PR.CODIGO_PRODUTO::TEXT, '') || ' - ' ||")
        << QStringLiteral("                        COALESCE(PR.DESCRICAO, T.DESCRICAO, '') END, 1, 200) DESCRICAO_OP,")
        << QStringLiteral("       ORDP.ID_TABELA_PCP, ORDP.SEQUENCIAL_PRODUTO, ORDP.ID_ORDEM_PRODUCAO, PR.CODIGO_PRODUTO,")
        << QStringLiteral("       ORDP.ID_RECEPCAO_PRODUTO, ORDP.CODIGO_UNIDADE_MEDIDA, PR.FORMA_MOVIMENTACAO,")
        << QStringLiteral("       ORDP.IGNORA_LEITURA_ETIQUETA, ORDP.ID_RECEPCAO_ITEM_RASTREADO,")
        << QStringLiteral("       SUBSTR(PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_TABELA_PCP(ORDP.ID_TABELA_PCP), 1, 30) D_SITUACAO_TABELA_PCP,")
        << QStringLiteral("       SUBSTR(PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_HISTORICO(ORDP.ID_TABELA_PCP), 1, 1) SITUACAO_HISTORICO")
        << QStringLiteral("  FROM ZORVA_PCP.ORDEM_PRODUCAO ORDP")
        << QStringLiteral("  JOIN ZORVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = ORDP.ID_TABELA_PCP")
        << QStringLiteral("  JOIN ZORVA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO")
        << QStringLiteral("  JOIN ZORVA_PCP.PARAMETROS P ON P.CODIGO_EMPRESA = L.CODIGO_EMPRESA")
        << QStringLiteral("  LEFT JOIN ZORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = ORDP.SEQUENCIAL_PRODUTO")
        << QStringLiteral(" WHERE L.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO")
        << QStringLiteral("   AND ORDP.DATA = :DATA_DESOSSA")
        << QStringLiteral("   AND (:ID_PROCESSO = 0 OR COALESCE(ORDP.ID_PROCESSO, 0) = :ID_PROCESSO)")
        << QStringLiteral("   AND (L.TIPO_PROCESSO <> 'T' OR T.OPERACAO = 'R')")
        << QStringLiteral("   AND (:CONTROLA_PRODUCAO_TERMINAL <> 1")
        << QStringLiteral("        OR EXISTS (SELECT 1 FROM ZORVA_PCP.ORDEM_PRODUCAO_TERMINAL OPT")
        << QStringLiteral("                     JOIN ZORVA_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = OPT.ID_PARAMETRO_BALANCA")
        << QStringLiteral("                    WHERE OPT.ID_ORDEM_PRODUCAO = ORDP.ID_ORDEM_PRODUCAO AND PB.ESTACAO = :TERMINAL))")
        << QStringLiteral(") X")
        << QStringLiteral(" WHERE ") + QLatin1String(SituacaoTabela) + QStringLiteral(" = 'Iniciada'")
        << QStringLiteral(" ORDER BY X.ID_ORDEM_PRODUCAO");

    Q_Parametros = cria(QStringLiteral("Q_Parametros"));
    Q_Parametros->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ TO_CHAR(T.HORA_INICIO_DIA, 'HH24:MI') HORA_INICIO_DIA,")
        << QStringLiteral("       TO_CHAR(LOCALTIMESTAMP(0), 'HH24:MI') HORA_TRANSACAO,")
        << QStringLiteral("       T.LIMITE_PESO_MINIMO, T.LIMITE_PESO_MAXIMO, T.PECAS_MAXIMA_GANCHEIRA, T.TIPO_MOV_QUARTEIO_ENTRADA,")
        << QStringLiteral("       TM.ESPECIE_RELACIONADA ESPECIE_RELACIONADA_QUARTEIO, T.UTILIZA_QUEBRA_FRIO_DESOSSA,")
        << QStringLiteral("       T.DATA_ABATE_MERCADO_DESTINO, T.EXIGE_PRODUTO_MATERIA_PRIMA_OP")
        << QStringLiteral("  FROM ZORVA_PCP.PARAMETROS T")
        << QStringLiteral("  LEFT JOIN ZORVA_MAT.TIPO_MOVIMENTACAO TM ON TM.CODIGO_TIPO_MOVIMENTACAO = T.TIPO_MOV_QUARTEIO_ENTRADA")
        << QStringLiteral(" WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA");

    // The operator's own row: the user name is compared whole (a pattern
    // would let a name with "_" take another operator's permissions).
    Q_Funcionario = cria(QStringLiteral("Q_Funcionario"));
    Q_Funcionario->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ F.PERMITE_PESAGEM_DESOSSA_MANUAL, F.PERMITIR_PESAGEM_DESOSSA_AUT,")
        << QStringLiteral("       F.PESAGEM_DESOSSA_MANUAL, F.PESAGEM_DESOSSA_LEITOR")
        << QStringLiteral("  FROM ZORVA_RH.FUNCIONARIO F")
        << QStringLiteral(" WHERE F.USERNAME = TRIM(:USUARIO)")
        << QStringLiteral(" ORDER BY F.ID_FUNCIONARIO");

    Q_ParametrosVendas = cria(QStringLiteral("Q_ParametrosVendas"));
    Q_ParametrosVendas->SQL()
        << QStringLiteral("SELECT P.ALMOXARIFADO_DEVOLUCAO, A.DESCRICAO, P.DEVOLUCAO")
        << QStringLiteral("  FROM ZORVA_VEN.PARAMETROS P")
        << QStringLiteral("  LEFT JOIN ZORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = P.ALMOXARIFADO_DEVOLUCAO")
        << QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");

    Q_ParametroNumeroEtiqueta = cria(QStringLiteral("Q_ParametroNumeroEtiqueta"));
    Q_ParametroNumeroEtiqueta->SQL()
        << QStringLiteral("SELECT P.*, E.SIF")
        << QStringLiteral("  FROM ZORVA_PCP.PARAMETRO_NUMERO_ETIQUETA P")
        << QStringLiteral("  JOIN ZORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA")
        << QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");

    Q_Enderecamento = cria(QStringLiteral("Q_Enderecamento"));
    Q_Enderecamento->SQL() << QStringLiteral("SELECT ID_ENDERECO_ALMOXARIFADO, DESCRICAO")
                           << QStringLiteral("  FROM ZORVA_MAT.ENDERECO_ALMOXARIFADO")
                           << QStringLiteral(" WHERE CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO")
                           << QStringLiteral(" ORDER BY BUSCA");

    Q_Especie = cria(QStringLiteral("Q_Especie"));
    Q_Especie->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ E.ID_ESPECIE_GADO, E.DESCRICAO")
        << QStringLiteral("  FROM ZORVA_PEC.ESPECIE_GADO E")
        << QStringLiteral(" WHERE EXISTS (SELECT 1")
        << QStringLiteral("                 FROM ZORVA_PCP.PARAMETRO_LOTE PL")
        << QStringLiteral("                 JOIN ZORVA_PCP.PARAMETRO_LOTE_ESPECIE PLE ON PLE.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE")
        << QStringLiteral("                 JOIN ZORVA_PCP.PARAMETRO_LOTE_USUARIO PLU ON PLU.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE")
        << QStringLiteral("                WHERE PL.CODIGO_EMPRESA = :CODIGO_EMPRESA")
        << QStringLiteral("                  AND PLE.ID_ESPECIE_GADO = E.ID_ESPECIE_GADO")
        << QStringLiteral("                  AND PLU.USUARIO = TRIM(:USUARIO)")
        << QStringLiteral("                  AND (EXISTS (SELECT 1 FROM ZORVA_PCP.FAMILIA_LOTE FL")
        << QStringLiteral("                                WHERE FL.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE AND FL.ID_FAMILIA = :FAMILIA)")
        << QStringLiteral("                       OR (SELECT COALESCE(MAX(C.UTILIZA_RENDIMENTO), 0) FROM ZORVA.CONFIG_ZORVA C) = 0")
        << QStringLiteral("                       OR :ORIGEM = 'T'))")
        << QStringLiteral(" ORDER BY E.ID_ESPECIE_GADO");

    Q_SiglaTipificacao = cria(QStringLiteral("Q_SiglaTipificacao"));
    Q_SiglaTipificacao->SQL() << QStringLiteral(
        "SELECT ID_TIPIFICACAO_GADO, DESCRICAO, DESCONTO, SIGLA FROM ZORVA_PEC.TIPIFICACAO_GADO ORDER BY ID_TIPIFICACAO_GADO");
    Q_QualidadeCarcaca = cria(QStringLiteral("Q_QualidadeCarcaca"));
    Q_QualidadeCarcaca->SQL() << QStringLiteral(
        "SELECT ID_QUALIDADE_CARCACA, DESCRICAO FROM ZORVA_PEC.QUALIDADE_CARCACA ORDER BY ID_QUALIDADE_CARCACA");

    // The grid: its nine shown columns first, in the grid's order; the
    // newest weighings, a window at a time (reabrePrincipal,
    // acrescentaPesagens).
    Q_Principal = cria(QStringLiteral("Q_Principal"));
    Q_Principal->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ PR.CODIGO_PRODUTO || ' - ' || PR.DESCRICAO PRODUTO, E.DESCRICAO ESPECIE,")
        << QStringLiteral("       P.NUMERO, P.PESO, T.DESCRICAO TIPIFICACAO, Q.DESCRICAO QUALIDADE, PL.NUMERO_LOTE,")
        << QStringLiteral("       CASE COALESCE(P.FORMA_ENTRADA, 'B') WHEN 'B' THEN 'Balança' WHEN 'M' THEN 'Manual'")
        << QStringLiteral("            WHEN 'L' THEN 'Leitor' WHEN 'A' THEN 'Leitor/Bal' END FORMA_ENTRADA,")
        << QStringLiteral("       P.ETIQUETA_RASTREABILIDADE,")
        << QStringLiteral("       T.SIGLA, P.ID_LOCAL_PRODUCAO, P.ID_PESAGEM_DESOSSA, P.ID_ORDEM_PRODUCAO,")
        << QStringLiteral("       P.ID_QUALIDADE_CARCACA, P.ID_TIPIFICACAO_GADO, P.ID_ESPECIE_GADO, P.USUARIO, P.SEQUENCIAL_PRODUTO,")
        << QStringLiteral("       PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, P.ID_PARAMETRO_LOTE, PL.DESCRICAO DESCRICAO_LOTE,")
        << QStringLiteral("       P.DATA_MOVIMENTO, P.ID_RECIPIENTE_INDUSTRIAL, P.PESO_RECIPIENTE, P.QTDE_VARA, P.TARA_TOTAL_VARA,")
        << QStringLiteral("       P.TARA_BALANCIM")
        << QStringLiteral("  FROM ZORVA_PEC.PESAGEM_DESOSSA P")
        << QStringLiteral("  JOIN ZORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO")
        << QStringLiteral("  LEFT JOIN ZORVA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO")
        << QStringLiteral("  LEFT JOIN ZORVA_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = P.ID_PARAMETRO_LOTE")
        << QStringLiteral("  LEFT JOIN ZORVA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO")
        << QStringLiteral("  LEFT JOIN ZORVA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA")
        << QStringLiteral(" WHERE P.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO")
        << QStringLiteral("   AND (:ID_LOCAL_PRODUCAO = 0 OR COALESCE(P.ID_LOCAL_PRODUCAO, 0) = :ID_LOCAL_PRODUCAO)")
        << QStringLiteral("   AND (CAST(:NUMERO_ACIMA AS INTEGER) IS NULL OR P.NUMERO > CAST(:NUMERO_ACIMA AS INTEGER))")
        << QStringLiteral("   AND (CAST(:NUMERO_ABAIXO AS INTEGER) IS NULL OR P.NUMERO < CAST(:NUMERO_ABAIXO AS INTEGER))")
        << QStringLiteral(" ORDER BY P.NUMERO DESC")
        << QStringLiteral(" LIMIT :LIMITE");

    // Totals of the order's table, of the product and of the day, added up
    // into one row.
    Q_Total = cria(QStringLiteral("Q_Total"));
    Q_Total->SQL()
        << QStringLiteral("WITH ORDENS AS (")
        << QStringLiteral("  SELECT O.ID_ORDEM_PRODUCAO, T.ID_TABELA_PCP, T.ORIGEM, T.DATA_PROGRAMACAO, L.PERMITIR_SUBST_MP_ENT_PROD,")
        << QStringLiteral("         PR.CODIGO_PRODUTO, UPPER(COALESCE(O.CODIGO_UNIDADE_MEDIDA, 'UN')) UNIDADE, O.QUANTIDADE,")
        << QStringLiteral("         CASE WHEN UPPER(COALESCE(O.CODIGO_UNIDADE_MEDIDA, 'UN')) = 'KG' THEN O.QUANTIDADE")
        << QStringLiteral("              ELSE ROUND(O.QUANTIDADE * COALESCE(PR.PESO_BRUTO, 1), 3) END PESO_A_PRODUZIR,")
        << QStringLiteral("         CASE WHEN UPPER(COALESCE(O.CODIGO_UNIDADE_MEDIDA, 'UN')) = 'KG'")
        << QStringLiteral("              THEN O.QUANTIDADE / COALESCE(NULLIF(PR.PESO_BRUTO, 0), 1) ELSE O.QUANTIDADE END QTDE_A_PRODUZIR,")
        << QStringLiteral("         COALESCE(R.QUANTIDADE, 0) QTDE_REGISTRADA, COALESCE(R.PESO, 0) PESO_REGISTRADO")
        << QStringLiteral("    FROM ZORVA_PCP.ORDEM_PRODUCAO O")
        << QStringLiteral("    JOIN ZORVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = O.ID_TABELA_PCP")
        << QStringLiteral("    JOIN ZORVA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO")
        << QStringLiteral("    LEFT JOIN ZORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO")
        // Each order's count and weight as the database keeps them, not
        // counted again from its weighings.
        << QStringLiteral("    LEFT JOIN ZORVA_PEC.PESAGEM_DESOSSA_TOTAL R ON R.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO")
        << QStringLiteral("   WHERE T.ID_TABELA_PCP = :ID_TABELA_PCP")
        << QStringLiteral("      OR (T.ORIGEM = 'P' AND T.DATA_PROGRAMACAO = :DATA_PRODUCAO)")
        << QStringLiteral("), BLOCOS AS (")
        << QStringLiteral("  SELECT QTDE_REGISTRADA QR_OP, PESO_REGISTRADO PR_OP, PESO_A_PRODUZIR PP_OP, QTDE_A_PRODUZIR QP_OP,")
        << QStringLiteral("         0 QR_PR, 0 PR_PR, 0 PP_PR, 0 QP_PR, CAST(NULL AS TEXT) UN_PR, 0 QR_DIA, 0 PR_DIA, 0 PP_DIA, 0 QP_DIA")
        << QStringLiteral("    FROM ORDENS")
        << QStringLiteral("   WHERE ID_TABELA_PCP = :ID_TABELA_PCP AND COALESCE(ORIGEM, ' ') <> 'I' AND QUANTIDADE > 0")
        << QStringLiteral("  UNION ALL")
        << QStringLiteral("  SELECT 0, 0, 0, 0, QTDE_REGISTRADA, PESO_REGISTRADO,")
        << QStringLiteral("         CASE WHEN ORIGEM = 'I' THEN QUANTIDADE ELSE PESO_A_PRODUZIR END,")
        << QStringLiteral("         CASE WHEN ORIGEM = 'I' THEN 0 ELSE QTDE_A_PRODUZIR END, UNIDADE, 0, 0, 0, 0")
        << QStringLiteral("    FROM ORDENS")
        << QStringLiteral("   WHERE ID_TABELA_PCP = :ID_TABELA_PCP AND QUANTIDADE > 0")
        << QStringLiteral("     AND ((COALESCE(PERMITIR_SUBST_MP_ENT_PROD, 0) = 0 AND CODIGO_PRODUTO = :CODIGO_PRODUTO)")
        << QStringLiteral("          OR (PERMITIR_SUBST_MP_ENT_PROD = 1")
        << QStringLiteral("              AND (COALESCE(:CODIGO_PRODUTO_PRINCIPAL, 0) = 0 OR CODIGO_PRODUTO = :CODIGO_PRODUTO_PRINCIPAL)))")
        << QStringLiteral("  UNION ALL")
        << QStringLiteral("  SELECT 0, 0, 0, 0, 0, 0, 0, 0, NULL, QTDE_REGISTRADA, PESO_REGISTRADO, PESO_A_PRODUZIR, QTDE_A_PRODUZIR")
        << QStringLiteral("    FROM ORDENS")
        << QStringLiteral("   WHERE ORIGEM = 'P' AND DATA_PROGRAMACAO = :DATA_PRODUCAO AND COALESCE(:TIPO_LINHA, ' ') <> 'I'")
        << QStringLiteral("     AND QUANTIDADE > 0")
        << QStringLiteral(")")
        << QStringLiteral("SELECT /*PRG #5107*/ 'PC' UNIDADE_REGISTRADA_OP, COALESCE(MAX(UN_PR), 'KG') UNIDADE_REGISTRADA_PRODUTO,")
        << QStringLiteral("       'PC' UNIDADE_REGISTRADA_DIA,")
        << QStringLiteral("       COALESCE(SUM(QR_OP), 0) QTDE_REGISTRADA_OP, COALESCE(SUM(PR_OP), 0) PESO_REGISTRADO_OP,")
        << QStringLiteral("       COALESCE(SUM(PP_OP), 0) PESO_A_PRODUZIR_OP, COALESCE(SUM(QP_OP), 0) QTDE_A_PRODUZIR_OP,")
        << QStringLiteral("       COALESCE(SUM(QP_OP), 0) - COALESCE(SUM(QR_OP), 0) QTDE_RESTANTE_OP,")
        << QStringLiteral("       COALESCE(SUM(PP_OP), 0) - COALESCE(SUM(PR_OP), 0) PESO_RESTANTE_OP,")
        << QStringLiteral("       COALESCE(SUM(QR_PR), 0) QTDE_REGISTRADA_PRODUTO, COALESCE(SUM(PR_PR), 0) PESO_REGISTRADO_PRODUTO,")
        << QStringLiteral("       COALESCE(SUM(PP_PR), 0) PESO_A_PRODUZIR_PRODUTO, COALESCE(SUM(QP_PR), 0) QTDE_A_PRODUZIR_PRODUTO,")
        << QStringLiteral("       COALESCE(SUM(QP_PR), 0) - COALESCE(SUM(QR_PR), 0) QTDE_RESTANTE_PRODUTO,")
        << QStringLiteral("       COALESCE(SUM(PP_PR), 0) - COALESCE(SUM(PR_PR), 0) PESO_RESTANTE_PRODUTO,")
        << QStringLiteral("       COALESCE(SUM(QR_DIA), 0) QTDE_REGISTRADA_DIA, COALESCE(SUM(PR_DIA), 0) PESO_REGISTRADO_DIA,")
        << QStringLiteral("       COALESCE(SUM(PP_DIA), 0) PESO_A_PRODUZIR_DIA, COALESCE(SUM(QP_DIA), 0) QTDE_A_PRODUZIR_DIA,")
        << QStringLiteral("       COALESCE(SUM(QP_DIA), 0) - COALESCE(SUM(QR_DIA), 0) QTDE_RESTANTE_DIA,")
        << QStringLiteral("       COALESCE(SUM(PP_DIA), 0) - COALESCE(SUM(PR_DIA), 0) PESO_RESTANTE_DIA,")
        << QStringLiteral("       COALESCE(SUM(PP_PR), 0) - COALESCE(SUM(PR_PR), 0) RESTANTES")
        << QStringLiteral("  FROM BLOCOS");

    Q_NumeroPesagem = cria(QStringLiteral("Q_NumeroPesagem"));
    Q_NumeroPesagem->SQL() << QStringLiteral("SELECT /*PRG #5107*/ MAX(NUMERO) NUMERO")
                           << QStringLiteral("  FROM ZORVA_PEC.PESAGEM_DESOSSA")
                           << QStringLiteral(" WHERE ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO");

    // The strictest requirement of all the order's destinations.
    Q_VerificaDestino = cria(QStringLiteral("Q_VerificaDestino"));
    Q_VerificaDestino->setSQL(ExigenciasDestino::sqlVerificaDestino());

    // The layouts of the materials of the products the order weighed. The
    // order's products are found by skipping along its index from one
    // product to the next, a few probes however many weighings the order has.
    Q_EtiquetasMaterial = cria(QStringLiteral("Q_EtiquetasMaterial"));
    Q_EtiquetasMaterial->SQL()
        << QStringLiteral("WITH RECURSIVE PRODUTOS (SEQUENCIAL_PRODUTO) AS (")
        << QStringLiteral("  SELECT MIN(PD.SEQUENCIAL_PRODUTO) FROM ZORVA_PEC.PESAGEM_DESOSSA PD")
        << QStringLiteral("   WHERE PD.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO")
        << QStringLiteral("  UNION ALL")
        << QStringLiteral("  SELECT (SELECT MIN(PD.SEQUENCIAL_PRODUTO) FROM ZORVA_PEC.PESAGEM_DESOSSA PD")
        << QStringLiteral("           WHERE PD.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO")
        << QStringLiteral("             AND PD.SEQUENCIAL_PRODUTO > X.SEQUENCIAL_PRODUTO)")
        << QStringLiteral("    FROM PRODUTOS X")
        << QStringLiteral("   WHERE X.SEQUENCIAL_PRODUTO IS NOT NULL)")
        // Each product's layout looked up by its key, not the catalogue
        // read whole to join a handful of products.
        << QStringLiteral("SELECT DISTINCT Y.ID_LAYOUT_EXP")
        << QStringLiteral("  FROM (SELECT (SELECT M.ID_LAYOUT_EXP")
        << QStringLiteral("                  FROM ZORVA_VEN.PRODUTO P")
        << QStringLiteral("                  JOIN ZORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL")
        << QStringLiteral("                 WHERE P.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO) ID_LAYOUT_EXP")
        << QStringLiteral("          FROM PRODUTOS X")
        << QStringLiteral("         WHERE X.SEQUENCIAL_PRODUTO IS NOT NULL) Y")
        << QStringLiteral(" WHERE Y.ID_LAYOUT_EXP IS NOT NULL");

    Q_Grf = cria(QStringLiteral("Q_Grf"));
    Q_Grf->SQL() << QStringLiteral("SELECT DISTINCT P.ID_PACOTE_GRF, P.DESCRICAO")
                 << QStringLiteral("  FROM ZORVA_VEN.LAYOUT_EXP_GRF LG")
                 << QStringLiteral("  JOIN ZORVA_PCP.PACOTE_GRF P ON P.ID_PACOTE_GRF = LG.ID_PACOTE_GRF")
                 << QStringLiteral(" WHERE LG.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM ZORVA.CLAUSULA_IN C WHERE C.CHAVE = 33)")
                 << QStringLiteral(" ORDER BY P.ID_PACOTE_GRF");

    // The terminal's scale items; INDICE is the position of the item's port
    // among the terminal's ports (network scales after the serial ones).
    qryBalanca = cria(QStringLiteral("qryBalanca"));
    qryBalanca->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ X.DESCRICAO_BALANCA, X.ID_BALANCA, X.ID_PARAMETRO_BALANCA_ITEM, X.PORTA,")
        << QStringLiteral("       X.ID_PARAMETRO_BALANCA, X.PADRAO,")
        << QStringLiteral("       DENSE_RANK() OVER (ORDER BY X.PORTA NULLS LAST, X.CHAVE) - 1 INDICE")
        << QStringLiteral("  FROM (SELECT PB.DESCRICAO_BALANCA, PB.ID_BALANCA, PB.ID_PARAMETRO_BALANCA_ITEM, PB.PORTA,")
        << QStringLiteral("               PB.ID_PARAMETRO_BALANCA, PB.PADRAO,")
        << QStringLiteral("               COALESCE(PB.PORTA, COALESCE(PB.IP, '') || ':' || COALESCE(PB.IP_PORTA::TEXT, '')) CHAVE")
        << QStringLiteral("          FROM ZORVA_PCP.PARAMETRO_BALANCA_ITEM PB")
        << QStringLiteral("          JOIN ZORVA_PCP.PARAMETRO_BALANCA P ON P.ID_PARAMETRO_BALANCA = PB.ID_PARAMETRO_BALANCA")
        << QStringLiteral("          LEFT JOIN ZORVA_PCP.BALANCA B ON B.ID_BALANCA = PB.ID_BALANCA")
        << QStringLiteral("         WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA")
        << QStringLiteral("           AND P.ESTACAO = :NOME_ESTACAO) X")
        << QStringLiteral(" ORDER BY X.PADRAO DESC NULLS LAST, X.ID_PARAMETRO_BALANCA_ITEM");

    Q_PortasBalanca = cria(QStringLiteral("Q_PortasBalanca"));
    Q_PortasBalanca->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ X.PORTA, ROW_NUMBER() OVER (ORDER BY X.PORTA NULLS LAST) - 1 INDICE,")
        << QStringLiteral("       X.ID_PARAMETRO_BALANCA_ITEM")
        << QStringLiteral("  FROM (SELECT PB.PORTA, MIN(PB.ID_PARAMETRO_BALANCA_ITEM) ID_PARAMETRO_BALANCA_ITEM")
        << QStringLiteral("          FROM ZORVA_PCP.PARAMETRO_BALANCA_ITEM PB")
        << QStringLiteral("          JOIN ZORVA_PCP.PARAMETRO_BALANCA P ON P.ID_PARAMETRO_BALANCA = PB.ID_PARAMETRO_BALANCA")
        << QStringLiteral("         WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA")
        << QStringLiteral("           AND P.ESTACAO = :NOME_ESTACAO")
        << QStringLiteral("         GROUP BY PB.PORTA) X")
        << QStringLiteral(" ORDER BY X.PORTA NULLS LAST");

    Q_RecipienteIndustrial = cria(QStringLiteral("Q_RecipienteIndustrial"));
    Q_RecipienteIndustrial->SQL()
        << QStringLiteral("SELECT CODIGO, DESCRICAO, PESO, ID_RECIPIENTE_INDUSTRIAL")
        << QStringLiteral("  FROM ZORVA_PCP.RECIPIENTE_INDUSTRIAL")
        << QStringLiteral(" ORDER BY CODIGO");

    Q_PesoBruto = cria(QStringLiteral("Q_PesoBruto"));
    Q_PesoBruto->SQL() << QStringLiteral("SELECT /*PRG #5107*/ PESO_BRUTO FROM ZORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :PRODUTO");

    // ---- read by the confirmation ----
    Q_TabelaPcp = cria(QStringLiteral("Q_TabelaPcp"));
    Q_TabelaPcp->SQL() << QStringLiteral("SELECT /*PRG #5107*/ SITUACAO FROM ZORVA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = :ID_TABELA_PCP");

    // The lot chosen is allowed for the species, the user and the order's family.
    Q_Lote = cria(QStringLiteral("Q_Lote"));
    Q_Lote->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ PL.ID_PARAMETRO_LOTE, PL.NUMERO_LOTE, PL.DESCRICAO")
        << QStringLiteral("  FROM ZORVA_PCP.PARAMETRO_LOTE PL")
        << QStringLiteral(" WHERE PL.CODIGO_EMPRESA = :CODIGO_EMPRESA")
        << QStringLiteral("   AND PL.ID_PARAMETRO_LOTE = :ID_PARAMETRO_LOTE")
        << QStringLiteral("   AND (CAST(:ID_ESPECIE_GADO AS INTEGER) IS NULL OR EXISTS (SELECT 1 FROM ZORVA_PCP.PARAMETRO_LOTE_ESPECIE E")
        << QStringLiteral("        WHERE E.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE AND E.ID_ESPECIE_GADO = :ID_ESPECIE_GADO))")
        << QStringLiteral("   AND EXISTS (SELECT 1 FROM ZORVA_PCP.PARAMETRO_LOTE_USUARIO U")
        << QStringLiteral("                WHERE U.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE AND U.USUARIO = TRIM(:USUARIO))")
        << QStringLiteral("   AND (CAST(:ID_FAMILIA AS INTEGER) IS NULL OR EXISTS (SELECT 1 FROM ZORVA_PCP.FAMILIA_LOTE F")
        << QStringLiteral("        WHERE F.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE AND F.ID_FAMILIA = :ID_FAMILIA))");

    // Opened by label reading for the box and the carcass of a label.
    Q_LoteEntrada = cria(QStringLiteral("Q_LoteEntrada"));
    Q_RegistroAbate = cria(QStringLiteral("Q_RegistroAbate"));
    Q_RegistroAbate->setSQL(ExigenciasDestino::sqlRegistroAbate());

    // The box of an earlier quartering of the carcass, piece and side read.
    Q_RegistroQuarteio = cria(QStringLiteral("Q_RegistroQuarteio"));
    Q_RegistroQuarteio->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ LE.NUMERO_CAIXA CODBARRA, LE.ID_LOTE_ENTRADA")
        << QStringLiteral("  FROM ZORVA_PCP.QUARTEIO Q")
        << QStringLiteral("  JOIN ZORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA")
        << QStringLiteral(" WHERE Q.ID_REGISTRO_ABATE = :ID_REGISTRO_ABATE")
        << QStringLiteral("   AND Q.BANDA = :BANDA")
        << QStringLiteral("   AND (Q.TIPO_PECA = :TIPO_PECA OR (Q.TIPO_PECA IS NULL AND LE.NUMERO_CAIXA = :NUMERO_CAIXA))")
        << QStringLiteral("   AND Q.ESTORNADO = 0 AND LE.CANCELADO = 0 AND LE.EXPEDIDO = 0")
        << QStringLiteral(" ORDER BY LE.ID_LOTE_ENTRADA DESC");

    Q_VerificaQuarteioAutomatico = cria(QStringLiteral("Q_VerificaQuarteioAutomatico"));
    Q_VerificaQuarteioAutomatico->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ P.CODIGO_PRODUTO, P.SEQUENCIAL_PRODUTO,")
        << QStringLiteral("       PKG_REGRA_QUARTEIO_AUTOMATICO.PRODUTO_QUARTEIO_AUTOMATICO(P.SEQUENCIAL_PRODUTO) QUARTEIO_AUTOMATICO")
        << QStringLiteral("  FROM ZORVA_VEN.PRODUTO P")
        << QStringLiteral(" WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO");

    // Packaging of a quartering box: the product's one individual package.
    Q_Tara = cria(QStringLiteral("Q_Tara"));
    Q_Tara->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ ZORVA_VEN.PESO_BRUTO_PRODUTO(P.SEQUENCIAL_PRODUTO, 0, 1, 1) TARA_TOTAL,")
        << QStringLiteral("       COALESCE(E.PESO, 0) TARA_EMBALAGEM, COALESCE(E.PESO, 0) TARA_CAIXA, P.DIAS_VALIDADE")
        << QStringLiteral("  FROM ZORVA_VEN.PRODUTO P")
        << QStringLiteral("  LEFT JOIN ZORVA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = P.ID_EMBALAGEM")
        << QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO");

    Q_ParametroRendimento = cria(QStringLiteral("Q_ParametroRendimento"));
    Q_ParametroRendimento->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ F.ID_FAMILIA")
        << QStringLiteral("  FROM ZORVA_PCP.FAMILIA F")
        << QStringLiteral("  JOIN ZORVA_PCP.FAMILIA_MATERIA_PRIMA FM ON FM.ID_FAMILIA = F.ID_FAMILIA")
        << QStringLiteral("  JOIN ZORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = FM.CODIGO_MATERIAL")
        << QStringLiteral(" WHERE F.REFERENCIA_RASTREABILIDADE = :TIPO_PECA")
        << QStringLiteral("   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO");

    Q_ProdutoGrava = cria(QStringLiteral("Q_ProdutoGrava"));
    Q_ProdutoGrava->SQL() << QStringLiteral("Select /*PRG #5107*/ sequencial_produto, descricao, codigo_produto from zorva_ven.produto ")
                          << QStringLiteral(" Where codigo_produto = :codigo_produto ");

    Q_SQL = cria(QStringLiteral("Q_SQL"));
    Q_Campos = cria(QStringLiteral("Q_Campos"));

    Q_ParametoCodigoBarras = cria(QStringLiteral("Q_ParametoCodigoBarras"));
    Q_ParametoCodigoBarras->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ I.*")
        << QStringLiteral("  FROM ZORVA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS I")
        << QStringLiteral("  JOIN ZORVA_PCP.PARAMETRO_CODIGO_BARRAS P ON P.ID_PARAMETRO_CODIGO_BARRAS = I.ID_PARAMETRO_CODIGO_BARRAS")
        << QStringLiteral(" WHERE P.CAMPO_CHAVE = :CAMPO_CHAVE")
        << QStringLiteral("   AND (COALESCE(:COLUNA_RELACIONADA, '') = '' OR I.COLUNA_RELACIONADA = :COLUNA_RELACIONADA)")
        << QStringLiteral(" ORDER BY I.POSICAO");
}

// ---- showing ------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::FormShow()
{
    TCF_PesagemDesossaDetalhe::FormShow();
    if (!F_PesagemDesossa)
        return;
    TF_PesagemDesossa *estacao = F_PesagemDesossa;
    m_mostrando = true;
    m_totaisLidos.clear(); // the totals of an earlier showing are not this one's
    struct Fim
    {
        bool &m;
        ~Fim() { m = false; }
    } fim{m_mostrando};

    // Maximized, with the pallet states cleared.
    setWindowState(windowState() | Qt::WindowMaximized);
    vTaraCarretilha = 0;
    btnOp->hide();
    ValidandoPallet = false;
    vLendoPallet = false;

    // The started orders of the line and day, on the order opened from the list.
    const int controlaTerminal = estacao->Q_Parametros->FieldByName(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL")).toInt();
    Q_OrdemProducao->Close();
    Q_OrdemProducao->setParam(QStringLiteral("ID_LINHA_PRODUCAO"), linha(QStringLiteral("ID_LINHA_PRODUCAO")));
    Q_OrdemProducao->setParam(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"), controlaTerminal);
    Q_OrdemProducao->setParam(QStringLiteral("DATA_DESOSSA"), estacao->dataDesossa());
    Q_OrdemProducao->setParam(QStringLiteral("TERMINAL"), estacao->NomeTerminal);
    Q_OrdemProducao->setParam(QStringLiteral("ID_PROCESSO"),
                              linha(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).toInt() == 1 && estacao->Q_Processo->Active()
                                  ? estacao->Q_Processo->FieldByName(QStringLiteral("ID_PROCESSO")).toInt()
                                  : 0);
    Q_OrdemProducao->Open();
    preencheCombo(cmbOrdemProducao, Q_OrdemProducao, QStringLiteral("ID_ORDEM_PRODUCAO"), QStringLiteral("DESCRICAO_OP"));
    // Every later step works on the order the operator opened, not on the
    // first order of the list: the entry-form rules, the number and the
    // grid would otherwise follow another order.
    if (!Q_OrdemProducao->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")))) {
        // Weighing on the first order of another list would record pieces
        // on an order the operator never chose.
        QMessageBox::warning(this, tr("Aviso"),
                             tr("A Ordem de Produção %1 não está entre as ordens que esta estação pode pesar "
                                "(iniciadas na data, no processo e no terminal). A tela será fechada.")
                                 .arg(ordemEstacao(QStringLiteral("ID_TABELA_PCP")).toString()),
                             QMessageBox::Ok);
        HabilitaControles(this, false);
        B_Sair->setEnabled(true);
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    selecionaNoCombo(cmbOrdemProducao, Q_OrdemProducao->FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")));

    // The terminal's alias when production is controlled per terminal.
    lblTerminal->setVisible(controlaTerminal != 0);
    txtTerminal->setVisible(controlaTerminal != 0);
    txtTerminal->setText(controlaTerminal != 0 ? estacao->AliasTerminal : QString());

    // No confirmation banner, no label panel yet.
    Label28->hide();
    lblNumeroGravado->hide();
    Timer1->stop();
    Panel_Etiqueta->hide();
    codigoProdutoOld = 0;

    // Stock-control version and yield control.
    versaoControleEstoque = BuscaConfig(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toInt();
    vTaraBalancim = 0;
    v_apuracao_quantidade_expedida = 0;
    v_tipo_classificacao = QStringLiteral("CSO");
    utiliza_rendimento = BuscaConfig(QStringLiteral("UTILIZA_RENDIMENTO")).toInt();

    // The company's production parameters the screen keeps.
    const int empresa = codigoEmpresa();
    exigeMateriaPrimaOP = BuscaValor(QStringLiteral("ZORVA_PCP.PARAMETROS"), QStringLiteral("EXIGE_PRODUTO_MATERIA_PRIMA_OP"),
                                     QStringLiteral("CODIGO_EMPRESA"), QString(), empresa)
                              .toInt();
    utiliza_controle_producao = 0;
    try {
        const QVariant v = BuscaValor(QStringLiteral("ZORVA_PCP.PARAMETROS"), QStringLiteral("UTILIZA_CONTROLE_PRODUCAO"),
                                      QStringLiteral("CODIGO_EMPRESA"), QString(), empresa);
        if (!v.isNull() && !v.toString().trimmed().isEmpty())
            utiliza_controle_producao = v.toInt();
    } catch (const std::exception &) {
        utiliza_controle_producao = 0;
    }

    // The terminal's scales and its reader.
    qryBalanca->Close();
    qryBalanca->setParam(QStringLiteral("CODIGO_EMPRESA"), empresa);
    qryBalanca->setParam(QStringLiteral("NOME_ESTACAO"), estacao->NomeTerminal);
    qryBalanca->Open();
    preencheCombo(cmbBalanca, qryBalanca, QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"), QStringLiteral("DESCRICAO_BALANCA"));
    cmbBalanca->setCurrentIndex(qryBalanca->IsEmpty() ? -1 : 0);
    qryBalanca->First();
    AjustaComboBalanca();
    CarregaParametrosPeriferico(empresa, estacao->NomeTerminal,
                                qryBalanca->FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).toInt(),
                                parametroPeriferico);
    ComDataPacketBalanca->setStartString(parametroPeriferico.CaracterInicio ? QString(QChar(parametroPeriferico.CaracterInicio)) : QString());
    ComDataPacketBalanca->setStopString(parametroPeriferico.CaracterFim ? QString(QChar(parametroPeriferico.CaracterFim)) : QString());
    if (parametroPeriferico.TerminalSemPortaSerial == 0)
        IniciaLeitorSerial();
    CriaListaBalancas();

    // The company's parameters, label numbering, stock addresses and the operator's rights.
    for (Query *q : {Q_Parametros, Q_ParametrosVendas, Q_ParametroNumeroEtiqueta}) {
        q->Close();
        q->setParam(QStringLiteral("CODIGO_EMPRESA"), empresa);
        q->Open();
    }
    {
        const QVariant etiqueta = BuscaConfig(QStringLiteral("IMPRIMIR_ETQ_QUARTEIO"));
        ProcessoEtiqueta = etiqueta.isNull() || etiqueta.toInt() != 0;
    }
    Q_Enderecamento->Close();
    Q_Enderecamento->setParam(QStringLiteral("CODIGO_ALMOXARIFADO"), linha(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO")));
    Q_Enderecamento->Open();
    preencheCombo(DBLookupComboBox4, Q_Enderecamento, QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), QStringLiteral("DESCRICAO"));
    Q_Funcionario->Close();
    Q_Funcionario->setParam(QStringLiteral("USUARIO"), UsuarioBanco());
    Q_Funcionario->Open();

    // The entry form: the line's default, a reader form for orders with a slaughter date.
    indexFormaEntradaAntigo = -1;
    {
        const QVariant padrao = linha(QStringLiteral("FORMA_ENTRADA_PADRAO"));
        const QString forma = padrao.toString().trimmed();
        const bool abate = !ordemEstacao(QStringLiteral("DATA_ABATE")).isNull();
        int indice = cxRadioGroup1->ItemIndex();
        if (padrao.isNull() || forma.isEmpty() || forma == QLatin1String("B"))
            indice = abate ? FormaLeitor : FormaBalanca;
        else if (forma == QLatin1String("M"))
            indice = abate ? FormaLeitor : FormaManual;
        else if (forma == QLatin1String("L"))
            indice = FormaLeitor;
        else if (forma == QLatin1String("A"))
            indice = FormaLeitorBalanca;
        if (abate && (indice == FormaBalanca || indice == FormaManual))
            indice = FormaLeitor;
        cxRadioGroup1->setItemIndex(indice);
    }

    // The first printer port until the remembered one is read.
    F_PesagemQuarteioImpressora->ComboBox1->setCurrentIndex(0);

    // The manual form only for operators allowed to weigh by hand.
    const bool permiteManual = Q_Funcionario->FieldByName(QStringLiteral("PERMITE_PESAGEM_DESOSSA_MANUAL")).toInt() == 1;
    if (permiteManual && Q_Funcionario->FieldByName(QStringLiteral("PESAGEM_DESOSSA_MANUAL")).toInt() == 1) {
        cxRadioGroup1->item(FormaManual)->setEnabled(true);
    } else {
        if (cxRadioGroup1->ItemIndex() == FormaManual)
            cxRadioGroup1->setItemIndex(FormaBalanca);
        cxRadioGroup1->item(FormaManual)->setEnabled(false);
    }

    // Automatic weighing for operators allowed to, never on a Prix scale.
    const bool automatica = Q_Funcionario->FieldByName(QStringLiteral("PERMITIR_PESAGEM_DESOSSA_AUT")).toInt() == 1;
    CheckBox1->setVisible(automatica && !prix());
    CheckBox1->setChecked(automatica && !prix());

    // Hook-rack pieces, stock address, the connected user.
    SpinGancheira->setMaximum(qMax(1, Q_Parametros->FieldByName(QStringLiteral("PECAS_MAXIMA_GANCHEIRA")).toInt()));
    selecionaNoCombo(DBLookupComboBox4, linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")));
    Usuario_conectado = UsuarioBanco();
    AtualizouOrdem = false;
    SpeedButton10->setEnabled(false);

    // The starting tares.
    if (!pnlRecipienteIndustrial->isVisibleTo(this)) {
        NumEdit1->setValue(3.3);
        edtTaraGancheira->setValue(0);
    }
    tara_carretilha_produto = NumEdit1->Value();
    tara_gancheira_produto = edtTaraGancheira->Value();
    CarregaTaraFixa();
    Label8->setText(QStringLiteral("0.0"));
    Label19->setText(QLatin1Char('-') + FormatoNumero::FormatFloat(TaraTotal(), 3));
    Label22->setText(QLatin1Char('-') + FormatoNumero::FormatFloat(TaraTotal(), 3));
    B_Confirma->setEnabled(false);

    // The file some scales write their weight to.
    arquivo_balanca = BuscaConfig(QStringLiteral("ARQUIVO_BALANCA_DESOSSA")).toString();

    // The next weighing number and the hook-rack key's state.
    AtualizaNumeroCarcaca();
    Edit1->setText(QString::number(qint64(numero_carcaca)));
    SpeedButton4Click();

    // Species, typification and quality lists.
    Q_Especie->Close();
    Q_Especie->setParam(QStringLiteral("CODIGO_EMPRESA"), empresa);
    Q_Especie->setParam(QStringLiteral("USUARIO"), UsuarioBanco());
    Q_Especie->setParam(QStringLiteral("FAMILIA"), ordemEstacao(QStringLiteral("ID_FAMILIA")));
    Q_Especie->setParam(QStringLiteral("ORIGEM"), ordemEstacao(QStringLiteral("ORIGEM")));
    Q_Especie->Open();
    preencheCombo(DBLookupComboBox1, Q_Especie, QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("DESCRICAO"));
    DBLookupComboBox1->setCurrentIndex(Q_Especie->IsEmpty() ? -1 : 0);
    Q_SiglaTipificacao->Close();
    Q_SiglaTipificacao->Open();
    preencheCombo(DBLookupComboBox2, Q_SiglaTipificacao, QStringLiteral("ID_TIPIFICACAO_GADO"), QStringLiteral("DESCRICAO"));
    DBLookupComboBox2->setCurrentIndex(Q_SiglaTipificacao->IsEmpty() ? -1 : 0);
    Q_QualidadeCarcaca->Close();
    Q_QualidadeCarcaca->Open();
    preencheCombo(DBLookupComboBox3, Q_QualidadeCarcaca, QStringLiteral("ID_QUALIDADE_CARCACA"), QStringLiteral("DESCRICAO"));
    DBLookupComboBox3->setCurrentIndex(Q_QualidadeCarcaca->IsEmpty() ? -1 : 0);

    // The sounds of success and refusal.
    PlayerOK->setFileName(soundFile(QStringLiteral("sucesso")));
    PlayerErro->setFileName(soundFile(QStringLiteral("erro")));
    PlayerOKEnabled = QFileInfo::exists(PlayerOK->FileName());
    PlayerErroEnabled = QFileInfo::exists(PlayerErro->FileName());

    // The order's weighings.
    reabrePrincipal();
    SpeedButton11->setEnabled(Q_Principal->RecordCount() > 0);

    // Species, typification and quality editable as the order allows.
    lookupsEspecieEditaveis();

    // The lot under yield control.
    const bool rendimento = utiliza_rendimento == 1;
    Edit4->setEnabled(rendimento);
    SpeedButton12->setEnabled(rendimento);
    SpeedButton13->setEnabled(rendimento);
    if (rendimento)
        Edit4->setFocus();
    else
        Edit3->setFocus();
    if (ordemEstacao(QStringLiteral("NUMERO_LOTE")).toDouble() != 0) {
        Edit4->setText(ordemEstacao(QStringLiteral("NUMERO_LOTE")).toString());
        Label16->setText(ordemEstacao(QStringLiteral("DESCRICAO_LOTE")).toString());
        id_parametro_lote = ordemEstacao(QStringLiteral("ID_PARAMETRO_LOTE")).toDouble();
    }

    // The printer port remembered on this workstation.
    F_PesagemQuarteioImpressora->ComboBox1->setCurrentText(
        LePerfilIni(ArquivoPortaImpressora(), objectName(),
                    QStringLiteral("PORTIMPRESSORA"), F_PesagemQuarteioImpressora->ComboBox1->currentText()));

    // Whether the plant is qualified for the European market.
    habilitadoUE = verifica_habilitado_ue();

    // Totals and grid, hook rack, and the entry form's rules.
    AtualizaGrids();
    SpeedButton4Click();
    cxRadioGroup1Click();

    // Under stock-control version 2 the order decides the entry form and the product.
    const bool reclassifica = estacao->Q_Parametros->FieldByName(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() == 1;
    auto edit3Livre = [this](bool livre) {
        Edit3->setReadOnly(!livre);
        Edit3->setStyleSheet(livre ? QString() : QStringLiteral("background: palette(button);"));
        SpeedButton1->setEnabled(livre);
        if (livre && CheckBox1->isVisibleTo(this)) {
            CheckBox1->setEnabled(true);
            CheckBox1->setChecked(false);
        }
    };
    if (versaoControleEstoque == 2) {
        cxRadioGroup1->hide();
        lblFormaEntrada->hide();
        Edit4->setReadOnly(true);
        Edit4->setStyleSheet(QStringLiteral("background: palette(button);"));
        SpeedButton12->setEnabled(false);
        edit3Livre(!(ordemEstacao(QStringLiteral("OPERACAO")).toString() != QLatin1String("R")
                     && ordemEstacao(QStringLiteral("FORMA_MOVIMENTACAO")).toString() != QLatin1String("S") && !reclassifica));
    } else if (reclassifica) {
        edit3Livre(true);
    }

    // The message line and the grid's columns.
    pnlMensagem->hide();
    configuraGrade();

    // Back on the order opened from the list.
    Q_OrdemProducao->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")));
    txtOrdemProducao->setText(ordemAtual(QStringLiteral("ID_TABELA_PCP")).toString());
    selecionaNoCombo(cmbOrdemProducao, ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
    nomeTerminal = NomeTerminal();
    AtualizaGrids();

    // Returns and production-stop control where the line uses them.
    const bool retorno = linha(QStringLiteral("UTILIZA_RETORNO_MATERIA_PRIMA")).toInt() == 1;
    btnRetornarMateriaPrima->setVisible(retorno);
    btnRetornarMateriaPrima->setEnabled(retorno);
    pnlParar->setVisible(estacao->Q_Parametros->FieldByName(QStringLiteral("UTILIZA_CONTROLE_PARADAS")).toInt() == 1);
    pnlDadosEspecie->setVisible(ordemEstacao(QStringLiteral("ORIGEM")).toString() != QLatin1String("I"));

    // The product's tare panels.
    habilitaPaineisTara(Edit3->text().trimmed());
    SugereRecipiente();
    setTaraRecipiente();

    // The order's destination label and its graphic packages.
    Q_VerificaDestino->Close();
    Q_VerificaDestino->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_VerificaDestino->Open();
    DefineLayout(Q_VerificaDestino->FieldByName(QStringLiteral("LAYOUT")));
    insereLayouts(33);
    Q_Grf->Close();
    Q_Grf->Open();

    // The hook-rack tare shown, and the scale connected for the scale form.
    cbGancheiraClick();
    ConectaBalanca(parametroPeriferico,
                   cxRadioGroup1->ItemIndex() == FormaBalanca && parametroPeriferico.TerminalSemPortaSerial == 0);
}

// ---- entry forms -------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::cxRadioGroup1Editing(int oldIndex)
{
    indexFormaEntradaAntigo = oldIndex;
}

void TF_PesagemDesossaDetalhe::cxRadioGroup1Click()
{
    const int forma = cxRadioGroup1->ItemIndex();
    const bool B = forma == FormaBalanca, M = forma == FormaManual, L = forma == FormaLeitor,
               A = forma == FormaLeitorBalanca;
    const bool permiteManual = Q_Funcionario->FieldByName(QStringLiteral("PERMITE_PESAGEM_DESOSSA_MANUAL")).toInt() == 1;
    const int leitor = Q_Funcionario->FieldByName(QStringLiteral("PESAGEM_DESOSSA_LEITOR")).toInt();
    const QString estacao = F_PesagemDesossa ? F_PesagemDesossa->NomeTerminal : NomeTerminal();

    // The chosen scale for the scale forms.
    AjustaComboBalanca();
    if (cmbBalanca->isVisibleTo(this))
        cmbBalancaClick();

    // "Pesagem Manual" offered with the reader and scale form.
    auto marcaManual = [this](bool marcado) {
        if (ChkPesagemManual->isChecked() == marcado)
            return;
        ChkPesagemManual->setChecked(marcado);
        ChkPesagemManualClick();
    };
    if (permiteManual) {
        if (M || A) {
            if (leitor == 1 && A && versaoControleEstoque == 1) {
                ChkPesagemManual->show();
            } else if (leitor == 0 && A) {
                ChkPesagemManual->hide();
                marcaManual(false);
            }
        } else {
            ChkPesagemManual->hide();
            marcaManual(false);
        }
    }

    // The scale or reader the form needs must be configured.
    QString recusa;
    if (parametroPeriferico.balancaComunicacao == QLatin1String("S") && parametroPeriferico.PortaComunicacao.isEmpty()
        && (B || A) && parametroPeriferico.TerminalSemPortaSerial == 0)
        recusa = tr("Terminal: %1. É necessário configurar a porta da Balança em Parâmetros de Produção!!").arg(estacao);
    else if (parametroPeriferico.balancaComunicacao == QLatin1String("I") && parametroPeriferico.balancaIP.isEmpty()
             && (B || A))
        recusa = tr("Terminal: %1. É necessário configurar o IP da Balança em Parâmetros de Produção!!").arg(estacao);
    else if ((L || A) && parametroPeriferico.PortaComunicacaoLeitor.isEmpty()
             && parametroPeriferico.TipoLeitor != QLatin1String("L"))
        recusa = tr("Terminal: %1. É necessário configurar a porta do Leitor em Parâmetros de Produção!!").arg(estacao);

    if (!recusa.isEmpty()) {
        QMessageBox::critical(this, tr("Erro"), recusa, QMessageBox::Ok);
    } else {
        // No label panel or typed reader until the form asks for one.
        Panel_Etiqueta->hide();
        if (CheckBox2->isChecked()) {
            CheckBox2->setChecked(false);
            CheckBox2Click();
        }
        verifica_forma_entrada = !M;
        pnlQtdManual->setVisible(M && permiteManual);
        Panel3->setEnabled(B || A);
        cbGancheira->setEnabled(B || A);
        if (!cbGancheira->isEnabled() && cbGancheira->isChecked()) {
            cbGancheira->setChecked(false);
            cbGancheiraClick();
        }

        // The scale forms and the manual form.
        if (!(B || A))
            b_Liga->hide(); // the switch belongs to the scale's forms only
        if (B || M || A) {
            Panel_Enderecamento->setVisible(B || M);
            if (!A) {
                SuspendeLeitor();
                if (ComPortLeitor->isOpen()) {
                    FechaPorta(ComPortLeitor);
                    m_leitorFechadoPelaForma = true;
                }
            } else if (m_leitorFechadoPelaForma) {
                // Coming from a form that closed the serial reader: this
                // form reads labels, so the reader is opened again.
                IniciaLeitorSerial();
                RetomaLeitor();
            }
            if (B || A) {
                if (!arquivo_balanca.isEmpty()) {
                    b_Liga->show();
                } else {
                    b_Liga->hide();
                    // The scale chosen in the chooser.
                    CarregaParametrosPeriferico(codigoEmpresa(), estacao,
                                                qryBalanca->FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).toInt(),
                                                parametroPeriferico);
                    if (parametroPeriferico.TerminalSemPortaSerial == 0) {
                        if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
                            objBalanca->configurar(parametroPeriferico);
                        ConectaBalanca(parametroPeriferico, false);
                    }
                }
                Pesando = false;
            }
            if (A)
                Panel_Etiqueta->show();
            else
                btnOp->hide();
            if (ordemAtual(QStringLiteral("FORMA_MOVIMENTACAO")).toString() == QLatin1String("L")) {
                Edit3->setText(ordemAtual(QStringLiteral("CODIGO_PRODUTO")).toString());
                Edit3Exit();
                btnOp->show();
            }
            SpeedButton10->setEnabled(B);
            if (M) {
                Panel9->hide();
                SpeedButton10->setEnabled(true);
                setCaptionF1(false);
                SpeedButton10Click();
                if (cbGancheira->isChecked()) {
                    cbGancheira->setChecked(false);
                    cbGancheiraClick();
                }
            } else {
                Panel9->show();
                setCaptionF1(true);
                SpeedButton10Click();
                Edit2->setReadOnly(true);
                atualizaConfirmaPorBalanca();
            }
            const bool tarasLivres = (B || A) && !tara_fixa;
            Label25->setEnabled(tarasLivres);
            NumEdit1->setEnabled(tarasLivres);
            edtTaraGancheira->setEnabled(tarasLivres);
        }

        // The reader form.
        if (L) {
            Panel_Enderecamento->hide();
            Panel_Etiqueta->show();
            CheckBox1->setEnabled(false);
            SpeedButton10->setEnabled(false);
            Pesando = false;
            Edit2->setReadOnly(true);
            Panel9->hide();
            b_Liga->setEnabled(false);
            b_Liga->setState(false);
            IniciaLeitorSerial();
            RetomaLeitor();
        }

        // A keyboard reader types the labels into the label field.
        if ((L || A) && parametroPeriferico.TipoLeitor == QLatin1String("L")) {
            if (!CheckBox2->isChecked()) {
                CheckBox2->setChecked(true);
                CheckBox2Click();
            }
            CheckBox2->hide();
            Panel_Etiqueta->show();
        }

        // The confirm button of the form.
        if (M)
            B_Confirma->setEnabled(true);
        else
            atualizaConfirmaPorBalanca();

        // A new load is expected.
        Nova_Pesagem = true;
    }

    // The tare panels of the product in the field.
    habilitaPaineisTara(Edit3->text().trimmed());
    SugereRecipiente();
    setTaraRecipiente();
}

void TF_PesagemDesossaDetalhe::atualizaConfirmaPorBalanca()
{
    // A weight typed by hand is confirmed with the button as with F5.
    B_Confirma->setEnabled(ChkPesagemManual->isChecked() || prix() || cxRadioGroup1->ItemIndex() == FormaManual);
}

bool TF_PesagemDesossaDetalhe::formaBalanca() const
{
    const int forma = cxRadioGroup1->ItemIndex();
    return forma == FormaBalanca || forma == FormaLeitorBalanca;
}

// ---- function keys --------------------------------------------------------------------

bool TF_PesagemDesossaDetalhe::FormKeyPress(QKeyEvent *event)
{
    const int tecla = event->key();
    const Qt::KeyboardModifiers mod = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool funcao = tecla >= Qt::Key_F1 && tecla <= Qt::Key_F12;
    const bool codigoBarras = tecla == Qt::Key_E && mod == (Qt::ShiftModifier | Qt::ControlModifier);
    if (!funcao && !codigoBarras)
        return TCF_PesagemDesossaDetalhe::FormKeyPress(event);
    // A closed raw-material lot takes no keys at all.
    if (ordemEstacao(QStringLiteral("SITUACAO")).toString() == QLatin1String("A"))
        return false;

    struct PelaTecla
    {
        bool &v;
        bool antes;
        PelaTecla(bool &r) : v(r), antes(r) { v = true; }
        ~PelaTecla() { v = antes; }
    } pelaTecla{m_pelaTecla};

    QWidget *foco = QApplication::focusWidget();
    if (codigoBarras) {
        const int forma = cxRadioGroup1->ItemIndex();
        if (forma == FormaLeitor || forma == FormaLeitorBalanca) {
            const QString codigo = PerguntaCodigoBarras();
            if (!codigo.trimmed().isEmpty())
                DataPacketLeitorPacket(this, codigo);
        }
        return true;
    }
    switch (tecla) {
    case Qt::Key_F1:
        SpeedButton10Click();
        break;
    case Qt::Key_F2:
        if (mod == Qt::ControlModifier && podeFocar(Edit4))
            Edit4->setFocus();
        else
            SpeedButton9Click();
        break;
    case Qt::Key_F3:
        if (mod == Qt::ControlModifier && podeFocar(Edit3))
            Edit3->setFocus();
        else if (foco == Edit3)
            SpeedButton1->isEnabled() ? SpeedButton1Click() : void();
        else if (foco == Edit4)
            SpeedButton12->isEnabled() ? SpeedButton12Click() : void();
        else if (foco == Edit6)
            btnOp->isVisibleTo(this) ? btnOpClick() : void();
        else
            SpeedButton8Click();
        break;
    case Qt::Key_F4:
        SpeedButton7Click();
        break;
    case Qt::Key_F5:
        B_ConfirmaClick(this);
        break;
    case Qt::Key_F6:
        SpeedButton6Click();
        break;
    case Qt::Key_F7:
        SpeedButton5Click();
        break;
    case Qt::Key_F8:
        SpeedButton4Click();
        break;
    case Qt::Key_F9:
        if (mod == Qt::ControlModifier)
            reimprimeEtiquetasPendentes();
        else
            SpeedButton2Click();
        break;
    case Qt::Key_F10:
        if (mod == Qt::AltModifier)
            btnEstornarEtiquetasClick();
        else
            SpeedButton11Click();
        break;
    case Qt::Key_F11:
        SpeedButton13Click();
        break;
    case Qt::Key_F12:
        if (mod == Qt::AltModifier) {
            b_pararClick();
        } else {
            CheckBox2->setChecked(!CheckBox2->isChecked());
            CheckBox2Click();
        }
        break;
    default:
        return false;
    }
    return true;
}

QString TF_PesagemDesossaDetalhe::PerguntaCodigoBarras()
{
    QInputDialog caixa(this);
    caixa.setObjectName(QStringLiteral("InputBoxCodigoBarras"));
    caixa.setWindowTitle(tr("Entrada da Desossa - Código de Barras"));
    caixa.setLabelText(tr("Código de Barras:"));
    caixa.setInputMode(QInputDialog::TextInput);
    if (caixa.exec() != QDialog::Accepted)
        return QString();
    return caixa.textValue();
}

void TF_PesagemDesossaDetalhe::DesligaBalanca()
{
    b_Liga->setState(false);
    setCaptionF1(false);
}

void TF_PesagemDesossaDetalhe::SpeedButton10Click()
{
    if (!SpeedButton10->isEnabled())
        return;
    const int forma = cxRadioGroup1->ItemIndex();
    if (verifica_forma_entrada) {
        QString recusa;
        if (utiliza_controle_producao.toInt() != 1 && ordemEstacao(QStringLiteral("SITUACAO")).toString() == QLatin1String("A")) {
            recusa = tr("Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! ");
        } else if (utiliza_controle_producao.toInt() == 1) {
            // Production control runs the order while its period is active or entry-only.
            const QVariant tabela = ordemAtual(QStringLiteral("ID_TABELA_PCP"));
            const QString situacao = situacaoHistorico(tabela);
            if (situacao != QLatin1String("A") && situacao != QLatin1String("E"))
                recusa = tr("A Ordem de Produção %1 não foi iniciada pelo Controle de Produção! ").arg(tabela.toString());
        }
        if (!recusa.isEmpty()) {
            QMessageBox::warning(this, tr("Aviso"), recusa, QMessageBox::Ok);
            HabilitaControles(this, false);
            B_Sair->setEnabled(true);
            return;
        }
    }
    if (!m_f1Encerrar && (forma == FormaBalanca || forma == FormaLeitorBalanca)) {
        // The scale chosen may not be connected yet (another entry form at
        // show, another scale in the chooser, a connection that dropped).
        garanteConexaoBalanca();
        b_Liga->setState(true);
        setCaptionF1(true);
        Pesando = true;
        balancaRespondeu(); // the watch starts with the weighing
        return;
    }
    b_Liga->setState(false);
    setCaptionF1(false);
    Pesando = false;
    const bool permiteManual = Q_Funcionario->FieldByName(QStringLiteral("PERMITE_PESAGEM_DESOSSA_MANUAL")).toInt() == 1;
    const bool gancheira = forma == FormaBalanca || forma == FormaLeitorBalanca || (forma == FormaManual && permiteManual);
    cbGancheira->setEnabled(gancheira);
    SpinGancheira->setEnabled(gancheira);
    if (forma == FormaManual || ChkPesagemManual->isChecked()) {
        Edit2->setReadOnly(false);
        B_Confirma->setEnabled(true);
        SpeedButton10->setEnabled(false);
        Edit2->setFocus();
        if (cbGancheira->isChecked()) {
            cbGancheira->setChecked(false);
            cbGancheiraClick();
        }
    }
}

void TF_PesagemDesossaDetalhe::SpeedButton9Click()
{
    DesligaBalanca();
    if (podeFocar(Edit3))
        Edit3->setFocus();
}

void TF_PesagemDesossaDetalhe::SpeedButton8Click()
{
    DesligaBalanca();
    if (podeFocar(DBLookupComboBox1))
        DBLookupComboBox1->setFocus();
}

void TF_PesagemDesossaDetalhe::SpeedButton7Click()
{
    DesligaBalanca();
    if (podeFocar(DBLookupComboBox2))
        DBLookupComboBox2->setFocus();
}

void TF_PesagemDesossaDetalhe::SpeedButton6Click()
{
    DesligaBalanca();
    if (podeFocar(DBLookupComboBox3))
        DBLookupComboBox3->setFocus();
}

void TF_PesagemDesossaDetalhe::SpeedButton5Click()
{
    if (podeFocar(Edit2))
        Edit2->setFocus();
}

void TF_PesagemDesossaDetalhe::SpeedButton13Click()
{
    DesligaBalanca();
    if (podeFocar(Edit4))
        Edit4->setFocus();
}

// The returns screen, on the weighing screen's devices.
void TF_PesagemDesossaDetalhe::btnRetornarMateriaPrimaClick()
{
    if (!btnRetornarMateriaPrima->isEnabled())
        return;
    // The returns screen has a scale and a reader of its own on the same
    // devices: this screen lets go of them first. An open weighing ends, so
    // that the scale's watch does not reconnect under the returns screen.
    if (F1Encerrar())
        DesligaBalanca();
    Pesando = false;
    if (parametroPeriferico.TipoLeitor == QLatin1String("S"))
        FechaPorta(ComPortLeitor);
    ComDataPacketBalanca->setComPort(nullptr);
    FechaPorta(ssClientBalanca);
    FechaPorta(ComPortBalanca);
    // The reader comes back whatever happened there; the scale comes back
    // with the next label read.
    struct ReabreLeitor
    {
        TF_PesagemDesossaDetalhe *tela;
        ~ReabreLeitor()
        {
            guardEvent([this] { tela->IniciaLeitorSerial(); });
        }
    } reabre{this};
    TF_PesagemDesossaRetorno retorno(this);
    retorno.exec();
}

// ---- grids and totals ------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::AtualizaGrids()
{
    const QVariant tabela = ordemAtual(QStringLiteral("ID_TABELA_PCP"));
    const QVariant produtoOrdem = ordemAtual(QStringLiteral("CODIGO_PRODUTO"));
    const QVariantList totais{tabela,
                              Edit3->text().trimmed().isEmpty() ? produtoOrdem : codigoNumerico(Edit3->text()),
                              produtoOrdem.isNull() ? QVariant(0) : produtoOrdem, ordemEstacao(QStringLiteral("ORIGEM")),
                              F_PesagemDesossa ? F_PesagemDesossa->dataDesossa() : QDate()};
    // The show sequence refreshes the grids more than once on the way; what
    // it read a moment before for the same order and product stands.
    const bool totaisLidos = m_mostrando && Q_Total->Active() && totais == m_totaisLidos;
    if (!totaisLidos) {
        Q_Total->Close();
        Q_Total->setParam(QStringLiteral("ID_TABELA_PCP"), totais.at(0));
        Q_Total->setParam(QStringLiteral("CODIGO_PRODUTO"), totais.at(1));
        Q_Total->setParam(QStringLiteral("CODIGO_PRODUTO_PRINCIPAL"), totais.at(2));
        Q_Total->setParam(QStringLiteral("TIPO_LINHA"), totais.at(3));
        Q_Total->setParam(QStringLiteral("DATA_PRODUCAO"), totais.at(4));
        Q_Total->Open();
        m_totaisLidos = totais;
    }
    if (F_PesagemDesossa && F_PesagemDesossa->F_ControleParadaProducao)
        F_PesagemDesossa->F_ControleParadaProducao->setIdTabelaPCP(tabela.toDouble());

    const QString origem = ordemEstacao(QStringLiteral("ORIGEM")).toString();
    pnlTotalOP->show();
    pnlTotalProduto->show();
    pnlTotalDIA->show();
    for (QWidget *w : std::as_const(qtdeProdutoTotal))
        w->show();
    if (origem == QLatin1String("I")) {
        pnlTotalOP->hide();
        pnlTotalDIA->hide();
        for (QWidget *w : std::as_const(qtdeProdutoTotal))
            w->hide();
    } else if (origem != QLatin1String("P")) {
        pnlTotalDIA->hide();
    }

    // After a recording only what is new is read; during the show sequence
    // the window just read for the same order stands.
    const bool gradeLida = m_mostrando && Q_Principal->Active() && m_ordemGrade == ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO"))
                           && m_localGrade == (F_PesagemDesossa ? F_PesagemDesossa->LocalProducao : 0);
    if (!gradeLida && (!m_gradeIncremental || !acrescentaPesagens(true)))
        reabrePrincipal();
    txtOrdemProducao->setText(tabela.toString());
}

void TF_PesagemDesossaDetalhe::mostraTotais()
{
    for (auto it = camposTotal.begin(); it != camposTotal.end(); ++it) {
        const QVariant v = Q_Total->Active() && Q_Total->hasField(it.key()) ? Q_Total->FieldByName(it.key()) : QVariant();
        const double valor = v.toDouble();
        it.value()->setText(it.key().startsWith(QLatin1String("QTDE")) ? quatroDigitos(valor)
                                                                       : FormatoNumero::FormatFloat(valor, 2, true));
    }
    // Industrial lines count the product in its own unit.
    const QString unidadeProduto = ordemEstacao(QStringLiteral("ORIGEM")).toString() == QLatin1String("I") && Q_Total->Active()
                                       ? Q_Total->FieldByName(QStringLiteral("UNIDADE_REGISTRADA_PRODUTO")).toString()
                                       : QStringLiteral("KG");
    for (QLabel *u : std::as_const(unidadesTotal))
        u->setText(u->objectName().endsWith(QLatin1String("PRODUTO")) ? unidadeProduto : QStringLiteral("KG"));
}

// The newest weighings of the current order at the station's production
// place, as many as a window holds; the grid reads older ones as it is
// scrolled down (acrescentaPesagens).
void TF_PesagemDesossaDetalhe::reabrePrincipal()
{
    Q_Principal->Close();
    m_ordemGrade = ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO"));
    m_localGrade = F_PesagemDesossa ? F_PesagemDesossa->LocalProducao : 0;
    Q_Principal->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), m_ordemGrade);
    Q_Principal->setParam(QStringLiteral("ID_LOCAL_PRODUCAO"), m_localGrade);
    Q_Principal->setParam(QStringLiteral("NUMERO_ACIMA"), QVariant());
    Q_Principal->setParam(QStringLiteral("NUMERO_ABAIXO"), QVariant());
    Q_Principal->setParam(QStringLiteral("LIMITE"), LinhasJanelaGrade);
    Q_Principal->Open();
    m_gradeCompleta = Q_Principal->RecordCount() < LinhasJanelaGrade;
}

// Adds to the grid the weighings recorded since its newest row (novas), or
// the window after its oldest row. False when the grid has to be read again
// instead: it is not on the current order, more weighings arrived than a
// window holds, or rows it shows are gone (reversed, here or at another
// station).
bool TF_PesagemDesossaDetalhe::acrescentaPesagens(bool novas)
{
    if (!Q_Principal->Active() || Q_Principal->IsEmpty() || m_ordemGrade != ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO"))
        || m_localGrade != (F_PesagemDesossa ? F_PesagemDesossa->LocalProducao : 0))
        return false;
    const int colunaNumero = Q_Principal->fieldIndex(QStringLiteral("NUMERO"));
    Query janela(Q_Principal->DatabaseName());
    janela.setSQL(Q_Principal->SQL());
    janela.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), m_ordemGrade);
    janela.setParam(QStringLiteral("ID_LOCAL_PRODUCAO"), m_localGrade);
    if (!novas) {
        janela.setParam(QStringLiteral("NUMERO_ACIMA"), QVariant());
        janela.setParam(QStringLiteral("NUMERO_ABAIXO"), Q_Principal->value(Q_Principal->RecordCount() - 1, colunaNumero));
        janela.setParam(QStringLiteral("LIMITE"), LinhasJanelaGrade);
        janela.Open();
        m_gradeCompleta = janela.RecordCount() < LinhasJanelaGrade;
        Q_Principal->AddRows(janela, false);
        return true;
    }

    // A weighing takes the number after the order's highest, so what was
    // recorded since lies above the grid's newest row, as long as that row
    // is still there: reversed, its number goes to the next weighing. The
    // newest row is read again with the new ones and must come back the same.
    const int colunaId = Q_Principal->fieldIndex(QStringLiteral("ID_PESAGEM_DESOSSA"));
    const int topo = Q_Principal->value(0, colunaNumero).toInt();
    const int base = Q_Principal->value(Q_Principal->RecordCount() - 1, colunaNumero).toInt();
    janela.setParam(QStringLiteral("NUMERO_ACIMA"), topo - 1);
    janela.setParam(QStringLiteral("NUMERO_ABAIXO"), QVariant());
    janela.setParam(QStringLiteral("LIMITE"), LinhasJanelaGrade + 1);
    janela.Open();
    const int n = janela.RecordCount();
    if (n == 0 || n > LinhasJanelaGrade || janela.value(n - 1, colunaNumero).toInt() != topo
        || janela.value(n - 1, colunaId) != Q_Principal->value(0, colunaId))
        return false;
    // A grid grown by a shift of recordings starts again from one window,
    // so that neither it nor the check below grows with the order.
    if (Q_Principal->RecordCount() + n - 1 > LinhasGradeMaximo)
        return false;
    // Nor may a row below it have gone: the order still has as many
    // weighings between the grid's oldest and newest rows as the grid shows.
    const int naFaixa = Query::scalar(QStringLiteral("SELECT /*PRG #5107*/ COUNT(*) FROM ZORVA_PEC.PESAGEM_DESOSSA P"
                                                     " WHERE P.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"
                                                     "   AND (:ID_LOCAL_PRODUCAO = 0 OR COALESCE(P.ID_LOCAL_PRODUCAO, 0) = :ID_LOCAL_PRODUCAO)"
                                                     "   AND P.NUMERO BETWEEN :DE AND :ATE"),
                                      {{QStringLiteral("ID_ORDEM_PRODUCAO"), m_ordemGrade},
                                       {QStringLiteral("ID_LOCAL_PRODUCAO"), m_localGrade},
                                       {QStringLiteral("DE"), base},
                                       {QStringLiteral("ATE"), topo}},
                                      Q_Principal->DatabaseName())
                                .toInt();
    if (naFaixa != Q_Principal->RecordCount())
        return false;
    Q_Principal->AddRows(janela, true, n - 1);
    Q_Principal->First();
    return true;
}

void TF_PesagemDesossaDetalhe::configuraGrade()
{
    if (!Q_Principal->Active())
        return;
    const QStringList mostradas{QStringLiteral("PRODUTO"),     QStringLiteral("ESPECIE"),     QStringLiteral("NUMERO"),
                                QStringLiteral("PESO"),        QStringLiteral("TIPIFICACAO"), QStringLiteral("QUALIDADE"),
                                QStringLiteral("NUMERO_LOTE"), QStringLiteral("FORMA_ENTRADA"),
                                QStringLiteral("ETIQUETA_RASTREABILIDADE")};
    const bool reprocesso = ordemEstacao(QStringLiteral("OPERACAO")).toString() == QLatin1String("R");
    const QStringList titulos{tr("Produto"),    tr("Espécie"), tr("Número"),
                              tr("Peso"),       tr("Tipificação"), tr("Qualidade"),
                              tr("Lote"),       tr("Entrada"),
                              reprocesso ? tr("Etiqueta Reprocesso") : tr("Etiqueta Rastreabilidade")};
    for (int i = 0; i < mostradas.size(); ++i)
        DS_Principal->setCaption(mostradas.at(i), titulos.at(i));
    DS_Principal->setFormatter(QStringLiteral("PESO"), [](const QVariant &v) {
        return v.isNull() ? QString() : FormatoNumero::FormatFloat(v.toDouble(), 3, true);
    });
    DS_Principal->setFormatter(QStringLiteral("NUMERO"), [](const QVariant &v) {
        return v.isNull() ? QString() : quatroDigitos(v.toDouble());
    });
    DS_Principal->setFormatter(QStringLiteral("FORMA_ENTRADA"), [](const QVariant &v) {
        const QString t = v.toString();
        if (t == QStringLiteral("Balança"))
            return tr("Balança");
        if (t == QLatin1String("Manual"))
            return tr("Manual");
        if (t == QLatin1String("Leitor"))
            return tr("Leitor");
        if (t == QLatin1String("Leitor/Bal"))
            return tr("Leitor/Bal");
        return t;
    });
    const QStringList campos = Q_Principal->FieldNames();
    for (int c = 0; c < campos.size(); ++c)
        DBGrid1->setColumnHidden(c, !mostradas.contains(campos.at(c), Qt::CaseInsensitive));
    // Columns fit what is on screen: an order of thousands of weighings
    // must not be measured row by row after every weighing.
    DBGrid1->horizontalHeader()->setResizeContentsPrecision(0);
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    DBGrid1->horizontalHeader()->setStretchLastSection(false);
}

void TF_PesagemDesossaDetalhe::lookupsEspecieEditaveis()
{
    for (QComboBox *c : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3})
        c->setEnabled(true);
}

// ---- small routines -------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::TocarSom(int Tipo)
{
    try {
        if (Tipo == 0) {
            if (PlayerOKEnabled)
                PlayerOK->Play();
            else
                systemBeep();
        } else {
            if (PlayerErroEnabled)
                PlayerErro->Play();
            else
                systemBeep();
        }
    } catch (...) {
    }
}

bool TF_PesagemDesossaDetalhe::verifica_habilitado_ue()
{
    return Query::scalar(QStringLiteral("select habilitado_ue from zorva_pec.parametros t where codigo_empresa = :codigo_empresa"),
                         {{QStringLiteral("codigo_empresa"), codigoEmpresa()}})
               .toInt()
           == 1;
}

void TF_PesagemDesossaDetalhe::DefineLayout(const QVariant &layout)
{
    FpLayout = layout.isNull() ? 0 : layout.toDouble();
}

void TF_PesagemDesossaDetalhe::AjustaComboBalanca()
{
    const bool visivel = formaBalanca();
    cmbBalanca->setVisible(visivel);
    lblBalanca->setVisible(visivel);
    const bool varias = qryBalanca->RecordCount() != 1;
    cmbBalanca->setEnabled(varias);
    cmbBalanca->setStyleSheet(varias ? QStringLiteral("QComboBox { background: palette(base); }")
                                     : QStringLiteral("QComboBox { background: palette(button); }"));
}

// ---- serial reader -----------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::IniciaLeitorSerial()
{
    m_leitorFechadoPelaForma = false;
    if (parametroPeriferico.TipoLeitor != QLatin1String("S"))
        return;
    if (AbrePortaLeitor(ComPortLeitor, DataPacketLeitor, parametroPeriferico))
        DataPacketLeitor->ResetBuffer();
}

void TF_PesagemDesossaDetalhe::SuspendeLeitor()
{
    if (parametroPeriferico.TipoLeitor != QLatin1String("S") || !ComPortLeitor->isOpen())
        return;
    try {
        DataPacketLeitor->setDiscarding(true);
    } catch (...) {
    }
}

void TF_PesagemDesossaDetalhe::RetomaLeitor()
{
    if (parametroPeriferico.TipoLeitor != QLatin1String("S") || !ComPortLeitor->isOpen())
        return;
    try {
        ComPortLeitor->clear();
        DataPacketLeitor->ResetBuffer();
        DataPacketLeitor->setDiscarding(false);
    } catch (...) {
    }
}

// ---- label field -------------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::CheckBox2Click()
{
    if (CheckBox2->isChecked()) {
        Edit6->setEnabled(true);
        Edit6->setStyleSheet(QStringLiteral("background: palette(base);"));
        Edit6->setFocus();
    } else {
        if (Edit6->isEnabled())
            Edit6->clear();
        Edit6->setEnabled(false);
        Edit6->setStyleSheet(QStringLiteral("background: palette(window);"));
    }
}

void TF_PesagemDesossaDetalhe::Edit6Exit()
{
    Edit6->setEnabled(Edit6->text().isEmpty());
    const int forma = cxRadioGroup1->ItemIndex();
    if (CheckBox2->isChecked() && (forma == FormaLeitor || forma == FormaLeitorBalanca)
        && parametroPeriferico.TipoLeitor == QLatin1String("L")) {
        leitor_usb = false;
        erroUSB = false;
    }
    const QString texto = Edit6->text();
    if (!texto.trimmed().isEmpty())
        DataPacketLeitorPacket(Edit6, texto);
    if (erroUSB) {
        Edit6->clear();
        Edit6->setEnabled(true);
        CodBarra.clear();
    }
    if (leitor_usb || erroUSB) {
        CheckBox2->setChecked(true);
        CheckBox2Click();
    }
}

QString TF_PesagemDesossaDetalhe::sqlBuscaEtiquetaLote()
{
    return QStringLiteral(
        "SELECT /*PRG #5107*/ X.ID_TABELA_PCP \"OP/RP\", X.DATA_PRODUCAO \"Data Produção\",\n"
        "       ZORVA.TO_CHAR_NLS(X.PESO, 'FM999G999D000') \"Peso\",\n"
        "       'OP' || LPAD(X.ID_TABELA_PCP::TEXT, 9, '0') || LPAD(X.CODIGO_PRODUTO::TEXT, 8, '0') \"Etiqueta\"\n"
        "  FROM (SELECT LE.ID_TABELA_PCP, CAST(LE.DATA_PRODUCAO AS DATE) DATA_PRODUCAO, P.CODIGO_PRODUTO, SUM(LE.PESO) PESO\n"
        "          FROM ZORVA_PCP.LOTE_ENTRADA LE\n"
        "          JOIN ZORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO\n"
        "         WHERE LE.CANCELADO = 0 AND LE.EXPEDIDO = 0 AND LE.ID_ITEM_PEDIDO_LOTE IS NULL\n"
        "           AND LE.ID_TABELA_PCP IS NOT NULL AND P.FORMA_MOVIMENTACAO = 'L'\n"
        "           AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
        "           AND NOT EXISTS (SELECT 1 FROM ZORVA_PEC.PESAGEM_DESOSSA PD WHERE PD.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA)\n"
        "         GROUP BY LE.ID_TABELA_PCP, CAST(LE.DATA_PRODUCAO AS DATE), P.CODIGO_PRODUTO) X\n"
        "UNION ALL\n"
        "SELECT X.ID_RECEPCAO_PRODUTO, X.DATA_PRODUCAO, ZORVA.TO_CHAR_NLS(X.PESO, 'FM999G999D000'),\n"
        "       'RP' || LPAD(X.ID_RECEPCAO_PRODUTO::TEXT, 9, '0') || LPAD(X.CODIGO_PRODUTO::TEXT, 8, '0')\n"
        "  FROM (SELECT IRP.ID_RECEPCAO_PRODUTO, CAST(LE.DATA_PRODUCAO AS DATE) DATA_PRODUCAO, P.CODIGO_PRODUTO, SUM(LE.PESO) PESO\n"
        "          FROM ZORVA_PCP.LOTE_ENTRADA LE\n"
        "          JOIN ZORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP ON IRP.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO\n"
        "          JOIN ZORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO\n"
        "         WHERE LE.CANCELADO = 0 AND LE.EXPEDIDO = 0 AND LE.ID_ITEM_PEDIDO_LOTE IS NULL\n"
        "           AND P.FORMA_MOVIMENTACAO = 'L'\n"
        "           AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
        "           AND NOT EXISTS (SELECT 1 FROM ZORVA_PEC.PESAGEM_DESOSSA PD WHERE PD.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA)\n"
        "         GROUP BY IRP.ID_RECEPCAO_PRODUTO, CAST(LE.DATA_PRODUCAO AS DATE), P.CODIGO_PRODUTO) X\n"
        "ORDER BY 1, 2");
}

void TF_PesagemDesossaDetalhe::btnOpClick()
{
    if (Edit3->text().trimmed().isEmpty()) {
        QMessageBox::warning(this, tr("Aviso"), tr("Atenção! É necessário informar o produto. "), QMessageBox::Ok);
        return;
    }
    if (podeFocar(Edit6))
        Edit6->setFocus();
    if (!F_PesquisaGlobal5)
        return;
    // The product code is a bound value: what the operator typed never
    // becomes part of the statement.
    F_PesquisaGlobal5->Parametros = {{QStringLiteral("CODIGO_PRODUTO"), codigoNumerico(Edit3->text())}};
    const QVariant escolhida = F_PesquisaGlobal5->Open(sqlBuscaEtiquetaLote(), 4);
    if (escolhida.isNull())
        return;
    Edit6->setText(escolhida.toString());
    Edit6Exit();
}

// ---- tool buttons -------------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::b_ImpressoraClick()
{
    F_PesagemQuarteioImpressora->exec();
}

void TF_PesagemDesossaDetalhe::B_ConfLeitorClick()
{
    if (parametroPeriferico.TipoLeitor != QLatin1String("S"))
        return;
    if (ComPortLeitor->isOpen())
        FechaPorta(ComPortLeitor);
    // Cancelled: the reader goes back to work with the settings it had.
    if (ConfiguraPortaSerial(ComPortLeitor, this))
        GravaConfiguracaoPorta(ComPortLeitor, PastaTemp, QStringLiteral("PORT.INI"));
    if (ComPortLeitor->open(QIODevice::ReadWrite)) {
        ComPortLeitor->clear();
        DataPacketLeitor->setComPort(ComPortLeitor);
        DataPacketLeitor->ResetBuffer();
    }
}

// The label layouts the order prints with (the destination's, the
// materials', the line's entry label) as IN-list `chave`. A line or material
// without a layout of its own adds nothing to the list.
void TF_PesagemDesossaDetalhe::insereLayouts(int chave)
{
    auto insere = [chave](const QVariant &layout) {
        if (!layout.isNull())
            InsereClausulaIn(chave, layout);
    };
    LimpaClausulaIn(chave);
    insere(FpLayout);
    Q_EtiquetasMaterial->Close();
    Q_EtiquetasMaterial->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_EtiquetasMaterial->Open();
    for (int r = 0; r < Q_EtiquetasMaterial->RecordCount(); ++r)
        insere(Q_EtiquetasMaterial->value(r, QStringLiteral("ID_LAYOUT_EXP")));
    insere(linha(QStringLiteral("ID_LAYOUT_ETQ_ENTRADA_DESOSSA")));
}

void TF_PesagemDesossaDetalhe::B_CarregarGRFClick()
{
    insereLayouts(99);
    TF_ImpressaoEtiquetaInternaGRF tela(this);
    tela.exec();
}

void TF_PesagemDesossaDetalhe::b_pararClick()
{
    if (!b_parar->isVisibleTo(this) || !pnlParar->isVisibleTo(this))
        return;
    if (m_f1Encerrar)
        SpeedButton10Click();
    if (F_PesagemDesossa && F_PesagemDesossa->F_ControleParadaProducao) {
        F_PesagemDesossa->F_ControleParadaProducao->setIdTabelaPCP(ordemAtual(QStringLiteral("ID_TABELA_PCP")).toDouble());
        F_PesagemDesossa->F_ControleParadaProducao->ativaParadaProducao();
    }
}

void TF_PesagemDesossaDetalhe::Timer1Timer()
{
    Label28->hide();
    Timer1->stop();
}

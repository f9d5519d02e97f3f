#include "U_PesagemDesossa.h"

#include "U_PesagemDesossaDetalhe.h"
#include "entry/Database.h"
#include "entry/FormatoNumero.h"
#include "entry/Query.h"
#include "entry/QueryModel.h"
#include "entry/U_Datamodule_Library.h"
#include "entry/StationLog.h"
#include "entry/U_ZORVA.h"
#include "station/tasks/U_ControleParadaProducao.h"
#include "station/tasks/U_LoginLiberacaoPesagemDessosa.h"
#include "station/tasks/U_PesagemDesossaImpressao.h"
#include "ui/framework/EventGuard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

QPointer<TF_PesagemDesossa> F_PesagemDesossa;

namespace {

// Columns of the list, in the order of the grid, with their band.
struct Coluna
{
    const char *campo;
    const char *titulo;
    int banda;
};
const Coluna Colunas[] = {
    {"ID_TABELA_PCP", QT_TRANSLATE_NOOP("TF_PesagemDesossa", "O. P."), 0},
    {"DESCRICAO_LOCAL", QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Procedência"), 0},
    {"SITUACAO", "SITUACAO", 0},
    {"DESCRICAO_TABELA_PCP", QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Descrição OP"), 0},
    {"CODIGO_PRODUTO", QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Produto"), 0},
    {"DESCRICAO_PRODUTO", QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Descrição"), 0},
    {"DESC_QUEBRA", QT_TRANSLATE_NOOP("TF_PesagemDesossa", "O. P."), 0},
    {"QUANTIDADE", QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Programada"), 1},
    {"PESADAS", QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Realizada"), 1},
    {"CODIGO_UNIDADE_MEDIDA", QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Und."), 1},
    {"DATA_ABATE", QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Data Abate"), 2},
    {"PLACA", QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Placa"), 2},
    {"SITUACAO_TABELA_PCP", QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Situação"), 2},
    {"SITUACAO_OP", QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Situação"), 2},
};
constexpr int NumColunas = int(std::size(Colunas));
constexpr int LinhaDaConsulta = Qt::UserRole + 1; // row of Q_PesagemDesossa behind an item

const char *const SituacaoOP =
    "CASE WHEN X.D_SITUACAO_TABELA_PCP = 'Programada' AND NOT (X.SITUACAO_HISTORICO IN ('A', 'E', 'S'))"
    " THEN 'Programada'"
    " WHEN X.SITUACAO_HISTORICO IN ('A', 'E') THEN 'Ativa'"
    " WHEN NOT (X.SITUACAO_HISTORICO IN ('A', 'E')) THEN 'Desativada'"
    " ELSE X.D_SITUACAO_TABELA_PCP END";

QStringList sqlLista()
{
    QStringList s;
    s << QStringLiteral("/*PRG #4814*/")
      << QStringLiteral("SELECT Y.* FROM (")
      << QStringLiteral("SELECT X.*,")
      << QStringLiteral("       ") + QLatin1String(SituacaoTabela) + QStringLiteral(" SITUACAO_TABELA_PCP,")
      << QStringLiteral("       ") + QLatin1String(SituacaoOP) + QStringLiteral(" SITUACAO_OP")
      << QStringLiteral("  FROM (")
      // One row per order; its weighings are summed in a lateral sub-select
      // (only those of the station's production location count).
      << QStringLiteral("SELECT CASE WHEN COALESCE(ORDP.CODIGO_UNIDADE_MEDIDA, 'UN') = 'KG' THEN COALESCE(W.PESO, 0)")
      << QStringLiteral("            ELSE COALESCE(W.PECAS, 0) END PESADAS,")
      << QStringLiteral("       CAST(:ID_LOCAL_PRODUCAO AS integer) ID_LOCAL_PRODUCAO,")
      << QStringLiteral("       CASE WHEN P.PRODUCAO_POR_LOCAL = 1 THEN LOC.ID_LOCAL_PRODUCAO || ' - ' || LOC.DESCRICAO")
      << QStringLiteral("            ELSE PROC.DESCRICAO END DESCRICAO_LOCAL,")
      << QStringLiteral("       ORDP.ID_ORDEM_PRODUCAO, ORDP.ID_PROCEDENCIA, ORDP.CODIGO_EMPRESA, ORDP.DATA, ORDP.DATA_ABATE,")
      << QStringLiteral("       ORDP.QUANTIDADE, ORDP.SITUACAO, ORDP.PLACA, ORDP.CODIGO_UNIDADE_MEDIDA,")
      << QStringLiteral("       ORDP.OBSERVACAO OBSERVACAO_ORDEM_PRODUCAO, PROC.DESCRICAO DESCRICAO_PROCEDENCIA, ORDP.ID_TABELA_PCP,")
      << QStringLiteral("       SUBSTR(PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_TABELA_PCP(ORDP.ID_TABELA_PCP), 1, 30) D_SITUACAO_TABELA_PCP,")
      << QStringLiteral("       SUBSTR(PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_HISTORICO(ORDP.ID_TABELA_PCP), 1, 1) SITUACAO_HISTORICO,")
      << QStringLiteral("       T.ID_FAMILIA, F.DESCRICAO DESC_FAMILIA, T.DESCRICAO DESCRICAO_TABELA_PCP, TP.OPERACAO,")
      << QStringLiteral("       (SELECT COUNT(*) FROM ZORVA_PCP.ITEM_TABELA_PCP I")
      << QStringLiteral("         WHERE I.ID_TABELA_PCP = T.ID_TABELA_PCP AND I.ID_ORDEM_VENDA IS NOT NULL) OP_EXPORTACAO,")
      << QStringLiteral("       PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, PR.FORMA_MOVIMENTACAO,")
      << QStringLiteral("       PL.NUMERO_LOTE, PL.DESCRICAO DESCRICAO_LOTE, ORDP.ID_PARAMETRO_LOTE,")
      << QStringLiteral("       T.ORIGEM, T.PRIORIDADE, CAST(NULL AS integer) LOTE_ABATE, TP.LOTE_ABATE_ETIQUETA,")
      << QStringLiteral("       T.ID_TABELA_PCP || ' - ' || T.DESCRICAO DESC_QUEBRA")
      << QStringLiteral("  FROM ZORVA_PCP.ORDEM_PRODUCAO ORDP")
      << QStringLiteral("  JOIN ZORVA_PCP.PROCEDENCIA PROC ON PROC.ID_PROCEDENCIA = ORDP.ID_PROCEDENCIA")
      << QStringLiteral("  JOIN ZORVA_PCP.TABELA_PCP TP ON TP.ID_TABELA_PCP = ORDP.ID_TABELA_PCP")
      << QStringLiteral("  JOIN ZORVA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = TP.ID_LINHA_PRODUCAO")
      << QStringLiteral("  LEFT JOIN ZORVA_PEC.LOTE_ABATE LO ON LO.ID_LOTE_ABATE = ORDP.ID_LOTE_ABATE")
      << QStringLiteral("  LEFT JOIN ZORVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = ORDP.ID_TABELA_PCP")
      << QStringLiteral("  LEFT JOIN ZORVA_PCP.FAMILIA F ON F.ID_FAMILIA = T.ID_FAMILIA")
      << QStringLiteral("  LEFT JOIN ZORVA_PCP.PARAMETROS P ON P.CODIGO_EMPRESA = ORDP.CODIGO_EMPRESA")
      << QStringLiteral("  LEFT JOIN ZORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = ORDP.SEQUENCIAL_PRODUTO")
      << QStringLiteral("  LEFT JOIN ZORVA_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = ORDP.ID_PARAMETRO_LOTE")
      << QStringLiteral("  LEFT JOIN ZORVA_PCP.LOCAL_PRODUCAO LOC ON LOC.ID_LOCAL_PRODUCAO = :ID_LOCAL_PRODUCAO")
      << QStringLiteral("  LEFT JOIN LATERAL (SELECT COUNT(*) TODAS,")
      << QStringLiteral("                            COUNT(*) FILTER (WHERE COALESCE(PESD.ID_LOCAL_PRODUCAO, :ID_LOCAL_PRODUCAO) = :ID_LOCAL_PRODUCAO) PECAS,")
      << QStringLiteral("                            SUM(COALESCE(PESD.PESO, 0)) FILTER (WHERE COALESCE(PESD.ID_LOCAL_PRODUCAO, :ID_LOCAL_PRODUCAO) = :ID_LOCAL_PRODUCAO) PESO")
      << QStringLiteral("                       FROM ZORVA_PEC.PESAGEM_DESOSSA PESD")
      << QStringLiteral("                      WHERE PESD.ID_ORDEM_PRODUCAO = ORDP.ID_ORDEM_PRODUCAO) W ON TRUE")
      << QStringLiteral(" WHERE ((L.TIPO_PROCESSO = 'T' AND TP.OPERACAO = 'R')")
      << QStringLiteral("        OR (L.TIPO_PROCESSO = 'M' AND TP.OPERACAO IN ('R', 'C'))")
      << QStringLiteral("        OR L.TIPO_PROCESSO <> 'T')")
      // An order whose weighings all belong to other locations is not listed.
      << QStringLiteral("   AND (W.TODAS = 0 OR W.PECAS > 0)")
      << QStringLiteral("   AND TP.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO")
      << QStringLiteral("   AND T.DATA_PROGRAMACAO = :Data_Desossa")
      << QStringLiteral("   AND (:ID_PROCESSO = 0 OR COALESCE(ORDP.ID_PROCESSO, 0) = :ID_PROCESSO)")
      << QStringLiteral("   AND COALESCE(PKG_LINHA_PRODUCAO.VISUALIZAOPTURNO(T.ID_TABELA_PCP, L.ID_LINHA_PRODUCAO, 'M'), 1) = 1")
      << QStringLiteral("   AND (:CONTROLA_PRODUCAO_TERMINAL = 0")
      << QStringLiteral("        OR EXISTS (SELECT 1 FROM ZORVA_PCP.ORDEM_PRODUCAO_TERMINAL OPT")
      << QStringLiteral("                     JOIN ZORVA_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = OPT.ID_PARAMETRO_BALANCA")
      << QStringLiteral("                    WHERE OPT.ID_ORDEM_PRODUCAO = ORDP.ID_ORDEM_PRODUCAO AND PB.ESTACAO = :TERMINAL))")
      << QStringLiteral(") X")
      << QStringLiteral(") Y")
      << QStringLiteral(" WHERE :FILTRA_SITUACAO = 0")
      << QStringLiteral("    OR (:FILTRA_SITUACAO = 1 AND Y.SITUACAO_OP IN (:PROGRAMADA, :ATIVA, :DESATIVADA))")
      << QStringLiteral(" ORDER BY Y.PRIORIDADE, Y.ID_TABELA_PCP, Y.CODIGO_PRODUTO");
    return s;
}

QString inteiroAgrupado(const QVariant &v)
{
    return v.isNull() ? QString() : FormatoNumero::FormatFloat(v.toDouble(), 0, true);
}

QFrame *painelBotao(QWidget *parent, const QString &name, QToolButton *botao, const QString &cor)
{
    auto *painel = new QFrame(parent);
    painel->setObjectName(name);
    painel->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: %2; }").arg(name, cor));
    auto *l = new QHBoxLayout(painel);
    l->setContentsMargins(2, 2, 2, 2);
    botao->setParent(painel);
    botao->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    botao->setStyleSheet(QStringLiteral("QToolButton { color: white; font-weight: bold; background: transparent; border: none; padding: 4px; }"));
    botao->setIconSize(QSize(22, 22));
    l->addWidget(botao);
    return painel;
}

QFrame *divisor(QWidget *parent)
{
    auto *d = new QFrame(parent);
    d->setFrameShape(QFrame::VLine);
    d->setFrameShadow(QFrame::Sunken);
    return d;
}

} // namespace

// ------------------------------------------------------------ layout ancestor

TCF_PesagemDesossa::TCF_PesagemDesossa(QWidget *parent) : TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("CF_PesagemDesossa"));
    B_Encerra = addToolButton(QStringLiteral("B_Encerra"), QStyle::SP_DialogCloseButton);
    auto *layout = new QVBoxLayout(body());
    Panel2 = new QWidget(body());
    Panel2->setObjectName(QStringLiteral("Panel2"));
    layout->addWidget(Panel2);
    cxGrid1 = new QTreeView(body());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    layout->addWidget(cxGrid1, 1);
    Panel3 = new QWidget(body());
    Panel3->setObjectName(QStringLiteral("Panel3"));
    layout->addWidget(Panel3);
    TCF_PesagemDesossa::retranslate();
}

void TCF_PesagemDesossa::retranslate()
{
    TF_Consult_Form5::retranslate();
    setWindowTitle(tr("Pesagem da Carcaça"));
    B_Encerra->setText(tr("Encerrar Ordem"));
}

// ----------------------------------------------------------------- the screen

TF_PesagemDesossa::TF_PesagemDesossa(QWidget *parent) : TCF_PesagemDesossa(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossa"));

    Q_Linha = new Query(this);
    Q_Linha->setObjectName(QStringLiteral("Q_Linha"));
    Q_Linha->SQL()
        << QStringLiteral("SELECT L.ID_LINHA_PRODUCAO, L.CODIGO_EMPRESA, L.DESCRICAO, L.CODIGO_ALMOXARIFADO_PRODUCAO,")
        << QStringLiteral("       L.ID_ENDERECO_ALMOXARIFADO, L.FORMA_ENTRADA_PADRAO, L.CODIGO_FABRICA,")
        << QStringLiteral("       L.UTILIZA_RETORNO_MATERIA_PRIMA, L.TP_MOV_ENTRADA_RETORNO_DES, TM.ESPECIE_RELACIONADA,")
        << QStringLiteral("       L.POSSUI_ETAPAS_PRODUCAO, L.LOCALIZA_OP_SAID_PROD_CODBARRA, L.ID_LAYOUT_ETQ_ENTRADA_DESOSSA,")
        << QStringLiteral("       LE.DESCRICAO DESCRICAO_ETIQUETA, LE.ATIVO ETIQUETA_ATIVA, L.GERA_MATERIA_PRIMA_PRODUTO,")
        << QStringLiteral("       L.EXIBIR_QNTD_PROG_ENT_PROD, L.PERMITIR_SUBST_MP_ENT_PROD, L.TIPO_PROCESSO,")
        << QStringLiteral("       L.BLOQUEIA_MATERIA_PRIMA_VENCIDA")
        << QStringLiteral("  FROM ZORVA_PCP.LINHA_PRODUCAO L")
        << QStringLiteral("  JOIN ZORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = L.CODIGO_EMPRESA")
        << QStringLiteral("  JOIN ZORVA_PCP.USUARIO_LINHA_PRODUCAO U ON U.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO")
        << QStringLiteral("  LEFT JOIN ZORVA_MAT.TIPO_MOVIMENTACAO TM ON TM.CODIGO_TIPO_MOVIMENTACAO = L.TP_MOV_ENTRADA_RETORNO_DES")
        << QStringLiteral("  LEFT JOIN ZORVA_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP = L.ID_LAYOUT_ETQ_ENTRADA_DESOSSA")
        << QStringLiteral(" WHERE ZORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1")
        << QStringLiteral("   AND L.TIPO_PROCESSO IN ('D', 'T', 'I', 'M')")
        << QStringLiteral("   AND L.ATIVA = 1")
        << QStringLiteral("   AND U.USUARIO = TRIM(UPPER(SESSION_USER))")
        << QStringLiteral("   AND (:VERSAO_CONTROLE_ESTOQUE = 1")
        << QStringLiteral("        OR (:VERSAO_CONTROLE_ESTOQUE = 2 AND COALESCE(L.FORMA_ENTRADA_PADRAO, 'X') <> 'M'))")
        << QStringLiteral(" ORDER BY L.DESCRICAO");
    Q_LinhaPadrao = new Query(this);
    Q_LinhaPadrao->setObjectName(QStringLiteral("Q_LinhaPadrao"));
    Q_LinhaPadrao->SQL() << QStringLiteral("SELECT L.ID_LINHA_PRODUCAO FROM ZORVA_PCP.LINHA_PRODUCAO L")
                         << QStringLiteral(" WHERE ZORVA.PERMISSAO_EMPRESA(L.CODIGO_EMPRESA) = 1")
                         << QStringLiteral("   AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA")
                         << QStringLiteral("   AND L.TIPO_PROCESSO = 'D'")
                         << QStringLiteral(" ORDER BY L.ID_LINHA_PRODUCAO");
    Q_Processo = new Query(this);
    Q_Processo->setObjectName(QStringLiteral("Q_Processo"));
    Q_Processo->SQL()
        << QStringLiteral("SELECT LP.ID_LINHA_PRODUCAO_PROCESSO, LP.ID_LINHA_PRODUCAO, LP.ID_PROCESSO,")
        << QStringLiteral("       P.DESCRICAO DESCRICAO_PROCESSO, LP.SEQUENCIA, LP.PESAGEM_ENTRADA,")
        << QStringLiteral("       CASE WHEN LP.PESAGEM_ENTRADA = 'A' THEN 'Automática' ELSE 'Manual' END DESCRICAO_ENTRADA,")
        << QStringLiteral("       LP.PESAGEM_SAIDA,")
        << QStringLiteral("       CASE WHEN LP.PESAGEM_SAIDA = 'A' THEN 'Automática' ELSE 'Manual' END DESCRICAO_SAIDA,")
        << QStringLiteral("       LP.AGRUPAR, LP.IMPRIMIR_ETIQUETA")
        << QStringLiteral("  FROM ZORVA_PCP.PROCESSO P")
        << QStringLiteral("  JOIN ZORVA_PCP.LINHA_PRODUCAO_PROCESSO LP ON LP.ID_PROCESSO = P.ID_PROCESSO")
        << QStringLiteral(" WHERE LP.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO")
        << QStringLiteral(" ORDER BY LP.SEQUENCIA");
    Q_Parametros = new Query(this);
    Q_Parametros->setObjectName(QStringLiteral("Q_Parametros"));
    Q_Parametros->SQL() << QStringLiteral("/*PRG# 4814*/")
                        << QStringLiteral("SELECT CONTROLA_PRODUCAO_TERMINAL, RECLAS_PRODUTOS_ENTR_DESOSSA,")
                        << QStringLiteral("       LOCALIZA_MATERIA_PRIMA_DESOSSA, UTILIZA_CONTROLE_PARADAS")
                        << QStringLiteral("  FROM ZORVA_PCP.PARAMETROS")
                        << QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    Q_Parametro_Balanca = new Query(this);
    Q_Parametro_Balanca->setObjectName(QStringLiteral("Q_Parametro_Balanca"));
    Q_Parametro_Balanca->SQL()
        << QStringLiteral("/*PRG# 4814*/")
        << QStringLiteral("SELECT P.*, B.NOME_MODELO_BALANCA, COALESCE(B.ROTINA, 'F') ROTINA,")
        << QStringLiteral("       COALESCE(PBI.ID_PARAMETRO_BALANCA_ITEM, 0) ID_PARAMETRO_BALANCA_ITEM")
        << QStringLiteral("  FROM ZORVA_PCP.PARAMETRO_BALANCA P")
        << QStringLiteral("  LEFT JOIN ZORVA_PCP.PARAMETRO_BALANCA_ITEM PBI ON PBI.ID_PARAMETRO_BALANCA = P.ID_PARAMETRO_BALANCA")
        << QStringLiteral("  LEFT JOIN ZORVA_PCP.BALANCA B ON B.ID_BALANCA = PBI.ID_BALANCA")
        << QStringLiteral(" WHERE COALESCE(PBI.PADRAO, 1) = 1")
        << QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA")
        << QStringLiteral("   AND P.ESTACAO = :ESTACAO")
        << QStringLiteral(" ORDER BY PBI.ID_PARAMETRO_BALANCA_ITEM");
    Q_PesagemDesossa = new Query(this);
    Q_PesagemDesossa->setObjectName(QStringLiteral("Q_PesagemDesossa"));
    Q_PesagemDesossa->setSQL(sqlLista());
    Q_GravaLogEncerramento = new Query(this);
    Q_GravaLogEncerramento->setObjectName(QStringLiteral("Q_GravaLogEncerramento"));
    Q_GravaLogEncerramento->SQL()
        << QStringLiteral("SELECT PKG_PESAGEM_DESOSSA.GRAVA_LOG(0, :ID_ORDEM_PRODUCAO, :DATA, :USERNAME, :DESCRICAO, 0)");
    Q_Encerramento = new Query(this);
    Q_Encerramento->setObjectName(QStringLiteral("Q_Encerramento"));
    Q_Encerramento->SQL() << QStringLiteral("UPDATE ZORVA_PCP.ORDEM_PRODUCAO") << QStringLiteral("   SET SITUACAO = 'A'")
                          << QStringLiteral(" WHERE ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO");

    // Line, process, date and terminal.
    auto *filtro = new QGridLayout(Panel2);
    filtro->setContentsMargins(0, 0, 0, 0);
    auto *lblLinha = new QLabel(Panel2);
    lblLinha->setObjectName(QStringLiteral("lblLinha"));
    DBLookupComboBox2 = new QComboBox(Panel2);
    DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
    DBLookupComboBox2->setMinimumWidth(260);
    lblProcessos = new QLabel(Panel2);
    lblProcessos->setObjectName(QStringLiteral("lblProcessos"));
    cmbProcessos = new QComboBox(Panel2);
    cmbProcessos->setObjectName(QStringLiteral("cmbProcessos"));
    lblData = new QLabel(Panel2);
    lblData->setObjectName(QStringLiteral("lblData"));
    AdrockDateTimeEdit1 = new QDateEdit(Panel2);
    AdrockDateTimeEdit1->setObjectName(QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    AdrockDateTimeEdit1->setCalendarPopup(true);
    // A date applies once it is complete (Enter, leaving the field, a step of
    // the arrows or the calendar), not at every section typed on the way.
    AdrockDateTimeEdit1->setKeyboardTracking(false);
    lblTerminal = new QLabel(Panel2);
    lblTerminal->setObjectName(QStringLiteral("lblTerminal"));
    txtTerminal = new QLineEdit(Panel2);
    txtTerminal->setObjectName(QStringLiteral("txtTerminal"));
    txtTerminal->setReadOnly(true);
    lblLinha->setBuddy(DBLookupComboBox2);
    lblProcessos->setBuddy(cmbProcessos);
    lblData->setBuddy(AdrockDateTimeEdit1);
    filtro->addWidget(lblLinha, 0, 0);
    filtro->addWidget(DBLookupComboBox2, 0, 1);
    filtro->addWidget(lblProcessos, 1, 0);
    filtro->addWidget(cmbProcessos, 1, 1);
    filtro->addWidget(lblData, 2, 0);
    filtro->addWidget(AdrockDateTimeEdit1, 2, 1);
    // Says why the line list is empty, instead of an empty screen.
    lblSemLinha = new QLabel(Panel2);
    lblSemLinha->setObjectName(QStringLiteral("lblSemLinha"));
    lblSemLinha->setWordWrap(true);
    lblSemLinha->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    lblSemLinha->hide();
    filtro->addWidget(lblSemLinha, 3, 0, 1, 2);
    filtro->addWidget(lblTerminal, 0, 2);
    filtro->addWidget(txtTerminal, 0, 3);
    pnlFiltraSituacao = new QWidget(Panel2);
    pnlFiltraSituacao->setObjectName(QStringLiteral("pnlFiltraSituacao"));
    auto *situacoes = new QHBoxLayout(pnlFiltraSituacao);
    chkProgramada = new QCheckBox(pnlFiltraSituacao);
    chkProgramada->setObjectName(QStringLiteral("chkProgramada"));
    chkIniciado = new QCheckBox(pnlFiltraSituacao);
    chkIniciado->setObjectName(QStringLiteral("chkIniciado"));
    chkIniciado->setChecked(true);
    chkEncerrada = new QCheckBox(pnlFiltraSituacao);
    chkEncerrada->setObjectName(QStringLiteral("chkEncerrada"));
    chkEncerrada->setChecked(true);
    for (QCheckBox *c : {chkProgramada, chkIniciado, chkEncerrada})
        situacoes->addWidget(c);
    filtro->addWidget(pnlFiltraSituacao, 1, 2, 2, 2);
    filtro->setColumnStretch(4, 1);

    // The grid: a band row over the columns, the list, the footer sums.
    auto *corpo = qobject_cast<QVBoxLayout *>(body()->layout());
    m_faixaBandas = new QWidget(body());
    m_faixaBandas->setObjectName(QStringLiteral("cxGrid1Bands"));
    m_faixaBandas->setFixedHeight(22);
    for (int b = 0; b < 3; ++b) {
        auto *banda = new QLabel(m_faixaBandas);
        banda->setAlignment(Qt::AlignCenter);
        banda->setAutoFillBackground(true);
        m_bandas << banda;
    }
    corpo->insertWidget(corpo->indexOf(cxGrid1), m_faixaBandas);
    m_faixaRodape = new QWidget(body());
    m_faixaRodape->setObjectName(QStringLiteral("cxGrid1Footer"));
    m_faixaRodape->setFixedHeight(20);
    m_rodapeQuantidade = new QLabel(m_faixaRodape);
    m_rodapeQuantidade->setObjectName(QStringLiteral("rodapeQuantidade"));
    m_rodapeQuantidade->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rodapePesadas = new QLabel(m_faixaRodape);
    m_rodapePesadas->setObjectName(QStringLiteral("rodapePesadas"));
    m_rodapePesadas->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    corpo->insertWidget(corpo->indexOf(cxGrid1) + 1, m_faixaRodape);

    m_itens = new QStandardItemModel(0, NumColunas, this);
    cxGrid1->setModel(m_itens);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1->setAllColumnsShowFocus(true);
    cxGrid1->setUniformRowHeights(true);
    cxGrid1->header()->setStretchLastSection(false);
    cxGrid1->header()->setSectionResizeMode(QHeaderView::Stretch);
    connect(cxGrid1->header(), &QHeaderView::sectionResized, this, [this] { posicionaBandas(); });
    connect(cxGrid1->header(), &QHeaderView::geometriesChanged, this, [this] { posicionaBandas(); });
    connect(cxGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { posicionaBandas(); });

    DBMemo1 = new QPlainTextEdit(Panel3);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setReadOnly(true);
    DBMemo1->setMaximumHeight(60);
    auto *baixo = new QVBoxLayout(Panel3);
    baixo->setContentsMargins(0, 0, 0, 0);
    baixo->addWidget(DBMemo1);

    // Tool bar: start (green) and stop (red) panels, exit, search, print,
    // close order, end production entry.
    btnIniciar = new QToolButton(this);
    btnIniciar->setObjectName(QStringLiteral("btnIniciar"));
    btnIniciar->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    pnlIniciar = painelBotao(ToolBar1, QStringLiteral("pnlIniciar"), btnIniciar, QStringLiteral("#009E0F"));
    btnParar = new QToolButton(this);
    btnParar->setObjectName(QStringLiteral("btnParar"));
    btnParar->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    pnlParar = painelBotao(ToolBar1, QStringLiteral("pnlParar"), btnParar, QStringLiteral("#CC0000"));
    B_EncerrarOP = addToolButton(QStringLiteral("B_EncerrarOP"), QStyle::SP_BrowserStop);
    b_detalhe->setVisible(false);
    b_grafico->setVisible(false);
    if (auto *barra = qobject_cast<QHBoxLayout *>(ToolBar1->layout())) {
        const QList<QWidget *> ordem{pnlIniciar, pnlParar,   divisor(ToolBar1), B_Sair,    divisor(ToolBar1),
                                     B_Localiza, b_imprime, B_Encerra,         B_EncerrarOP};
        for (QWidget *w : ordem)
            barra->removeWidget(w);
        for (int i = 0; i < ordem.size(); ++i)
            barra->insertWidget(i, ordem.at(i));
        barra->removeWidget(b_detalhe);
        barra->removeWidget(b_grafico);
    }

    F_ControleParadaProducao = new TF_ControleParadaProducao(this);

    connect(Q_Linha, &Query::AfterScroll, this, [this] { guardEvent([this] { mudouLinha(); }); });
    connect(Q_PesagemDesossa, &Query::AfterOpen, this, [this] { aposAbrirLista(); });
    connect(Q_PesagemDesossa, &Query::AfterScroll, this, [this] { aposRolarLista(); });
    connect(DBLookupComboBox2, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        guardEvent([this, i] {
            selecionaLinha(DBLookupComboBox2->itemData(i).toDouble());
            B_LocalizaClick();
        });
    });
    connect(cmbProcessos, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        guardEvent([this, i] {
            Q_Processo->setRecNo(i);
            B_LocalizaClick();
        });
    });
    connect(AdrockDateTimeEdit1, &QDateEdit::dateChanged, this, [this] {
        // A refused date's message takes the focus while the field is still
        // announcing the change, and the field announces it once more.
        if (!m_mostrando || dataDesossa() == m_dataConferida)
            return;
        // The refresh checks this date; the field finishing its editing
        // meanwhile (the refresh takes the focus from it) need not.
        m_dataConferida = dataDesossa();
        guardEvent([this] { B_LocalizaClick(); });
    });
    connect(AdrockDateTimeEdit1, &QDateEdit::editingFinished, this, [this] {
        // The refresh a change of date started has checked it already (a
        // refused date's message takes the focus and finishes the editing
        // once more): one message for one change, not two.
        if (dataDesossa() != m_dataConferida)
            guardEvent([this] { dataValida(); });
    });
    for (QCheckBox *c : {chkProgramada, chkIniciado, chkEncerrada})
        connect(c, &QCheckBox::clicked, this, [this] { guardEvent([this] { B_LocalizaClick(); }); });
    connect(cxGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &atual) {
        const QVariant linha = atual.siblingAtColumn(0).data(LinhaDaConsulta);
        if (linha.isValid() && linha.toInt() != Q_PesagemDesossa->RecNo())
            Q_PesagemDesossa->setRecNo(linha.toInt());
    });
    connect(cxGrid1, &QTreeView::doubleClicked, this, [this](const QModelIndex &i) {
        if (i.siblingAtColumn(0).data(LinhaDaConsulta).isValid())
            guardEvent([this] { b_detalheClick(); });
    });
    connectGuarded(btnIniciar, &QToolButton::clicked, this, &TF_PesagemDesossa::b_detalheClick);
    connectGuarded(btnParar, &QToolButton::clicked, this, &TF_PesagemDesossa::btnPararClick);
    connectGuarded(B_Encerra, &QToolButton::clicked, this, &TF_PesagemDesossa::B_EncerraClick);
    connectGuarded(B_EncerrarOP, &QToolButton::clicked, this, &TF_PesagemDesossa::B_EncerrarOPClick);
    disconnect(b_imprime, nullptr, this, nullptr);
    connectGuarded(b_imprime, &QToolButton::clicked, this, &TF_PesagemDesossa::b_imprimeClick);

    resize(1100, 680);
    TF_PesagemDesossa::retranslate();
}

TF_PesagemDesossa::~TF_PesagemDesossa()
{
    // Hiding the grid while the screen goes away must not lay out the bands.
    cxGrid1->header()->disconnect(this);
    cxGrid1->horizontalScrollBar()->disconnect(this);
}

void TF_PesagemDesossa::retranslate()
{
    TCF_PesagemDesossa::retranslate();
    setWindowTitle(tr("Entrada Produção"));
    if (auto *l = Panel2->findChild<QLabel *>(QStringLiteral("lblLinha")))
        l->setText(tr("Linha"));
    lblProcessos->setText(tr("Processo"));
    lblData->setText(tr("Data"));
    lblTerminal->setText(tr("Terminal"));
    pnlFiltraSituacao->setToolTip(tr("Situação"));
    chkProgramada->setText(tr("Programada"));
    chkIniciado->setText(tr("Ativa"));
    chkEncerrada->setText(tr("Desativada"));
    btnIniciar->setText(tr("I&niciar"));
    btnParar->setText(tr("&Parar"));
    B_EncerrarOP->setText(tr("Finalizar"));
    QStringList titulos;
    for (const Coluna &c : Colunas)
        titulos << tr(c.titulo);
    m_itens->setHorizontalHeaderLabels(titulos);
    m_bandas.at(1)->setText(tr("Quantidade"));
}

void TF_PesagemDesossa::FormCreate()
{
    TCF_PesagemDesossa::FormCreate();
    // The grid's styles: the banded sheet. The current order keeps its
    // selection colours while another window is on top too, so it reads from
    // the first show on, before the operator clicks into the list.
    const TcxStyleRepository &estilos = DataModule_Library ? DataModule_Library->Main_StyleRepository : TcxStyleRepository();
    const GridStyle &conteudo = estilos.styleOf(QStringLiteral("Default2"), QStringLiteral("content"));
    const GridStyle &par = estilos.styleOf(QStringLiteral("Default2"), QStringLiteral("contentEven"));
    const GridStyle &selecao = estilos.styleOf(QStringLiteral("Default2"), QStringLiteral("selection"));
    const GridStyle &cabecalho = estilos.styleOf(QStringLiteral("Default2"), QStringLiteral("header"));
    const GridStyle &banda = estilos.styleOf(QStringLiteral("Default2"), QStringLiteral("bandHeader"));
    const GridStyle &quantidade = estilos.style(QStringLiteral("cxStyle18"));
    const GridStyle &rodape = estilos.styleOf(QStringLiteral("Default2"), QStringLiteral("footer"));
    cxGrid1->setFont(conteudo.font);
    cxGrid1->setAlternatingRowColors(true);
    cxGrid1->setStyleSheet(QStringLiteral("QTreeView { background: %1; alternate-background-color: %2; }"
                                          "QTreeView::item:selected { background: %3; color: %4; }"
                                          "QHeaderView::section { background: %5; }")
                               .arg(conteudo.background.name(), par.background.name(), selecao.background.name(),
                                    selecao.textColor.name(), cabecalho.background.name()));
    for (int b = 0; b < m_bandas.size(); ++b) {
        const GridStyle &s = b == 1 ? quantidade : banda;
        m_bandas[b]->setFont(s.font);
        m_bandas[b]->setStyleSheet(QStringLiteral("background: %1; color: %2; border: 1px solid #A0A0A0;")
                                       .arg(s.background.name(), s.textColor.isValid() ? s.textColor.name() : QStringLiteral("black")));
    }
    m_faixaRodape->setStyleSheet(QStringLiteral("background: %1;").arg(rodape.background.name()));
    for (QLabel *l : {m_rodapeQuantidade, m_rodapePesadas})
        l->setFont(rodape.font);
}

QDate TF_PesagemDesossa::dataDesossa() const
{
    return AdrockDateTimeEdit1->date();
}

void TF_PesagemDesossa::FormShow()
{
    TCF_PesagemDesossa::FormShow();
    NomeTerminal = ::NomeTerminal().toUpper();

    Q_Linha->Close();
    Q_Linha->setParam(QStringLiteral("VERSAO_CONTROLE_ESTOQUE"), BuscaConfig(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toDouble());
    m_ajustandoLinha = true;
    Q_Linha->Open();
    DBLookupComboBox2->clear();
    for (int r = 0; r < Q_Linha->RecordCount(); ++r)
        DBLookupComboBox2->addItem(Q_Linha->value(r, QStringLiteral("DESCRICAO")).toString(),
                                   Q_Linha->value(r, QStringLiteral("ID_LINHA_PRODUCAO")));
    m_ajustandoLinha = false;
    if (Q_Linha->IsEmpty()) {
        Query usuario(Database::DefaultConnection, QStringLiteral("select upper(session_user) usuario"));
        usuario.Open();
        const QString nome = usuario.FieldByName(QStringLiteral("usuario")).toString();
        lblSemLinha->setText(tr("Nenhuma linha de produção ativa liberada para o usuário %1: cadastre-o em "
                                "zorva_pcp.usuario_linha_producao (zorva-host --check diz o que falta).")
                                 .arg(nome));
        qCWarning(lcDatabase, "no production line the user %s may use: the station list is empty", qPrintable(nome));
    }
    lblSemLinha->setVisible(Q_Linha->IsEmpty());

    Q_LinhaPadrao->Close();
    Q_LinhaPadrao->setParam(QStringLiteral("CODIGO_EMPRESA"), EmpresaSessao());
    Q_LinhaPadrao->Open();
    // The default line is made current when the user may work on it;
    // otherwise the combo shows nothing and the first line stays current.
    const QVariant padrao = Q_LinhaPadrao->FieldByName(QStringLiteral("ID_LINHA_PRODUCAO"));
    const int indice = padrao.isNull() ? -1 : DBLookupComboBox2->findData(padrao);
    DBLookupComboBox2->setCurrentIndex(indice);
    if (indice >= 0)
        selecionaLinha(padrao.toDouble());
    AjustaTelaLinha();

    UsandoLocalProducao = ProducaoPorLocal();
    LocalProducao = UsandoLocalProducao ? LocalProducaoUsuario() : 0;

    {
        const QSignalBlocker bloqueio(AdrockDateTimeEdit1);
        AdrockDateTimeEdit1->setDate(QDate::currentDate());
    }
    // The row colours depend on it from the first fill on.
    v_utiliza_rendimento = BuscaConfig(QStringLiteral("utiliza_rendimento"));
    B_LocalizaClick();
    m_mostrando = true;

    const bool rendimento = !v_utiliza_rendimento.isNull() && v_utiliza_rendimento.toInt() == 1;
    B_Encerra->setVisible(!rendimento);
    cxGrid1->setColumnHidden(colunaDe(QStringLiteral("SITUACAO_TABELA_PCP")), !rendimento);

    pnlParar->setVisible(Q_Parametros->Active()
                         && Q_Parametros->FieldByName(QStringLiteral("UTILIZA_CONTROLE_PARADAS")).toInt() == 1);
    DBLookupComboBox2->setFocus();
    if (pnlParar->isVisible())
        F_ControleParadaProducao->gerenciarParada(EntradaProducao,
                                                  Q_LinhaPadrao->FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).toDouble());
}

void TF_PesagemDesossa::selecionaLinha(double idLinhaProducao)
{
    // Moving to another line runs mudouLinha through AfterScroll; the line
    // already current keeps its process choice.
    if (Q_Linha->Locate(QStringLiteral("ID_LINHA_PRODUCAO"), idLinhaProducao)) {
        const int indice = DBLookupComboBox2->findData(Q_Linha->FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")));
        if (indice >= 0 && DBLookupComboBox2->currentIndex() != indice)
            DBLookupComboBox2->setCurrentIndex(indice);
    }
}

void TF_PesagemDesossa::mudouLinha()
{
    if (m_ajustandoLinha)
        return;
    AjustaTelaLinha();
    if (pnlParar->isVisible())
        F_ControleParadaProducao->atualizaLinhaProducao(Q_Linha->FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).toDouble());
}

void TF_PesagemDesossa::AjustaTelaLinha()
{
    const bool etapas = Q_Linha->FieldByName(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).toInt() == 1;
    lblProcessos->setVisible(etapas);
    cmbProcessos->setVisible(etapas);
    cmbProcessos->clear();
    Q_Processo->Close();
    if (etapas) {
        Q_Processo->setParam(QStringLiteral("ID_LINHA_PRODUCAO"), Q_Linha->FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")));
        Q_Processo->Open();
        for (int r = 0; r < Q_Processo->RecordCount(); ++r)
            cmbProcessos->addItem(Q_Processo->value(r, QStringLiteral("DESCRICAO_PROCESSO")).toString(),
                                  Q_Processo->value(r, QStringLiteral("ID_PROCESSO")));
        cmbProcessos->setCurrentIndex(Q_Processo->IsEmpty() ? -1 : 0);
    }
    cxGrid1->setColumnHidden(colunaDe(QStringLiteral("CODIGO_UNIDADE_MEDIDA")),
                             Q_Linha->FieldByName(QStringLiteral("GERA_MATERIA_PRIMA_PRODUTO")).toInt() != 1);
    pnlFiltraSituacao->setVisible(Q_Linha->FieldByName(QStringLiteral("TIPO_PROCESSO")).toString() == QLatin1String("I"));
}

bool TF_PesagemDesossa::ProducaoPorLocal()
{
    try {
        const QVariant v = Query::scalar(QStringLiteral("select coalesce(p.producao_por_local, 0) from zorva_pcp.parametros p"
                                                        " where p.codigo_empresa = :codigo_empresa"),
                                         {{QStringLiteral("codigo_empresa"), Q_Linha->FieldByName(QStringLiteral("CODIGO_EMPRESA"))}});
        return v.toInt() == 1;
    } catch (const std::exception &) {
        return false;
    }
}

int TF_PesagemDesossa::LocalProducaoUsuario()
{
    try {
        const QVariant v = Query::scalar(
            QStringLiteral("select t.id_local_producao from zorva_pcp.parametros p"
                           " join zorva_pcp.local_producao_usuario t on t.id_parametros = p.id_parametros"
                           " where p.codigo_empresa = :codigo_empresa and upper(t.usuario) = upper(session_user)"
                           " order by t.id_local_producao_usuario"),
            {{QStringLiteral("codigo_empresa"), Q_Linha->FieldByName(QStringLiteral("CODIGO_EMPRESA"))}});
        return v.isNull() ? -1 : v.toInt();
    } catch (const std::exception &) {
        return -1;
    }
}

bool TF_PesagemDesossa::dataValida()
{
    m_dataConferida = dataDesossa();
    if (dataDesossa() > DataHoraServidor().date()) {
        QMessageBox::critical(this, tr("Erro"), tr("Data ordem não pode ser maior que a atual !"));
        AdrockDateTimeEdit1->setFocus();
        return false;
    }
    return true;
}

void TF_PesagemDesossa::mensagemSemLocal()
{
    QMessageBox::critical(this, tr("Erro"),
                          tr("Nenhum \"Local de Produção\" cadastrado para o usuário %1.\n "
                             "Informe o Local de Produção nos Parâmetros para continuar !")
                              .arg(UsuarioBanco()));
}

void TF_PesagemDesossa::B_LocalizaClick()
{
    TCF_PesagemDesossa::B_LocalizaClick();
    if (!dataValida())
        return;
    Q_PesagemDesossa->Close();
    if (UsandoLocalProducao && LocalProducao == -1) {
        mensagemSemLocal();
        return;
    }
    Q_Parametros->Close();
    Q_Parametros->setParam(QStringLiteral("CODIGO_EMPRESA"), Q_Linha->FieldByName(QStringLiteral("CODIGO_EMPRESA")));
    Q_Parametros->Open();
    const int controlaTerminal = Q_Parametros->FieldByName(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL")).toInt();
    lblTerminal->setVisible(controlaTerminal != 0);
    txtTerminal->setVisible(controlaTerminal != 0);

    const bool filtra = pnlFiltraSituacao->isVisibleTo(this);
    Q_PesagemDesossa->setParam(QStringLiteral("ID_LINHA_PRODUCAO"), Q_Linha->FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")));
    Q_PesagemDesossa->setParam(QStringLiteral("Data_Desossa"), dataDesossa());
    Q_PesagemDesossa->setParam(QStringLiteral("ID_LOCAL_PRODUCAO"), LocalProducao);
    Q_PesagemDesossa->setParam(QStringLiteral("TERMINAL"), NomeTerminal);
    Q_PesagemDesossa->setParam(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"), controlaTerminal);
    Q_PesagemDesossa->setParam(QStringLiteral("ID_PROCESSO"),
                               cmbProcessos->isVisibleTo(this) && cmbProcessos->currentIndex() >= 0
                                   ? cmbProcessos->currentData().toDouble()
                                   : 0.0);
    Q_PesagemDesossa->setParam(QStringLiteral("FILTRA_SITUACAO"), filtra ? 1 : 0);
    Q_PesagemDesossa->setParam(QStringLiteral("PROGRAMADA"), chkProgramada->isChecked() ? QStringLiteral("Programada") : QStringLiteral("X"));
    Q_PesagemDesossa->setParam(QStringLiteral("ATIVA"), chkIniciado->isChecked() ? QStringLiteral("Ativa") : QStringLiteral("X"));
    Q_PesagemDesossa->setParam(QStringLiteral("DESATIVADA"), chkEncerrada->isChecked() ? QStringLiteral("Desativada") : QStringLiteral("X"));
    Q_PesagemDesossa->Open();
    btnIniciar->setEnabled(!Q_PesagemDesossa->IsEmpty());

    parametro_balanca = false;
    Q_Parametro_Balanca->Close();
    Q_Parametro_Balanca->setParam(QStringLiteral("CODIGO_EMPRESA"), Q_Linha->FieldByName(QStringLiteral("CODIGO_EMPRESA")).toInt());
    Q_Parametro_Balanca->setParam(QStringLiteral("ESTACAO"), NomeTerminal);
    Q_Parametro_Balanca->Open();
    if (!Q_Parametro_Balanca->IsEmpty()) {
        parametro_balanca = true;
        const QVariant decimais = Q_Parametro_Balanca->FieldByName(QStringLiteral("NUMERO_DECIMAIS"));
        numero_decimais = decimais.isNull() ? 2 : decimais.toDouble();
    } else {
        numero_decimais = 2;
    }
    AliasTerminal = Q_Parametro_Balanca->IsEmpty() ? QString() : Q_Parametro_Balanca->FieldByName(QStringLiteral("NOME_ALIAS")).toString();
    txtTerminal->setText(AliasTerminal);
    cxGrid1->setColumnHidden(colunaDe(QStringLiteral("QUANTIDADE")),
                             Q_Linha->FieldByName(QStringLiteral("EXIBIR_QNTD_PROG_ENT_PROD")).toInt() != 1);
    posicionaBandas();
}

int TF_PesagemDesossa::colunaDe(const QString &field) const
{
    for (int c = 0; c < NumColunas; ++c)
        if (field.compare(QLatin1String(Colunas[c].campo), Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

void TF_PesagemDesossa::aposAbrirLista()
{
    const QString tipo = Q_Linha->FieldByName(QStringLiteral("TIPO_PROCESSO")).toString();
    const bool desossa = tipo == QLatin1String("D");
    const bool industrial = tipo == QLatin1String("I");
    cxGrid1->setColumnHidden(colunaDe(QStringLiteral("SITUACAO")), true);
    cxGrid1->setColumnHidden(colunaDe(QStringLiteral("DESC_QUEBRA")), true);
    cxGrid1->setColumnHidden(colunaDe(QStringLiteral("DATA_ABATE")), !desossa);
    cxGrid1->setColumnHidden(colunaDe(QStringLiteral("PLACA")), !desossa);
    cxGrid1->setColumnHidden(colunaDe(QStringLiteral("ID_TABELA_PCP")), industrial);
    cxGrid1->setColumnHidden(colunaDe(QStringLiteral("DESCRICAO_TABELA_PCP")), industrial);
    cxGrid1->setColumnHidden(colunaDe(QStringLiteral("SITUACAO_TABELA_PCP")), industrial);
    cxGrid1->setColumnHidden(colunaDe(QStringLiteral("SITUACAO_OP")), !industrial);
    B_EncerrarOP->setVisible(industrial);
    preencheGrade(); // AfterScroll follows and puts the grid on the current row
}

void TF_PesagemDesossa::preencheGrade()
{
    const QSignalBlocker bloqueio(cxGrid1->selectionModel());
    m_itens->removeRows(0, m_itens->rowCount());
    const bool agrupa = Q_Linha->FieldByName(QStringLiteral("TIPO_PROCESSO")).toString() == QLatin1String("I");
    QHash<QString, QStandardItem *> grupos;
    double quantidade = 0, pesadas = 0;
    for (int r = 0; r < Q_PesagemDesossa->RecordCount(); ++r) {
        QList<QStandardItem *> linha;
        const QColor cor = corLinha(r);
        for (int c = 0; c < NumColunas; ++c) {
            const QString campo = QLatin1String(Colunas[c].campo);
            const QVariant v = Q_PesagemDesossa->value(r, campo);
            QString texto;
            if (campo == QLatin1String("QUANTIDADE") || campo == QLatin1String("PESADAS"))
                texto = inteiroAgrupado(v);
            else
                texto = QueryModel::defaultText(v);
            auto *item = new QStandardItem(texto);
            item->setData(r, LinhaDaConsulta);
            if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Int)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (cor.isValid())
                item->setForeground(cor);
            linha << item;
        }
        quantidade += Q_PesagemDesossa->value(r, QStringLiteral("QUANTIDADE")).toDouble();
        pesadas += Q_PesagemDesossa->value(r, QStringLiteral("PESADAS")).toDouble();
        if (agrupa) {
            const QString quebra = Q_PesagemDesossa->value(r, QStringLiteral("DESC_QUEBRA")).toString();
            QStandardItem *grupo = grupos.value(quebra);
            if (!grupo) {
                grupo = new QStandardItem(quebra);
                QFont negrito = grupo->font();
                negrito.setBold(true);
                grupo->setFont(negrito);
                grupo->setSelectable(false);
                QList<QStandardItem *> cabeca{grupo};
                for (int c = 1; c < NumColunas; ++c) {
                    auto *vazio = new QStandardItem;
                    vazio->setSelectable(false);
                    cabeca << vazio;
                }
                m_itens->appendRow(cabeca);
                grupos.insert(quebra, grupo);
                cxGrid1->setFirstColumnSpanned(grupo->row(), QModelIndex(), true);
            }
            grupo->appendRow(linha);
        } else {
            m_itens->appendRow(linha);
        }
    }
    cxGrid1->setRootIsDecorated(agrupa);
    if (agrupa)
        cxGrid1->expandAll();
    m_rodapeQuantidade->setText(FormatoNumero::FormatFloat(quantidade, 0));
    m_rodapePesadas->setText(FormatoNumero::FormatFloat(pesadas, 0));
    posicionaBandas();
}

void TF_PesagemDesossa::posicionaBandas()
{
    // Each band spans the visible columns it holds; the footer sums sit under
    // their columns.
    QHeaderView *h = cxGrid1->header();
    const int base = cxGrid1->viewport()->mapTo(body(), QPoint(0, 0)).x() - m_faixaBandas->x();
    for (int b = 0; b < m_bandas.size(); ++b) {
        int esquerda = INT_MAX, direita = INT_MIN;
        for (int c = 0; c < NumColunas; ++c) {
            if (Colunas[c].banda != b || h->isSectionHidden(c))
                continue;
            esquerda = qMin(esquerda, h->sectionViewportPosition(c));
            direita = qMax(direita, h->sectionViewportPosition(c) + h->sectionSize(c));
        }
        QLabel *banda = m_bandas.at(b);
        banda->setVisible(esquerda < direita);
        if (esquerda < direita)
            banda->setGeometry(base + esquerda, 0, direita - esquerda, m_faixaBandas->height());
    }
    auto coloca = [&](QLabel *rotulo, const QString &campo) {
        const int c = colunaDe(campo);
        rotulo->setVisible(!h->isSectionHidden(c));
        rotulo->setGeometry(base + h->sectionViewportPosition(c), 0, h->sectionSize(c) - 4, m_faixaRodape->height());
    };
    coloca(m_rodapeQuantidade, QStringLiteral("QUANTIDADE"));
    coloca(m_rodapePesadas, QStringLiteral("PESADAS"));
}

void TF_PesagemDesossa::aposRolarLista()
{
    const int r = Q_PesagemDesossa->RecNo();
    b_imprime->setEnabled(r >= 0 && Q_PesagemDesossa->FieldByName(QStringLiteral("SITUACAO")).toString() == QLatin1String("A"));
    DBMemo1->setPlainText(r >= 0 ? Q_PesagemDesossa->FieldByName(QStringLiteral("OBSERVACAO_ORDEM_PRODUCAO")).toString() : QString());
    // Keep the grid's current row on the query's.
    std::function<QModelIndex(const QModelIndex &)> procura = [&](const QModelIndex &pai) -> QModelIndex {
        for (int i = 0; i < m_itens->rowCount(pai); ++i) {
            const QModelIndex idx = m_itens->index(i, 0, pai);
            const QVariant linha = idx.data(LinhaDaConsulta);
            if (linha.isValid() && linha.toInt() == r)
                return idx;
            const QModelIndex dentro = procura(idx);
            if (dentro.isValid())
                return dentro;
        }
        return {};
    };
    const QModelIndex alvo = r >= 0 ? procura(QModelIndex()) : QModelIndex();
    if (!alvo.isValid())
        return;
    if (cxGrid1->currentIndex().siblingAtColumn(0) != alvo)
        cxGrid1->setCurrentIndex(alvo);
    // A list filled anew may already have its current row there, unselected:
    // the operator sees the current order highlighted from the first show.
    if (!cxGrid1->selectionModel()->isRowSelected(alvo.row(), alvo.parent()))
        cxGrid1->selectionModel()->select(alvo, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QColor TF_PesagemDesossa::corLinha(int row) const
{
    const QString situacao = Q_PesagemDesossa->value(row, QStringLiteral("SITUACAO")).toString();
    const QString tabela = Q_PesagemDesossa->value(row, QStringLiteral("SITUACAO_TABELA_PCP")).toString();
    const bool semRendimento = !v_utiliza_rendimento.isNull() && v_utiliza_rendimento.toInt() == 0;
    if (situacao == QLatin1String("A"))
        return QColor(0x80, 0x80, 0x80);
    if (semRendimento)
        return situacao == QLatin1String("P") ? QColor(Qt::black) : QColor();
    if (situacao == QLatin1String("P") && tabela == QLatin1String("Programada"))
        return QColor(Qt::black);
    if (situacao == QLatin1String("P") && tabela == QLatin1String("Iniciada"))
        return QColor(0x00, 0x80, 0x00);
    return QColor();
}

void TF_PesagemDesossa::b_detalheClick()
{
    if (Q_PesagemDesossa->RecNo() < 0)
        return;
    auto *detalhe = new TF_PesagemDesossaDetalhe;
    F_PesagemDesossaDetalhe = detalhe;
    struct Libera
    {
        TF_PesagemDesossaDetalhe *tela;
        TF_PesagemDesossa *lista;
        ~Libera()
        {
            if (F_PesagemDesossaDetalhe == tela)
                F_PesagemDesossaDetalhe = nullptr;
            delete tela;
            guardEvent([this] { lista->B_LocalizaClick(); });
        }
    } libera{detalhe, this};
    if (Q_PesagemDesossa->FieldByName(QStringLiteral("SITUACAO_TABELA_PCP")).toString() != QLatin1String("Iniciada")) {
        QMessageBox::warning(this, tr("Aviso"),
                             tr("Operação não permitida! Esta Ordem de Produção não foi iniciada pelo Controle da Produção. "));
        return;
    }
    if (UsandoLocalProducao && LocalProducao == -1) {
        mensagemSemLocal();
        return;
    }
    detalhe->exec();
}

void TF_PesagemDesossa::B_EncerraClick()
{
    if (Q_PesagemDesossa->RecNo() < 0)
        return;
    const QString situacao = Q_PesagemDesossa->FieldByName(QStringLiteral("SITUACAO")).toString();
    const QString descricao = QStringLiteral("ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: ") + situacao + QLatin1Char(' ');
    TF_LoginLiberacaoPesagemDesossa login(this);
    login.exec();
    if (!login.Conected)
        return;
    if (situacao != QLatin1String("A")) {
        // The log line and the close stand or fall together.
        Transaction transacao;
        const QVariant ordem = Q_PesagemDesossa->FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO"));
        Q_GravaLogEncerramento->setParam(QStringLiteral("DATA"), QDateTime::currentDateTime());
        Q_GravaLogEncerramento->setParam(QStringLiteral("USERNAME"), UsuarioBanco());
        Q_GravaLogEncerramento->setParam(QStringLiteral("DESCRICAO"), descricao);
        Q_GravaLogEncerramento->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem);
        Q_GravaLogEncerramento->ExecSQL();
        Q_Encerramento->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem);
        Q_Encerramento->ExecSQL();
        transacao.commit();
    } else {
        QMessageBox::information(this, windowTitle(), tr("Ordem Já Encerrada ou Finalizada Automaticamente!"));
    }
}

QString TF_PesagemDesossa::VerificaSituacaoOP()
{
    Query q;
    q.SQL() << QStringLiteral("SELECT ") + QLatin1String(SituacaoTabela) + QStringLiteral(" SITUACAO_TABELA_PCP")
            << QStringLiteral("  FROM(")
            << QStringLiteral("SELECT SUBSTR(PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_TABELA_PCP(:ID_TABELA_PCP), 1, 30) D_SITUACAO_TABELA_PCP,")
            << QStringLiteral("       SUBSTR(PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_HISTORICO(:id_tabela_pcp), 1, 1) SITUACAO_HISTORICO")
            << QStringLiteral(") X");
    q.setParam(QStringLiteral("ID_TABELA_PCP"), Q_PesagemDesossa->FieldByName(QStringLiteral("ID_TABELA_PCP")));
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("SITUACAO_TABELA_PCP")).toString();
}

void TF_PesagemDesossa::DesativaEntradaProducao()
{
    Query q;
    q.SQL() << QStringLiteral("SELECT /*PRG# 7994*/")
            << QStringLiteral("  PKG_HISTORICO_HORAS_TABELA_PCP.ATIVA_DESATIVA(:p_id_tabela_pcp, :p_motivo_parada, 'E')");
    q.setParam(QStringLiteral("p_id_tabela_pcp"), Q_PesagemDesossa->FieldByName(QStringLiteral("ID_TABELA_PCP")).toDouble());
    q.setParam(QStringLiteral("p_motivo_parada"), QStringLiteral("Produção Finalizada"));
    q.Open();
    // The change is committed at once, with whatever the session holds.
    if (Database::inTransaction())
        Database::commit();
}

void TF_PesagemDesossa::B_EncerrarOPClick()
{
    if (Q_PesagemDesossa->RecNo() < 0)
        return;
    const QString op = Q_PesagemDesossa->FieldByName(QStringLiteral("ID_TABELA_PCP")).toString();
    if (QMessageBox::question(this, tr("Confirmação"), tr("Deseja desativar a Entrada da Produção da O.P. %1 ? ").arg(op),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const QString atual = Q_PesagemDesossa->FieldByName(QStringLiteral("SITUACAO_TABELA_PCP")).toString();
    const QString banco = VerificaSituacaoOP();
    if (!banco.isNull() && banco != atual) {
        QMessageBox::warning(this, tr("Aviso"),
                             tr("Atenção!") + tr("A OP %1 pode ter sido alterada por outro programa e não está com a situação "
                                                 "correta! Para prosseguir é necessário atualizar a tela.")
                                                  .arg(op));
        B_LocalizaClick();
        return;
    }
    if (atual != QLatin1String("Iniciada")) {
        QMessageBox::critical(this, tr("Erro"), tr("Atenção! A O. P. %1 não esta iniciada. Por favor, verifique!").arg(op));
        return;
    }
    DesativaEntradaProducao();
    B_LocalizaClick();
}

void TF_PesagemDesossa::btnPararClick()
{
    if (!pnlParar->isVisible())
        return;
    F_ControleParadaProducao->setIdTabelaPCP(Q_PesagemDesossa->FieldByName(QStringLiteral("ID_TABELA_PCP")).toDouble());
    F_ControleParadaProducao->ativaParadaProducao();
}

void TF_PesagemDesossa::b_imprimeClick()
{
    TF_PesagemDesossaImpressao relatorio(this);
    relatorio.exec();
}

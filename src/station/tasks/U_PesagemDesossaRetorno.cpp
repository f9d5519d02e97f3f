#include "U_PesagemDesossaRetorno.h"

#include "RetornoMateriaPrima.h"
#include "devices/PacketSplitter.h"
#include "devices/U_RotinaBalanca.h"
#include "entry/Query.h"
#include "entry/QueryModel.h"
#include "entry/U_ZORVA.h"
#include "labels/U_ArquivoPorta.h"
#include "station/ControlesPesagem.h"
#include "station/U_PesagemDesossa.h"
#include "station/U_PesagemDesossaDetalhe.h"
#include "station/tasks/U_PesagemQuarteioImpressora.h"
#include "ui/framework/C_PesquisaGlobal5.h"
#include "ui/framework/EventGuard.h"
#include "ui/framework/NumEdit.h"
#include "ui/framework/Som.h"
#include "ui/framework/U_Mensagem.h"
#include "ui/framework/U_MensagemPadrao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSerialPort>
#include <QSpinBox>
#include <QTableView>
#include <QTcpSocket>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString tresDecimais(double valor)
{
    return QString::number(valor, 'f', 3);
}

} // namespace

TF_PesagemDesossaRetorno::TF_PesagemDesossaRetorno(TF_PesagemDesossaDetalhe *tela) : TF_Single_Form5(tela), m_tela(tela)
{
    setObjectName(QStringLiteral("F_PesagemDesossaRetorno"));
    criaControles();
    criaConsultas();
    ligaEventos();
    TF_PesagemDesossaRetorno::retranslate();
    resize(900, 640);
}

TF_PesagemDesossaRetorno::~TF_PesagemDesossaRetorno()
{
    delete objBalanca;
}

void TF_PesagemDesossaRetorno::criaControles()
{
    btnAbrirPesagem = addToolButton(QStringLiteral("btnAbrirPesagem"), QStyle::SP_MediaPlay);
    btnEstorno = addToolButton(QStringLiteral("btnEstorno"), QStyle::SP_DialogDiscardButton);
    btnSegundaViaGarrao = addToolButton(QStringLiteral("btnSegundaViaGarrao"), QStyle::SP_FileIcon);

    auto *layout = new QVBoxLayout(body());

    grpEtiqueta = new QGroupBox(body());
    grpEtiqueta->setObjectName(QStringLiteral("grpEtiqueta"));
    auto *g = new QGridLayout(grpEtiqueta);
    chkManual = new QCheckBox(grpEtiqueta);
    chkManual->setObjectName(QStringLiteral("chkManual"));
    edtManualID = new QLineEdit(grpEtiqueta);
    edtManualID->setObjectName(QStringLiteral("edtManualID"));
    edtManualID->setMaxLength(60);
    btnEtiqueta = new QToolButton(grpEtiqueta);
    btnEtiqueta->setObjectName(QStringLiteral("btnEtiqueta"));
    btnEtiqueta->setText(QStringLiteral("..."));
    auto *rotuloProduto = new QLabel(grpEtiqueta);
    rotuloProduto->setObjectName(QStringLiteral("lblProduto"));
    edtProduto = new QLineEdit(grpEtiqueta);
    edtProduto->setObjectName(QStringLiteral("edtProduto"));
    edtProduto->setMaxLength(10);
    btnProduto = new QToolButton(grpEtiqueta);
    btnProduto->setObjectName(QStringLiteral("btnProduto"));
    btnProduto->setText(QStringLiteral("..."));
    lblDescricaoProduto = new QLabel(grpEtiqueta);
    lblDescricaoProduto->setObjectName(QStringLiteral("lblDescricaoProduto"));
    g->addWidget(chkManual, 0, 0);
    g->addWidget(edtManualID, 0, 1);
    g->addWidget(btnEtiqueta, 0, 2);
    g->addWidget(rotuloProduto, 1, 0);
    g->addWidget(edtProduto, 1, 1);
    g->addWidget(btnProduto, 1, 2);
    g->addWidget(lblDescricaoProduto, 1, 3);
    auto dado = [this, g](const QString &nome, int coluna) {
        auto *caption = new QLabel(grpEtiqueta);
        caption->setObjectName(nome + QStringLiteral("Caption"));
        auto *l = new QLabel(grpEtiqueta);
        l->setObjectName(nome);
        g->addWidget(caption, 2, coluna);
        g->addWidget(l, 2, coluna + 1);
        return l;
    };
    lblDataProducao = dado(QStringLiteral("lblDataProducao"), 0);
    lblDataValidade = dado(QStringLiteral("lblDataValidade"), 2);
    lblPesoEtiqueta = dado(QStringLiteral("lblPesoEtiqueta"), 4);
    layout->addWidget(grpEtiqueta);

    grpPesagem = new QGroupBox(body());
    grpPesagem->setObjectName(QStringLiteral("grpPesagem"));
    auto *p = new QGridLayout(grpPesagem);
    auto *visor = new QFrame(grpPesagem);
    visor->setObjectName(QStringLiteral("pnlVisor"));
    visor->setStyleSheet(QStringLiteral("#pnlVisor { background: black; } QLabel { color: lime; font-size: 22pt; }"));
    auto *v = new QGridLayout(visor);
    auto par = [visor, v](const QString &nome, int coluna, QLabel *&rotulo, QLabel *&valor) {
        rotulo = new QLabel(visor);
        rotulo->setObjectName(QStringLiteral("lbl") + nome);
        valor = new QLabel(QStringLiteral("0.000"), visor);
        valor->setObjectName(QStringLiteral("txt") + nome);
        v->addWidget(rotulo, 0, coluna);
        v->addWidget(valor, 1, coluna);
    };
    par(QStringLiteral("PesoBruto"), 0, lblPesoBruto, txtPesoBruto);
    par(QStringLiteral("Tara"), 1, lblTara, txtTara);
    par(QStringLiteral("PesoLiquido"), 2, lblPesoLiquido, txtPesoLiquido);
    lblPesagemDesativada = new QLabel(visor);
    lblPesagemDesativada->setObjectName(QStringLiteral("lblPesagemDesativada"));
    lblPesagemDesativada->setStyleSheet(QStringLiteral("color: red;"));
    v->addWidget(lblPesagemDesativada, 2, 0, 1, 3, Qt::AlignCenter);
    lblAguardandoPesagem = new QLabel(visor);
    lblAguardandoPesagem->setObjectName(QStringLiteral("lblAguardandoPesagem"));
    lblAguardandoPesagem->setStyleSheet(QStringLiteral("color: yellow;"));
    v->addWidget(lblAguardandoPesagem, 3, 0, 1, 3, Qt::AlignCenter);
    p->addWidget(visor, 0, 0, 1, 6);
    lblPecas = new QLabel(grpPesagem);
    lblPecas->setObjectName(QStringLiteral("lblPecas"));
    edtPecas = new QSpinBox(grpPesagem);
    edtPecas->setObjectName(QStringLiteral("edtPecas"));
    edtPecas->setRange(1, 9999);
    edtPecas->setValue(1);
    chkPesagemAuto = new QCheckBox(grpPesagem);
    chkPesagemAuto->setObjectName(QStringLiteral("chkPesagemAuto"));
    lblTaraF8 = new QLabel(grpPesagem);
    lblTaraF8->setObjectName(QStringLiteral("lblTaraF8"));
    edtTara = new TNumEdit(grpPesagem);
    edtTara->setObjectName(QStringLiteral("edtTara"));
    edtTara->setDecimals(3);
    edtTara->setShowSeparator(true);
    btnConfirma = new QToolButton(grpPesagem);
    btnConfirma->setObjectName(QStringLiteral("btnConfirma"));
    btnConfirma->setToolButtonStyle(Qt::ToolButtonTextOnly);
    LedConfirma = new QLabel(grpPesagem);
    LedConfirma->setObjectName(QStringLiteral("LedConfirma"));
    LedConfirma->setFixedSize(16, 16);
    p->addWidget(lblPecas, 1, 0);
    p->addWidget(edtPecas, 1, 1);
    p->addWidget(chkPesagemAuto, 1, 2);
    p->addWidget(lblTaraF8, 2, 0);
    p->addWidget(edtTara, 2, 1);
    p->addWidget(btnConfirma, 2, 2);
    p->addWidget(LedConfirma, 2, 3);
    layout->addWidget(grpPesagem);

    pnlMensagem = new QFrame(body());
    pnlMensagem->setObjectName(QStringLiteral("pnlMensagem"));
    auto *m = new QHBoxLayout(pnlMensagem);
    lblMensagem = new QLabel(pnlMensagem);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    m->addWidget(lblMensagem);
    layout->addWidget(pnlMensagem);

    grdRetorno = new QTableView(body());
    grdRetorno->setObjectName(QStringLiteral("grdRetorno"));
    grdRetorno->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRetorno->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRetorno->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(grdRetorno, 1);

    PlayerOK = new SoundPlayer(this);
    PlayerOK->setObjectName(QStringLiteral("PlayerOK"));
    cmbPortaImpressora = new QComboBox(this);
    cmbPortaImpressora->setObjectName(QStringLiteral("cmbPortaImpressora"));
    cmbPortaImpressora->setEditable(true);
    cmbPortaImpressora->addItems({QStringLiteral("PRN"), QStringLiteral("TSPRN"), QStringLiteral("LPT1"),
                                  QStringLiteral("LPT2"), QStringLiteral("LPT3"), QStringLiteral("COM1"),
                                  QStringLiteral("COM2"), QStringLiteral("COM3")});
    cmbPortaImpressora->hide();

    ComPortBalanca = CriaPortaSerial(this);
    ComPortBalanca->setObjectName(QStringLiteral("ComPortBalanca"));
    ComDataPacketBalanca = new PacketSplitter(this);
    ComDataPacketBalanca->setObjectName(QStringLiteral("ComDataPacketBalanca"));
    ComDataPacketBalanca->setIncludeStrings(true);
    ComDataPacketBalanca->setNewestOnly(2);
    ssClientBalanca = new QTcpSocket(this);
    ssClientBalanca->setObjectName(QStringLiteral("ssClientBalanca"));
    // A scale that sends faster than the screen reads waits in the system's
    // buffer (the network slows it down) instead of growing ours.
    ssClientBalanca->setReadBufferSize(64 * 1024);
    ssClientBalancaPacote = new PacketSplitter(this);
    ssClientBalancaPacote->setObjectName(QStringLiteral("ssClientBalancaPacote"));
    ssClientBalancaPacote->setIncludeStrings(true);
    ssClientBalancaPacote->setNewestOnly(2);
    ssClientBalancaPacote->setComPort(ssClientBalanca);
    ComPortLeitor = CriaPortaSerial(this);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    ComDataPacketLeitor = new PacketSplitter(this);
    ComDataPacketLeitor->setObjectName(QStringLiteral("ComDataPacketLeitor"));
}

void TF_PesagemDesossaRetorno::criaConsultas()
{
    auto cria = [this](const QString &nome) {
        auto *q = new Query(this);
        q->setObjectName(nome);
        return q;
    };
    Q_PesagemRetorno = cria(QStringLiteral("Q_PesagemRetorno"));
    Q_PesagemRetorno->SQL()
        << QStringLiteral("SELECT /*PRG #8214*/ E.ID_ENTRADA_DESOSSA_RETORNO, E.ID_ORDEM_PRODUCAO, E.ID_LOTE_ENTRADA_LIDO,")
        << QStringLiteral("       E.PESO_RETORNO, E.QTDE_PECAS_RETORNO, E.ID_LOTE_ENTRADA_RETORNO, LE.ID_ITEM_RECEPCAO_PRODUTO,")
        << QStringLiteral("       PR.DESCRICAO, PR.CODIGO_PRODUTO, LE.NUMERO_CAIXA, LE.PESO, LE.DATA_PRODUCAO, LE.DATA_VALIDADE,")
        << QStringLiteral("       LE.QUANTIDADE, LE.SEGUNDA_VIA, LE.ID_IDIOMA, M.ID_LAYOUT_EXP, LE.ID_LOTE_ENTRADA,")
        << QStringLiteral("       (SELECT MIN(I.ID_IDIOMA) FROM ZORVA_PCP.ITEM_TABELA_PCP I")
        << QStringLiteral("         WHERE I.ID_TABELA_PCP = LE.ID_TABELA_PCP) ID_IDIOMA_PCP")
        << QStringLiteral("  FROM ZORVA_PEC.ENTRADA_DESOSSA_RETORNO E")
        << QStringLiteral("  JOIN ZORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = E.ID_LOTE_ENTRADA_RETORNO")
        << QStringLiteral("  JOIN ZORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO")
        << QStringLiteral("  LEFT JOIN ZORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL")
        << QStringLiteral(" WHERE E.ID_ORDEM_PRODUCAO = CAST(:ID_ORDEM_PRODUCAO AS INTEGER)")
        << QStringLiteral(" ORDER BY E.ID_ENTRADA_DESOSSA_RETORNO DESC");
    DS_PesagemRetorno = new QueryModel(Q_PesagemRetorno, this);
    grdRetorno->setModel(DS_PesagemRetorno);
    DS_PesagemRetorno->syncCurrentRow(grdRetorno->selectionModel());
    DS_PesagemRetorno->setFormatter(QStringLiteral("PESO_RETORNO"), [](const QVariant &v) {
        return v.isNull() ? QString() : QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toDouble(), 'f', 3);
    });
    DS_PesagemRetorno->setFormatter(QStringLiteral("QTDE_PECAS_RETORNO"), [](const QVariant &v) {
        return v.isNull() ? QString() : QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toLongLong());
    });

    // The consumed box of a label, weighed in the selected order.
    Q_DadosEtiqueta = cria(QStringLiteral("Q_DadosEtiqueta"));
    Q_DadosEtiqueta->SQL()
        << QStringLiteral("SELECT /*PRG #8214*/ L.ID_LOTE_ENTRADA, L.SEQUENCIAL_PRODUTO, L.DATA_VALIDADE, L.DATA_PRODUCAO,")
        << QStringLiteral("       L.TIPO_EMBALAGEM, L.ORIGEM,")
        << QStringLiteral("       COALESCE(L.ID_ITEM_RECEPCAO_PRODUTO, EDR.ID_ITEM_RECEPCAO_PRODUTO) ID_ITEM_RECEPCAO_PRODUTO,")
        << QStringLiteral("       L.ID_IDIOMA, PR.DESCRICAO, PR.CODIGO_PRODUTO, CAST(NULL AS VARCHAR) SEXO, M.ID_LAYOUT_EXP,")
        << QStringLiteral("       LI.DESCRICAO DESCRICAO_LINHA, T.DATA_PROGRAMACAO, PD.PESO_DESOSSA,")
        << QStringLiteral("       COALESCE(OP.ID_TABELA_PCP, 0) ID_TABELA_PCP_PRODUCAO,")
        << QStringLiteral("       (SELECT MIN(I.ID_IDIOMA) FROM ZORVA_PCP.ITEM_TABELA_PCP I")
        << QStringLiteral("         WHERE I.ID_TABELA_PCP = OP.ID_TABELA_PCP) ID_IDIOMA_PCP,")
        << QStringLiteral("       PD.PESAGENS * L.PESO PESO_ENTRADA_DESOSSA, L.CODIGO_SIF, L.DATA_IMPRESSA")
        << QStringLiteral("  FROM ZORVA_PCP.LOTE_ENTRADA L")
        << QStringLiteral("  JOIN LATERAL (SELECT SUM(P.PESO) PESO_DESOSSA, COUNT(*) PESAGENS")
        << QStringLiteral("                  FROM ZORVA_PEC.PESAGEM_DESOSSA P")
        << QStringLiteral("                 WHERE P.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA")
        << QStringLiteral("                   AND P.ID_ORDEM_PRODUCAO = CAST(:ID_ORDEM_PRODUCAO AS INTEGER)")
        << QStringLiteral("                HAVING COUNT(*) > 0) PD ON TRUE")
        << QStringLiteral("  JOIN ZORVA_PCP.ORDEM_PRODUCAO OP ON OP.ID_ORDEM_PRODUCAO = CAST(:ID_ORDEM_PRODUCAO AS INTEGER)")
        << QStringLiteral("  JOIN ZORVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = OP.ID_TABELA_PCP")
        << QStringLiteral("  JOIN ZORVA_PCP.LINHA_PRODUCAO LI ON LI.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO")
        << QStringLiteral("  JOIN ZORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO")
        << QStringLiteral("  LEFT JOIN ZORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL")
        << QStringLiteral("  LEFT JOIN ZORVA_PEC.ENTRADA_DESOSSA_RETORNO EDR ON EDR.ID_LOTE_ENTRADA_RETORNO = L.ID_LOTE_ENTRADA")
        << QStringLiteral(" WHERE L.NUMERO_CAIXA = :NUMERO_CAIXA")
        << QStringLiteral(" ORDER BY L.ID_LOTE_ENTRADA DESC");
    connect(Q_PesagemRetorno, &Query::AfterOpen, this, [this] { configuraGrade(); });
    connect(Q_DadosEtiqueta, &Query::AfterOpen, this, [this] { mostraDadosEtiqueta(); });
    connect(Q_DadosEtiqueta, &Query::AfterClose, this, [this] { mostraDadosEtiqueta(); });

    Q_ValidaPesoRestante = cria(QStringLiteral("Q_ValidaPesoRestante"));
    Q_ValidaPesoRestante->SQL()
        << QStringLiteral("SELECT SUM(E.PESO_RETORNO) PESO_RETORNO")
        << QStringLiteral("  FROM ZORVA_PEC.ENTRADA_DESOSSA_RETORNO E")
        << QStringLiteral(" WHERE E.ID_LOTE_ENTRADA_LIDO = CAST(:ID_LOTE_ENTRADA AS INTEGER)");

    Q_ParametoCodigoBarras = cria(QStringLiteral("Q_ParametoCodigoBarras"));
    Q_ParametoCodigoBarras->SQL()
        << QStringLiteral("SELECT /*PRG #7843*/ I.*")
        << QStringLiteral("  FROM ZORVA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS I")
        << QStringLiteral("  JOIN ZORVA_PCP.PARAMETRO_CODIGO_BARRAS P ON P.ID_PARAMETRO_CODIGO_BARRAS = I.ID_PARAMETRO_CODIGO_BARRAS")
        << QStringLiteral(" WHERE P.CAMPO_CHAVE = :CAMPO_CHAVE")
        << QStringLiteral("   AND (COALESCE(:COLUNA_RELACIONADA, '') = '' OR I.COLUNA_RELACIONADA = :COLUNA_RELACIONADA)")
        << QStringLiteral(" ORDER BY I.POSICAO");

    Q_TabelaAtiva = cria(QStringLiteral("Q_TabelaAtiva"));
    Q_TabelaAtiva->SQL()
        << QStringLiteral(" SELECT distinct h.id_tabela_pcp")
        << QStringLiteral("   FROM zorva_pcp.historico_horas_tabela_pcp h")
        << QStringLiteral("   JOIN zorva_pcp.tabela_pcp t ON t.id_tabela_pcp = h.id_tabela_pcp")
        << QStringLiteral("  WHERE h.situacao IN ('A', 'E')")
        << QStringLiteral("    AND h.data_fim IS NULL")
        << QStringLiteral("    AND h.id_tabela_pcp = CAST(:id_tabela_pcp AS INTEGER)");

    // The product among the weighings of the orders of the selected order's
    // table; the selected order itself first when it has it.
    Q_Produto = cria(QStringLiteral("Q_Produto"));
    Q_Produto->SQL()
        << QStringLiteral("SELECT pr.codigo_produto, ")
        << QStringLiteral("       pr.descricao ,  ")
        << QStringLiteral("       pd.id_ordem_producao  ")
        << QStringLiteral("  FROM zorva_pec.pesagem_desossa pd")
        << QStringLiteral("  JOIN zorva_ven.produto pr ON pr.sequencial_produto = pd.sequencial_produto")
        << QStringLiteral("  JOIN zorva_pcp.ordem_producao op ON op.id_ordem_producao = pd.id_ordem_producao")
        << QStringLiteral(" WHERE op.id_tabela_pcp = CAST(:id_tabela_pcp AS INTEGER)")
        << QStringLiteral("   AND pr.codigo_produto = CAST(:codigo_produto AS INTEGER)")
        << QStringLiteral(" GROUP BY pr.codigo_produto, pr.descricao, pd.id_ordem_producao")
        << QStringLiteral(" ORDER BY CASE WHEN pd.id_ordem_producao = CAST(:id_ordem_producao AS INTEGER) THEN 0 ELSE 1 END,")
        << QStringLiteral("          pd.id_ordem_producao");
}

void TF_PesagemDesossaRetorno::ligaEventos()
{
    connectGuarded(btnAbrirPesagem, &QToolButton::clicked, this, [this] { btnAbrirPesagemClick(); });
    connectGuarded(btnEstorno, &QToolButton::clicked, this, [this] { btnEstornoClick(); });
    connectGuarded(btnSegundaViaGarrao, &QToolButton::clicked, this, [this] { btnSegundaViaGarraoClick(); });
    connectGuarded(btnConfirma, &QToolButton::clicked, this, [this] { btnConfirmaClick(false); });
    connectGuarded(chkManual, &QCheckBox::clicked, this, [this] { chkManualClick(); });
    connectGuarded(btnProduto, &QToolButton::clicked, this, [this] { btnProdutoClick(); });
    connectGuarded(btnEtiqueta, &QToolButton::clicked, this, [this] { btnEtiquetaClick(); });
    connectGuarded(ComDataPacketLeitor, &PacketSplitter::Packet, this, &TF_PesagemDesossaRetorno::ComDataPacketLeitorPacket);
    connectGuarded(ComDataPacketBalanca, &PacketSplitter::Packet, this, &TF_PesagemDesossaRetorno::ComDataPacketBalancaPacket);
    connectGuarded(ssClientBalancaPacote, &PacketSplitter::Packet, this, &TF_PesagemDesossaRetorno::ssClientBalancaRead);

    // Leaving a field runs its exit step (another window taking the focus,
    // such as a message, does not leave it).
    auto aoSair = [this](QWidget *campo, std::function<void()> passo) {
        campo->installEventFilter(new TFiltroEventos(
            [this, passo](QObject *, QEvent *event) {
                if (event->type() == QEvent::FocusOut && isVisible()) {
                    const auto motivo = static_cast<QFocusEvent *>(event)->reason();
                    if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                        guardEvent(passo);
                }
                return false;
            },
            campo));
    };
    aoSair(edtProduto, [this] { edtProdutoExit(); });
    aoSair(edtManualID, [this] { edtManualIDExit(); });
    aoSair(edtTara, [this] { edtTaraExit(); });
}

void TF_PesagemDesossaRetorno::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(tr("Pesagem Retorno de Matéria-Prima"));
    btnAbrirPesagem->setText(m_aberta ? tr("F1-E&ncerrar Pesagem") : tr("F1-&Abrir Pesagem"));
    btnAbrirPesagem->setToolTip(tr("Inicia Leitura de Pesos da Balança"));
    btnEstorno->setText(tr("Ctrl+F2-&E&storno"));
    btnEstorno->setToolTip(tr("Estorna última Pesagem"));
    btnSegundaViaGarrao->setText(tr("F10-2ª Via"));
    btnSegundaViaGarrao->setToolTip(tr("Imprimir Segunda Via Etiqueta Garrão"));
    grpEtiqueta->setTitle(tr("Etiqueta"));
    chkManual->setText(tr("<F6>Etiqueta:"));
    findChild<QLabel *>(QStringLiteral("lblProduto"))->setText(tr("Produto:"));
    findChild<QLabel *>(QStringLiteral("lblDataProducaoCaption"))->setText(tr("Data Produção:"));
    findChild<QLabel *>(QStringLiteral("lblDataValidadeCaption"))->setText(tr("Data Validade:"));
    findChild<QLabel *>(QStringLiteral("lblPesoEtiquetaCaption"))->setText(tr("Peso Etiqueta:"));
    grpPesagem->setTitle(tr("Pesagem"));
    if (m_aberta || Pesando || !lblPesagemDesativada->isVisible()) {
        lblPesoBruto->setText(tr("Peso Bruto"));
        lblTara->setText(tr("Tara"));
        lblPesoLiquido->setText(tr("Líquido"));
    }
    lblPesagemDesativada->setText(tr("Pesagem Desativada"));
    lblAguardandoPesagem->setText(tr("Aguardando Pesagem..."));
    lblPecas->setText(tr("Peças"));
    chkPesagemAuto->setText(tr("Pesagem Automática"));
    lblTaraF8->setText(tr("Tara <F8>:"));
    btnConfirma->setText(tr("<F5> - &Confirma"));
    btnConfirma->setToolTip(tr("Confirma Pesagem"));
    DS_PesagemRetorno->setCaption(QStringLiteral("NUMERO_CAIXA"), tr("Número Caixa"));
    DS_PesagemRetorno->setCaption(QStringLiteral("DESCRICAO"), tr("Produto"));
    DS_PesagemRetorno->setCaption(QStringLiteral("DATA_PRODUCAO"), tr("Produção"));
    DS_PesagemRetorno->setCaption(QStringLiteral("DATA_VALIDADE"), tr("Validade"));
    DS_PesagemRetorno->setCaption(QStringLiteral("PESO_RETORNO"), tr("Peso Retornado"));
    DS_PesagemRetorno->setCaption(QStringLiteral("QTDE_PECAS_RETORNO"), tr("Peças"));
    grdRetorno->setToolTip(tr("Pesagem Retorno Produção"));
}

// ---- the station's state ---------------------------------------------------------

QVariant TF_PesagemDesossaRetorno::ordemEstacao(const QString &campo) const
{
    return F_PesagemDesossa ? F_PesagemDesossa->Q_PesagemDesossa->FieldByName(campo) : QVariant();
}

QVariant TF_PesagemDesossaRetorno::linha(const QString &campo) const
{
    return F_PesagemDesossa ? F_PesagemDesossa->Q_Linha->FieldByName(campo) : QVariant();
}

QString TF_PesagemDesossaRetorno::portaImpressora() const
{
    if (m_tela && m_tela->F_PesagemQuarteioImpressora)
        return m_tela->F_PesagemQuarteioImpressora->ComboBox1->currentText().trimmed();
    return cmbPortaImpressora->currentText().trimmed();
}

// The grid shows the returned boxes' number, product, dates, weight and
// pieces, in that order (a new result resets the view's columns).
void TF_PesagemDesossaRetorno::configuraGrade()
{
    const QStringList visiveis = {QStringLiteral("NUMERO_CAIXA"), QStringLiteral("DESCRICAO"), QStringLiteral("DATA_PRODUCAO"),
                                  QStringLiteral("DATA_VALIDADE"), QStringLiteral("PESO_RETORNO"),
                                  QStringLiteral("QTDE_PECAS_RETORNO")};
    const QStringList campos = Q_PesagemRetorno->FieldNames();
    for (int c = 0; c < campos.size(); ++c)
        grdRetorno->setColumnHidden(c, !visiveis.contains(campos.at(c), Qt::CaseInsensitive));
    for (const QString &campo : visiveis) {
        const int c = Q_PesagemRetorno->fieldIndex(campo);
        if (c >= 0)
            grdRetorno->horizontalHeader()->moveSection(grdRetorno->horizontalHeader()->visualIndex(c),
                                                        int(visiveis.indexOf(campo)));
    }
}

// ---- creation and showing ----------------------------------------------------------

void TF_PesagemDesossaRetorno::FormCreate()
{
    TF_Single_Form5::FormCreate();
    objBalanca = new TBalanca;
    AjustaSeparadores();
}

void TF_PesagemDesossaRetorno::FormShow()
{
    TF_Single_Form5::FormShow();
    if (m_tela)
        edtTara->setValue(m_tela->NumEdit1->Value());
    valor_tara = edtTara->Value();
    Atualiza_Grids();
    if (m_tela)
        parametroPeriferico = m_tela->parametroPeriferico;
    objBalanca->configurar(parametroPeriferico);
    ComDataPacketBalanca->setStartString(parametroPeriferico.CaracterInicio ? QString(QChar(parametroPeriferico.CaracterInicio))
                                                                            : QString());
    ComDataPacketBalanca->setStopString(parametroPeriferico.CaracterFim ? QString(QChar(parametroPeriferico.CaracterFim))
                                                                        : QString());
    const bool quadros = parametroPeriferico.TipoRotinaBalanca == QLatin1String("G");
    ssClientBalancaPacote->setStartString(quadros ? ComDataPacketBalanca->StartString() : QString());
    ssClientBalancaPacote->setStopString(quadros ? ComDataPacketBalanca->StopString() : QString());

    pnlMensagem->show();
    lblMensagem->clear();
    LedConfirma->setStyleSheet(QStringLiteral("background: #404040; border-radius: 8px;"));
    Estorno = false;
    PesoMinimoNovaPesagem = 0;
    btnConfirma->setEnabled(false);
    chkPesagemAuto->setEnabled(false);
    edtTara->setEnabled(false);

    if (usaPortas())
        AbreBalanca();
    chkManual->setChecked(parametroPeriferico.TipoLeitor == QLatin1String("L"));
    chkManualClick();
    AbreLeitor();

    cmbPortaImpressora->setCurrentText(LePerfilIni(ArquivoPortaImpressora(), objectName(), QStringLiteral("PORTIMPRESSORA"),
                                                   cmbPortaImpressora->currentText()));
    PlayerOK->setFileName(soundFile(QStringLiteral("sucesso")));
    PlayerOKEnabled = QFileInfo::exists(PlayerOK->FileName());

    PreparaNovaLeitura();
    nomeTerminal = NomeTerminal();
    fechaPesagem();
    chkPesagemAuto->setChecked(chkPesagemAuto->isChecked() && !prix());
    chkPesagemAuto->setEnabled(!prix());
}

// ---- keys ------------------------------------------------------------------------------

bool TF_PesagemDesossaRetorno::FormKeyPress(QKeyEvent *event)
{
    const int tecla = event->key();
    const Qt::KeyboardModifiers mod = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    QWidget *foco = QApplication::focusWidget();
    switch (tecla) {
    case Qt::Key_F1:
        btnAbrirPesagemClick();
        return true;
    case Qt::Key_F2:
        if (mod == Qt::ControlModifier)
            btnEstornoClick();
        else
            chkManual->setFocus();
        return true;
    case Qt::Key_F3:
        if (foco == edtProduto)
            btnProdutoClick();
        else if (foco == edtManualID && btnEtiqueta->isEnabled())
            btnEtiquetaClick();
        return true;
    case Qt::Key_F5:
        if (btnConfirma->isEnabled())
            btnConfirmaClick(false);
        return true;
    case Qt::Key_F6:
        chkManual->setChecked(!chkManual->isChecked());
        chkManualClick();
        return true;
    case Qt::Key_F8:
        edtTara->setFocus();
        return true;
    case Qt::Key_F10:
        if (btnSegundaViaGarrao->isVisible())
            btnSegundaViaGarraoClick();
        return true;
    default:
        return TF_Single_Form5::FormKeyPress(event);
    }
}

// ---- opening and closing a weighing ---------------------------------------------------

void TF_PesagemDesossaRetorno::fechaPesagem()
{
    m_aberta = false;
    btnAbrirPesagem->setText(tr("F1-&Abrir Pesagem"));
    btnAbrirPesagem->setStyleSheet(QStringLiteral("color: green;"));
    Nova_Pesagem = false;
    Pesando = false;
    lblPecas->hide();
    edtPecas->hide();
    lblPesagemDesativada->show();
    for (QLabel *l : {lblPesoBruto, txtPesoBruto, lblTara, txtTara, lblPesoLiquido, txtPesoLiquido})
        l->clear();
    edtProduto->clear();
    lblDescricaoProduto->clear();
    edtProduto->setReadOnly(true);
    edtProduto->setStyleSheet(QStringLiteral("background: palette(button);"));
    btnProduto->setEnabled(false);
    btnEtiqueta->setEnabled(false);
}

void TF_PesagemDesossaRetorno::abrePesagem()
{
    m_aberta = true;
    btnAbrirPesagem->setText(tr("F1-E&ncerrar Pesagem"));
    btnAbrirPesagem->setStyleSheet(QStringLiteral("color: red;"));
    Nova_Pesagem = true;
    Pesando = false;
    lblPecas->show();
    edtPecas->show();
    lblPesagemDesativada->hide();
    lblPesoBruto->setText(tr("Peso Bruto"));
    lblTara->setText(tr("Tara"));
    lblPesoLiquido->setText(tr("Líquido"));
    for (QLabel *l : {txtPesoBruto, txtTara, txtPesoLiquido})
        l->setText(QStringLiteral("0.000"));
    edtProduto->setReadOnly(false);
    edtProduto->setStyleSheet(QStringLiteral("background: white;"));
    btnProduto->setEnabled(true);
    btnEtiqueta->setEnabled(true);
    edtProduto->setText(ordemEstacao(QStringLiteral("CODIGO_PRODUTO")).toString());
    edtProdutoExit();
}

void TF_PesagemDesossaRetorno::btnAbrirPesagemClick()
{
    if (!btnAbrirPesagem->isEnabled())
        return;
    chkPesagemAuto->setEnabled(!prix());
    edtTara->setEnabled(true);
    edtManualID->clear();
    edtProduto->clear();
    edtProduto->setFocus();
    if (m_aberta)
        fechaPesagem();
    else
        abrePesagem();
    chkManualClick();
}

void TF_PesagemDesossaRetorno::chkManualClick()
{
    if (chkManual->isChecked()) {
        edtManualID->setReadOnly(!m_aberta);
        edtManualID->setStyleSheet(m_aberta ? QStringLiteral("background: white;") : QStringLiteral("background: palette(button);"));
        edtManualID->clear();
        FechaLeitor();
    } else {
        edtManualID->setReadOnly(true);
        edtManualID->setStyleSheet(QStringLiteral("background: palette(button);"));
        AbreLeitor();
    }
    edtManualID->setFocus();
    lblMensagem->clear();
}

// ---- product ---------------------------------------------------------------------------

void TF_PesagemDesossaRetorno::edtProdutoExit()
{
    const QString codigo = edtProduto->text().trimmed();
    if (codigo.isEmpty()) {
        lblDescricaoProduto->clear();
        return;
    }
    Q_Produto->Close();
    Q_Produto->setParam(QStringLiteral("id_tabela_pcp"), ordemEstacao(QStringLiteral("ID_TABELA_PCP")));
    Q_Produto->setParam(QStringLiteral("codigo_produto"), TF_PesagemDesossaDetalhe::codigoNumerico(codigo));
    Q_Produto->setParam(QStringLiteral("id_ordem_producao"), ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_Produto->Open();
    if (Q_Produto->IsEmpty()) {
        QMessageBox::warning(this, tr("Aviso"), tr("Produto não Localizado!"), QMessageBox::Ok);
        lblDescricaoProduto->clear();
        return;
    }
    lblDescricaoProduto->setText(Q_Produto->FieldByName(QStringLiteral("DESCRICAO")).toString());
    // The product belongs to another order of the table: the whole station
    // goes on with that order.
    const QVariant ordem = Q_Produto->FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO"));
    if (F_PesagemDesossa && ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")).toLongLong() != ordem.toLongLong())
        F_PesagemDesossa->Q_PesagemDesossa->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem);
    Atualiza_Grids();
}

void TF_PesagemDesossaRetorno::btnProdutoClick()
{
    if (!btnProduto->isEnabled() || !F_PesquisaGlobal5)
        return;
    F_PesquisaGlobal5->Parametros = {{QStringLiteral("ID_TABELA_PCP"), ordemEstacao(QStringLiteral("ID_TABELA_PCP"))}};
    const QVariant escolhido = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT DISTINCT pr.codigo_produto \"Código\", pr.descricao \"Descrição\"\n"
                       "  FROM zorva_pec.pesagem_desossa pd\n"
                       "  JOIN zorva_ven.produto pr ON pr.sequencial_produto = pd.sequencial_produto\n"
                       "  JOIN zorva_pcp.ordem_producao op ON op.id_ordem_producao = pd.id_ordem_producao\n"
                       " WHERE op.id_tabela_pcp = CAST(:ID_TABELA_PCP AS INTEGER)"),
        1);
    if (escolhido.isNull())
        return;
    edtProduto->setText(escolhido.toString());
    edtProdutoExit();
}

// ---- labels ------------------------------------------------------------------------------

void TF_PesagemDesossaRetorno::btnEtiquetaClick()
{
    if (!btnEtiqueta->isEnabled() || !F_PesquisaGlobal5)
        return;
    if (edtProduto->text().trimmed().isEmpty()) {
        QMessageBox::warning(this, tr("Aviso"), tr("É Necessário Informar o Produto!"), QMessageBox::Ok);
        return;
    }
    F_PesquisaGlobal5->Parametros = {{QStringLiteral("ID_ORDEM_PRODUCAO"), ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO"))},
                                     {QStringLiteral("CODIGO_PRODUTO"), TF_PesagemDesossaDetalhe::codigoNumerico(edtProduto->text())}};
    const QVariant escolhido = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT LE.NUMERO_CAIXA \"Serial\", LE.DATA_PRODUCAO \"Data Produção\", LE.DATA_VALIDADE \"Data Validade\",\n"
                       "       PD.PESO \"Peso\",\n"
                       "       COALESCE((SELECT SUM(E.PESO_RETORNO) FROM ZORVA_PEC.ENTRADA_DESOSSA_RETORNO E\n"
                       "                  WHERE E.ID_LOTE_ENTRADA_LIDO = LE.ID_LOTE_ENTRADA), 0) \"Peso Retornado\"\n"
                       "  FROM ZORVA_PCP.LOTE_ENTRADA LE\n"
                       "  JOIN ZORVA_PEC.PESAGEM_DESOSSA PD ON PD.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA\n"
                       "  JOIN ZORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO\n"
                       " WHERE PD.ID_ORDEM_PRODUCAO = CAST(:ID_ORDEM_PRODUCAO AS INTEGER)\n"
                       "   AND PR.CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS INTEGER)"),
        1);
    if (escolhido.isNull())
        return;
    edtManualID->setText(escolhido.toString().trimmed());
    edtManualIDExit();
}

void TF_PesagemDesossaRetorno::ComDataPacketLeitorPacket(const QString &texto)
{
    const QString codigo = texto.trimmed();
    if (codigo.isEmpty())
        return;
    const bool serial = ComPortLeitor->isOpen();
    if (serial)
        ComDataPacketLeitor->setDiscarding(true);
    struct Retoma
    {
        TF_PesagemDesossaRetorno *tela;
        bool serial;
        ~Retoma()
        {
            if (serial && tela->ComPortLeitor->isOpen()) {
                tela->ComPortLeitor->clear();
                tela->ComDataPacketLeitor->ResetBuffer();
            }
            tela->ComDataPacketLeitor->setDiscarding(false);
            tela->lblMensagem->clear();
        }
    } retoma{this, serial};
    edtManualID->setText(codigo);
    edtManualIDExit();
    focusNextChild();
}

void TF_PesagemDesossaRetorno::LocalizaParametros(const QString &coluna_relacionada, const QVariant &campo_chave)
{
    Q_ParametoCodigoBarras->Close();
    Q_ParametoCodigoBarras->setParam(QStringLiteral("CAMPO_CHAVE"), campo_chave);
    Q_ParametoCodigoBarras->setParam(QStringLiteral("COLUNA_RELACIONADA"), coluna_relacionada);
    Q_ParametoCodigoBarras->Open();
}

void TF_PesagemDesossaRetorno::edtManualIDExit()
{
    if (edtManualID->text().trimmed().isEmpty())
        return;
    CodBarra = edtManualID->text().trimmed();
    if (CodBarra != QLatin1String("PA") && chkManual->isChecked() && CodBarra.size() < 16) {
        LocalizaParametros(QStringLiteral("NUMERO_CAIXA"), int(CodBarra.size()));
        const int digitos = Q_ParametoCodigoBarras->IsEmpty()
                                ? 0
                                : Q_ParametoCodigoBarras->FieldByName(QStringLiteral("QTD_DIGITOS")).toInt();
        if (digitos != CodBarra.size()) {
            qtd_dig = 16 - int(CodBarra.size());
            CodBarra = RetornoMateriaPrima::CompletaCodigoDigitado(CodBarra, digitos);
            edtManualID->setText(CodBarra);
        }
    }
    if (!ValidaEtiquetaRetorno(edtManualID->text().trimmed())) {
        PreparaNovaLeitura();
        edtManualID->setFocus();
    }
}

bool TF_PesagemDesossaRetorno::ValidaEtiquetaRetorno(const QString &codigo)
{
    Pesando = false;
    erro = false;
    Q_DadosEtiqueta->Close();
    Q_DadosEtiqueta->setParam(QStringLiteral("NUMERO_CAIXA"), codigo);
    Q_DadosEtiqueta->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_DadosEtiqueta->Open();
    if (Q_DadosEtiqueta->IsEmpty()) {
        MostraMensagemPainel(QStringLiteral("\r") + tr("Etiqueta inválida, ou não Efetuada a Entrada na Desossa!"), 18);
        erro = true;
    }
    const qlonglong tabela = Q_DadosEtiqueta->IsEmpty()
                                 ? 0
                                 : Q_DadosEtiqueta->FieldByName(QStringLiteral("ID_TABELA_PCP_PRODUCAO")).toLongLong();
    if (tabela != 0) {
        Q_TabelaAtiva->Close();
        Q_TabelaAtiva->setParam(QStringLiteral("id_tabela_pcp"), tabela);
        Q_TabelaAtiva->Open();
        if (Q_TabelaAtiva->IsEmpty()) {
            MostraMensagemPadrao(tr("Atenção! ") + QStringLiteral("\r") + tr("A Ordem de Produção ") + QString::number(tabela)
                                     + tr(" Linha: ") + Q_DadosEtiqueta->FieldByName(QStringLiteral("DESCRICAO_LINHA")).toString()
                                     + tr(" Data: ")
                                     + Q_DadosEtiqueta->FieldByName(QStringLiteral("DATA_PROGRAMACAO")).toDate().toString(
                                         QStringLiteral("dd/MM/yyyy"))
                                     + QStringLiteral("\r") + tr(" , não esta ativa no Controle de Produção!"),
                                 24, true);
            erro = true;
        }
    } else {
        MostraMensagemPainel(QStringLiteral("\r") + tr("Não foi encontrada a Ordem de Produção para a Etiqueta Lida!"), 18);
        erro = true;
    }
    if (!erro)
        Pesando = true;
    return !erro;
}

void TF_PesagemDesossaRetorno::mostraDadosEtiqueta()
{
    const bool tem = Q_DadosEtiqueta->Active() && !Q_DadosEtiqueta->IsEmpty();
    lblDataProducao->setText(
        tem ? Q_DadosEtiqueta->FieldByName(QStringLiteral("DATA_PRODUCAO")).toDate().toString(QStringLiteral("dd/MM/yyyy")) : QString());
    lblDataValidade->setText(
        tem ? Q_DadosEtiqueta->FieldByName(QStringLiteral("DATA_VALIDADE")).toDate().toString(QStringLiteral("dd/MM/yyyy")) : QString());
    lblPesoEtiqueta->setText(tem ? tresDecimais(Q_DadosEtiqueta->FieldByName(QStringLiteral("PESO_DESOSSA")).toDouble())
                                 : QString());
}

// ---- shared steps ------------------------------------------------------------------------

void TF_PesagemDesossaRetorno::Atualiza_Grids()
{
    Q_PesagemRetorno->Close();
    Q_PesagemRetorno->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_PesagemRetorno->Open();
}

void TF_PesagemDesossaRetorno::SomOK()
{
    try {
        if (PlayerOKEnabled)
            PlayerOK->Play();
        else
            systemBeep();
    } catch (...) {
        // A sound never stops the operator.
    }
}

bool TF_PesagemDesossaRetorno::ImprimirEtiqueta(const QVariant &codigo_produto)
{
    return Query::scalar(QStringLiteral("SELECT IMPRIMIR_ETIQUETA_PRODUCAO FROM ZORVA_VEN.PRODUTO"
                                        " WHERE CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS INTEGER)"),
                         {{QStringLiteral("CODIGO_PRODUTO"), TF_PesagemDesossaDetalhe::codigoNumerico(codigo_produto.toString())}})
               .toInt()
           == 1;
}

void TF_PesagemDesossaRetorno::reiniciaConfirma()
{
    btnConfirma->setEnabled(prix());
    LedConfirma->setStyleSheet(prix() ? QStringLiteral("background: #00e000; border-radius: 8px;")
                                      : QStringLiteral("background: #404040; border-radius: 8px;"));
}

void TF_PesagemDesossaRetorno::PreparaNovaLeitura()
{
    Atualiza_Grids();
    Q_DadosEtiqueta->Close();
    AjustaSeparadores();
    if (edtProduto->isVisible())
        edtProduto->setFocus();
    erro = false;
    Pesando = false;
    Nova_Pesagem = false;
    lblPesagemDesativada->hide();
    lblPesoBruto->setText(tr("Peso Bruto"));
    lblTara->setText(tr("Tara"));
    lblPesoLiquido->setText(tr("Líquido"));
    for (QLabel *l : {txtPesoBruto, txtTara, txtPesoLiquido})
        l->setText(QStringLiteral("0.000"));
    txtPesoLiquido->setStyleSheet(QStringLiteral("color: lime;"));
    PesoLiquido = 0;
    if (prix()) {
        reiniciaConfirma();
        // The scale is left alone for a moment before it is asked again.
        m_esperandoPrix = true;
        lblAguardandoPesagem->hide();
        QTimer::singleShot(EsperaPrixMs, this, [this] {
            m_esperandoPrix = false;
            lblAguardandoPesagem->show();
        });
    } else {
        reiniciaConfirma();
        lblAguardandoPesagem->hide();
    }
    lblMensagem->clear();
    // Without an open weighing the display says so instead of showing weights.
    if (!m_aberta) {
        lblPesagemDesativada->show();
        for (QLabel *l : {lblPesoBruto, txtPesoBruto, lblTara, txtTara, lblPesoLiquido, txtPesoLiquido})
            l->clear();
    }
}

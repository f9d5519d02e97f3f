// The weighing screen's controls, creation, texts and closing.

#include "U_PesagemDesossaDetalhe.h"

#include "labels/PortaImpressora.h"
#include "station/tasks/U_PesagemDesossaLeituraEtiqueta.h"

#include "ControlesPesagem.h"
#include "RegistrosPesagem.h"
#include "U_PesagemDesossa.h"
#include "devices/PacketSplitter.h"
#include "devices/U_RotinaBalanca.h"
#include "entry/FormatoNumero.h"
#include "entry/Query.h"
#include "entry/QueryModel.h"
#include "station/tasks/U_PesagemQuarteioImpressora.h"
#include "ui/framework/EventGuard.h"
#include "ui/framework/NumEdit.h"
#include "ui/framework/Som.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSerialPort>
#include <QSpinBox>
#include <QTableView>
#include <QTcpSocket>
#include <QTimer>
#include <QVBoxLayout>

TF_PesagemDesossaDetalhe *F_PesagemDesossaDetalhe = nullptr;

namespace {

QFrame *painel(QWidget *parent, const QString &nome)
{
    auto *p = new QFrame(parent);
    p->setObjectName(nome);
    return p;
}

template <typename T>
T *controle(QWidget *parent, const QString &nome)
{
    auto *c = new T(parent);
    c->setObjectName(nome);
    return c;
}

QToolButton *botaoBarra(QWidget *parent, const QString &nome)
{
    auto *b = controle<QToolButton>(parent, nome);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumHeight(34);
    // The keys share the bar; each at least as wide as its caption.
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return b;
}

QLabel *peso(QWidget *parent, const QString &nome, int pontos)
{
    auto *l = controle<QLabel>(parent, nome);
    QFont f = l->font();
    f.setPointSize(pontos);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(150);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background: black; color: #00D000; padding: 2px 6px;"));
    return l;
}

// Fields of a totals panel, in its grid: rows registered / to produce /
// remaining, columns pieces / weight.
const char *const LinhasTotal[] = {"REGISTRAD", "A_PRODUZIR", "RESTANTE"};

} // namespace

// ------------------------------------------------------------ layout ancestor

TCF_PesagemDesossaDetalhe::TCF_PesagemDesossaDetalhe(QWidget *parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("CF_PesagemDesossaDetalhe"));
    B_Novo->hide();
    B_Grava->hide();
    Novo1->setVisible(false);
    Grava1->setVisible(false);
    TCF_PesagemDesossaDetalhe::retranslate();
}

void TCF_PesagemDesossaDetalhe::retranslate()
{
    TF_DetailGrid5::retranslate();
    setWindowTitle(tr("Detalhes da Pesagem da Carcaça"));
}

// ----------------------------------------------------------------- the screen

TF_PesagemDesossaDetalhe::TF_PesagemDesossaDetalhe(QWidget *parent) : TCF_PesagemDesossaDetalhe(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossaDetalhe"));
    F_PesagemDesossaDetalhe = this;

    ComPortBalancaPropria = CriaPortaSerial(this);
    ComPortBalancaPropria->setObjectName(QStringLiteral("ComPortBalanca"));
    ComPortBalanca = ComPortBalancaPropria;
    ComDataPacketBalanca = new PacketSplitter(this);
    ComDataPacketBalanca->setObjectName(QStringLiteral("ComDataPacketBalanca"));
    ComDataPacketBalanca->setIncludeStrings(true);
    ssClientBalanca = new QTcpSocket(this);
    ssClientBalanca->setObjectName(QStringLiteral("ssClientBalanca"));
    // A scale that sends faster than the screen reads waits in the system's
    // buffer (the network slows it down) instead of growing ours.
    ssClientBalanca->setReadBufferSize(64 * 1024);
    ssClientBalancaPacote = new PacketSplitter(this);
    ssClientBalancaPacote->setObjectName(QStringLiteral("ssClientBalancaPacote"));
    ssClientBalancaPacote->setIncludeStrings(true);
    ssClientBalancaPacote->setComPort(ssClientBalanca);
    // Of what arrives at once only the newest frames are decoded, so the
    // screen keeps up with a scale however fast it sends.
    ComDataPacketBalanca->setNewestOnly(2);
    ssClientBalancaPacote->setNewestOnly(2);
    TimerVigiaBalanca = new QTimer(this);
    TimerVigiaBalanca->setObjectName(QStringLiteral("TimerVigiaBalanca"));
    TimerVigiaBalanca->setSingleShot(true);
    TimerReconexaoBalanca = new QTimer(this);
    TimerReconexaoBalanca->setObjectName(QStringLiteral("TimerReconexaoBalanca"));
    TimerReconexaoBalanca->setSingleShot(true);
    ComPortLeitor = CriaPortaSerial(this);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    DataPacketLeitor = new PacketSplitter(this);
    DataPacketLeitor->setObjectName(QStringLiteral("DataPacketLeitor"));
    // A label is short: what grows past this without its end is noise, and
    // what a reader left unfinished for a moment is not the next label's
    // beginning.
    DataPacketLeitor->setMaxBufferSize(512);
    DataPacketLeitor->setFragmentTimeout(IntervaloFragmentoLeitor());
    m_timerFilaLeitor = new QTimer(this);
    m_timerFilaLeitor->setObjectName(QStringLiteral("TimerFilaLeitor"));
    m_timerFilaLeitor->setInterval(20);
    m_profundidadeTela = guardedEventDepth();

    PlayerOK = new SoundPlayer(this);
    PlayerOK->setObjectName(QStringLiteral("PlayerOK"));
    PlayerErro = new SoundPlayer(this);
    PlayerErro->setObjectName(QStringLiteral("PlayerErro"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3000);

    Registros = new TRegistrosPesagem(this);
    Q_PrincipalGrava = Registros->Q_PrincipalGrava;
    Q_PesagemCapote = Registros->Q_PesagemCapote;
    Q_InsereLoteEntradaBackup = Registros->Q_InsereLoteEntradaBackup;
    Q_InsereItemRecepcaoBackup = Registros->Q_InsereItemRecepcaoBackup;
    Q_InsereLoteEntrada = Registros->Q_InsereLoteEntrada;
    Q_NovaLoteEntrada = Registros->Q_NovaLoteEntrada;
    Q_GravaLog = Registros->Q_GravaLog;
    Q_AtualizaOrdemProducao = Registros->Q_AtualizaOrdemProducao;

    criaConsultas();
    criaConsultasPallet();
    criaControles();
    ligaEventos();
    resize(1200, 800);
    TF_PesagemDesossaDetalhe::retranslate();
}

TF_PesagemDesossaDetalhe::~TF_PesagemDesossaDetalhe()
{
    // A batch label reading still open goes with the screen.
    if (F_PesagemDesossaLeituraEtiqueta)
        delete F_PesagemDesossaLeituraEtiqueta.data();
    delete F_PesagemQuarteioImpressora;
    F_PesagemQuarteioImpressora = nullptr;
    delete objBalanca;
    objBalanca = nullptr;
    ComDataPacketBalanca->setComPort(nullptr);
    if (FListaDeBalanca) {
        for (QObject *conexao : std::as_const(*FListaDeBalanca)) {
            if (auto *serial = qobject_cast<QSerialPort *>(conexao)) {
                if (serial->isOpen())
                    guardEvent([serial] { FechaPorta(serial); });
            } else {
                guardEvent([conexao] { FechaPorta(conexao); });
            }
            delete conexao;
        }
        delete FListaDeBalanca;
        FListaDeBalanca = nullptr;
    }
    if (ComPortBalancaPropria->isOpen())
        guardEvent([this] { FechaPorta(ComPortBalancaPropria); });
    if (ssClientBalanca->state() != QAbstractSocket::UnconnectedState)
        ssClientBalanca->abort();
    if (F_PesagemDesossaDetalhe == this)
        F_PesagemDesossaDetalhe = nullptr;
}

void TF_PesagemDesossaDetalhe::criaControles()
{
    QWidget *corpo = body();
    auto *principal = new QVBoxLayout(corpo);
    principal->setContentsMargins(4, 4, 4, 4);
    principal->setSpacing(4);

    // Order and terminal.
    auto *ordem = new QHBoxLayout;
    lblOrdemProducao = controle<QLabel>(corpo, QStringLiteral("lblOrdemProducao"));
    cmbOrdemProducao = controle<QComboBox>(corpo, QStringLiteral("cmbOrdemProducao"));
    cmbOrdemProducao->setMinimumWidth(420);
    txtOrdemProducao = controle<QLineEdit>(corpo, QStringLiteral("txtOrdemProducao"));
    txtOrdemProducao->setReadOnly(true);
    txtOrdemProducao->setMaximumWidth(90);
    txtOrdemProducao->setFocusPolicy(Qt::NoFocus);
    lblTerminal = controle<QLabel>(corpo, QStringLiteral("lblTerminal"));
    txtTerminal = controle<QLineEdit>(corpo, QStringLiteral("txtTerminal"));
    txtTerminal->setReadOnly(true);
    txtTerminal->setFocusPolicy(Qt::NoFocus);
    ordem->addWidget(lblOrdemProducao);
    ordem->addWidget(cmbOrdemProducao, 1);
    ordem->addWidget(txtOrdemProducao);
    ordem->addSpacing(12);
    ordem->addWidget(lblTerminal);
    ordem->addWidget(txtTerminal);
    principal->addLayout(ordem);

    auto *meio = new QHBoxLayout;
    principal->addLayout(meio);

    // Left: entry form, product, lot, species, number and weight, address, label.
    auto *esquerda = new QVBoxLayout;
    meio->addLayout(esquerda, 3);
    auto *forma = new QHBoxLayout;
    lblFormaEntrada = controle<QLabel>(corpo, QStringLiteral("lblFormaEntrada"));
    cxRadioGroup1 = controle<TRadioGroup>(corpo, QStringLiteral("cxRadioGroup1"));
    cxRadioGroup1->setItems({QString(), QString(), QString(), QString()});
    forma->addWidget(lblFormaEntrada);
    forma->addWidget(cxRadioGroup1, 1);
    esquerda->addLayout(forma);

    auto *campos = new QGridLayout;
    esquerda->addLayout(campos);
    Label12 = controle<QLabel>(corpo, QStringLiteral("Label12"));
    Edit3 = controle<QLineEdit>(corpo, QStringLiteral("Edit3"));
    Edit3->setMaximumWidth(120);
    SpeedButton1 = controle<QToolButton>(corpo, QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    Label13 = controle<QLabel>(corpo, QStringLiteral("Label13"));
    Label15 = controle<QLabel>(corpo, QStringLiteral("Label15"));
    Edit4 = controle<QLineEdit>(corpo, QStringLiteral("Edit4"));
    Edit4->setMaximumWidth(120);
    SpeedButton12 = controle<QToolButton>(corpo, QStringLiteral("SpeedButton12"));
    SpeedButton12->setText(QStringLiteral("..."));
    SpeedButton12->setFocusPolicy(Qt::NoFocus);
    Label16 = controle<QLabel>(corpo, QStringLiteral("Label16"));
    campos->addWidget(Label12, 0, 0);
    campos->addWidget(Edit3, 0, 1);
    campos->addWidget(SpeedButton1, 0, 2);
    campos->addWidget(Label13, 0, 3);
    campos->addWidget(Label15, 1, 0);
    campos->addWidget(Edit4, 1, 1);
    campos->addWidget(SpeedButton12, 1, 2);
    campos->addWidget(Label16, 1, 3);
    campos->setColumnStretch(3, 1);

    pnlDadosEspecie = painel(corpo, QStringLiteral("pnlDadosEspecie"));
    auto *especie = new QGridLayout(pnlDadosEspecie);
    especie->setContentsMargins(0, 0, 0, 0);
    lblEspecie = controle<QLabel>(pnlDadosEspecie, QStringLiteral("lblEspecie"));
    lblTipificacao = controle<QLabel>(pnlDadosEspecie, QStringLiteral("lblTipificacao"));
    lblQualidade = controle<QLabel>(pnlDadosEspecie, QStringLiteral("lblQualidade"));
    DBLookupComboBox1 = controle<QComboBox>(pnlDadosEspecie, QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox2 = controle<QComboBox>(pnlDadosEspecie, QStringLiteral("DBLookupComboBox2"));
    DBLookupComboBox3 = controle<QComboBox>(pnlDadosEspecie, QStringLiteral("DBLookupComboBox3"));
    especie->addWidget(lblEspecie, 0, 0);
    especie->addWidget(DBLookupComboBox1, 0, 1);
    especie->addWidget(lblTipificacao, 1, 0);
    especie->addWidget(DBLookupComboBox2, 1, 1);
    especie->addWidget(lblQualidade, 2, 0);
    especie->addWidget(DBLookupComboBox3, 2, 1);
    especie->setColumnStretch(1, 1);
    esquerda->addWidget(pnlDadosEspecie);

    auto *numeroPeso = new QHBoxLayout;
    Label1 = controle<QLabel>(corpo, QStringLiteral("Label1"));
    Edit1 = controle<QLineEdit>(corpo, QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setMaximumWidth(90);
    Edit1->setFocusPolicy(Qt::NoFocus);
    Label2 = controle<QLabel>(corpo, QStringLiteral("Label2"));
    Edit2 = controle<TNumEdit>(corpo, QStringLiteral("Edit2"));
    Edit2->setDecimals(3);
    Edit2->setMaximumWidth(130);
    pnlQtdManual = painel(corpo, QStringLiteral("pnlQtdManual"));
    auto *qtd = new QHBoxLayout(pnlQtdManual);
    qtd->setContentsMargins(0, 0, 0, 0);
    lblQtdManual = controle<QLabel>(pnlQtdManual, QStringLiteral("lblQtdManual"));
    nEdtQtdManual = controle<TNumEdit>(pnlQtdManual, QStringLiteral("nEdtQtdManual"));
    nEdtQtdManual->setDecimals(0);
    nEdtQtdManual->setValue(1);
    nEdtQtdManual->setMaximumWidth(70);
    qtd->addWidget(lblQtdManual);
    qtd->addWidget(nEdtQtdManual);
    numeroPeso->addWidget(Label1);
    numeroPeso->addWidget(Edit1);
    numeroPeso->addWidget(Label2);
    numeroPeso->addWidget(Edit2);
    numeroPeso->addWidget(pnlQtdManual);
    numeroPeso->addStretch();
    esquerda->addLayout(numeroPeso);

    Panel_Enderecamento = painel(corpo, QStringLiteral("Panel_Enderecamento"));
    auto *endereco = new QHBoxLayout(Panel_Enderecamento);
    endereco->setContentsMargins(0, 0, 0, 0);
    lblEnderecamento = controle<QLabel>(Panel_Enderecamento, QStringLiteral("lblEnderecamento"));
    DBLookupComboBox4 = controle<QComboBox>(Panel_Enderecamento, QStringLiteral("DBLookupComboBox4"));
    endereco->addWidget(lblEnderecamento);
    endereco->addWidget(DBLookupComboBox4, 1);
    esquerda->addWidget(Panel_Enderecamento);

    Panel_Etiqueta = painel(corpo, QStringLiteral("Panel_Etiqueta"));
    auto *etiqueta = new QHBoxLayout(Panel_Etiqueta);
    etiqueta->setContentsMargins(0, 0, 0, 0);
    lblEtiqueta = controle<QLabel>(Panel_Etiqueta, QStringLiteral("lblEtiqueta"));
    Edit6 = controle<QLineEdit>(Panel_Etiqueta, QStringLiteral("Edit6"));
    Edit6->setEnabled(false);
    btnOp = controle<QToolButton>(Panel_Etiqueta, QStringLiteral("btnOp"));
    btnOp->setFocusPolicy(Qt::NoFocus);
    CheckBox2 = controle<QCheckBox>(Panel_Etiqueta, QStringLiteral("CheckBox2"));
    CheckBox2->setFocusPolicy(Qt::NoFocus);
    etiqueta->addWidget(lblEtiqueta);
    etiqueta->addWidget(Edit6, 1);
    etiqueta->addWidget(btnOp);
    etiqueta->addWidget(CheckBox2);
    esquerda->addWidget(Panel_Etiqueta);
    esquerda->addStretch();

    // Right: scale, weights, confirm, tares.
    auto *direita = new QVBoxLayout;
    meio->addLayout(direita, 2);
    auto *balanca = new QHBoxLayout;
    lblBalanca = controle<QLabel>(corpo, QStringLiteral("lblBalanca"));
    cmbBalanca = controle<QComboBox>(corpo, QStringLiteral("cmbBalanca"));
    b_Liga = controle<TOnOffSwitch>(corpo, QStringLiteral("b_Liga"));
    balanca->addWidget(lblBalanca);
    balanca->addWidget(cmbBalanca, 1);
    balanca->addWidget(b_Liga);
    direita->addLayout(balanca);
    auto *opcoes = new QHBoxLayout;
    CheckBox1 = controle<QCheckBox>(corpo, QStringLiteral("CheckBox1"));
    ChkPesagemManual = controle<QCheckBox>(corpo, QStringLiteral("ChkPesagemManual"));
    opcoes->addWidget(CheckBox1);
    opcoes->addWidget(ChkPesagemManual);
    opcoes->addStretch();
    direita->addLayout(opcoes);

    Panel9 = painel(corpo, QStringLiteral("Panel9"));
    Panel9->setFrameShape(QFrame::StyledPanel);
    auto *pesos = new QGridLayout(Panel9);
    Label7 = controle<QLabel>(Panel9, QStringLiteral("Label7"));
    Label18 = controle<QLabel>(Panel9, QStringLiteral("Label18"));
    Label21 = controle<QLabel>(Panel9, QStringLiteral("Label21"));
    Label8 = peso(Panel9, QStringLiteral("Label8"), 22);
    Label19 = peso(Panel9, QStringLiteral("Label19"), 22);
    Label22 = peso(Panel9, QStringLiteral("Label22"), 30);
    lblAguardandoPesagem = controle<QLabel>(Panel9, QStringLiteral("lblAguardandoPesagem"));
    lblAguardandoPesagem->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    lblAguardandoPesagem->hide();
    lblEstadoBalanca = controle<QLabel>(Panel9, QStringLiteral("lblEstadoBalanca"));
    lblEstadoBalanca->setStyleSheet(QStringLiteral("color: white; background: #C00000; font-weight: bold; padding: 4px;"));
    lblEstadoBalanca->setAlignment(Qt::AlignCenter);
    lblEstadoBalanca->setWordWrap(true);
    lblEstadoBalanca->hide();
    lblSituacaoBalanca = controle<QLabel>(Panel9, QStringLiteral("lblSituacaoBalanca"));
    lblSituacaoBalanca->setAlignment(Qt::AlignCenter);
    lblSituacaoBalanca->setAutoFillBackground(true);
    pesos->addWidget(lblSituacaoBalanca, 5, 0, 1, 2);
    pesos->addWidget(Label7, 0, 0);
    pesos->addWidget(Label8, 0, 1);
    pesos->addWidget(Label18, 1, 0);
    pesos->addWidget(Label19, 1, 1);
    pesos->addWidget(Label21, 2, 0);
    pesos->addWidget(Label22, 2, 1);
    pesos->addWidget(lblAguardandoPesagem, 3, 0, 1, 2);
    pesos->addWidget(lblEstadoBalanca, 4, 0, 1, 2);
    direita->addWidget(Panel9);

    auto *confirma = new QHBoxLayout;
    B_Confirma = controle<QToolButton>(corpo, QStringLiteral("B_Confirma"));
    B_Confirma->setMinimumHeight(40);
    B_Confirma->setMinimumWidth(160);
    B_Confirma->setFocusPolicy(Qt::NoFocus);
    Label28 = controle<QLabel>(corpo, QStringLiteral("Label28"));
    Label28->setStyleSheet(QStringLiteral("color: #008000; font-size: 16pt; font-weight: bold;"));
    Label28->hide();
    lblNumeroGravado = controle<QLabel>(corpo, QStringLiteral("lblNumeroGravado"));
    lblNumeroGravado->setStyleSheet(QStringLiteral("font-size: 12pt; font-weight: bold;"));
    lblNumeroGravado->hide();
    confirma->addWidget(B_Confirma);
    confirma->addWidget(Label28);
    confirma->addWidget(lblNumeroGravado);
    confirma->addStretch();
    direita->addLayout(confirma);

    Panel3 = painel(corpo, QStringLiteral("Panel3"));
    auto *taras = new QHBoxLayout(Panel3);
    taras->setContentsMargins(0, 0, 0, 0);
    taras->addStretch(); // both tare panels keep to the right
    pnlTaraGancheira = painel(Panel3, QStringLiteral("pnlTaraGancheira"));
    pnlTaraGancheira->setFrameShape(QFrame::StyledPanel);
    auto *gancheira = new QGridLayout(pnlTaraGancheira);
    Label25 = controle<QLabel>(pnlTaraGancheira, QStringLiteral("Label25"));
    NumEdit1 = controle<TNumEdit>(pnlTaraGancheira, QStringLiteral("NumEdit1"));
    NumEdit1->setDecimals(1);
    NumEdit1->setMaximumWidth(80);
    cbGancheira = controle<QCheckBox>(pnlTaraGancheira, QStringLiteral("cbGancheira"));
    SpinGancheira = controle<QSpinBox>(pnlTaraGancheira, QStringLiteral("SpinGancheira"));
    SpinGancheira->setRange(1, 1);
    lblTaraGancho = controle<QLabel>(pnlTaraGancheira, QStringLiteral("lblTaraGancho"));
    edtTaraGancheira = controle<TNumEdit>(pnlTaraGancheira, QStringLiteral("edtTaraGancheira"));
    edtTaraGancheira->setDecimals(1);
    edtTaraGancheira->setMaximumWidth(80);
    chkBalancim = controle<QCheckBox>(pnlTaraGancheira, QStringLiteral("chkBalancim"));
    edtTaraBalancim = controle<TNumEdit>(pnlTaraGancheira, QStringLiteral("edtTaraBalancim"));
    edtTaraBalancim->setDecimals(3);
    edtTaraBalancim->setReadOnly(true);
    edtTaraBalancim->setMaximumWidth(80);
    edtTaraBalancim->hide();
    gancheira->addWidget(Label25, 0, 0);
    gancheira->addWidget(NumEdit1, 0, 1);
    gancheira->addWidget(cbGancheira, 1, 0);
    gancheira->addWidget(SpinGancheira, 1, 1);
    gancheira->addWidget(lblTaraGancho, 2, 0);
    gancheira->addWidget(edtTaraGancheira, 2, 1);
    gancheira->addWidget(chkBalancim, 3, 0);
    gancheira->addWidget(edtTaraBalancim, 3, 1);
    taras->addWidget(pnlTaraGancheira);
    pnlRecipienteIndustrial = painel(Panel3, QStringLiteral("pnlRecipienteIndustrial"));
    pnlRecipienteIndustrial->setFrameShape(QFrame::StyledPanel);
    auto *recipiente = new QGridLayout(pnlRecipienteIndustrial);
    lblRecipiente = controle<QLabel>(pnlRecipienteIndustrial, QStringLiteral("lblRecipiente"));
    cmbRecipienteIndustrial = controle<QComboBox>(pnlRecipienteIndustrial, QStringLiteral("cmbRecipienteIndustrial"));
    lblVaras = controle<QLabel>(pnlRecipienteIndustrial, QStringLiteral("lblVaras"));
    edtVaras = controle<TNumEdit>(pnlRecipienteIndustrial, QStringLiteral("edtVaras"));
    edtVaras->setDecimals(0);
    edtVaras->setMaximumWidth(70);
    lblTaraCarrinho = controle<QLabel>(pnlRecipienteIndustrial, QStringLiteral("lblTaraCarrinho"));
    lblTaraVara = controle<QLabel>(pnlRecipienteIndustrial, QStringLiteral("lblTaraVara"));
    lblTaraTotalRecipiente = controle<QLabel>(pnlRecipienteIndustrial, QStringLiteral("lblTaraTotalRecipiente"));
    recipiente->addWidget(lblRecipiente, 0, 0);
    recipiente->addWidget(cmbRecipienteIndustrial, 0, 1, 1, 2);
    recipiente->addWidget(lblVaras, 1, 0);
    recipiente->addWidget(edtVaras, 1, 1);
    recipiente->addWidget(lblTaraCarrinho, 2, 0, 1, 3);
    recipiente->addWidget(lblTaraVara, 3, 0, 1, 3);
    recipiente->addWidget(lblTaraTotalRecipiente, 4, 0, 1, 3);
    pnlRecipienteIndustrial->hide();
    taras->addWidget(pnlRecipienteIndustrial);
    direita->addWidget(Panel3);
    direita->addStretch();

    pnlMensagem = painel(corpo, QStringLiteral("pnlMensagem"));
    pnlMensagem->setStyleSheet(QStringLiteral("QFrame#pnlMensagem { background: #FFF3B0; }"));
    auto *mensagem = new QHBoxLayout(pnlMensagem);
    lblMensagem = controle<QLabel>(pnlMensagem, QStringLiteral("lblMensagem"));
    QFont fm = lblMensagem->font();
    fm.setPointSize(14);
    fm.setBold(true);
    lblMensagem->setFont(fm);
    mensagem->addWidget(lblMensagem);
    pnlMensagem->hide();
    principal->addWidget(pnlMensagem);

    // The weighings and the totals.
    auto *grade = new QHBoxLayout;
    DBGrid1 = controle<QTableView>(corpo, QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    grade->addWidget(DBGrid1, 3);
    auto *totais = new QVBoxLayout;
    auto criaTotal = [&](QFrame *&p, QLabel *&titulo, const QString &nome, const QString &sufixo) {
        p = painel(corpo, nome);
        p->setFrameShape(QFrame::StyledPanel);
        auto *g = new QGridLayout(p);
        g->setContentsMargins(4, 2, 4, 2);
        titulo = controle<QLabel>(p, QStringLiteral("lblTitulo") + sufixo);
        QFont f = titulo->font();
        f.setBold(true);
        titulo->setFont(f);
        g->addWidget(titulo, 0, 0, 1, 4);
        for (int r = 0; r < 3; ++r) {
            auto *rotulo = controle<QLabel>(p, QStringLiteral("lblLinha%1%2").arg(r).arg(sufixo));
            g->addWidget(rotulo, r + 1, 0);
            const QString base = QLatin1String(LinhasTotal[r]);
            const QString qtde = r == 0 ? QStringLiteral("QTDE_REGISTRADA_") + sufixo
                                        : QStringLiteral("QTDE_") + base + QLatin1Char('_') + sufixo;
            const QString pesoCampo = r == 0 ? QStringLiteral("PESO_REGISTRADO_") + sufixo
                                             : QStringLiteral("PESO_") + base + QLatin1Char('_') + sufixo;
            auto *q = controle<QLabel>(p, QStringLiteral("lbl") + qtde);
            q->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto *w = controle<QLabel>(p, QStringLiteral("lbl") + pesoCampo);
            w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto *u = controle<QLabel>(p, QStringLiteral("lblUnidade%1%2").arg(r).arg(sufixo));
            camposTotal.insert(qtde, q);
            camposTotal.insert(pesoCampo, w);
            unidadesTotal << u;
            if (sufixo == QLatin1String("PRODUTO"))
                qtdeProdutoTotal << q;
            g->addWidget(q, r + 1, 1);
            g->addWidget(w, r + 1, 2);
            g->addWidget(u, r + 1, 3);
        }
        totais->addWidget(p);
    };
    criaTotal(pnlTotalOP, lblTotalOP, QStringLiteral("pnlTotalOP"), QStringLiteral("OP"));
    criaTotal(pnlTotalProduto, lblTotalProduto, QStringLiteral("pnlTotalProduto"), QStringLiteral("PRODUTO"));
    criaTotal(pnlTotalDIA, lblTotalDIA, QStringLiteral("pnlTotalDIA"), QStringLiteral("DIA"));
    totais->addStretch();
    grade->addLayout(totais, 1);
    principal->addLayout(grade, 1);

    // Function-key buttons.
    ToolBar2 = painel(corpo, QStringLiteral("ToolBar2"));
    auto *barra = new QHBoxLayout(ToolBar2);
    barra->setContentsMargins(0, 0, 0, 0);
    barra->setSpacing(2);
    SpeedButton10 = botaoBarra(ToolBar2, QStringLiteral("SpeedButton10"));
    SpeedButton9 = botaoBarra(ToolBar2, QStringLiteral("SpeedButton9"));
    SpeedButton8 = botaoBarra(ToolBar2, QStringLiteral("SpeedButton8"));
    SpeedButton7 = botaoBarra(ToolBar2, QStringLiteral("SpeedButton7"));
    SpeedButton6 = botaoBarra(ToolBar2, QStringLiteral("SpeedButton6"));
    SpeedButton5 = botaoBarra(ToolBar2, QStringLiteral("SpeedButton5"));
    SpeedButton4 = botaoBarra(ToolBar2, QStringLiteral("SpeedButton4"));
    SpeedButton2 = botaoBarra(ToolBar2, QStringLiteral("SpeedButton2"));
    SpeedButton11 = botaoBarra(ToolBar2, QStringLiteral("SpeedButton11"));
    btnEstornarEtiquetas = botaoBarra(ToolBar2, QStringLiteral("btnEstornarEtiquetas"));
    SpeedButton13 = botaoBarra(ToolBar2, QStringLiteral("SpeedButton13"));
    for (QToolButton *b : {SpeedButton10, SpeedButton9, SpeedButton8, SpeedButton7, SpeedButton6, SpeedButton5,
                           SpeedButton4, SpeedButton2, SpeedButton11, btnEstornarEtiquetas, SpeedButton13})
        barra->addWidget(b, 1);
    pnlParar = painel(ToolBar2, QStringLiteral("pnlParar"));
    pnlParar->setStyleSheet(QStringLiteral("QFrame#pnlParar { background: #CC0000; }"));
    auto *parar = new QHBoxLayout(pnlParar);
    parar->setContentsMargins(2, 2, 2, 2);
    b_parar = botaoBarra(pnlParar, QStringLiteral("b_parar"));
    b_parar->setStyleSheet(QStringLiteral("QToolButton#b_parar { color: white; background: #CC0000; border: none;"
                                          " font-weight: bold; padding: 0 6px; }"));
    parar->addWidget(b_parar);
    barra->addWidget(pnlParar);
    principal->addWidget(ToolBar2);

    // Tool bar of the screen.
    B_ConfLeitor = addToolButton(QStringLiteral("B_ConfLeitor"), QStyle::SP_DriveNetIcon);
    b_Impressora = addToolButton(QStringLiteral("b_Impressora"), QStyle::SP_FileDialogDetailedView);
    btnRetornarMateriaPrima = addToolButton(QStringLiteral("btnRetornarMateriaPrima"), QStyle::SP_ArrowBack);
    B_CarregarGRF = addToolButton(QStringLiteral("B_CarregarGRF"), QStyle::SP_DialogOpenButton);

    DS_Principal = new QueryModel(Q_Principal, this);
    DS_Principal->setObjectName(QStringLiteral("DS_Principal"));
    DBGrid1->setModel(DS_Principal);
    DS_Principal->syncCurrentRow(DBGrid1->selectionModel());
    // Older weighings are read as the grid is scrolled down to them.
    DS_Principal->setFetchMore([this] { return Q_Principal->Active() && !m_gradeCompleta; },
                               [this] { acrescentaPesagens(false); });

    setTabOrder(cmbOrdemProducao, Edit4);
    setTabOrder(Edit4, Edit3);
    setTabOrder(Edit3, DBLookupComboBox1);
    setTabOrder(DBLookupComboBox1, DBLookupComboBox2);
    setTabOrder(DBLookupComboBox2, DBLookupComboBox3);
    setTabOrder(DBLookupComboBox3, Edit2);
    setTabOrder(Edit2, nEdtQtdManual);
    setTabOrder(nEdtQtdManual, Edit6);
}

void TF_PesagemDesossaDetalhe::ligaEventos()
{
    connectGuarded(cxRadioGroup1, &TRadioGroup::Editing, this, &TF_PesagemDesossaDetalhe::cxRadioGroup1Editing);
    connectGuarded(cxRadioGroup1, &TRadioGroup::Click, this, &TF_PesagemDesossaDetalhe::cxRadioGroup1Click);
    connectGuarded(cmbOrdemProducao, QOverload<int>::of(&QComboBox::activated), this,
                   &TF_PesagemDesossaDetalhe::cmbOrdemProducaoClick);
    connectGuarded(cmbBalanca, QOverload<int>::of(&QComboBox::activated), this,
                   &TF_PesagemDesossaDetalhe::cmbBalancaClick);
    connectGuarded(cmbRecipienteIndustrial, QOverload<int>::of(&QComboBox::activated), this,
                   &TF_PesagemDesossaDetalhe::cmbRecipienteIndustrialCloseUp);
    // The lookups' lists follow the choice.
    const QList<QPair<QComboBox *, Query *>> listas{{DBLookupComboBox1, Q_Especie}, {DBLookupComboBox2, Q_SiglaTipificacao},
                                                    {DBLookupComboBox3, Q_QualidadeCarcaca}, {DBLookupComboBox4, Q_Enderecamento}};
    for (const auto &[combo, q] : listas)
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), q, [q = q](int i) {
            if (i >= 0 && i < q->RecordCount())
                q->setRecNo(i);
        });
    connectGuarded(b_Liga, &TOnOffSwitch::On, this, &TF_PesagemDesossaDetalhe::b_LigaOn);
    connectGuarded(b_Liga, &TOnOffSwitch::Off, this, &TF_PesagemDesossaDetalhe::b_LigaOff);
    connectGuarded(ChkPesagemManual, &QCheckBox::clicked, this, &TF_PesagemDesossaDetalhe::ChkPesagemManualClick);
    connectGuarded(cbGancheira, &QCheckBox::clicked, this, &TF_PesagemDesossaDetalhe::cbGancheiraClick);
    connectGuarded(chkBalancim, &QCheckBox::clicked, this, &TF_PesagemDesossaDetalhe::chkBalancimClick);
    connectGuarded(CheckBox2, &QCheckBox::clicked, this, &TF_PesagemDesossaDetalhe::CheckBox2Click);
    connectGuarded(B_Confirma, &QToolButton::clicked, this, [this] { B_ConfirmaClick(B_Confirma); });
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, &TF_PesagemDesossaDetalhe::SpeedButton1Click);
    connectGuarded(SpeedButton12, &QToolButton::clicked, this, &TF_PesagemDesossaDetalhe::SpeedButton12Click);
    connectGuarded(btnOp, &QToolButton::clicked, this, &TF_PesagemDesossaDetalhe::btnOpClick);
    auto pelaTecla = [this](void (TF_PesagemDesossaDetalhe::*metodo)()) {
        return [this, metodo] {
            const bool antes = m_pelaTecla;
            m_pelaTecla = true;
            struct Volta
            {
                bool &v;
                bool antes;
                ~Volta() { v = antes; }
            } volta{m_pelaTecla, antes};
            (this->*metodo)();
        };
    };
    connectGuarded(SpeedButton10, &QToolButton::clicked, this, &TF_PesagemDesossaDetalhe::SpeedButton10Click);
    connectGuarded(SpeedButton9, &QToolButton::clicked, this, &TF_PesagemDesossaDetalhe::SpeedButton9Click);
    connectGuarded(SpeedButton8, &QToolButton::clicked, this, &TF_PesagemDesossaDetalhe::SpeedButton8Click);
    connectGuarded(SpeedButton7, &QToolButton::clicked, this, &TF_PesagemDesossaDetalhe::SpeedButton7Click);
    connectGuarded(SpeedButton6, &QToolButton::clicked, this, &TF_PesagemDesossaDetalhe::SpeedButton6Click);
    connectGuarded(SpeedButton5, &QToolButton::clicked, this, &TF_PesagemDesossaDetalhe::SpeedButton5Click);
    connectGuarded(SpeedButton4, &QToolButton::clicked, this, pelaTecla(&TF_PesagemDesossaDetalhe::SpeedButton4Click));
    connectGuarded(SpeedButton2, &QToolButton::clicked, this, pelaTecla(&TF_PesagemDesossaDetalhe::SpeedButton2Click));
    connectGuarded(SpeedButton11, &QToolButton::clicked, this, &TF_PesagemDesossaDetalhe::SpeedButton11Click);
    connectGuarded(btnEstornarEtiquetas, &QToolButton::clicked, this, &TF_PesagemDesossaDetalhe::btnEstornarEtiquetasClick);
    connectGuarded(SpeedButton13, &QToolButton::clicked, this, &TF_PesagemDesossaDetalhe::SpeedButton13Click);
    connectGuarded(b_parar, &QToolButton::clicked, this, &TF_PesagemDesossaDetalhe::b_pararClick);
    connectGuarded(B_ConfLeitor, &QToolButton::clicked, this, &TF_PesagemDesossaDetalhe::B_ConfLeitorClick);
    connectGuarded(b_Impressora, &QToolButton::clicked, this, &TF_PesagemDesossaDetalhe::b_ImpressoraClick);
    connectGuarded(btnRetornarMateriaPrima, &QToolButton::clicked, this,
                   &TF_PesagemDesossaDetalhe::btnRetornarMateriaPrimaClick);
    connectGuarded(B_CarregarGRF, &QToolButton::clicked, this, &TF_PesagemDesossaDetalhe::B_CarregarGRFClick);
    connectGuarded(Timer1, &QTimer::timeout, this, &TF_PesagemDesossaDetalhe::Timer1Timer);

    connectGuarded(ComDataPacketBalanca, &PacketSplitter::Packet, this,
                   &TF_PesagemDesossaDetalhe::ComDataPacketBalancaPacket);
    connectGuarded(ssClientBalancaPacote, &PacketSplitter::Packet, this, &TF_PesagemDesossaDetalhe::ssClientBalancaRead);
    connectGuarded(TimerVigiaBalanca, &QTimer::timeout, this, &TF_PesagemDesossaDetalhe::balancaEmSilencio);
    connectGuarded(TimerReconexaoBalanca, &QTimer::timeout, this, &TF_PesagemDesossaDetalhe::reconectaBalanca);
    connectGuarded(ssClientBalanca, &QAbstractSocket::disconnected, this, [this] {
        if (vigiaBalanca())
            balancaEmSilencio();
    });
    connectGuarded(ssClientBalanca, &QAbstractSocket::errorOccurred, this,
                   &TF_PesagemDesossaDetalhe::ssClientBalancaError);
    connectGuarded(DataPacketLeitor, &PacketSplitter::Packet, this,
                   [this](const QString &texto) { recebeEtiquetaLeitor(texto); });
    // Not guarded itself: it looks at how deep in handlers it runs.
    connect(m_timerFilaLeitor, &QTimer::timeout, this, [this] { processaFilaLeitor(); });
    connect(Q_Principal, &Query::AfterScroll, this, [this] {
        SpeedButton11->setEnabled(Q_Principal->RecordCount() > 0);
    });
    connect(Q_Principal, &Query::AfterOpen, this, [this] { configuraGrade(); });
    connect(Q_Total, &Query::AfterOpen, this, [this] { mostraTotais(); });

    // Labels are read in upper case.
    connect(Edit6, &QLineEdit::textEdited, this, [this](const QString &texto) {
        if (texto == texto.toUpper())
            return;
        const int cursor = Edit6->cursorPosition();
        Edit6->setText(texto.toUpper());
        Edit6->setCursorPosition(cursor);
    });

    // Entering and leaving fields.
    auto *campos = new TFiltroEventos([this](QObject *o, QEvent *e) { return eventoCampo(o, e); }, this);
    for (QWidget *w : std::initializer_list<QWidget *>{Edit3, Edit4, Edit2, Edit6, NumEdit1, edtTaraGancheira, edtVaras,
                                                        nEdtQtdManual})
        w->installEventFilter(campos);
}

bool TF_PesagemDesossaDetalhe::eventoCampo(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::FocusIn) {
        const auto motivo = static_cast<QFocusEvent *>(event)->reason();
        // Another window or a pop-up taking the focus does not leave the field.
        const bool conta = motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason && isVisible();
        if (conta && event->type() == QEvent::FocusIn && watched == Edit3) {
            guardEvent([this] { Edit3Enter(); });
        } else if (conta && event->type() == QEvent::FocusOut && !m_saindo && !m_lendoEtiqueta) {
            // (While a label is read the reading moves the focus itself and
            // runs the exits it needs; a field left on the way must not
            // confirm or read a label in the middle of it.)
            // An exit step that moves the focus does not leave its field again.
            m_saindo = true;
            struct Fim
            {
                bool &s;
                ~Fim() { s = false; }
            } fim{m_saindo};
            if (watched == Edit3)
                guardEvent([this] { Edit3Exit(); });
            else if (watched == Edit4)
                guardEvent([this] { Edit4Exit(); });
            else if (watched == Edit2)
                guardEvent([this] { Edit2Exit(); });
            else if (watched == Edit6)
                guardEvent([this] { Edit6Exit(); });
            else if (watched == NumEdit1)
                guardEvent([this] { NumEdit1Exit(); });
            else if (watched == edtTaraGancheira)
                guardEvent([this] { edtTaraGancheiraExit(); });
            else if (watched == edtVaras)
                guardEvent([this] { edtVarasExit(); });
            else if (watched == nEdtQtdManual)
                guardEvent([this] { nEdtQtdManualExit(); });
        }
    }
    return false;
}

void TF_PesagemDesossaDetalhe::FormCreate()
{
    TCF_PesagemDesossaDetalhe::FormCreate();
    // Scale texts and the weight fields are read and written with a point.
    AjustaSeparadores();
    vUltimoCodigoBarraConfirmado.clear();
    PastaTemp = PastaTemporaria();
    F_PesagemQuarteioImpressora = new TF_PesagemQuarteioImpressora(this);
    F_PesagemQuarteioImpressora->ensureCreated();
    portaImpressora = new PortaImpressora(this);
    portaImpressora->setObjectName(QStringLiteral("portaImpressora"));
    connect(portaImpressora, &PortaImpressora::falhou, this,
            [this](const QString &, const QString &descricao, const QString &motivo) { etiquetaNaoImpressa(descricao, motivo); });
    objBalanca = new TBalanca;
    Label8->setText(QStringLiteral("0"));
    id_tabela_pcp_tendal = 0;
}

void TF_PesagemDesossaDetalhe::showEvent(QShowEvent *event)
{
    // Getting the window back (from minimised) is no new show.
    if (event->spontaneous()) {
        QDialog::showEvent(event);
        return;
    }
    TCF_PesagemDesossaDetalhe::showEvent(event);
}

void TF_PesagemDesossaDetalhe::FormClose(QCloseEvent *event)
{
    TCF_PesagemDesossaDetalhe::FormClose(event);
    if (parametroPeriferico.TipoLeitor == QLatin1String("S"))
        FechaPorta(ComPortLeitor);
}

void TF_PesagemDesossaDetalhe::B_SairClick()
{
    close();
}

void TF_PesagemDesossaDetalhe::retranslate()
{
    TCF_PesagemDesossaDetalhe::retranslate();
    setWindowTitle(tr("Detalhes Entrada Produção"));
    lblOrdemProducao->setText(tr("Ordem de Produção"));
    lblTerminal->setText(tr("Terminal"));
    lblFormaEntrada->setText(tr("Forma Entrada"));
    cxRadioGroup1->setItems({tr("Balança"), tr("Manual"), tr("Leitor"), tr("Leitor e Balança")});
    Label12->setText(tr("Produto <Ctrl+F3>"));
    Label15->setText(tr("Lote<Ctrl+F2>"));
    lblEspecie->setText(tr("Espécie"));
    lblTipificacao->setText(tr("Tipificação"));
    lblQualidade->setText(tr("Qualidade"));
    Label1->setText(tr("Número"));
    Label2->setText(tr("Peso"));
    lblQtdManual->setText(tr("Quantidade"));
    lblEnderecamento->setText(tr("Endereçamento"));
    lblEtiqueta->setText(tr("Etiqueta"));
    CheckBox2->setText(tr("F12 - Manual "));
    btnOp->setText(tr("OP/RP"));
    lblBalanca->setText(tr("Balança"));
    CheckBox1->setText(tr("&Pesagem Automática"));
    ChkPesagemManual->setText(tr("Pesagem Manual"));
    B_Confirma->setText(tr("F5 - &Confirma"));
    Label28->setText(tr("Peso Confirmado!"));
    Label7->setText(tr("Bruto"));
    Label18->setText(tr("Tara"));
    Label21->setText(tr("Líquido"));
    lblAguardandoPesagem->setText(tr("Aguardando Pesagem ..."));
    Label25->setText(tr("Tara Carretilha"));
    cbGancheira->setText(tr("Gancheira"));
    lblTaraGancho->setText(tr("Tara Gancheira"));
    chkBalancim->setText(tr("Balancim"));
    lblRecipiente->setText(tr("Recipiente"));
    lblVaras->setText(tr("Varas"));
    lblTotalOP->setText(tr("Total da OP"));
    lblTotalProduto->setText(tr("Total do Produto"));
    lblTotalDIA->setText(tr("Total do Dia"));
    for (const QString &sufixo : {QStringLiteral("OP"), QStringLiteral("PRODUTO"), QStringLiteral("DIA")}) {
        const QStringList linhas{tr("Registrado"), tr("A Produzir"), tr("Restante")};
        for (int r = 0; r < 3; ++r)
            if (auto *l = findChild<QLabel *>(QStringLiteral("lblLinha%1%2").arg(r).arg(sufixo)))
                l->setText(linhas.at(r));
    }
    B_ConfLeitor->setText(tr("&Leitor"));
    b_Impressora->setText(tr("&Impressora"));
    btnRetornarMateriaPrima->setText(tr("&Retornar Matéria-Prima"));
    B_CarregarGRF->setText(tr("&Carregar GRF"));
    setCaptionF1(m_f1Encerrar);
    mostraSituacaoBalanca(m_situacaoBalanca);
    SpeedButton9->setText(tr("F2-Pro&duto")); // Alt+R is "Retornar Matéria-Prima"
    SpeedButton8->setText(tr("F3-&Espécie"));
    SpeedButton7->setText(tr("F4-&Tipif."));
    SpeedButton6->setText(tr("F6-&Qual."));
    SpeedButton5->setText(tr("F7-Pe&so"));
    SpeedButton4->setText(tr("F8-&Gancheira"));
    SpeedButton2->setText(tr("F9-&Tara"));
    SpeedButton11->setText(tr("F10-&Ultima"));
    btnEstornarEtiquetas->setText(tr("Alt+F10-Et&iq."));
    SpeedButton13->setText(tr("F11-&Lote"));
    b_parar->setText(tr("Alt+F12-Parar"));
    if (Q_Principal->Active())
        configuraGrade();
}

void TF_PesagemDesossaDetalhe::setCaptionF1(bool encerrar)
{
    m_f1Encerrar = encerrar;
    SpeedButton10->setText(encerrar ? tr("F1-E&ncerrar") : tr("F1-&Abrir"));
    aplicaCorF1();
    // Closed, the scale is off; opened, it waits for its first reading.
    if (!encerrar)
        mostraSituacaoBalanca(SituacaoBalanca::Desligada);
    else if (m_situacaoBalanca == SituacaoBalanca::Desligada)
        mostraSituacaoBalanca(SituacaoBalanca::Aguardando);
}

void TF_PesagemDesossaDetalhe::aplicaCorF1()
{
    // A disabled F1 looks disabled: grey and plain, not bold red or green.
    SpeedButton10->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-weight: bold; }"
                                                " QToolButton:disabled { color: #A0A0A0; font-weight: normal; }")
                                     .arg(m_f1Encerrar ? QStringLiteral("#C00000") : QStringLiteral("#008000")));
}

void TF_PesagemDesossaDetalhe::resizeEvent(QResizeEvent *event)
{
    TCF_PesagemDesossaDetalhe::resizeEvent(event);
    ajustaFontesDoPainel();
}

void TF_PesagemDesossaDetalhe::ajustaFontesDoPainel()
{
    // Sized from the window's height: a larger screen, larger digits.
    const int base = qMax(height(), 600);
    auto tamanho = [](QLabel *rotulo, int pixels) {
        QFont f = rotulo->font();
        if (f.pixelSize() == pixels)
            return;
        f.setPixelSize(pixels);
        rotulo->setFont(f);
    };
    tamanho(Label8, base / 26);
    tamanho(Label19, base / 26);
    tamanho(Label22, base / 17);
    tamanho(lblSituacaoBalanca, qMax(16, base / 36));
}

// ---- what the screen reads from the station list ------------------------------

QVariant TF_PesagemDesossaDetalhe::linha(const QString &campo) const
{
    return F_PesagemDesossa ? F_PesagemDesossa->Q_Linha->FieldByName(campo) : QVariant();
}

QVariant TF_PesagemDesossaDetalhe::ordemEstacao(const QString &campo) const
{
    return F_PesagemDesossa ? F_PesagemDesossa->Q_PesagemDesossa->FieldByName(campo) : QVariant();
}

QVariant TF_PesagemDesossaDetalhe::ordemAtual(const QString &campo) const
{
    return Q_OrdemProducao->Active() ? Q_OrdemProducao->FieldByName(campo) : QVariant();
}

int TF_PesagemDesossaDetalhe::codigoEmpresa() const
{
    return linha(QStringLiteral("CODIGO_EMPRESA")).toInt();
}

// ---- small helpers -------------------------------------------------------------

void TF_PesagemDesossaDetalhe::preencheCombo(QComboBox *combo, Query *q, const QString &chave, const QString &lista)
{
    const QSignalBlocker bloqueio(combo);
    combo->clear();
    for (int r = 0; r < q->RecordCount(); ++r)
        combo->addItem(q->value(r, lista).toString(), q->value(r, chave));
}

void TF_PesagemDesossaDetalhe::selecionaNoCombo(QComboBox *combo, const QVariant &chave)
{
    const QSignalBlocker bloqueio(combo);
    int indice = -1;
    if (!chave.isNull())
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemData(i).toDouble() == chave.toDouble()) {
                indice = i;
                break;
            }
    combo->setCurrentIndex(indice);
}

bool TF_PesagemDesossaDetalhe::podeFocar(QWidget *w) const
{
    return w && w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus;
}

double TF_PesagemDesossaDetalhe::valorRotulo(const QLabel *rotulo) const
{
    bool ok = false;
    const double v = FormatoNumero::StrToFloat(rotulo->text().trimmed(), &ok);
    return ok ? v : 0.0;
}

void TF_PesagemDesossaDetalhe::corLiquido(const QColor &cor)
{
    Label22->setStyleSheet(QStringLiteral("background: black; color: %1; padding: 2px 6px;").arg(cor.name()));
    Label22->setProperty("cor", cor.name());
}

#pragma once
// The weighing screen of one started production order ("Detalhes Entrada
// Produção"): the operator records here every piece of raw material that
// enters deboning, weighed on a scale, typed, identified by its label or
// both. The station list (F_PesagemDesossa) creates it for its selected
// order, shows it modally and releases it; the screen reads the station
// list's line, order, parameters and terminal through F_PesagemDesossa
// whenever it needs them.
//
// Its code is split by concern:
//   U_PesagemDesossaDetalhe.cpp           controls, creation, texts, closing
//   U_PesagemDesossaDetalhe_Setup.cpp     statements, show sequence, entry forms,
//                                         keys, F1, grids and totals, label field,
//                                         buttons, sounds, serial reader
//   U_PesagemDesossaDetalhe_Captura.cpp   scales and their data, the decoders,
//                                         manual weighing, tares, numbering
//   U_PesagemDesossaDetalhe_Produto.cpp   order, product and lot choice
//   U_PesagemDesossaDetalhe_Registros.cpp LimpaDados, the log, and the entry
//                                         point of label reading
//   U_PesagemDesossaDetalhe_Confirmacao.cpp the confirmation of a weighing: its
//                                         checks, the records, the labels
//   U_PesagemDesossaDetalhe_Estorno.cpp   reversal of the last weighing and by label
//   U_PesagemDesossaDetalhe_Leitura.cpp   a label read: the reader event, the
//                                         dispatcher by label kind, box labels
//   U_PesagemDesossaDetalhe_Pallet.cpp    pallet and grouped-lot labels: their
//                                         boxes listed or recorded one by one,
//                                         and a listed set weighed as a whole

#include "labels/U_ImprimeEtiquetaPesagem.h"
#include "devices/Rotinas.h"
#include "ui/framework/C_DetailGrid5.h"
#include "station/EstornoPesagem.h"
#include "station/RecusaEtiqueta.h"
#include "station/ValidacaoEtiqueta.h"

#include <QPointer>
#include <QVariant>
#include <functional>
#include <vector>

class PacketSplitter;
class PortaImpressora;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSerialPort;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class QTcpSocket;
class QTimer;
class Query;
class QueryModel;
class SoundPlayer;
class TBalanca;
class TF_PesagemDesossaLeituraEtiqueta;
class TF_PesagemQuarteioImpressora;
class TNumEdit;
class TOnOffSwitch;
class TRadioGroup;
class TRegistrosPesagem;
struct TTelaImpressaoEtiqueta;
namespace ConfirmacaoPesagem {
struct LimitesPeso;
}

// Layout ancestor ("Detalhes da Pesagem da Carcaça"): the detail dialog whose
// new and save buttons the weighing screen does not use.
class TCF_PesagemDesossaDetalhe : public TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TCF_PesagemDesossaDetalhe(QWidget *parent = nullptr);

    void B_NovoClick() override {}
    void B_GravaClick() override {}

protected:
    void retranslate() override;
};

class TF_PesagemDesossaDetalhe : public TCF_PesagemDesossaDetalhe
{
    Q_OBJECT
public:
    // A product code typed by the operator as the integer the product
    // tables key on; anything else (not a number, beyond an integer)
    // matches nothing. The returns screen binds its codes with it too.
    static QVariant codigoNumerico(const QString &texto);
    // Positions of the entry forms in cxRadioGroup1.
    enum FormaEntrada { FormaBalanca = 0, FormaManual = 1, FormaLeitor = 2, FormaLeitorBalanca = 3 };

    explicit TF_PesagemDesossaDetalhe(QWidget *parent = nullptr);
    ~TF_PesagemDesossaDetalhe() override;

    // ---- state -------------------------------------------------------------
    double numero_carcaca = 0;
    double Peso_Gravar = 0;
    double liquido_gravar = 0;
    double tara_carretilha_produto = 0;
    double tara_gancheira_produto = 0;
    double codigoProdutoOld = 0;
    double vTaraTotalVara = 0;
    double vtaraVara = 0;
    double vTaraTotalRecipiente = 0;
    double vTaraBalancim = 0;
    double vTaraCarretilha = 0;
    double nPeso1 = 0, nPeso2 = 0, nPeso3 = 0;
    int contador = 0;
    QString Linha; // work buffer of the fixed decoder
    int QuadrosDescartados = 0; // scale texts either decoder refused as not matching the layout
    bool LeituraFoiPeso = false; // the last scale text either decoder read was a weight
    double id_parametro_lote = 0;
    double id_lote_entrada = 0;
    double id_item_recepcao_produto = 0;
    double id_carcaca_pesagem = 0;
    double id_registro_abate = 0;
    double id_endereco_almoxarifado = 0;
    double banda = 0;
    // Age range of the animal of the label, in months (destination chronology).
    double minimoMesesCronologia = 0;
    double maximoMesesCronologia = 0;
    quint8 tipo_peca = 0;
    // 1 when the box read is production leftover (its lot's parameters).
    double sobraProducao = 0;
    // Reception type of the box read ("R", "E", "C" ...).
    QString v_tipo_recepcao;
    bool Nova_Pesagem = false;
    bool Pesando = false;
    bool PermiteGravar = false;
    bool v_erro = false;
    bool verifica_forma_entrada = false;
    bool tara_fixa = false;
    bool lendo_gancheira = false;
    bool alterandoGancheira = false;
    bool erroUSB = false;
    bool leitor_usb = false;
    bool erroEtqGancheira = false;
    bool AtualizouOrdem = false;
    bool Cancelou = false;
    bool LeuEtiquetaRastreabilidade = false;
    bool LeuProdutoCompostoBalanca = false;
    double PesoMinimo = 0;
    double PesoMinimoBalanca = 0;
    double PesoMedioProduto = 0;
    double PesoMaximo = 0; // the product's heaviest accepted piece (0: no limit known)
    int utiliza_rendimento = 0;
    int versaoControleEstoque = 0;
    int exigeMateriaPrimaOP = 0;
    QVariant utiliza_controle_producao = 0;
    bool ProcessoEtiqueta = false;
    bool habilitadoUE = false;
    QString arquivo_balanca;
    QString Usuario_conectado;
    QString nomeTerminal;
    QString vFormaMovimentacao;
    QString CodBarra;
    QString vUltimoCodigoBarraConfirmado;
    QString Mensagem; // at most 250 characters
    int v_apuracao_quantidade_expedida = 0;
    QString v_tipo_classificacao;
    int indexFormaEntradaAntigo = -1;
    double FpLayout = 0;
    double id_tabela_pcp_tendal = 0;
    TParametrizacaoPeriferico parametroPeriferico;
    // One connection per scale port of the terminal (a QSerialPort owned by
    // the screen or a QTcpSocket); null until CriaListaBalancas ran.
    QList<QObject *> *FListaDeBalanca = nullptr;
    TBalanca *objBalanca = nullptr;
    QString PastaTemp;
    bool ValidandoPallet = false;
    bool vLendoPallet = false;
    bool lendo_pallet = false;
    bool vLendoPalletTendal = false;
    bool vLendoPalletAgrupadoPorLote = false;
    QString vTipoEtqAgrupadaPorLote;
    // The batch label reading screen while it is open (label reading).
    QPointer<TF_PesagemDesossaLeituraEtiqueta> F_PesagemDesossaLeituraEtiqueta;

    // ---- controls ------------------------------------------------------------
    QLabel *lblOrdemProducao;
    QComboBox *cmbOrdemProducao;
    QLineEdit *txtOrdemProducao;
    QLabel *lblTerminal;
    QLineEdit *txtTerminal;
    QLabel *lblFormaEntrada;
    TRadioGroup *cxRadioGroup1;
    QLabel *Label12; // "Produto <Ctrl+F3>"
    QLineEdit *Edit3;
    QToolButton *SpeedButton1;
    QLabel *Label13;
    QLabel *Label15; // "Lote<Ctrl+F2>"
    QLineEdit *Edit4;
    QToolButton *SpeedButton12;
    QLabel *Label16;
    QFrame *pnlDadosEspecie;
    QLabel *lblEspecie, *lblTipificacao, *lblQualidade;
    QComboBox *DBLookupComboBox1; // species
    QComboBox *DBLookupComboBox2; // typification
    QComboBox *DBLookupComboBox3; // carcass quality
    QLabel *Label1; // "Número"
    QLineEdit *Edit1;
    QLabel *Label2; // "Peso"
    TNumEdit *Edit2;
    QFrame *pnlQtdManual;
    QLabel *lblQtdManual;
    TNumEdit *nEdtQtdManual;
    QFrame *Panel_Enderecamento;
    QLabel *lblEnderecamento;
    QComboBox *DBLookupComboBox4;
    QFrame *Panel_Etiqueta;
    QLabel *lblEtiqueta;
    QLineEdit *Edit6;
    QCheckBox *CheckBox2;
    QToolButton *btnOp;
    QLabel *lblBalanca;
    QComboBox *cmbBalanca;
    QCheckBox *CheckBox1;
    QCheckBox *ChkPesagemManual;
    TOnOffSwitch *b_Liga;
    QToolButton *B_Confirma;
    QLabel *Label28;
    QLabel *lblNumeroGravado; // the numbers the database gave the last recorded weighing's pieces
    QTimer *Timer1;
    QFrame *Panel9;
    QLabel *Label7, *Label18, *Label21; // "Bruto", "Tara", "Líquido"
    QLabel *Label8;                     // gross
    QLabel *Label19;                    // tare
    QLabel *Label22;                    // net
    QLabel *lblAguardandoPesagem;
    QLabel *lblEstadoBalanca; // says that the scale is not answering
    // The scale's state in words, readable from across the room (its
    // property "situacao" holds the state's key for tests).
    QLabel *lblSituacaoBalanca;
    QFrame *Panel3; // tare panels
    QFrame *pnlTaraGancheira;
    QLabel *Label25; // "Tara Carretilha"
    TNumEdit *NumEdit1;
    QCheckBox *cbGancheira;
    QSpinBox *SpinGancheira;
    QLabel *lblTaraGancho; // "Tara Gancheira"
    TNumEdit *edtTaraGancheira;
    QCheckBox *chkBalancim;
    TNumEdit *edtTaraBalancim;
    QFrame *pnlRecipienteIndustrial;
    QLabel *lblRecipiente, *lblVaras;
    QComboBox *cmbRecipienteIndustrial;
    TNumEdit *edtVaras;
    QLabel *lblTaraCarrinho, *lblTaraVara, *lblTaraTotalRecipiente;
    QTableView *DBGrid1;
    QFrame *pnlTotalOP, *pnlTotalProduto, *pnlTotalDIA;
    QLabel *lblTotalOP, *lblTotalProduto, *lblTotalDIA;
    // Values of the totals panels, by Q_Total field.
    QHash<QString, QLabel *> camposTotal;
    QList<QLabel *> unidadesTotal;     // "KG" / the product's unit
    QList<QWidget *> qtdeProdutoTotal; // the product panel's quantity fields
    QFrame *pnlMensagem;
    QLabel *lblMensagem;
    QToolButton *B_ConfLeitor;
    QToolButton *b_Impressora;
    QToolButton *btnRetornarMateriaPrima;
    QToolButton *B_CarregarGRF;
    QFrame *ToolBar2;
    QToolButton *SpeedButton10; // F1 open/close
    QToolButton *SpeedButton9;  // F2 product
    QToolButton *SpeedButton8;  // F3 species
    QToolButton *SpeedButton7;  // F4 typification
    QToolButton *SpeedButton6;  // F6 quality
    QToolButton *SpeedButton5;  // F7 weight
    QToolButton *SpeedButton4;  // F8 hook rack
    QToolButton *SpeedButton2;  // F9 tare
    QToolButton *SpeedButton11; // F10 reverse last
    QToolButton *btnEstornarEtiquetas; // Alt+F10
    QToolButton *SpeedButton13; // F11 lot
    QFrame *pnlParar;
    QToolButton *b_parar;
    SoundPlayer *PlayerOK;
    SoundPlayer *PlayerErro;
    bool PlayerOKEnabled = false;
    bool PlayerErroEnabled = false;

    TF_PesagemQuarteioImpressora *F_PesagemQuarteioImpressora = nullptr;
    // The labels' printer port: they leave off the interface thread; one
    // that fails is told to the operator and kept for Ctrl+F9.
    PortaImpressora *portaImpressora = nullptr;
    // Ctrl+F9: prints again the labels that did not leave.
    void reimprimeEtiquetasPendentes();

    // ---- devices -------------------------------------------------------------
    QSerialPort *ComPortBalancaPropria; // the screen's own scale port
    QObject *ComPortBalanca;            // the scale port in use
    PacketSplitter *ComDataPacketBalanca;
    QTcpSocket *ssClientBalanca;
    // Cuts what the network scale sends into its frames, as the serial
    // splitter does, so that a read holding several frames (or part of one)
    // reaches the decoders frame by frame.
    PacketSplitter *ssClientBalancaPacote;
    QSerialPort *ComPortLeitor;
    PacketSplitter *DataPacketLeitor;

    // ---- statements ----------------------------------------------------------
    Query *Q_OrdemProducao;
    Query *Q_Parametros;
    Query *Q_Funcionario;
    Query *Q_ParametrosVendas;
    Query *Q_ParametroNumeroEtiqueta;
    Query *Q_Enderecamento;
    Query *Q_Especie;
    Query *Q_SiglaTipificacao;
    Query *Q_QualidadeCarcaca;
    // How many weighings the grid reads at a time.
    static constexpr int LinhasJanelaGrade = 200;
    // Rows the grid may reach by adding recordings before it reads one window again.
    static constexpr int LinhasGradeMaximo = 4 * LinhasJanelaGrade;
    Query *Q_Principal;
    Query *Q_Total;
    Query *Q_NumeroPesagem;
    Query *Q_VerificaDestino;
    Query *Q_EtiquetasMaterial;
    Query *Q_Grf;
    Query *qryBalanca;
    Query *Q_PortasBalanca;
    Query *Q_RecipienteIndustrial;
    Query *Q_PesoBruto;
    Query *Q_ParametoCodigoBarras;
    QueryModel *DS_Principal;
    // The records a weighing writes (Q_PrincipalGrava, Q_GravaLog ...).
    TRegistrosPesagem *Registros;
    Query *Q_PrincipalGrava;
    Query *Q_PesagemCapote;
    Query *Q_InsereLoteEntradaBackup;
    Query *Q_InsereItemRecepcaoBackup;
    Query *Q_InsereLoteEntrada;
    Query *Q_NovaLoteEntrada;
    Query *Q_GravaLog;
    Query *Q_AtualizaOrdemProducao;
    // Read by the confirmation.
    Query *Q_TabelaPcp;              // the situation of the order's production table
    Query *Q_Lote;                   // the lot allowed for the species, user and family
    Query *Q_LoteEntrada;            // the box of the label read (label reading opens it)
    Query *Q_RegistroAbate;          // the carcass of the label read (label reading opens it)
    Query *Q_RegistroQuarteio;       // an earlier quartering of the carcass read
    Query *Q_VerificaQuarteioAutomatico;
    Query *Q_Tara;                   // the packaging tares of a quartering box
    Query *Q_ParametroRendimento;    // the family of a piece type
    Query *Q_ProdutoGrava;           // the product recorded
    Query *Q_SQL;                    // label data
    Query *Q_Campos;                 // label layout fields
    QString TempSQL;                 // label statement under construction
    int campo = 0;                   // label layout fields processed

    // ---- set-up, keys, grids (U_PesagemDesossaDetalhe_Setup.cpp) -------------
    void cxRadioGroup1Click();
    void cxRadioGroup1Editing(int oldIndex);
    void SpeedButton10Click();
    // "Switch off": b_Liga off, F1 captioned "F1-&Abrir" in green.
    void DesligaBalanca();
    void SpeedButton9Click();
    void SpeedButton8Click();
    void SpeedButton7Click();
    void SpeedButton6Click();
    void SpeedButton5Click();
    void SpeedButton13Click();
    void SpeedButton11Click();
    void btnEstornarEtiquetasClick();
    void btnRetornarMateriaPrimaClick();
    void AtualizaGrids();
    void TocarSom(int Tipo);
    bool verifica_habilitado_ue();
    void DefineLayout(const QVariant &layout);
    void IniciaLeitorSerial();
    void SuspendeLeitor();
    void RetomaLeitor();
    void AjustaComboBalanca();
    void CheckBox2Click();
    void Edit6Exit();
    void btnOpClick();
    // The text of the label search of btnOp (the product code is bound as :CODIGO_PRODUTO).
    static QString sqlBuscaEtiquetaLote();
    void b_ImpressoraClick();
    void B_ConfLeitorClick();
    void B_CarregarGRFClick();
    void b_pararClick();
    void Timer1Timer();
    void B_SairClick() override;
    // The F1 caption: true while it reads "F1-E&ncerrar" (the scale is open).
    bool F1Encerrar() const { return m_f1Encerrar; }
    void setCaptionF1(bool encerrar);
    // The Shift+Ctrl+E input box; returns the code typed (empty = cancelled).
    QString PerguntaCodigoBarras();

    // ---- reversals (U_PesagemDesossaDetalhe_Estorno.cpp) ----------------------------
    using TEtiqueta = U_PesagemDesossaDetalhe::TEtiqueta;
    // The weighing to reverse, filled by F10 or by the reversal dialog and
    // emptied by estornarEtiquetas.
    TEtiqueta Etiqueta;
    Query *Q_UltimoPeso = nullptr;           // the order's last weighing at this place
    Query *Q_VerificaEtqGancheira = nullptr; // the hook rack of a box
    Query *Q_EtiquetasGancheira = nullptr;   // the boxes of a hook rack
    Query *Q_CaixaEstorno = nullptr;         // the box a weighing consumed, in stock again or not
    void criaConsultasEstorno();
    // Reverses the weighing of a confirmed record (a copy), then the totals
    // and grid are read again; the screen's own record is emptied whatever
    // happened.
    void estornarEtiquetas(TEtiqueta etiqueta);
    // Several weighings reversed together, all of them or none (a hook rack).
    void estornarEtiquetas(const QList<TEtiqueta> &etiquetas);
    static void LimparEtiqueta(TEtiqueta &etiqueta) { U_PesagemDesossaDetalhe::LimparEtiqueta(etiqueta); }
    // ---- the scale's state in words (U_PesagemDesossaDetalhe_Captura.cpp) ---------
    enum class SituacaoBalanca { Desligada, Aguardando, EmMovimento, Estavel, AbaixoMinimo, AcimaMaximo, SemResposta };
    void mostraSituacaoBalanca(SituacaoBalanca situacao);
    // The state a reading shows: an empty scale waits, a load in motion
    // moves, a settled one is checked against the product's limits.
    void situacaoDaLeitura(double peso, double liquido, bool estavel);

    // ---- weight capture and tare (U_PesagemDesossaDetalhe_Captura.cpp) -----------
    void CriaListaBalancas();
    QObject *ConexaoBalanca(int posicao);
    void ConectaBalanca(const TParametrizacaoPeriferico &registro, bool abre);
    // Opens the chosen scale's connection when it is not open on that scale.
    void garanteConexaoBalanca();

    // A scale that goes silent or drops while a weighing is open: after
    // LimiteSilencioBalancaMs without a frame the panel says so, recording is
    // refused and the connection is opened again, more slowly each time,
    // until frames come back.
    QTimer *TimerVigiaBalanca;
    QTimer *TimerReconexaoBalanca;
    bool BalancaSemResposta = false;
    // 0: derived from the scale's frame interval (a few seconds at most).
    int LimiteSilencioBalancaMs = 0;
    int limiteSilencioBalanca() const;
    bool vigiaBalanca() const;
    void balancaRespondeu();
    void balancaEmSilencio();
    // The scale is not answering, for the reason given (for the log).
    void balancaSemResposta(const QString &motivo);
    void reconectaBalanca();
    // The chosen scale as the log names it: its name and address.
    QString descricaoBalanca() const;
    void cmbBalancaClick();
    void ComDataPacketBalancaPacket(const QString &texto);
    // A frame of the network scale.
    void ssClientBalancaRead(const QString &texto);
    void ssClientBalancaError();
    void LeituraGenerica(const QString &vString);
    void LeituraFixa(const QString &Str);
    void b_LigaOn();
    void b_LigaOff();
    void ChkPesagemManualClick();
    void Edit2Exit();
    void nEdtQtdManualExit();
    void CarregaTaraFixa();
    double ParametroProducao(const QString &coluna);
    void habilitaPaineisTara(const QString &vCodigoProduto);
    void setTaraRecipiente();
    void SugereRecipiente();
    void NumEdit1Exit();
    void edtTaraGancheiraExit();
    void cbGancheiraClick();
    void SpeedButton4Click();
    void SpeedButton2Click();
    void chkBalancimClick();
    void cmbRecipienteIndustrialCloseUp();
    void edtVarasExit();
    void FinalizaLeituraGancheira();
    void AtualizaNumeroCarcaca();
    // Says which numbers the pieces just recorded got (another station may
    // have taken the one shown) and logs the weighing with them.
    void mostraNumerosGravados();
    void TestaNumeracaoPecas();
    // The product's tares when it is accepted.
    void AplicaTarasProduto(const QVariant &taraCarretilha, const QVariant &taraGancheira,
                            const QVariant &taraBalancim);
    // T: trolley + hook rack + container + balance beam.
    double TaraTotal() const;
    // Label19 and Label22 from the tare (and Label8's gross).
    void MostraTara();

    // ---- order and product (U_PesagemDesossaDetalhe_Produto.cpp) --------------------
    void cmbOrdemProducaoClick();
    void Edit3Enter();
    void Edit3Exit();
    void SpeedButton1Click();
    void Edit4Exit();
    void SpeedButton12Click();
    QString sqlBuscaProduto(bool FiltroPesquisa);
    void AjustaFormaEntradaOrdem();
    void LocalizaOrdemMateriaPrima(double sequencialProduto);
    void LocalizaParametros(const QString &coluna_relacionada, const QVariant &campo_chave);
    QString ProcedenciasPermitidas(double id_ordem_producao);
    bool LocalizaOrdemTendal();

    // ---- records and entry points (U_PesagemDesossaDetalhe_Registros.cpp) --------
    void LimpaDados();
    // Writes Mensagem to the weighing log for the grid's current weighing.
    void GravaLog();
    // Confirmation of a weighing (F5, the confirm button, automatic weighing,
    // a Prix scale packet, a typed weight or quantity, the end of a hook
    // rack): the checks and the records. Sender: the button, the screen or
    // the scale packet splitter.
    void B_ConfirmaClick(QObject *Sender);
    // Confirmation checks also run by label reading; true = accepted.
    bool ValidaRecepcaoProduto(const QVariant &codigoProduto, const QVariant &idOrdemProducao, const QVariant &idTabelaPcp);
    bool ValidaFamiliaProduto(const QVariant &codigoProduto);
    bool ValidaDataAbateCaixa();
    bool MateriaPrimaSobra();
    bool ExigeDataAbateDestino();
    bool CaixaSemQuarteio(const QString &numeroCaixa);
    // Destination-market requirements (U_PesagemDesossaDetalhe_Destino.cpp):
    // the carcass piece meets the strictest requirement of the order's
    // destinations (banda "1"/"2" or "A"/"B"); true = may be used.
    bool ValidaExigenciasDestino(const QString &banda);
    // The carcass's provenance is not allowed for the order on a line that
    // checks provenances: true = refused (the reading is abandoned).
    bool ValidaProcedencia();
    bool ProcedenciaPermitida(const QVariant &idOrdemProducao, const QVariant &idDestinoAbate);
    QString SiglaDestinoAbate(const QVariant &idDestinoAbate);
    bool ValidacaoProcedenciaAtiva(const QVariant &idLinhaProducao);
    QVariant DataAbateRegistro(const QVariant &idRegistroAbate);
    QString DesclassificacaoLoteAbate(const QVariant &idLoteAbate, const QVariant &idOrdemProducao);
    // Labels after a confirmation: the order's slaughter destination's and
    // the production line's entry label, to the chosen printer port.
    void ImprimeEtiquetaDestinoAbate();
    void ImprimeEtiquetaLinhaProducao();
    // The release screen with a refusal (error sound, v_erro); true when it
    // stands (always, once closed).
    bool MostraLiberacao(const QString &texto, int tamanhoFonte);
    // How long a Prix scale is left alone after a weighing.
    int EsperaPrixMs = 3000;
    // A label read (serial reader, typed, Shift+Ctrl+E, batch reading).
    void DataPacketLeitorPacket(QObject *Sender, const QString &Str);
    // A label typed on the batch reading screen ("Etiquetas Lidas").
    void LerCodigoBarraAcumulado(const QString &StringLida);
    // Label reading (U_PesagemDesossaDetalhe_Leitura.cpp): the dispatcher by
    // label kind on CodBarra, the box label path, the traceability path, and
    // the box label checked again when its weighing is recorded (v_erro set:
    // not to be recorded).
    void ProcessaCodigoBarras();
    void ProcessaEtiquetaCaixa();
    void ProcessaEtiquetaRastreabilidade();
    void validarEtiqueta();
    bool MateriaPrimaOrdemAtiva();
    // The batch reading screen of the hook rack being read, created (hidden,
    // empty) when there is none.
    TF_PesagemDesossaLeituraEtiqueta *telaLeituraEtiquetas();

    // ---- pallets and grouped lots (U_PesagemDesossaDetalhe_Pallet.cpp) ----------------
    // The boxes of a pallet not weighed yet (ID_FAMILIA, ID_PALLET); how many
    // boxes the pallet has and how many come from the hanging line
    // (ID_PALLET); the boxes in stock of a product of a production table
    // ("OP") or of a reception ("RP") (TIPO, ID_CHAVE, CODIGO_PRODUTO,
    // ID_RASTREIO_ORIGEM: 0 any traceability origin).
    Query *Q_Pallet = nullptr;
    Query *Q_ValidaPalletTendal = nullptr;
    Query *Q_PalletAgrupadoPorLote = nullptr;
    // The boxes waiting for the scale: a hanging-line pallet's, a grouped
    // lot's (in memory only; columns by name, see ColunasPallet).
    QStandardItemModel *cdsPalletTendal = nullptr;
    QStandardItemModel *cdsPalletAgrupadoPorLote = nullptr;
    static const QStringList &ColunasPallet(bool agrupado);
    static QVariant ValorPallet(const QStandardItemModel *lista, int linha, const QString &coluna);
    void criaConsultasPallet();
    // A "P" label from the dispatcher: a hanging-line pallet waits for the
    // scale in "Leitor e Balança"; any other pallet has its boxes recorded
    // one by one through the box label path, all in one transaction.
    void LeituraPallet();
    // True when the "P" label is a hanging-line pallet read in "Leitor e
    // Balança" and cdsPalletTendal holds its boxes.
    bool alimentarPalletTendal();
    // True when the "OP"/"RP" label found boxes and cdsPalletAgrupadoPorLote
    // holds them.
    bool alimentarPalletAgrupadoPorLote();
    // Takes the boxes off the pallet (deboning entry).
    void DesmontaPallet(const QVariant &id_pallet);
    // The listed set weighed as a whole: all its weighings or none.
    void GravaPesagemPalletTendal(const QString &etiqueta, double peso);
    void GravaPesagemPalletAgrupado(const QString &etiqueta, double peso);

    // Texts of the station list's state that the screen reads.
    QVariant linha(const QString &campo) const;
    QVariant ordemEstacao(const QString &campo) const;
    QVariant ordemAtual(const QString &campo) const;
    int codigoEmpresa() const;

signals:
    // A label text reached the reader's packet handler.
    void etiquetaRecebida(const QString &texto);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(QCloseEvent *event) override;
    bool FormKeyPress(QKeyEvent *event) override;
    void retranslate() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The weight digits and the state's words grow with the screen.
    void ajustaFontesDoPainel();
    SituacaoBalanca m_situacaoBalanca = SituacaoBalanca::Desligada;
    // An entry form without labels closed the serial reader ("Leitor e
    // Balança" opens it again); opening the reader clears it.
    bool m_leitorFechadoPelaForma = false;
    // Entering and leaving the fields with exit steps.
    bool eventoCampo(QObject *watched, QEvent *event);
    void criaControles();
    void criaConsultas();
    void ligaEventos();
    void preencheCombo(QComboBox *combo, Query *q, const QString &chave, const QString &lista);
    void selecionaNoCombo(QComboBox *combo, const QVariant &chave);
    void lookupsEspecieEditaveis();
    void mostraTotais();
    void configuraGrade();
    void aplicaManualMarcado();
    bool podeFocar(QWidget *w) const;
    bool prix() const { return parametroPeriferico.protocoloBalancaPrix == 1; }
    bool formaBalanca() const;
    void atualizaConfirmaPorBalanca();
    void ofereceParaGravar();
    void reabrePrincipal();
    bool acrescentaPesagens(bool novas);
    void insereLayouts(int chave);
    void limpaRecusa();
    void corLiquido(const QColor &cor);
    void aplicaCorF1();
    double valorRotulo(const QLabel *rotulo) const;
    bool chamadaPelaTecla() const { return m_pelaTecla; }
    void MostraMensagemPainel(const QString &texto);

    // Label reading's steps (U_PesagemDesossaDetalhe_Leitura.cpp).
    ValidacaoEtiqueta::Contexto contextoLeitura() const;
    // Applies a refusal of the check chain; true when the label was accepted.
    bool aceitaLeitura(const ValidacaoEtiqueta::Resultado &resultado);
    void abreLoteEntrada(const QString &numeroCaixa);
    bool temCaixaLida() const;
    // The box number a code stands for by its length's layout; digitos: the
    // number's full length (with the factory code when the company prints it).
    QString numeroCaixaDoCodigo(const QString &codigo, bool comFabrica, int &digitos);
    // The reader event's look-up of the whole code as a box number; false
    // when the reading ends there.
    bool leCodigoInteiro();
    void caminhoNumeroCaixa();
    // Traceability labels and hook racks (U_PesagemDesossaDetalhe_Rastreabilidade.cpp).
    bool leRastreabilidadeComoCaixa();
    void VerificaLoteAbateOrdem(qint64 idRegistroAbate, double sequencialProduto);
    bool buscaProdutoQuarteio();
    void adicionaPecaGancheira(const Query &registro);
    void LeGancheira();
    // The current reading accepted a carcass piece (weighed next, or added
    // to the hook rack's list).
    bool m_pecaLida = false;
    // The box path shared by the reading and the check at recording; false
    // when the label was refused.
    bool resolveCaixa(bool revalidacao);
    void selecionaQuarteioAutomatico();
    bool m_quarteioAutomatico = false;
    // The current reading resolved a box label (validarEtiqueta checks it
    // again when it is recorded).
    bool m_caixaLida = false;
    // A label is being read: field exits wait, and another label is not
    // read into the middle of it.
    bool m_lendoEtiqueta = false;

    // The reader's labels wait here for the screen to be ready: never read
    // inside another reading or a message, a few at most, the rest dropped,
    // counted and told (U_PesagemDesossaDetalhe_Leitura.cpp).
public:
    static constexpr int MaxEtiquetasEmEspera = 3;
    QStringList etiquetasEmEspera() const { return m_filaLeitor; }
    int etiquetasDescartadas() const { return m_etiquetasDescartadas; }
private:
    void recebeEtiquetaLeitor(const QString &texto);
    void processaFilaLeitor();
    bool telaOcupadaParaLeitura() const;
    QStringList m_filaLeitor;
    int m_etiquetasDescartadas = 0;
    QTimer *m_timerFilaLeitor = nullptr;
    // How deep in guarded handlers the screen's own event loop runs (it is
    // opened from the station list's handler).
    int m_profundidadeTela = 0;

    // The confirmation's steps (U_PesagemDesossaDetalhe_Confirmacao.cpp).
    enum class Verificacao { Encerra, Pronta, Grava };
    // A refusal inside the recording loop: the pieces already written stay
    // (a pallet's are undone with it), nothing more is recorded.
    struct RecusaNaGravacao
    {
    };
    // The product's weight limits (and PesoMinimo, PesoMedioProduto).
    ConfirmacaoPesagem::LimitesPeso limitesDoProduto();
    void recusaForaDosLimites(double pesoUnitario, const ConfirmacaoPesagem::LimitesPeso &limites);
    Verificacao verificaConfirmacao(QObject *Sender);
    void GravaConfirmacao();
    void GravaPeca(int indice, const QVariant &sequencial);
    // The product in Edit3 as recorded (throws when there is none).
    QVariant sequencialProdutoGravado();
    void verificaFamiliaNaGravacao(int forma, const QString &codigoProduto);
    // The carcass piece a recording is for: the label read, or one label of
    // a hook rack read piece by piece.
    struct PecaLida
    {
        double registro = 0;
        double banda = 0;
        QString codBarra;
        double carcaca = 0;
        double endereco = 0;
        QVariant sequencial;
        QVariant ordem;
        QVariant especie;
        QVariant tipificacao;
        QVariant qualidade;
    };
    bool EtiquetaExpedida(int forma, double registro, double banda, double idLoteEntrada);
    bool LoteDaEspecie(const QVariant &especie);
    // A recorded weighing whose labels or screen refresh failed after the
    // commit: said as such, and the screen reset as far as it goes.
    void falhaDepoisDaGravacao(const QString &erro);
    void falhaGravacao(const QString &erro);
    // What the operator is shown of a failure's technical text.
    static QString textoParaOperador(const QString &tecnico);
    void encerraTransacaoGravacao(bool grava);
    void PassosFinais();
    void PassosProntos();
    void LimpezaGravacao();
    bool formaLeitor() const;
    void bandeiraLeitor();
    void bandeiraGancheira();
    void liberaEtiqueta();
    void recusaConfirmacao(const QString &texto, int tamanhoFonte);
    // Shows a refused label the way its kind is shown and leaves the screen
    // ready for the next label; returns false so a check can end with it.
    bool AplicaRecusa(const RecusaEtiqueta &recusa);
    // The station's log line of a refusal, with the order, product and weight.
    void registraRecusa(const QString &texto) const;
    void recusaLoteOuFamilia(const QString &texto, int tamanhoFonte, double idPesagem, double pesoUnitario);
    void pedeLeituraPrix();
    void esperaPrix(bool pesando);
    TTelaImpressaoEtiqueta telaImpressao();
    void etiquetaNaoImpressa(const QString &descricao, const QString &motivo);
    // A message of the recording is shown once its transaction has ended:
    // while it is open, the order's numbering is held and every other
    // station confirming on the order would wait for this operator's OK.
    void avisoAposGravacao(std::function<void()> aviso);
    // A refusal's message: shown now, or, while a hook rack's boxes are
    // recorded in one transaction, when that transaction has ended.
    void mostraNaLeitura(std::function<void()> mensagem);
    void mostraAvisosAdiados();
    std::vector<std::function<void()>> m_avisosAdiados;
    bool m_adiaAvisos = false;
    std::vector<EtiquetaPronta> *m_etiquetasProntas = nullptr; // labels kept until the commit
    bool m_confirmando = false;

    // Pallets (U_PesagemDesossaDetalhe_Pallet.cpp). A pallet's recording or
    // its boxes' run owns the transaction: its own, or a savepoint of one
    // already open.
    enum class TransacaoPallet { Nenhuma, Propria, PontoSalvo };
    TransacaoPallet m_transacaoPallet = TransacaoPallet::Nenhuma;
    void iniciaTransacaoPallet();
    void encerraTransacaoPallet(bool grava);
    // A refusal or failure is about to be shown while a pallet owns the
    // transaction: the pallet is undone first (it would be anyway), so the
    // order is not held while the operator reads.
    void abandonaTransacaoPallet();
    // Commits what was done when it is complete and nothing failed (a
    // failing commit is a failure), else undoes it; true when committed.
    bool terminaTransacaoPallet(bool completo, bool &falhou, QString &erro);
    // While a hook rack's or a pallet's boxes are recorded one by one: their
    // labels and messages wait for the end of its transaction.
    std::vector<EtiquetaPronta> *m_etiquetasDaLeitura = nullptr;
    std::vector<std::function<void()>> *m_avisosDaLeitura = nullptr;
    // A pallet's boxes are recorded as they are (no quartering box).
    bool m_gravandoPallet = false;
    // The order selected when the pallet label was read.
    QVariant m_ordemAntesDoPallet;
    void execucaoPallet(qint64 idPallet);
    void abrePallet(qint64 idPallet);
    void restauraOrdemAntesDoPallet();
    void abrePesagemDoPallet();
    void recusaPallet(const char *id, const QString &texto);
    // A listed set's recording starts: the screen stops offering the weight,
    // messages wait for its end. One box recorded with the given weight.
    void iniciaGravacaoPallet();
    void gravaCaixaDoPallet(double peso);
    // The end of a listed set's recording: committed or undone, its list
    // emptied, the messages held shown, the screen ready.
    void encerraGravacaoPallet(QStandardItemModel *lista, bool &lendo, bool falhou, const QString &erro);
    bool m_transacaoConfirmacao = false;
    bool m_esperandoPrix = false;
    bool m_pedidoPrix = false; // a Prix scale was asked for a weighing
    int m_esperaReconexaoMs = 500;
    bool m_gridsLogoDepois = false; // LimpaDados leaves the grid to the refresh that follows
    bool m_gradeIncremental = false; // the refresh after a recording reads only the new weighings
    bool m_gradeCompleta = true;     // the grid holds the order's oldest weighing
    QVariant m_ordemGrade;           // the order and production place the grid shows
    int m_localGrade = 0;
    QVariantList m_totaisLidos;      // the parameters the totals were last read with
    int m_qtd = 1;
    QList<double> m_pesos;
    // The pieces recorded by this confirmation: the number each was given
    // on the screen, and the one the database recorded it with.
    QList<QPair<int, int>> m_numerosGravados;
    double m_idPesagem = 0;

    bool m_f1Encerrar = false;
    bool m_pelaTecla = false;    // the current handler was started by its key or button
    bool m_aplicandoForma = false;
    bool m_mostrando = false;
    bool m_saindo = false; // an exit step is running
    int m_ultimaLinhaFocada = -1;
};

extern TF_PesagemDesossaDetalhe *F_PesagemDesossaDetalhe;

#pragma once
// "Pesagem Retorno de Matéria-Prima": raw material that comes back from
// deboning unused is weighed back into stock. The operator identifies the
// box the order consumed by its label (serial reader, typed or searched),
// weighs what returns on the screen's own scale and confirms: a new box with
// the returned weight and the return row are recorded together, and the new
// box's label is printed through the label worker. A return can be reversed
// (Ctrl+F2) and its label printed again as a second copy (F10).
//
// The weighing screen opens it modally after closing its own reader and
// scale; this screen reads the station list's line and selected order, and
// the weighing screen's device record, tare and printer choice.
//
// Its code is split by concern:
//   U_PesagemDesossaRetorno.cpp            controls, show, keys, weighing
//                                          open/closed, label and product
//   U_PesagemDesossaRetorno_Pesagem.cpp    scale, readings, confirmation,
//                                          second copy, reversal, closing

#include "devices/Rotinas.h"
#include "ui/framework/C_Single_Form5.h"

#include <QPointer>

#include <memory>

class PacketSplitter;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSerialPort;
class QSpinBox;
class QTableView;
class QTcpSocket;
class Query;
class QueryModel;
class SoundPlayer;
class TBalanca;
class TF_PesagemDesossaDetalhe;
class TGeraEtiquetaTesteira;
class TNumEdit;

class TF_PesagemDesossaRetorno : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossaRetorno(TF_PesagemDesossaDetalhe *tela);
    ~TF_PesagemDesossaRetorno() override;

    // ---- state -------------------------------------------------------------
    TParametrizacaoPeriferico parametroPeriferico;
    TBalanca *objBalanca = nullptr;
    bool Pesando = false;
    bool Nova_Pesagem = false;
    double PesoMinimoNovaPesagem = 0;
    bool Estorno = false;
    bool erro = false;
    bool erro_codigo_barras = false;
    QString CodBarra;
    int qtd_dig = 0;
    double valor_tara = 0;
    QString nomeTerminal;
    QPointer<TGeraEtiquetaTesteira> v_gera_etiqueta;
    // The net weight of the last reading, held until it is recorded.
    double PesoLiquido = 0;
    // How long a capture-protocol scale is left alone after a weighing.
    int EsperaPrixMs = 3000;

    // ---- controls ------------------------------------------------------------
    QToolButton *btnAbrirPesagem;
    QToolButton *btnEstorno;
    QToolButton *btnSegundaViaGarrao;
    QGroupBox *grpEtiqueta;
    QCheckBox *chkManual;
    QLineEdit *edtManualID;
    QToolButton *btnEtiqueta;
    QLineEdit *edtProduto;
    QToolButton *btnProduto;
    QLabel *lblDescricaoProduto;
    QLabel *lblDataProducao, *lblDataValidade, *lblPesoEtiqueta;
    QGroupBox *grpPesagem;
    QLabel *lblPesoBruto, *txtPesoBruto;
    QLabel *lblTara, *txtTara;
    QLabel *lblPesoLiquido, *txtPesoLiquido;
    QLabel *lblPesagemDesativada;
    QLabel *lblAguardandoPesagem;
    QLabel *lblPecas;
    QSpinBox *edtPecas;
    QCheckBox *chkPesagemAuto;
    QLabel *lblTaraF8;
    TNumEdit *edtTara;
    QToolButton *btnConfirma;
    QLabel *LedConfirma;
    QFrame *pnlMensagem;
    QLabel *lblMensagem;
    QTableView *grdRetorno;
    QueryModel *DS_PesagemRetorno;
    SoundPlayer *PlayerOK;
    bool PlayerOKEnabled = false;
    // Hidden printer choice: only remembers a port between sessions.
    QComboBox *cmbPortaImpressora;

    // ---- devices -------------------------------------------------------------
    QSerialPort *ComPortBalanca;
    PacketSplitter *ComDataPacketBalanca;
    QTcpSocket *ssClientBalanca;
    PacketSplitter *ssClientBalancaPacote; // the network scale's frames
    QSerialPort *ComPortLeitor;
    PacketSplitter *ComDataPacketLeitor;

    // ---- statements ----------------------------------------------------------
    Query *Q_PesagemRetorno;
    Query *Q_DadosEtiqueta;
    Query *Q_ValidaPesoRestante;
    Query *Q_ParametoCodigoBarras;
    Query *Q_TabelaAtiva;
    Query *Q_Produto;

    // ---- published routines --------------------------------------------------
    void Atualiza_Grids();
    void SomOK();
    void LocalizaParametros(const QString &coluna_relacionada, const QVariant &campo_chave);
    void LeituraGenerica(const QString &vString);
    void LeituraFixa(const QString &texto);
    bool ImprimirEtiqueta(const QVariant &codigo_produto);

    // ---- handlers ------------------------------------------------------------
    void btnAbrirPesagemClick();
    void chkManualClick();
    void edtProdutoExit();
    void btnProdutoClick();
    void btnEtiquetaClick();
    void edtManualIDExit();
    void ComDataPacketLeitorPacket(const QString &texto);
    void ComDataPacketBalancaPacket(const QString &texto);
    void ssClientBalancaRead(const QString &texto);
    void btnConfirmaClick(bool daBalanca = false);
    void btnEstornoClick();
    void btnSegundaViaGarraoClick();
    void edtTaraExit();
    void PreparaNovaLeitura();
    bool ValidaEtiquetaRetorno(const QString &codigo);

    bool PesagemAberta() const { return m_aberta; }
    void AbreLeitor();
    void FechaLeitor();
    // The port the new box's label goes to: the weighing screen's choice.
    QString portaImpressora() const;

    // The station list's selected order and line.
    QVariant ordemEstacao(const QString &campo) const;
    QVariant linha(const QString &campo) const;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(QCloseEvent *event) override;
    bool FormKeyPress(QKeyEvent *event) override;
    void retranslate() override;

private:
    void criaControles();
    void criaConsultas();
    void ligaEventos();
    void mostraDadosEtiqueta();
    void configuraGrade();
    void fechaPesagem();
    void abrePesagem();
    void reiniciaConfirma();
    void processaLeitura(double bruto, bool estavel);
    void gravaRetorno();
    void recusa(const QString &texto, bool codigoBarras);
    bool prix() const { return parametroPeriferico.protocoloBalancaPrix == 1; }
    bool usaPortas() const { return parametroPeriferico.TerminalSemPortaSerial == 0; }
    void AbreBalanca();
    void FechaBalanca();
    // A dialog of this screen that reads labels itself (reversal, second
    // copy): the weighing is closed and then the reader (closing the weighing
    // opens the reader again); both come back when the returned guard goes.
    std::shared_ptr<void> suspendeParaDialogo();

    TF_PesagemDesossaDetalhe *m_tela;
    bool m_aberta = false;
    bool m_esperandoPrix = false;
    bool m_confirmando = false; // a confirmation is running
};

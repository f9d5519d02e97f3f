#pragma once
// "Estorno Pesagem": undoes one raw-material return of the returns screen's
// order, deleting the return row and the box it created. The return is the
// order's newest one ("Última Pesagem") or the one whose new box's label the
// operator reads or types ("Etiqueta"). The returns screen opens it modally
// after closing its reader and any open weighing, and refreshes itself
// afterwards.

#include "ui/framework/C_Filter5.h"

class PacketSplitter;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSerialPort;
class QToolButton;
class Query;
class TF_ImpressaoEtiquetasMensagem;
class TF_PesagemDesossaRetorno;

class TF_PesagemDesossaRetornoEstorno : public TFilter5
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossaRetornoEstorno(TF_PesagemDesossaRetorno *tela);

    QString CodBarra; // the code last received from the reader

    QToolButton *btnConfigurar; // "<F8> Con&figurar" (no action)
    QGroupBox *grpFormaEntrada;
    QRadioButton *rdbEntradaLeitor;
    QRadioButton *rdbEntradaManual;
    QRadioButton *rdbUltimaPesagem;
    QRadioButton *rdbEtiqueta;
    QLineEdit *edtEtiqueta;
    QToolButton *btnPesquisar;
    QGroupBox *grpDetalhes;
    QLabel *lblProduto, *lblDataProducao, *lblDataValidade, *lblPecas, *lblPeso;
    QSerialPort *ComPortLeitor;
    PacketSplitter *ComDataPacketLeitor;
    TF_ImpressaoEtiquetasMensagem *F_ImpressaoEtiquetasMensagem;
    Query *Q_DadosEtiqueta;

    void rdbEntradaLeitorClick();
    void rdbEntradaManualClick();
    void rdbUltimaPesagemClick();
    void rdbEtiquetaClick();
    void edtEtiquetaExit();
    void ComDataPacketLeitorPacket(const QString &texto);
    // Finds the return of the order whose box is codigo (empty: the newest);
    // its box number, empty when there is none.
    QString LocalizaRetorno(const QString &codigo);
    void SpeedButton2Click() override;

protected:
    void FormShow() override;
    void FormClose(QCloseEvent *event) override;
    bool FormKeyPress(QKeyEvent *event) override;
    void retranslate() override;

private:
    void mostraDetalhes();
    void mensagem(const QString &texto);
    void estorna();
    bool leitorSerial() const;
    TF_PesagemDesossaRetorno *m_tela;
};

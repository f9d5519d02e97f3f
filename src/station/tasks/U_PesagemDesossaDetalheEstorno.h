#pragma once
// "Informe o Número da Etiqueta....": the weighing screen's reversal by
// label (Alt+F10). The operator reads a label with the terminal's serial
// reader or types it; the weighed box of the current order is found and
// shown, and OK hands it to the weighing screen, which reverses it. A box of
// a hook rack is refused: the rack's "G" label reverses every box of the
// rack from here, one after the other.

#include "devices/Rotinas.h"
#include "ui/framework/C_Filter5.h"

class PacketSplitter;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSerialPort;
class Query;
class TF_PesagemDesossaDetalhe;

class TF_PesagemDesossaDetalheEstorno : public TFilter5
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossaDetalheEstorno(TF_PesagemDesossaDetalhe *tela);

    QString DadosEntrada;       // the label being processed, empty between labels
    QString etiqueta_gancheira; // the hook rack shown, empty for a box
    TParametrizacaoPeriferico parametroPeriferico;

    QToolButton *SpeedButton3; // "<F8> Configurar"
    QFrame *Panel1;
    QRadioButton *chkLeitor;
    QRadioButton *chkManual;
    QLabel *ComLed3; // green while the reader's port is open
    QLineEdit *edtEtiqueta;
    QGroupBox *GroupBox1;
    QLabel *Label4, *Label6, *Label8, *Label10, *Label14, *Label15, *Label16, *Label18, *Label20, *Label22;
    QSerialPort *ComPort3;
    PacketSplitter *ComDataPacket1;

    Query *Q_ParametoCodigoBarras;
    Query *Q_Etiqueta;
    Query *Q_EtiquetaGancheira;

    // A label from the reader or typed.
    void ComDataPacket1Packet(const QString &texto);
    void LocalizaEtiquetaEstorno();
    void LocalizaParametros(const QString &coluna_relacionada, int campo_chave);
    void LimpaDetalhes();
    void chkLeitorClick();
    void chkManualClick();
    void edtEtiquetaExit();
    void SpeedButton3Click();
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    void reject() override;

protected:
    void FormShow() override;
    void FormClose(QCloseEvent *event) override;
    void retranslate() override;

private:
    bool leitorSerial() const { return parametroPeriferico.TipoLeitor == QLatin1String("S"); }
    void atualizaLed();
    void fechaPorta();
    void recusa(const QString &texto);
    // Opens Q_Etiqueta for a box number ("C") or a traceability code ("R").
    bool abreEtiqueta(const QString &tipo, const QString &codigo);
    void mostraCaixa();
    TF_PesagemDesossaDetalhe *m_tela;
};

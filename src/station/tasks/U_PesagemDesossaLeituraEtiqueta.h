#pragma once
// "Etiquetas Lidas": the labels of the pieces hanging on one hook rack,
// collected before the rack is weighed as a whole. The weighing screen
// creates it at the first piece label of a rack, tells it how many pieces
// the rack holds (qtd_registros), appends one row per accepted label and
// weighs the rack when the list is full. This screen only shows the list and
// its counts, lets the operator type a label (handed back to the weighing
// screen, which validates it) and is left only by OK (with a full list) or
// Cancel. The list lives in memory only.

#include "ui/framework/C_Filter5.h"

#include <QVariantMap>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;

class TF_PesagemDesossaLeituraEtiqueta : public TFilter5
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossaLeituraEtiqueta(QWidget *parent = nullptr);

    // The list's columns, in order.
    static const QStringList &Colunas();

    // What the screen asks of the weighing screen that owns it.
    struct Estacao
    {
        // Validates a typed label and, when accepted, appends its row.
        std::function<void(const QString &)> LerCodigoBarraAcumulado;
        // "F12 - Manual " ticked on the weighing screen.
        std::function<bool()> manualLigado;
        // The weighing screen's entry form is "Leitor" or "Leitor e Balança"
        // and its reader is one that types (reader type "L").
        std::function<bool()> leitorTeclado;
    };
    void setEstacao(const Estacao &estacao) { m_estacao = estacao; }

    int qtd_registros = 0;
    // EmUso while in use; mrOk or mrCancel once the operator closed it
    // (mrCancel is 0, so "in use" needs a value of its own).
    static constexpr int EmUso = -1;
    int ModalResult = EmUso;

    // The list: rows appended by the weighing screen, read at recording.
    QStandardItemModel *qEtq;
    int RecordCount() const;
    // Appends a row (columns by name; ID_ETIQUETA is the row's position) and
    // refreshes the counts.
    void Append(const QVariantMap &valores);
    QVariant Valor(int linha, const QString &coluna) const;
    // The row whose column holds the value, or -1.
    int Localiza(const QString &coluna, const QVariant &valor) const;
    void AtualizaResumoEtiquetas();

    QFrame *Panel_Etiqueta;
    QLabel *lblEtiquetaManual;
    QLineEdit *edtCodBarManual;
    QCheckBox *cbCodBarManual;
    QTableView *grdEtq;
    QFrame *pnlResumo;
    QLabel *lblTituloGancheira;
    QLabel *lblTituloLidas;
    QLabel *lblTituloRestantes;
    QLabel *lblGancheira;
    QLabel *lblLidas;
    QLabel *lblRestantes;

    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    void reject() override;
    void cbCodBarManualClick();
    void edtCodBarManualExit();

protected:
    void FormCreate() override;
    void FormShow() override;
    bool FormKeyPress(QKeyEvent *event) override;
    void retranslate() override;

private:
    bool leitorTeclado() const { return m_estacao.leitorTeclado && m_estacao.leitorTeclado(); }
    Estacao m_estacao;
};

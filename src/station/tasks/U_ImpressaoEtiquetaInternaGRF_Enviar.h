#pragma once
// Sends the chosen graphic files to the printer port one by one, logging
// each file and recording every file sent.

#include "ui/framework/C_Single_Form5.h"

#include <QList>

class QPlainTextEdit;
class QTableWidget;
class QToolButton;

struct TArquivoGRF
{
    bool selecionado = true;
    double idArquivosGrf = 0;
    QString nomeArquivo;
    QString descricaoPacote;
    QString status;
};

class TF_ImpressaoEtiquetaInternaGRF_Enviar : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetaInternaGRF_Enviar(QWidget *parent = nullptr);

    // The port and the files to offer (rows of Q_GrfItem).
    void setArquivos(const QString &porta, const QList<TArquivoGRF> &arquivos);
    QList<TArquivoGRF> arquivos() const;
    QString porta() const { return m_porta; }

    QTableWidget *grdArquivos;
    QPlainTextEdit *Memo1;
    QToolButton *btnConfirmar;
    // Shows the graphics of the selected files.
    QToolButton *btnVisualizar;

    void btnConfirmarClick();
    void btnVisualizarClick();

protected:
    void retranslate() override;

private:
    void mostraLinha(int linha);
    // Sends one file; throws its failure.
    void envia(TArquivoGRF &arquivo);

    QString m_porta;
    QList<TArquivoGRF> m_arquivos;
};

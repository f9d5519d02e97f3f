#pragma once
// Second copy of a production label: shows the box and asks the reason of
// the copy. The caller sets idLoteEntrada, shows the dialog and, on OK, reads
// the reason code from edtMotivo.

#include "ui/framework/C_Filter5.h"

#include <QVariant>

class QLabel;
class QLineEdit;
class QToolButton;
class Query;
class SoundPlayer;
class TF_ImpressaoEtiquetasMensagem;

class TF_Impressao2Via : public TFilter5
{
    Q_OBJECT
public:
    explicit TF_Impressao2Via(QWidget *parent = nullptr);
    ~TF_Impressao2Via() override;

    QVariant idLoteEntrada;
    // The layout the copy will be printed with (0: the box's material's).
    double idLayoutVisualizacao = 0;

    QWidget *Panel1;
    QLineEdit *edtMotivo;
    QToolButton *btnMotivo;
    // Shows the box's label as it would print, before wasting one.
    class QPushButton *btnVisualizar;
    QLabel *txtMotivo;
    Query *Q_Etiqueta;
    SoundPlayer *PlayerOK1;
    bool PlayerOK1Enabled = false;
    TF_ImpressaoEtiquetasMensagem *F_ImpressaoEtiquetasMensagem;

    // The read-only value of a Q_Etiqueta column shown in "Detalhes da
    // Etiqueta" (objectName = the column).
    QLineEdit *detalhe(const QString &coluna) const;

    void btnMotivoClick();
    void btnVisualizarClick();
    void edtMotivoExit();
    void SpeedButton2Click() override;

protected:
    void FormShow() override;
    void retranslate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mensagem(const QString &texto);
    void mostraDetalhes();

    QList<QPair<QLabel *, QLineEdit *>> m_detalhes;
    class QGroupBox *m_grupo;
    QLabel *m_lblMotivo;
    bool m_verificando = false;
};

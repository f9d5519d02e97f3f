#pragma once
// Showing labels before printing them: the screen with the pictures of the
// label preview, and what it is fed with (a layout rendered for a box
// without printing it, or the graphics of GRF files).

#include "U_ImprimirLayout.h"
#include "U_VisualizaZPL.h"

#include <QDialog>
#include <QPair>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

class TF_VisualizaEtiqueta : public QDialog
{
    Q_OBJECT
public:
    explicit TF_VisualizaEtiqueta(QWidget *parent = nullptr);

    // One picture per label; notas (the station's messages) and each
    // label's unknown commands and warnings are listed under them.
    void Mostra(const QList<TVisualizacaoZPL> &etiquetas, const QStringList &notas);

    QList<QLabel *> imagens;
    QPlainTextEdit *memNotas;
    QPushButton *btnFechar;

private:
    QVBoxLayout *m_imagens;
};

// The text a layout prints for a label record, rendered as the label worker
// would but neither sent nor counted as a use, preceded by the graphics of
// the layout's packages. resolucao receives the terminal's; mensagens what
// the rendering would have shown the operator.
QByteArray TextoVisualizacaoLayout(const TEtiquetaLayout &etiqueta, double idLayout, QString &resolucao,
                                   QStringList &mensagens);

// The graphics of GRF files (name, content), each drawn on one label under
// its name.
QList<TVisualizacaoZPL> VisualizaGraficos(const QList<QPair<QString, QByteArray>> &arquivos, int pontosPorMm = 8);

#pragma once
// Choosing the graphic packages to send to the printer: the packages of the
// layouts in use (IN list 99, filled by the caller) come preselected.

#include "ui/framework/C_Single_Form5.h"

class QTabWidget;
class QTableWidget;
class QToolButton;
class QPushButton;
class Query;

class TF_ImpressaoEtiquetaInternaGRF : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetaInternaGRF(QWidget *parent = nullptr);
    ~TF_ImpressaoEtiquetaInternaGRF() override;

    QTabWidget *PageControl1;
    QTableWidget *grdGRF;    // packages, with the selection column
    QTableWidget *grdLayout; // layouts in use
    QPushButton *b_SelecionarTodos;
    QPushButton *b_DesmarcarTodos;
    QPushButton *b_InverterSelecao;
    QToolButton *btnPorta;
    QToolButton *btnConfirmar;
    // Shows the graphics of the selected packages.
    QToolButton *btnVisualizar;

    Query *Q_Grf;
    Query *Q_Layout;
    Query *Q_ExpGRF;
    Query *Q_GrfItem;

    // Package keys and whether each is selected, in grid order.
    QList<QPair<double, bool>> selecao() const;
    void setSelecionado(int linha, bool selecionado);

    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void btnPortaClick();
    void btnConfirmarClick();
    void btnVisualizarClick();

protected:
    void FormShow() override;
    void FormClose(QCloseEvent *event) override;
    void retranslate() override;

private:
    void marcaTodos(int modo);
};

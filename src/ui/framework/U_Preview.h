#pragma once
// The module's preview window: the report's pages on screen, page by page,
// with zoom, the page number to go to, and printing from the preview.

#include "C_Single_Form5.h"

class QAction;
class QComboBox;
class QGraphicsView;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QToolButton;
class RelatorioBandas;
class TNumEdit;

class TF_Preview : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_Preview(QWidget *parent = nullptr);
    ~TF_Preview() override;

    QPrintPreviewWidget *ppViewer1;
    QLabel *L_Status;
    QToolButton *B_Imprime;
    QToolButton *SpeedButton3; // first page
    QToolButton *SpeedButton4; // previous page
    QToolButton *SpeedButton5; // next page
    QToolButton *SpeedButton6; // last page
    TNumEdit *NumEdit1;        // page to go to
    QComboBox *AdrockComboBox1; // zoom
    QAction *Imprime1;
    QAction *Irparapgina1;
    QAction *Zoom1;
    // Whether the report was produced for the viewer.
    bool Executed = false;

    // Shows the report in the viewer, modally.
    int Execute(RelatorioBandas &report);

    // How many times the report was produced for the viewer.
    int geracoes() const { return m_geracoes; }

    void B_ImprimeClick();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void AdrockComboBox1Change();
    // Goes to the page typed in NumEdit1.
    void NumEdit1Exit();
    void Irparapgina1Click();
    void Zoom1Click();

protected:
    void FormShow() override;
    bool FormKeyPress(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslate() override;

private:
    void produz(QPrinter *printer);
    void mudouPagina();
    bool teclaNaPagina(QKeyEvent *event);
    QGraphicsView *vista() const;
    // The current page's area in the view's scroll coordinates.
    QRectF areaDaPagina() const;

    RelatorioBandas *m_relatorio = nullptr;
    QPrinter *m_previa;
    int m_geracoes = 0;
};

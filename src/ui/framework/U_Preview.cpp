/*
 * Shows a report in a print preview viewer and turns pages, zooms and prints it from there.
 * Execute stores the report and runs the dialog; when the viewer needs pages it emits
 * paintRequested, and produz draws the report on the printer it hands over. The page buttons, the
 * zoom list and the page field act on ppViewer1, and mudouPagina then copies the viewer's page
 * back into the field and the status line. The page field normally holds the focus, so its event
 * filter is where the scrolling keys are caught.
 */
#include "U_Preview.h"

#include "C_Print_Form5.h"
#include "EventGuard.h"
#include "NumEdit.h"
#include "RelatorioBandas.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

TF_Preview::TF_Preview(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Preview"));
    // The viewer only borrows this printer, so the destructor has to free it.
    m_previa = new QPrinter(QPrinter::HighResolution);
    RelatorioBandas::preparaPagina(m_previa);

    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), QStyle::SP_DialogSaveButton);
    SpeedButton3 = addToolButton(QStringLiteral("SpeedButton3"), QStyle::SP_MediaSkipBackward);
    SpeedButton4 = addToolButton(QStringLiteral("SpeedButton4"), QStyle::SP_MediaSeekBackward);
    SpeedButton5 = addToolButton(QStringLiteral("SpeedButton5"), QStyle::SP_MediaSeekForward);
    SpeedButton6 = addToolButton(QStringLiteral("SpeedButton6"), QStyle::SP_MediaSkipForward);
    NumEdit1 = new TNumEdit(ToolBar1);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(false);
    NumEdit1->setMaximumWidth(60);
    AdrockComboBox1 = new QComboBox(ToolBar1);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    // Places the page field and the zoom list right after the last-page button, in that order,
    // whatever else the base class put on the bar.
    if (auto *barra = qobject_cast<QHBoxLayout *>(ToolBar1->layout())) {
        const int depois = barra->indexOf(SpeedButton6) + 1;
        barra->insertWidget(depois, NumEdit1);
        barra->insertWidget(depois + 1, AdrockComboBox1);
    }

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    ppViewer1 = new QPrintPreviewWidget(m_previa, body());
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setViewMode(QPrintPreviewWidget::SinglePageView);
    layout->addWidget(ppViewer1, 1);
    L_Status = new QLabel(body());
    L_Status->setObjectName(QStringLiteral("L_Status"));
    layout->addWidget(L_Status);

    Imprime1 = addMenuItem(QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Irparapgina1 = addMenuItem(QStringLiteral("Irparapgina1"), QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = addMenuItem(QStringLiteral("Zoom1"));

    // The viewer asks for its pages through this signal, and the report runs inside it. guardEvent
    // wraps the call as connectGuarded does for the buttons.
    connect(ppViewer1, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *p) { guardEvent([&] { produz(p); }); });
    connect(ppViewer1, &QPrintPreviewWidget::previewChanged, this, &TF_Preview::mudouPagina);
    connectGuarded(B_Imprime, &QToolButton::clicked, this, &TF_Preview::B_ImprimeClick);
    connectGuarded(SpeedButton3, &QToolButton::clicked, this, &TF_Preview::SpeedButton3Click);
    connectGuarded(SpeedButton4, &QToolButton::clicked, this, &TF_Preview::SpeedButton4Click);
    connectGuarded(SpeedButton5, &QToolButton::clicked, this, &TF_Preview::SpeedButton5Click);
    connectGuarded(SpeedButton6, &QToolButton::clicked, this, &TF_Preview::SpeedButton6Click);
    // activated fires on the user's choice only, so the setCurrentIndex calls in retranslate and
    // FormShow do not run the zoom handler.
    connectGuarded(AdrockComboBox1, &QComboBox::activated, this, &TF_Preview::AdrockComboBox1Change);
    // Goes through the button, so a disabled B_Imprime blocks the menu item and its shortcut too.
    connectGuarded(Imprime1, &QAction::triggered, this, [this] { B_Imprime->click(); });
    connectGuarded(Irparapgina1, &QAction::triggered, this, &TF_Preview::Irparapgina1Click);
    connectGuarded(Zoom1, &QAction::triggered, this, &TF_Preview::Zoom1Click);
    NumEdit1->installEventFilter(this);

    resize(900, 700);
    // Must stay after the widgets and actions are created, as it sets the texts of nearly all of
    // them.
    TF_Preview::retranslate();
}

TF_Preview::~TF_Preview()
{
    // The viewer goes before the printer it points to. Left to the parent's clean-up, it would
    // outlive m_previa.
    delete ppViewer1;
    delete m_previa;
}

void TF_Preview::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(tr("Visualização"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    SpeedButton3->setToolTip(tr("Primeira página"));
    SpeedButton4->setToolTip(tr("Página anterior"));
    SpeedButton5->setToolTip(tr("Próxima página"));
    SpeedButton6->setToolTip(tr("Última página"));
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    // Refilling the list loses the selection, so the index is kept across it. On the first call
    // the list is empty and the index is -1, which becomes 0, the page width.
    const int atual = AdrockComboBox1->currentIndex();
    AdrockComboBox1->clear();
    AdrockComboBox1->addItems({tr("Largura da Página"), tr("Página Inteira"), tr("Tamanho Normal"), QStringLiteral("10%"),
                               QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                               QStringLiteral("150%")});
    AdrockComboBox1->setCurrentIndex(std::max(atual, 0));
    Imprime1->setText(tr("Imprime"));
    Irparapgina1->setText(tr("Ir para página ..."));
    Zoom1->setText(tr("Zoom"));
    Sair1->setText(tr("Sair"));
}

int TF_Preview::Execute(RelatorioBandas &report)
{
    // Only the address is kept, so the report must live until exec returns.
    m_relatorio = &report;
    return exec();
}

void TF_Preview::FormShow()
{
    TF_Single_Form5::FormShow();
    AdrockComboBox1->setCurrentIndex(0);
    ppViewer1->fitToWidth();
    // Cleared before the focus is set, because the FocusIn that follows is what checks whether the
    // report still has to be produced.
    Executed = false;
    NumEdit1->setFocus();
}

// Runs the whole report once on the viewer's printer and counts the run. Without a report it draws
// nothing. The "generating" text stays until previewChanged brings mudouPagina, which overwrites
// it.
void TF_Preview::produz(QPrinter *printer)
{
    if (!m_relatorio)
        return;
    ++m_geracoes;
    L_Status->setText(tr("Gerando o relatório ..."));
    m_relatorio->imprime(printer);
}

void TF_Preview::mudouPagina()
{
    const int total = ppViewer1->pageCount();
    const int atual = ppViewer1->currentPage();
    NumEdit1->setValue(atual);
    L_Status->setText(total ? tr("Página %1 de %2").arg(atual).arg(total) : tr("Nada a mostrar"));
}

void TF_Preview::B_ImprimeClick()
{
    // Printing runs the report again for Printer(); the pages drawn on m_previa are not reused.
    if (m_relatorio)
        ImprimeRelatorio(this, Printer(), *m_relatorio);
}

void TF_Preview::SpeedButton3Click()
{
    ppViewer1->setCurrentPage(1);
    mudouPagina();
}

void TF_Preview::SpeedButton4Click()
{
    // Stays on page 1 when already there: max(1, 0) is 1.
    ppViewer1->setCurrentPage(std::max(1, ppViewer1->currentPage() - 1));
    mudouPagina();
}

void TF_Preview::SpeedButton5Click()
{
    // Stops at the last page: on page 5 of 5, min(5, 6) is 5.
    ppViewer1->setCurrentPage(std::min(ppViewer1->pageCount(), ppViewer1->currentPage() + 1));
    mudouPagina();
}

void TF_Preview::SpeedButton6Click()
{
    ppViewer1->setCurrentPage(ppViewer1->pageCount());
    mudouPagina();
}

// Applies the zoom by list position, so the order must match the entries added in retranslate. The
// first three are special cases; from 3 on, the position less 3 picks the factor, e.g. "50%" is
// entry 5 and takes percentuais[2], 0.50. A new percentage needs a place in both lists.
void TF_Preview::AdrockComboBox1Change()
{
    static const double percentuais[] = {0.10, 0.25, 0.50, 0.75, 1.00, 1.50};
    const int i = AdrockComboBox1->currentIndex();
    if (i == 0)
        ppViewer1->fitToWidth();
    else if (i == 1)
        ppViewer1->fitInView();
    else if (i == 2)
        ppViewer1->setZoomFactor(1.0);
    else if (i >= 3 && i < 3 + int(std::size(percentuais)))
        ppViewer1->setZoomFactor(percentuais[i - 3]);
    // Back to the page field, whose event filter handles the scrolling keys.
    NumEdit1->setFocus();
}

// Runs on Enter and again when the field loses the focus, so it must bear repeating. A number
// outside 1 to the page count, such as 12 in a report of 5 pages, moves nothing and the field
// returns to the current page.
void TF_Preview::NumEdit1Exit()
{
    const int pagina = int(NumEdit1->Value());
    if (pagina >= 1 && pagina <= ppViewer1->pageCount())
        ppViewer1->setCurrentPage(pagina);
    mudouPagina();
    NumEdit1->setValue(ppViewer1->currentPage());
}

void TF_Preview::Irparapgina1Click()
{
    NumEdit1->setFocus();
    NumEdit1->selectAll();
}

void TF_Preview::Zoom1Click()
{
    AdrockComboBox1->setFocus();
    AdrockComboBox1->showPopup();
}

bool TF_Preview::FormKeyPress(QKeyEvent *event)
{
    // Enter in the page field is consumed here, so the base class does not act on it as well.
    if (isEnter(event) && NumEdit1->hasFocus()) {
        guardEvent([this] { NumEdit1Exit(); });
        return true;
    }
    return TF_Single_Form5::FormKeyPress(event);
}

bool TF_Preview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == NumEdit1) {
        if (event->type() == QEvent::FocusIn && !Executed) {
            // The report is produced the first time the page field gets the
            // focus (the viewer may already have produced it when shown).
            Executed = true;
            if (ppViewer1->pageCount() == 0)
                guardEvent([this] { ppViewer1->updatePreview(); });
        } else if (event->type() == QEvent::FocusOut) {
            guardEvent([this] { NumEdit1Exit(); });
        } else if (event->type() == QEvent::KeyPress && teclaNaPagina(static_cast<QKeyEvent *>(event))) {
            return true;
        }
    }
    return TF_Single_Form5::eventFilter(watched, event);
}

// The viewer has no public access to its scrolling view, so it is looked up among the child
// widgets. The result can be null, and both callers check for it.
QGraphicsView *TF_Preview::vista() const
{
    return ppViewer1->findChild<QGraphicsView *>();
}

QRectF TF_Preview::areaDaPagina() const
{
    QGraphicsView *v = vista();
    if (!v || !v->scene())
        return {};
    // Items without a parent are taken as the pages. The scene does not list them in page order,
    // so they are sorted from top to bottom to make the position match the page number.
    QList<QGraphicsItem *> paginas;
    for (QGraphicsItem *item : v->scene()->items())
        if (!item->parentItem())
            paginas << item;
    std::sort(paginas.begin(), paginas.end(),
              [](QGraphicsItem *a, QGraphicsItem *b) { return a->sceneBoundingRect().top() < b->sceneBoundingRect().top(); });
    const int atual = ppViewer1->currentPage();
    if (atual < 1 || atual > paginas.size())
        return {};
    // Scales scene coordinates to those of the scroll bars. At zoom 0.5 a page from 1000 to 1800
    // in the scene gives 500 to 900.
    return v->transform().mapRect(paginas.at(atual - 1)->sceneBoundingRect());
}

// Returns true when the key was used for the page; otherwise the field gets it, so digits can
// still be typed. The arrow keys are taken, and do not move the cursor in the field.
bool TF_Preview::teclaNaPagina(QKeyEvent *event)
{
    QGraphicsView *v = vista();
    if (!v)
        return false;
    QScrollBar *vertical = v->verticalScrollBar();
    QScrollBar *horizontal = v->horizontalScrollBar();
    const QRectF pagina = areaDaPagina();
    const double topoVisivel = vertical->value();
    const double fundoVisivel = topoVisivel + v->viewport()->height();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_PageDown:
        // Turns the page only once its bottom is in view, and scrolls ten steps before that. With
        // the bar at 300 and a viewport of 600, the view ends at 900, so a page ending at 900.5
        // counts as read thanks to the one unit of tolerance. The bar's maximum also counts as the
        // end.
        if (fundoVisivel >= pagina.bottom() - 1 || vertical->value() == vertical->maximum())
            SpeedButton5Click();
        else
            vertical->setValue(vertical->value() + 10 * vertical->singleStep());
        return true;
    case Qt::Key_PageUp:
        if (topoVisivel <= pagina.top() + 1 || vertical->value() == vertical->minimum())
            SpeedButton4Click();
        else
            vertical->setValue(vertical->value() - 10 * vertical->singleStep());
        return true;
    case Qt::Key_Home:
        if (ctrl)
            SpeedButton3Click();
        else
            vertical->setValue(int(pagina.top()) - 10);
        return true;
    case Qt::Key_End:
        // Plain End is left to the page field.
        if (!ctrl)
            return false;
        SpeedButton6Click();
        return true;
    case Qt::Key_Up:
        vertical->setValue(vertical->value() - vertical->singleStep());
        return true;
    case Qt::Key_Down:
        vertical->setValue(vertical->value() + vertical->singleStep());
        return true;
    case Qt::Key_Left:
        horizontal->setValue(horizontal->value() - horizontal->singleStep());
        return true;
    case Qt::Key_Right:
        horizontal->setValue(horizontal->value() + horizontal->singleStep());
        return true;
    default:
        return false;
    }
}

#include "BaseScreen.h"

#include "EventGuard.h"
#include "KeyRepeatGuard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

const char *const BaseScreen::ExitRefusedProperty = "exitRefused";

namespace {

template <typename T>
T *selfOrAncestor(QWidget *w, QWidget *stop)
{
    for (; w && w != stop; w = w->parentWidget())
        if (auto *t = qobject_cast<T *>(w))
            return t;
    return nullptr;
}

QHeaderView *columnHeader(QAbstractItemView *grid)
{
    if (auto *table = qobject_cast<QTableView *>(grid))
        return table->horizontalHeader();
    if (auto *tree = qobject_cast<QTreeView *>(grid))
        return tree->header();
    return nullptr;
}

QRect availableArea(const QWidget *window)
{
    const QScreen *s = window->screen();
    return s ? s->availableGeometry() : QRect(0, 0, 1280, 800);
}

} // namespace

void centreOnScreen(QWidget *window)
{
    window->move(availableArea(window).center() - QPoint(window->width() / 2, window->height() / 2));
}

void fitAndCentre(QWidget *window, QSize minimum)
{
    const QRect available = availableArea(window);
    const QSize hint = window->sizeHint();
    const int w = qBound(minimum.width(), hint.width(), qMax(minimum.width(), available.width() * 9 / 10));
    const QLayout *layout = window->layout();
    int h = layout && layout->hasHeightForWidth() ? layout->totalHeightForWidth(w) : hint.height();
    h = qBound(minimum.height(), h, qMax(minimum.height(), available.height() * 9 / 10));
    window->resize(w, h);
    centreOnScreen(window);
}

BaseScreen::BaseScreen(QWidget *parent) : QDialog(parent)
{
    KeyRepeatGuard::install();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel_ToolBar = new QFrame(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    auto *toolBarLayout = new QVBoxLayout(Panel_ToolBar);
    toolBarLayout->setContentsMargins(0, 0, 0, 0);
    toolBarLayout->setSpacing(0);
    Panel_TopToolBar = new QFrame(Panel_ToolBar);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    auto *topLayout = new QHBoxLayout(Panel_TopToolBar);
    topLayout->setContentsMargins(2, 2, 2, 2);
    ToolBar1 = new QWidget(Panel_TopToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    m_toolLayout = new QHBoxLayout(ToolBar1);
    m_toolLayout->setContentsMargins(0, 0, 0, 0);
    m_toolLayout->setSpacing(2);
    m_toolLayout->addStretch();
    topLayout->addWidget(ToolBar1);
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    toolBarLayout->addWidget(Panel_TopToolBar);
    toolBarLayout->addWidget(Bevel_Panel);
    layout->addWidget(Panel_ToolBar);

    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("body"));
    layout->addWidget(m_body, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        for (QAction *a : PopupMenu1->actions())
            if (a->isVisible()) {
                PopupMenu1->popup(mapToGlobal(pos));
                return;
            }
    });
}

BaseScreen::~BaseScreen()
{
    if (m_keyPreview && qApp)
        qApp->removeEventFilter(this);
}

void BaseScreen::setKeyPreview(bool on)
{
    if (on == m_keyPreview)
        return;
    m_keyPreview = on;
    // Keys go to the focused control first; watching the application is how
    // the screen gets to see them before its controls do.
    if (on) {
        qApp->installEventFilter(this);
        KeyRepeatGuard::install(); // a repeat of a key that closed a message is dropped before the preview
    } else {
        qApp->removeEventFilter(this);
    }
}

void BaseScreen::ensureCreated()
{
    if (m_created)
        return;
    m_created = true;
    FormCreate();
}

void BaseScreen::FormCreate() {}

void BaseScreen::FormShow() {}

void BaseScreen::FormClose(QCloseEvent *) {}

bool BaseScreen::FormKeyPress(QKeyEvent *)
{
    return false;
}

void BaseScreen::retranslate() {}

bool BaseScreen::removeFocus()
{
    QWidget *focused = focusWidget();
    if (!focused || !focused->hasFocus())
        return true;
    focused->clearFocus();
    return !focused->property(ExitRefusedProperty).toBool();
}

bool BaseScreen::isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

void BaseScreen::nextGridColumn(QAbstractItemView *grid)
{
    QAbstractItemModel *model = grid->model();
    if (!model)
        return;
    const QModelIndex current = grid->currentIndex();
    const QModelIndex parent = current.parent();
    const int columns = model->columnCount(parent);
    if (columns == 0 || model->rowCount(parent) == 0)
        return;
    const int row = current.isValid() ? current.row() : 0;
    QHeaderView *header = columnHeader(grid);
    const int from = !current.isValid() ? -1 : header ? header->visualIndex(current.column()) : current.column();
    for (int step = 1; step <= columns; ++step) {
        const int visual = (from + step) % columns;
        const int logical = header ? header->logicalIndex(visual) : visual;
        if (header && header->isSectionHidden(logical))
            continue;
        grid->setCurrentIndex(model->index(row, logical, parent));
        return;
    }
}

bool BaseScreen::enterToNext(EnterRule rule)
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused || focused->window() != this) {
        if (rule == EnterRule::Filter)
            return true;
        focusNextChild();
        return true;
    }
    if (auto *grid = selfOrAncestor<QAbstractItemView>(focused, this)) {
        nextGridColumn(grid);
        return true;
    }
    const bool multiLine = selfOrAncestor<QPlainTextEdit>(focused, this) || selfOrAncestor<QTextEdit>(focused, this);
    if (multiLine && rule == EnterRule::NextControl)
        return false;
    // A focused button takes Enter as its own press.
    if (qobject_cast<QAbstractButton *>(focused))
        return false;
    if (rule == EnterRule::Filter) {
        IgnoreFailures ignore;
        guardEvent([this] { focusNextChild(); });
    } else {
        focusNextChild();
    }
    return true;
}

QToolButton *BaseScreen::addToolButton(const QString &name, QStyle::StandardPixmap icon, bool trailing)
{
    auto *button = new QToolButton(ToolBar1);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(24, 24));
    button->setIcon(style()->standardIcon(icon));
    button->setMinimumWidth(64);
    // Trailing buttons keep to the right end of the buttons, before the stretch.
    const int stretch = m_toolLayout->count() - 1;
    if (trailing) {
        m_toolLayout->insertWidget(stretch, button);
        ++m_trailing;
    } else {
        m_toolLayout->insertWidget(stretch - m_trailing, button);
    }
    return button;
}

QAction *BaseScreen::addMenuItem(const QString &name, const QKeySequence &shortcut)
{
    auto *action = new QAction(this);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    PopupMenu1->addAction(action);
    addAction(action);
    return action;
}

bool BaseScreen::event(QEvent *event)
{
    bool result = false;
    if (!guardEvent([&] { result = QDialog::event(event); }))
        return true;
    return result;
}

bool BaseScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (m_keyPreview && event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // An Alt+letter that reaches a control was no control's letter (or a
        // disabled one's): a list or a combo would take it for a search and
        // silently pick another row.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (widget->window() == this && (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier
            && key->key() >= Qt::Key_0 && key->key() <= Qt::Key_Z
            && (qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractItemView *>(widget)))
            return true;
        // A key travels up from the focused control; preview it once, there.
        QWidget *first = QApplication::focusWidget() ? QApplication::focusWidget() : widget->window();
        if (widget == first && widget->window() == this && isEnabled()) {
            bool used = false;
            if (!guardEvent([&] { used = FormKeyPress(static_cast<QKeyEvent *>(event)); }))
                return true;
            return used;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void BaseScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ensureCreated();
    if (!m_shownOnce) {
        m_shownOnce = true;
        if (m_fixedBorder)
            setFixedSize(size());
        if (m_centred)
            centreOnScreen(this);
    }
    FormShow();
}

void BaseScreen::closeEvent(QCloseEvent *event)
{
    FormClose(event);
    if (event->isAccepted())
        QDialog::closeEvent(event);
}

void BaseScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

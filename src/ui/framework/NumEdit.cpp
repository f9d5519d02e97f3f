#include "NumEdit.h"

#include "BaseScreen.h"
#include "EventGuard.h"
#include "Som.h"
#include "entry/FormatoNumero.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

TNumEdit::TNumEdit(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Disabled, the number is drawn in the grey of disabled text.
    QPalette p = palette();
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Disabled, QPalette::WindowText));
    setPalette(p);
    setText(formatted(0, false));
    QPointer<TNumEdit> self(this);
    m_listener = FormatoNumero::addSeparatorsListener([self](QChar oldDecimal, QChar oldThousands) {
        // invokeMethod runs the inner function at once on the edit's own thread and queues it when
        // called from another one.
        if (self)
            QMetaObject::invokeMethod(self, [self, oldDecimal, oldThousands] {
                if (self)
                    self->separatorsChanged(oldDecimal, oldThousands);
            });
    });
}

TNumEdit::~TNumEdit()
{
    FormatoNumero::removeSeparatorsListener(m_listener);
}

double TNumEdit::parseValue(const QString &text, QChar decimalSeparator)
{
    const QString trimmed = text.trimmed();
    QString number;
    bool separator = false;
    // Thousands separators and other characters are skipped. With ',' as decimal separator,
    // "-1.234,50" gathers "1234.50", and the sign is put back at the end to give -1234.5.
    for (const QChar c : trimmed) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number += c;
        } else if (c == decimalSeparator && !separator) {
            separator = true;
            number += QLatin1Char('.');
        }
    }
    if (number.isEmpty() || number == QLatin1String("."))
        return 0;
    bool ok = false;
    const double v = QLocale::c().toDouble(number, &ok);
    // Testing for zero here keeps a text such as "-0,00" from becoming negative zero.
    if (!ok || v == 0)
        return 0;
    return trimmed.startsWith(QLatin1Char('-')) ? -v : v;
}

double TNumEdit::Value() const
{
    return parseValue(text(), FormatoNumero::DecimalSeparator());
}

QString TNumEdit::formatted(double value, bool editing) const
{
    if (value == 0)
        value = 0; // no "-0"
    return FormatoNumero::FormatFloat(value, m_decimals, !editing && m_showSeparator);
}

void TNumEdit::rewrite(double value)
{
    setText(formatted(value, m_editing));
}

void TNumEdit::setValue(double value)
{
    rewrite(value);
}

void TNumEdit::setDecimals(int decimals)
{
    // The text is the only store of the number, so places dropped by a smaller setting do not
    // return when it is raised again.
    const double v = Value();
    m_decimals = qMax(0, decimals);
    rewrite(v);
}

void TNumEdit::setShowSeparator(bool on)
{
    const double v = Value();
    m_showSeparator = on;
    rewrite(v);
}

void TNumEdit::separatorsChanged(QChar oldDecimal, QChar)
{
    // Value() would use the current separator: if that were now '.', an old "1.234,50" would read
    // as 1.2345.
    rewrite(parseValue(text(), oldDecimal));
}

bool TNumEdit::event(QEvent *event)
{
    bool result = false;
    // A failed event counts as handled, so Qt does not offer it to the parent as well.
    if (!guardEvent([&] { result = QLineEdit::event(event); }))
        return true;
    return result;
}

void TNumEdit::refuse()
{
    systemBeep();
}

void TNumEdit::refusePaste(const QString &pasted)
{
    systemBeep();
    QString shown = pasted.simplified();
    if (shown.size() > 40)
        shown = shown.left(40) + QStringLiteral("...");
    QToolTip::showText(mapToGlobal(QPoint(0, height())),
                       tr("\"%1\" não é um número que este campo aceite.").arg(shown), this);
}

bool TNumEdit::acceptable(const QString &text) const
{
    const QChar dec = FormatoNumero::DecimalSeparator();
    qsizetype i = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    int digits = 0;
    int decimals = -1; // digits after the separator; -1: no separator
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++digits;
            if (decimals >= 0)
                ++decimals;
        } else if (c == dec && decimals < 0 && m_decimals > 0) {
            decimals = 0;
        } else {
            return false;
        }
    }
    return digits <= MaxDigits && decimals <= m_decimals;
}

bool TNumEdit::pasteText(const QString &pasted)
{
    if (isReadOnly() || !isEnabled()) {
        refuse();
        return false;
    }
    // Both "." and "," are the decimal separator, as when typed.
    QString inserted = pasted.trimmed();
    const QChar dec = FormatoNumero::DecimalSeparator();
    inserted.replace(QLatin1Char('.'), dec);
    inserted.replace(QLatin1Char(','), dec);
    // A field that is not being edited shows thousands separators: what
    // comes from outside then takes the whole value.
    const QString t = m_editing ? text() : QString();
    const bool selected = m_editing && hasSelectedText();
    const int start = selected ? selectionStart() : (m_editing ? cursorPosition() : 0);
    const int length = selected ? int(selectedText().size()) : 0;
    const QString result = t.left(start) + inserted + t.mid(start + length);
    if (!acceptable(result)) {
        refusePaste(pasted);
        return false;
    }
    replaceText(result, start + int(inserted.size()));
    return true;
}

void TNumEdit::replaceText(const QString &newText, int cursor)
{
    setText(newText);
    setCursorPosition(cursor);
    // setText emits only textChanged, so the signal for a user's edit is sent by hand.
    emit textEdited(newText);
}

void TNumEdit::keyPressEvent(QKeyEvent *event)
{
    const bool copy = event->matches(QKeySequence::Copy);
    const bool edit = event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut);
    const QString t = text();
    // Nothing may go before the minus sign.
    const bool beforeMinus = t.startsWith(QLatin1Char('-')) && !hasSelectedText() && cursorPosition() == 0;
    if (copy) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (isReadOnly()) {
        // Moving, selecting, copying and the form's keys only.
        if (edit || (!event->text().isEmpty() && event->text().at(0).isPrint()))
            refuse();
        else
            QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        pasteText(QGuiApplication::clipboard()->text());
        return;
    }
    if (edit) {
        if (beforeMinus)
            refuse();
        else
            QLineEdit::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        QLineEdit::keyPressEvent(event);
        return;
    default:
        break;
    }
    const QString typed = event->text();
    if (typed.isEmpty()) { // moving the caret, function keys
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        refuse();
        return;
    }
    typeKey(typed.at(0));
}

void TNumEdit::typeKey(QChar c)
{
    const bool accepted = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-')
                          || c == QLatin1Char('.') || c == QLatin1Char(',');
    // Nothing may go before the minus sign.
    const bool beforeMinus = text().startsWith(QLatin1Char('-')) && !hasSelectedText() && cursorPosition() == 0;
    if (!accepted || (c != QLatin1Char('-') && beforeMinus)) {
        refuse();
        return;
    }
    typeCharacter(c);
}

void TNumEdit::typeCharacter(QChar c)
{
    const QString t = text();
    const int pos = cursorPosition();
    const bool selected = hasSelectedText();
    const int selStart = selected ? selectionStart() : pos;
    const int selLength = selected ? int(selectedText().size()) : 0;
    const bool whole = selected && selLength == t.size();
    const QChar dec = FormatoNumero::DecimalSeparator();

    if (c == QLatin1Char('-')) {
        if (whole) {
            replaceText(QStringLiteral("-"), 1);
        } else if (t.startsWith(QLatin1Char('-'))) {
            replaceText(t.mid(1), qMax(0, pos - 1));
        } else {
            replaceText(QLatin1Char('-') + t, pos + 1);
        }
        return;
    }

    if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
        if (m_decimals == 0) {
            refuse();
            return;
        }
        const qsizetype existing = t.indexOf(dec);
        if (existing >= 0 && !whole) {
            deselect();
            setCursorPosition(int(existing) + 1);
            return;
        }
        const QString before = t.left(selStart);
        const QString after = t.mid(selStart + selLength).left(m_decimals);
        replaceText(before + dec + after, int(before.size()) + 1);
        return;
    }

    // A digit. With all decimals typed, one typed among them pushes the last
    // one out; at the end there is no room.
    const qsizetype sep = t.indexOf(dec);
    if (m_decimals > 0 && sep >= 0 && !selected && pos > sep && t.size() - sep - 1 >= m_decimals) {
        if (pos >= t.size()) {
            refuse();
            return;
        }
        replaceText(t.left(pos) + c + t.mid(pos, t.size() - pos - 1), pos + 1);
        return;
    }
    if (!acceptable(t.left(selStart) + c + t.mid(selStart + selLength))) {
        refuse();
        return;
    }
    insert(QString(c));
}

void TNumEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    setProperty(BaseScreen::ExitRefusedProperty, false);
    if (m_editing)
        return; // back from another window, or refused to be left: the field was never left
    m_editing = true;
    setText(formatted(Value(), true));
    selectAll();
    m_selectOnClick = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    // The base handler has just placed the caret and dropped the selection made on focus, so it is
    // made again. Only the click that brought the focus does this; later clicks place the caret.
    if (m_selectOnClick) {
        m_selectOnClick = false;
        selectAll();
    }
}

void TNumEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The selection's middle-click paste, where the system has one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        event->accept();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        pasteText(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TNumEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The standard paste action (known by its text, in whatever language the
    // toolkit speaks) pastes through the field's rules instead.
    // (Qt's own text, translated by Qt's catalogue, not this module's.)
    static const char qtContext[] = "QLineEdit", qtPaste[] = "&Paste";
    const QString pasteText = QCoreApplication::translate(qtContext, qtPaste);
    for (QAction *action : menu->actions()) {
        if (!action->text().startsWith(pasteText))
            continue;
        action->setObjectName(QStringLiteral("edit-paste"));
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] { this->pasteText(QGuiApplication::clipboard()->text()); });
    }
    menu->popup(event->globalPos());
    event->accept();
}

void TNumEdit::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    if (m_editing) {
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
    }
    if (pasteText(event->mimeData()->text()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TNumEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Composed text arrives whole: one character is taken as typed, more as
    // pasted; nothing is shown while it is being composed.
    event->accept();
    const QString commit = event->commitString();
    if (commit.size() == 1 && !isReadOnly())
        typeKey(commit.at(0));
    else if (!commit.isEmpty())
        pasteText(commit);
}

void TNumEdit::focusOutEvent(QFocusEvent *event)
{
    m_selectOnClick = false;
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        QLineEdit::focusOutEvent(event);
        return; // another window took over for a while; the field is not being left
    }
    const double v = Value();
    // Once either bound is nonzero both apply: a MinValue of -10 with MaxValue left at 0 admits
    // -10 to 0.
    const bool ranged = m_minValue != 0 || m_maxValue != 0;
    if (ranged && (v < m_minValue || v > m_maxValue)) {
        setProperty(BaseScreen::ExitRefusedProperty, true);
        QLineEdit::focusOutEvent(event);
        QPointer<TNumEdit> self(this);
        // The focus change is still under way here, so taking the focus back waits for the event
        // loop, and the field's state is checked again then. m_editing stays true, so focusInEvent
        // leaves the refused text as typed.
        QTimer::singleShot(0, this, [self] {
            if (self && self->isVisible() && self->isEnabled() && self->window()->isVisible()) {
                self->setFocus(Qt::OtherFocusReason);
                self->selectAll();
            }
        });
        selectAll();
        if (isSignalConnected(QMetaMethod::fromSignal(&TNumEdit::OutOfRange)))
            emit OutOfRange(v);
        else
            systemBeep();
        return;
    }
    setProperty(BaseScreen::ExitRefusedProperty, false);
    m_editing = false;
    QLineEdit::focusOutEvent(event);
    setText(formatted(v, false));
}

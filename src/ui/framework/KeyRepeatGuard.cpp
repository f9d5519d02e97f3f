#include "KeyRepeatGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyRepeatGuard::KeyRepeatGuard(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("KeyRepeatGuard"));
}

void KeyRepeatGuard::install()
{
    if (!qApp)
        return;
    auto *guard = qApp->findChild<KeyRepeatGuard *>(QString(), Qt::FindDirectChildrenOnly);
    if (!guard)
        guard = new KeyRepeatGuard(qApp);
    // Installed again, it moves ahead of the filters installed since.
    qApp->installEventFilter(guard);
}

void KeyRepeatGuard::uninstall()
{
    if (qApp)
        delete qApp->findChild<KeyRepeatGuard *>(QString(), Qt::FindDirectChildrenOnly);
}

bool KeyRepeatGuard::isRepeatOfClosingKey(QWidget *window, const QKeyEvent *key) const
{
    if (!m_closedByPress || key->key() != m_key || window == m_window || m_shownSince.contains(window))
        return false;
    return key->isAutoRepeat() || m_pressed.elapsed() < BounceMs;
}

bool KeyRepeatGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Hide) {
        // The window the key went to closes before the key is let go: the
        // press closed it.
        if (m_pressOpen && watched == m_window)
            m_closedByPress = true;
        return QObject::eventFilter(watched, event);
    }
    // A window opened after the key closed its own is not the one behind:
    // its keys are its own.
    if (type == QEvent::Show && m_closedByPress && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
        m_shownSince.append(static_cast<QWidget *>(watched));
    // A release or the next press's shortcut check ends the press being
    // decided (a new press may reuse its address).
    if (type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
        m_current = nullptr;
        if (type == QEvent::KeyRelease)
            m_pressOpen = false;
    }
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    QWidget *window = static_cast<QWidget *>(watched)->window();
    if (type == QEvent::ShortcutOverride) {
        // Claimed here, a dropped key starts no shortcut; its press comes
        // next and is dropped below.
        if (isRepeatOfClosingKey(window, key)) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    // A press travels up from the focused control to its window: decide once.
    if (event != m_current) {
        m_current = event;
        m_dropCurrent = isRepeatOfClosingKey(window, key);
        if (!m_dropCurrent) {
            m_key = key->key();
            m_window = window;
            m_closedByPress = false;
            m_pressOpen = true;
            m_shownSince.clear();
        }
        // A dropped press keeps the guard up, so that a key that goes on
        // bouncing or repeating is dropped for as long as it does.
        m_pressed.start();
    }
    if (m_dropCurrent) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

#pragma once
// One key press, one act: a key that closed a window (a message answered
// with F5 or Enter) does not reach the window behind it as well. Its
// auto-repeat, and a second press within a bounce's time (a glove, a key
// that bounces), are dropped; a deliberate press after that time goes
// through. A window opened after the key closed its own takes its keys as
// they come. One guard for the application, installed by the screens.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QKeyEvent;

class KeyRepeatGuard : public QObject
{
    Q_OBJECT
public:
    // How long after the press that closed a window the same key is taken
    // for a bounce of it.
    static constexpr int BounceMs = 300;

    // Installs the guard on the application, ahead of every application
    // filter installed so far (a screen that previews keys installs one:
    // it calls this after).
    static void install();
    // Removes it: its code goes with the module, so the module's exit
    // removes it before the host unloads the module.
    static void uninstall();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyRepeatGuard(QObject *parent);
    bool isRepeatOfClosingKey(QWidget *window, const QKeyEvent *key) const;

    // The press being delivered, and whether it is dropped.
    const QEvent *m_current = nullptr;
    bool m_dropCurrent = false;
    // The last press that went through: its key, its window, whether it is
    // still held and whether it closed its window.
    int m_key = 0;
    QPointer<QWidget> m_window;
    bool m_pressOpen = false;
    bool m_closedByPress = false;
    // Windows opened since that press closed its window.
    QList<QPointer<QWidget>> m_shownSince;
    QElapsedTimer m_pressed;
};

#pragma once
// The test bench: a fresh plant database per test executable, cloned from the
// template built once per run from db/, a host-side session on it as the
// enterprise system would open, and a script that answers modal dialogs.

#include <QDialog>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace TestBench {

// Name of the template database (environment ZORVA_TEST_TEMPLATE, default
// zorva_test_template).
QString templateName();

// Creates this executable's own database from the template (once) and
// returns its name. Dropped when the process exits.
QString database();

// libpq connection text for this executable's database.
QString conninfo();

// The host's session on the database: opened once, session settings as the
// enterprise system sets them (language, company). It works with the rights
// of the station's role zorva_user, as a station login does (the login
// itself, session_user, stays the test's): what the module does on it must
// be allowed to a station.
QSqlDatabase hostSession(int company = 1);

// Runs a statement on the host session, failing the test on error. Fixtures:
// the statement runs with the test's own rights (it may change the plant's
// configuration, create tables ...), in the same session and transaction.
bool hostExec(const QString &sql, const QVariantList &values = {});
QVariant hostScalar(const QString &sql, const QVariantList &values = {});

// The cluster's password-checked TCP port (ZORVA_TEST_TCP_HOST and
// ZORVA_TEST_TCP_PORT, which tools/pg-throwaway.sh sets): the libpq
// connection text of this executable's database there, without user or
// password; empty when the run has no such port.
QString passwordServer();

// A login role named after base (lower case, made unique to this process)
// with the given password, member of the station's role zorva_user; dropped
// when the process exits. Returns its name.
QString createLogin(const QString &base, const QString &password);

// Loads the module's objects and synchronises them with the host session,
// writing the given handshake rows first (name without "*BDE*" -> value).
void synchronise(const QList<QPair<QString, QString>> &handshake = {{"LANGUAGE", "1"}, {"DEFAULT COMPANY", "1"}});

} // namespace TestBench

// Answers modal dialogs while a test runs. Each step names the text the
// dialog must show (a substring of its text or, for other dialogs, its
// objectName) and what to do with it. A dialog that no step expects fails
// the test and is closed, so a test never hangs on it.
class DialogScript : public QObject
{
    Q_OBJECT
public:
    DialogScript();
    ~DialogScript() override;

    // Expect a message box containing text and press the button with that
    // standard role/text ("OK", "Yes", "No", "Cancel" or the button's text).
    DialogScript &expectMessage(const QString &text, const QString &button = QStringLiteral("OK"));
    // Expect a dialog or window with that objectName and run action on it
    // (which must close it, e.g. by reject()).
    DialogScript &expectWindow(const QString &objectName, std::function<void(QWidget *)> action);
    // The window the test itself runs: never taken for a dialog to answer,
    // however long it stays on top before its own dialogs come.
    DialogScript &ignore(QWidget *window);

    // Whether every step was met and nothing unexpected showed.
    bool done() const;
    QStringList problems() const { return m_problems; }
    QStringList seen() const { return m_seen; }

private:
    struct Step
    {
        QString match;
        QString button;
        std::function<void(QWidget *)> action;
        bool window = false;
    };
    void poll();

    QList<Step> m_steps;
    QStringList m_problems;
    QStringList m_seen;
    QTimer m_timer;
    QList<QPointer<QWidget>> m_handled; // shown and answered, not yet hidden
    QList<QPointer<QWidget>> m_ignored;
};

// Fails the current test with the script's problems unless it was met.
#define VERIFY_SCRIPT(script)                                                                                          \
    QVERIFY2((script).done(), qPrintable((script).problems().join(QStringLiteral("; "))))

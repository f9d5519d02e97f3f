#include "TestBench.h"

#include "entry/Modulo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <cstdlib>
#include <unistd.h>

namespace TestBench {

namespace {

QString &dbName()
{
    static QString name;
    return name;
}

QString quoteValue(const QString &v)
{
    QString out = v;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

bool runAdmin(const QString &sql, QString *error)
{
    // Administrative statements go through psql on the maintenance database.
    QProcess psql;
    psql.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                                        QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-d"), QStringLiteral("postgres"),
                                        QStringLiteral("-c"), sql});
    psql.waitForFinished(120000);
    if (psql.exitStatus() != QProcess::NormalExit || psql.exitCode() != 0) {
        if (error)
            *error = QString::fromUtf8(psql.readAllStandardError());
        return false;
    }
    return true;
}

void dropDatabase()
{
    if (dbName().isEmpty())
        return;
    runAdmin(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(dbName()), nullptr);
}

} // namespace

QString templateName()
{
    const QString env = qEnvironmentVariable("ZORVA_TEST_TEMPLATE");
    return env.isEmpty() ? QStringLiteral("zorva_test_template") : env;
}

QString database()
{
    if (!dbName().isEmpty())
        return dbName();
    QString base = QCoreApplication::applicationName().toLower();
    base.replace(QRegularExpression(QStringLiteral("[^a-z0-9_]")), QStringLiteral("_"));
    const QString name = QStringLiteral("t_%1_%2").arg(base).arg(getpid());
    QString error;
    // The template may be busy for a moment while another suite clones it.
    for (int attempt = 0; attempt < 30; ++attempt) {
        if (runAdmin(QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\"").arg(name, templateName()), &error)) {
            dbName() = name;
            std::atexit(dropDatabase);
            return name;
        }
        QThread::msleep(500);
    }
    qFatal("cannot create the test database: %s", qPrintable(error));
}

QString conninfo()
{
    return QStringLiteral("dbname=") + quoteValue(database());
}

QString passwordServer()
{
    const QString host = qEnvironmentVariable("ZORVA_TEST_TCP_HOST");
    const QString port = qEnvironmentVariable("ZORVA_TEST_TCP_PORT");
    if (host.isEmpty() || port.isEmpty())
        return QString();
    return QStringLiteral("host=%1 port=%2 dbname=%3").arg(quoteValue(host), quoteValue(port), quoteValue(database()));
}

namespace {
QStringList &createdLogins()
{
    static QStringList names;
    return names;
}

void dropLogins()
{
    for (const QString &name : std::as_const(createdLogins()))
        runAdmin(QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(name), nullptr);
}
} // namespace

QString createLogin(const QString &base, const QString &password)
{
    const QString name = QStringLiteral("%1_%2").arg(base.toLower()).arg(getpid());
    QString literal = password;
    literal.replace(QLatin1Char('\''), QLatin1String("''"));
    runAdmin(QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(name), nullptr);
    // Through the host session: the password goes on no command line, and a
    // failure does not print the statement.
    // With the test's own rights, as the plant's administration creates logins.
    QSqlQuery q(hostSession());
    q.exec(QStringLiteral("reset role"));
    const bool criado = q.exec(QStringLiteral("CREATE ROLE \"%1\" LOGIN PASSWORD '%2' IN ROLE zorva_user").arg(name, literal));
    const QString erro = q.lastError().databaseText();
    q.exec(QStringLiteral("set role zorva_user"));
    if (!criado)
        qFatal("cannot create the login %s: %s", qPrintable(name), qPrintable(erro));
    if (createdLogins().isEmpty())
        std::atexit(dropLogins);
    createdLogins() << name;
    return name;
}

QSqlDatabase hostSession(int company)
{
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("bench_host"), false);
    if (!db.isValid()) {
        // Closed with the application, while the SQL module still stands; the
        // exit handlers that drop the database and logins come after.
        qAddPostRoutine([] { QSqlDatabase::database(QStringLiteral("bench_host"), false).close(); });
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench_host"));
        db.setConnectOptions(conninfo());
    }
    if (!db.isOpen()) {
        if (!db.open())
            qFatal("cannot open the host session: %s", qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        q.exec(QStringLiteral("select zorva.set_nls_parameters()"));
        q.prepare(QStringLiteral("select pkg_zorva.set_empresa(?::numeric)"));
        q.addBindValue(company);
        if (!q.exec())
            qFatal("cannot set up the host session: %s", qPrintable(q.lastError().text()));
        if (!q.exec(QStringLiteral("set role zorva_user")))
            qFatal("cannot take the station's role: %s", qPrintable(q.lastError().text()));
    }
    return db;
}

namespace {
// A fixture's statement runs with the test's own rights, as the plant's
// administration sets the plant up; the session is the station's again after
// it. Inside a failed transaction neither switch runs, and the rollback
// brings back the station's role.
class WithTestRights
{
public:
    WithTestRights() { QSqlQuery(hostSession()).exec(QStringLiteral("reset role")); }
    ~WithTestRights() { QSqlQuery(hostSession()).exec(QStringLiteral("set role zorva_user")); }
    WithTestRights(const WithTestRights &) = delete;
    WithTestRights &operator=(const WithTestRights &) = delete;
};
} // namespace

static bool run(QSqlQuery &q, const QString &sql, const QVariantList &values)
{
    if (values.isEmpty()) { // also statements that cannot be prepared (DDL)
        if (!q.exec(sql)) {
            qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
            return false;
        }
        return true;
    }
    if (!q.prepare(sql)) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return false;
    }
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

bool hostExec(const QString &sql, const QVariantList &values)
{
    WithTestRights rights;
    QSqlQuery q(hostSession());
    return run(q, sql, values);
}

QVariant hostScalar(const QString &sql, const QVariantList &values)
{
    WithTestRights rights;
    QSqlQuery q(hostSession());
    if (!run(q, sql, values) || !q.next())
        return QVariant();
    return q.value(0);
}

void synchronise(const QList<QPair<QString, QString>> &handshake)
{
    Modulo::carregar();
    QSqlDatabase host = hostSession();
    hostExec(QStringLiteral("delete from zorva.zorva_session where name like '*BDE*%'"));
    int n = 0;
    for (const auto &[name, value] : handshake)
        hostExec(QStringLiteral("insert into zorva.zorva_session (name, c_value, n_value) values (?, ?, ?)"),
                 {QStringLiteral("*BDE*") + name, value, ++n});
    Modulo::DBSync(nullptr, host.driver(), nullptr);
}

} // namespace TestBench

namespace {
// Scripts alive at once: only the newest answers, so an earlier script of the
// same test does not take a dialog meant for a later one.
QList<DialogScript *> &liveScripts()
{
    static QList<DialogScript *> scripts;
    return scripts;
}
} // namespace

DialogScript::DialogScript()
{
    liveScripts().append(this);
    connect(&m_timer, &QTimer::timeout, this, &DialogScript::poll);
    m_timer.start(20);
}

DialogScript::~DialogScript()
{
    liveScripts().removeAll(this);
}

DialogScript &DialogScript::expectMessage(const QString &text, const QString &button)
{
    m_steps.append({text, button, {}, false});
    return *this;
}

DialogScript &DialogScript::expectWindow(const QString &objectName, std::function<void(QWidget *)> action)
{
    m_steps.append({objectName, {}, std::move(action), true});
    return *this;
}

DialogScript &DialogScript::ignore(QWidget *window)
{
    m_ignored.append(window);
    return *this;
}

bool DialogScript::done() const
{
    return m_steps.isEmpty() && m_problems.isEmpty();
}

void DialogScript::poll()
{
    if (liveScripts().isEmpty() || liveScripts().constLast() != this)
        return;
    m_handled.removeIf([](const QPointer<QWidget> &w) { return w.isNull() || !w->isVisible(); });
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || m_handled.contains(modal) || m_ignored.contains(modal))
        return;
    m_handled.append(modal);
    auto *box = qobject_cast<QMessageBox *>(modal);
    const QString shown = box ? box->text() : modal->objectName();
    m_seen << shown;
    if (m_steps.isEmpty() || m_steps.first().window != !box || !shown.contains(m_steps.first().match)) {
        QString detail;
        if (!box) // what the dialog says, for the report
            for (QLabel *l : modal->findChildren<QLabel *>())
                if (!l->text().isEmpty())
                    detail += QStringLiteral(" | ") + l->text();
        if (!box)
            for (QPlainTextEdit *t : modal->findChildren<QPlainTextEdit *>())
                if (!t->toPlainText().isEmpty())
                    detail += QStringLiteral(" | ") + t->toPlainText();
        m_problems << QStringLiteral("unexpected dialog: \"%1\"%2")
                          .arg(shown + detail, m_steps.isEmpty() ? QString() : QStringLiteral(" (expected \"%1\")").arg(m_steps.first().match));
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }
    const Step step = m_steps.takeFirst();
    // Answer from the event loop, not from inside this timer: the answer may
    // open further dialogs that this script must see.
    QPointer<QWidget> target = modal;
    QTimer::singleShot(0, this, [this, step, target, shown] {
        if (!target)
            return;
        if (step.action) {
            step.action(target);
            return;
        }
        auto *box = qobject_cast<QMessageBox *>(target.data());
        for (QAbstractButton *b : box->buttons()) {
            const QString text = b->text().remove(QLatin1Char('&'));
            const auto sb = box->standardButton(b);
            const bool byRole = (step.button == QLatin1String("OK") && sb == QMessageBox::Ok)
                                || (step.button == QLatin1String("Yes") && sb == QMessageBox::Yes)
                                || (step.button == QLatin1String("No") && sb == QMessageBox::No)
                                || (step.button == QLatin1String("Cancel") && sb == QMessageBox::Cancel);
            if (byRole || text == step.button) {
                b->click();
                return;
            }
        }
        m_problems << QStringLiteral("dialog \"%1\" has no button \"%2\"").arg(shown, step.button);
        box->reject();
    });
}

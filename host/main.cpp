// zorva-host: stands in for the plant's enterprise system. It opens the
// user's database session, leaves the connection parameters for the module in
// the session table, loads the module and opens the deboning station.

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <libpq-fe.h>

namespace {

using DBSyncFn = void (*)(void *, void *, void *);
using ExFn = void (*)(void *, bool);
using LibExitFn = void (*)();

struct ConnectionText
{
    QString noPassword; // what the host connects with and hands on: never a secret
    QString password;   // given to the driver on its own (see main)
    bool ok = false;
    QString error;
};

QString quoteValue(const QString &v)
{
    QString out = v;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

// Parses a libpq connection string or URI into key=value form.
ConnectionText parseConnection(const QString &conninfo)
{
    ConnectionText out;
    char *err = nullptr;
    PQconninfoOption *opts = PQconninfoParse(conninfo.toUtf8().constData(), &err);
    if (!opts) {
        out.error = err ? QString::fromUtf8(err).trimmed() : QStringLiteral("invalid connection string");
        if (err)
            PQfreemem(err);
        return out;
    }
    QStringList safe;
    for (PQconninfoOption *o = opts; o->keyword; ++o) {
        if (!o->val)
            continue;
        if (qstrcmp(o->keyword, "password") == 0)
            out.password = QString::fromUtf8(o->val);
        else
            safe << QString::fromUtf8(o->keyword) + QLatin1Char('=') + quoteValue(QString::fromUtf8(o->val));
    }
    PQconninfoFree(opts);
    out.noPassword = safe.join(QLatin1Char(' '));
    out.ok = true;
    return out;
}

void fail(const QString &message)
{
    std::fprintf(stderr, "zorva-host: %s\n", qPrintable(message));
}

bool exec(QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(db);
    if (!q.prepare(sql)) {
        fail(q.lastError().text());
        return false;
    }
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        fail(q.lastError().text());
        return false;
    }
    return true;
}

QWidget *stationWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        if (modal->isVisible())
            return modal;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("F_PesagemDesossa"))
            return w;
    return nullptr;
}

// Drives the station as an operator would, for demos and end-to-end checks:
// presses the named buttons in order, each once it is visible and enabled on
// the window on top, waits until a named text shows a given value, lets the
// window work for a while more, prints named texts, saves its picture and
// closes every window of the station.
class Walkthrough : public QObject
{
public:
    Walkthrough(QObject *parent, QStringList presses, const QString &until, QStringList shown, QString screenshot,
                int waitMs, int *result)
        : QObject(parent), m_presses(std::move(presses)), m_shown(std::move(shown)),
          m_screenshot(std::move(screenshot)), m_waitMs(waitMs), m_result(result)
    {
        const qsizetype eq = until.indexOf(QLatin1Char('='));
        if (eq > 0) {
            m_untilName = until.left(eq);
            m_untilText = until.mid(eq + 1);
        }
        m_timer.setInterval(100);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { step(); });
        m_timer.start();
    }

private:
    void step()
    {
        QWidget *w = stationWindow();
        if (m_next < m_presses.size()) {
            auto *button = w ? w->findChild<QAbstractButton *>(m_presses.at(m_next)) : nullptr;
            if (!button || !button->isVisible() || !button->isEnabled()) {
                waitOrGiveUp(QStringLiteral("cannot press ") + m_presses.at(m_next));
                return;
            }
            ++m_next;
            m_waited = 0;
            // Pressing may open a modal window; the press runs from its own
            // event so this timer keeps going inside that window's loop.
            QTimer::singleShot(0, button, [button] { button->click(); });
            return;
        }
        if (!w) {
            waitOrGiveUp(QStringLiteral("the station did not show"));
            return;
        }
        if (!m_untilName.isEmpty() && textOf(w, m_untilName) != m_untilText) {
            if (++m_waited > 600) // 60 s
                giveUp(QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(m_untilName, textOf(w, m_untilName), m_untilText));
            return;
        }
        m_timer.stop();
        QTimer::singleShot(m_waitMs, this, [this] { finish(); });
    }

    void waitOrGiveUp(const QString &why)
    {
        if (++m_waited > 300) // 30 s
            giveUp(why);
    }

    // Ends the walkthrough as failed, saying why, and closes the station.
    void giveUp(const QString &why)
    {
        fail(why);
        if (auto *box = qobject_cast<QMessageBox *>(stationWindow()))
            fail(QStringLiteral("the window on top says: ") + box->text());
        *m_result = 4;
        m_timer.stop();
        closeAll();
    }

    void finish()
    {
        QWidget *w = stationWindow();
        if (!w) {
            fail(QStringLiteral("the station closed before the end of the walkthrough"));
            *m_result = 4;
            return;
        }
        for (const QString &name : std::as_const(m_shown)) {
            const QString text = textOf(w, name);
            if (text.isNull()) {
                fail(QStringLiteral("no text named ") + name);
                *m_result = 4;
                continue;
            }
            std::printf("%s=%s\n", qPrintable(name), qPrintable(text));
        }
        std::fflush(stdout);
        if (!m_screenshot.isEmpty() && !w->grab().save(m_screenshot)) {
            fail(QStringLiteral("cannot save ") + m_screenshot);
            *m_result = 4;
        }
        closeAll();
    }

    // The text a label, field or button shows; a null string when there is none.
    static QString textOf(QWidget *w, const QString &name)
    {
        if (auto *label = w->findChild<QLabel *>(name))
            return label->text();
        if (auto *edit = w->findChild<QLineEdit *>(name))
            return edit->text();
        if (auto *button = w->findChild<QAbstractButton *>(name))
            return button->text();
        return {};
    }

    // Closes the windows on top one by one, each from a fresh event so a
    // modal loop can return before the next one goes.
    void closeAll()
    {
        QWidget *w = stationWindow();
        if (!w) {
            QApplication::exit(*m_result);
            return;
        }
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
        else
            w->close();
        QTimer::singleShot(200, this, [this] { closeAll(); });
    }

    QStringList m_presses, m_shown;
    QString m_untilName, m_untilText;
    QString m_screenshot;
    int m_waitMs;
    int *m_result;
    QTimer m_timer;
    int m_next = 0;
    int m_waited = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zorva-host"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Opens the deboning production-entry station."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("db"), QStringLiteral("libpq connection string or URI (default: the PG* variables)."),
                      QStringLiteral("conninfo")});
    parser.addOption({QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English."),
                      QStringLiteral("n"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("company"), QStringLiteral("Company the session works for."), QStringLiteral("n"),
                      QStringLiteral("1")});
    parser.addOption({QStringLiteral("module"), QStringLiteral("Path of the station module."), QStringLiteral("path"),
                      QStringLiteral(ZORVA_DEFAULT_MODULE)});
    parser.addOption({QStringLiteral("modeless"), QStringLiteral("Open the station without blocking the host.")});
    parser.addOption({QStringLiteral("screenshot"),
                      QStringLiteral("Save a picture of the station's window once shown, then close it."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("press"),
                      QStringLiteral("Press this button of the window on top once it can be pressed, as an operator "
                                     "would (repeatable, in order); e.g. --press btnIniciar --press SpeedButton10."),
                      QStringLiteral("objectName")});
    parser.addOption({QStringLiteral("until"),
                      QStringLiteral("After the presses, wait (up to a minute) until this label, field or button of "
                                     "the window on top shows this text; e.g. --until Label8=18.430."),
                      QStringLiteral("objectName=text")});
    parser.addOption({QStringLiteral("print"),
                      QStringLiteral("After the presses and the wait, print the text of these labels or fields of the "
                                     "window on top (comma-separated objectNames)."),
                      QStringLiteral("names")});
    parser.addOption({QStringLiteral("wait"),
                      QStringLiteral("Milliseconds to let the window on top work after the presses, before --print "
                                     "and --screenshot."),
                      QStringLiteral("ms"), QStringLiteral("400")});
    parser.process(app);

    const ConnectionText conn = parseConnection(parser.value(QStringLiteral("db")));
    if (!conn.ok) {
        fail(conn.error);
        return 2;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("zorva_host"));
    // The driver turns every ";" of its connection options into a blank; the
    // password goes through its own setting, which it quotes whole.
    db.setConnectOptions(conn.noPassword);
    if (!conn.password.isEmpty())
        db.setPassword(conn.password);
    if (!db.open()) {
        fail(QStringLiteral("cannot connect: ") + db.lastError().databaseText());
        return 2;
    }

    // The enterprise system's session settings.
    if (!exec(db, QStringLiteral("select zorva.set_nls_parameters()"))
        || !exec(db, QStringLiteral("select pkg_zorva.set_empresa(?::numeric)"), {parser.value(QStringLiteral("company"))}))
        return 2;

    // The handshake: the module reads and removes these rows.
    QSqlQuery who(db);
    QString user;
    if (who.exec(QStringLiteral("select current_user")) && who.next())
        user = who.value(0).toString();
    const QList<QPair<QString, QString>> handshake = {
        {QStringLiteral("SERVER NAME"), conn.noPassword},
        {QStringLiteral("USER NAME"), user},
        {QStringLiteral("LANGUAGE"), parser.value(QStringLiteral("language"))},
        {QStringLiteral("DEFAULT COMPANY"), parser.value(QStringLiteral("company"))},
    };
    if (!exec(db, QStringLiteral("delete from zorva.zorva_session where name like '*BDE*%'")))
        return 2;
    int n = 0;
    for (const auto &[name, value] : handshake)
        if (!exec(db, QStringLiteral("insert into zorva.zorva_session (name, c_value, n_value) values (?, ?, ?)"),
                  {QStringLiteral("*BDE*") + name, value, ++n}))
            return 2;

    QLibrary module(parser.value(QStringLiteral("module")));
    if (!module.load()) {
        fail(module.errorString());
        return 3;
    }
    auto dbSync = reinterpret_cast<DBSyncFn>(module.resolve("DBSync"));
    auto exF = reinterpret_cast<ExFn>(module.resolve("Ex_F_PesagemDesossa"));
    auto libExit = reinterpret_cast<LibExitFn>(module.resolve("LibExit"));
    if (!dbSync || !exF || !libExit) {
        fail(QStringLiteral("the module does not export the station's entry points"));
        return 3;
    }

    const QString screenshot = parser.value(QStringLiteral("screenshot"));
    const QStringList presses = parser.values(QStringLiteral("press"));
    QStringList shown;
    for (const QString &v : parser.values(QStringLiteral("print")))
        shown += v.split(QLatin1Char(','), Qt::SkipEmptyParts);
    bool waitOk = false;
    const int waitMs = parser.value(QStringLiteral("wait")).toInt(&waitOk);
    if (!waitOk || waitMs < 0) {
        fail(QStringLiteral("--wait takes milliseconds"));
        return 2;
    }
    int result = 0;
    const QString until = parser.value(QStringLiteral("until"));
    if (!until.isEmpty() && until.indexOf(QLatin1Char('=')) < 1) {
        fail(QStringLiteral("--until takes objectName=text"));
        return 2;
    }
    if (!screenshot.isEmpty() || !presses.isEmpty() || !shown.isEmpty() || !until.isEmpty())
        new Walkthrough(&app, presses, until, shown, screenshot, waitMs, &result);

    const bool modeless = parser.isSet(QStringLiteral("modeless"));
    try {
        dbSync(nullptr, db.driver(), nullptr);
        exF(nullptr, !modeless);
        if (modeless && stationWindow())
            app.exec();
    } catch (const std::exception &e) {
        fail(QString::fromUtf8(e.what()));
        QMessageBox::critical(nullptr, QStringLiteral("zorva-host"), QString::fromUtf8(e.what()));
        result = 5;
    }
    libExit();
    module.unload();
    db.close();
    return result;
}

// zorva-host: stands in for the plant's enterprise system. It opens the
// user's database session, leaves the connection parameters for the module in
// the session table, loads the module and opens the deboning station.

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QLibrary>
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
    QString full;       // what the host connects with
    QString noPassword; // what it hands on: never a secret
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
    QStringList all, safe;
    for (PQconninfoOption *o = opts; o->keyword; ++o) {
        if (!o->val)
            continue;
        const QString pair = QString::fromUtf8(o->keyword) + QLatin1Char('=') + quoteValue(QString::fromUtf8(o->val));
        all << pair;
        if (qstrcmp(o->keyword, "password") != 0)
            safe << pair;
    }
    PQconninfoFree(opts);
    out.full = all.join(QLatin1Char(' '));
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
    parser.process(app);

    const ConnectionText conn = parseConnection(parser.value(QStringLiteral("db")));
    if (!conn.ok) {
        fail(conn.error);
        return 2;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("zorva_host"));
    db.setConnectOptions(conn.full);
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
    int result = 0;
    if (!screenshot.isEmpty()) {
        // Waits for the station (or the dialog it shows instead), lets it
        // paint, saves it and closes it.
        auto *timer = new QTimer(&app);
        auto *waited = new int(0);
        QObject::connect(timer, &QTimer::timeout, &app, [=, &result] {
            QWidget *w = stationWindow();
            if (!w) {
                if (++*waited > 300) {
                    fail(QStringLiteral("the station did not show"));
                    result = 4;
                    timer->stop();
                    QApplication::exit(4);
                }
                return;
            }
            timer->stop();
            QTimer::singleShot(400, w, [w, screenshot, &result] {
                if (!w->grab().save(screenshot)) {
                    fail(QStringLiteral("cannot save ") + screenshot);
                    result = 4;
                }
                if (auto *dialog = qobject_cast<QDialog *>(w))
                    dialog->reject();
                else
                    w->close();
            });
        });
        timer->start(100);
    }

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

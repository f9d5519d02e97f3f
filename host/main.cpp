// zorva-host: stands in for the plant's enterprise system. It opens the
// user's database session, leaves the connection parameters for the module in
// the session table, loads the module and opens the deboning station.

#include "ConfigCheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <libpq-fe.h>
#include <unistd.h>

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

// Puts a value in single quotes so that libpq reads spaces, quotes and empty values as part of it.
// For example, it's becomes 'it\'s'.
QString quoteValue(const QString &v)
{
    QString out = v;
    // Backslashes are doubled before the quotes are escaped; the other way round, the backslash
    // added in front of a quote would be doubled too and the quote would end the value early.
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

// Only reports on stderr; the caller still has to return or store the exit code.
void fail(const QString &message)
{
    std::fprintf(stderr, "zorva-host: %s\n", qPrintable(message));
}

// Runs one statement with values bound to its ? marks by position, so their order must match the
// text. A failure is printed here, and callers need only act on false. Result rows are dropped
// with the local query.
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

// Finds the window an operator could act on. An active modal window comes first because it blocks
// input to the station beneath it; null means nothing of the station is showing.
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

// One operator action of a walkthrough, in command-line order.
struct WalkStep
{
    enum Kind { Press, Type, Write };
    Kind kind;
    QString name; // the button's or field's objectName; the file written to (Write)
    QString text; // what is typed (Type) or written (Write)
};

// Drives the station as an operator would, for demos and end-to-end checks:
// presses the named buttons and types into the named fields in order, each
// once it can be used on the window on top, waits until a named text shows a
// given value, lets the window work for a while more, prints named texts,
// saves its picture and closes every window of the station.
class Walkthrough : public QObject
{
public:
    Walkthrough(QObject *parent, QList<WalkStep> steps, const QString &until, QStringList shown, QString screenshot,
                int waitMs, int *result)
        : QObject(parent), m_steps(std::move(steps)), m_shown(std::move(shown)), m_screenshot(std::move(screenshot)),
          m_waitMs(waitMs), m_result(result)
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
        if (m_busy)
            return; // a typed field is still being left
        QWidget *w = stationWindow();
        if (m_next < m_steps.size()) {
            const WalkStep &s = m_steps.at(m_next);
            if (s.kind == WalkStep::Press)
                press(w, s.name);
            else if (s.kind == WalkStep::Type)
                type(w, s.name, s.text);
            else
                write(w, s.name, s.text);
            return;
        }
        if (!w) {
            waitOrGiveUp(QStringLiteral("the station did not show"));
            return;
        }
        if (!m_untilName.isEmpty() && shownText(w, m_untilName) != m_untilText) {
            if (++m_waited > 600) // 60 s
                giveUp(QStringLiteral("%1 shows \"%2\", not \"%3\"")
                           .arg(m_untilName, shownText(w, m_untilName), m_untilText));
            return;
        }
        m_timer.stop();
        QTimer::singleShot(m_waitMs, this, [this] { finish(); });
    }

    void press(QWidget *w, const QString &name)
    {
        auto *button = w ? w->findChild<QAbstractButton *>(name) : nullptr;
        if (!button || !button->isVisible() || !button->isEnabled()) {
            waitOrGiveUp(QStringLiteral("cannot press ") + name);
            return;
        }
        ++m_next;
        m_waited = 0;
        // Pressing may open a modal window; the press runs from its own
        // event so this timer keeps going inside that window's loop.
        QTimer::singleShot(0, button, [button] { button->click(); });
    }

    // Types text into a field and leaves it: the field takes the focus (its
    // entry handlers run), its text is replaced key by key (the field's own
    // key handling accepts or refuses each character), and Tab moves the
    // focus on, so the field's exit handlers run as after an operator's Tab.
    void type(QWidget *w, const QString &name, const QString &text)
    {
        auto *field = w ? w->findChild<QLineEdit *>(name) : nullptr;
        if (!field || !field->isVisible() || !field->isEnabled() || field->isReadOnly()) {
            waitOrGiveUp(QStringLiteral("cannot type into ") + name);
            return;
        }
        // Focus moves between fields only in the active window; give the
        // window a moment to become active before typing.
        if (!w->isActiveWindow() && m_activating < 20) {
            if (m_activating++ == 0)
                w->activateWindow();
            return;
        }
        m_activating = 0;
        ++m_next;
        m_waited = 0;
        m_busy = true;
        QPointer<QLineEdit> target(field);
        QPointer<QWidget> window(w);
        // Leaving the field may open a modal window (a refusal, a release
        // screen); the typing runs from its own event so this timer keeps
        // going inside that window's loop.
        QTimer::singleShot(0, this, [this, target, window, text] {
            m_busy = false;
            if (!target || !window)
                return;
            enter(target, window);
            if (!target)
                return;
            target->selectAll();
            for (const QChar c : text) {
                if (!target)
                    return;
                key(target, c);
            }
            if (target)
                leave(target, window);
        });
    }

    // Writes a line to a file once the station is on the screen: a device
    // simulator's command FIFO (the bar-code reader sends it as a label read),
    // at this point of the walk. A FIFO nobody reads is an error, not a wait.
    void write(QWidget *w, const QString &path, const QString &text)
    {
        if (!w) {
            waitOrGiveUp(QStringLiteral("the station did not show"));
            return;
        }
        ++m_next;
        m_waited = 0;
        const QByteArray line = text.toUtf8() + '\n';
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            giveUp(QStringLiteral("cannot write to %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
            return;
        }
        const ssize_t written = ::write(fd, line.constData(), size_t(line.size()));
        const int error = errno;
        ::close(fd);
        if (written != line.size())
            giveUp(QStringLiteral("cannot write to %1: %2")
                       .arg(path, written < 0 ? QString::fromLocal8Bit(std::strerror(error)) : QStringLiteral("short write")));
    }

    // Puts the focus in the field, as an operator's Tab into it would.
    static void enter(QLineEdit *field, QWidget *window)
    {
        field->setFocus(Qt::TabFocusReason);
        // In an active window the field has the focus now (or its entry
        // handlers already sent it on). A window that never became active (no
        // window manager to hand it the keyboard) gets the focus moves sent
        // to the field by hand.
        if (!field->hasFocus() && !window->isActiveWindow()) {
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(field, &in);
        }
    }

    static void key(QWidget *field, QChar c)
    {
        const int code = c.isLetterOrNumber() && c.unicode() < 128 ? c.toUpper().unicode()
                         : c.unicode() >= 32 && c.unicode() < 127 ? c.unicode()
                                                                  : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }

    void leave(QLineEdit *field, QWidget *window)
    {
        const QString name = field->objectName();
        if (field->hasFocus()) {
            QPointer<QLineEdit> target(field);
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(field, &tab);
            if (target && target->hasFocus() && !target->property("exitRefused").toBool()) {
                // Tab did not move on (nothing after it takes the focus).
                target->clearFocus();
            }
            if (target && target->property("exitRefused").toBool()) {
                fail(QStringLiteral("%1 refused to be left with \"%2\"").arg(name, target->text()));
                *m_result = 4;
            }
            return;
        }
        if (window && window->isActiveWindow())
            return; // the entry handlers already moved the focus on
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &out);
    }

    // Counts one fruitless tick and fails the walkthrough on the 301st, leaving the slow start of
    // a window time to pass.
    void waitOrGiveUp(const QString &why)
    {
        if (++m_waited > 300) // 30 s
            giveUp(why);
    }

    // Ends the walkthrough as failed, saying why, and closes the station.
    void giveUp(const QString &why)
    {
        fail(why);
        // A message box on top often explains why a button could not be pressed, so its text is
        // reported before closeAll dismisses it.
        if (auto *box = qobject_cast<QMessageBox *>(stationWindow()))
            fail(QStringLiteral("the window on top says: ") + box->text());
        *m_result = 4;
        // No further step may run while the windows are being closed.
        m_timer.stop();
        closeAll();
    }

    // Looks the window up again, since it may have changed during the wait. Problems with a text
    // or the picture set result 4 but do not stop the remaining output or the closing.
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
        // Output to a pipe or file is buffered; flushing hands the texts over before the picture
        // is taken and the windows close.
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
        // Labels win over fields and fields over buttons when several widgets share a name.
        if (auto *label = w->findChild<QLabel *>(name))
            return label->text();
        if (auto *edit = w->findChild<QLineEdit *>(name))
            return edit->text();
        if (auto *button = w->findChild<QAbstractButton *>(name))
            return button->text();
        return {};
    }

    // The text a label, field or button shows on the screen: nothing while
    // it is hidden (a message label that comes and goes).
    static QString shownText(QWidget *w, const QString &name)
    {
        auto *widget = w->findChild<QWidget *>(name);
        if (widget && !widget->isVisible())
            return QString();
        return textOf(w, name);
    }

    // Closes the windows on top one by one, each from a fresh event so a
    // modal loop can return before the next one goes.
    void closeAll()
    {
        QWidget *w = stationWindow();
        // This ends the loop of a modeless run. The process exit code comes from the shared result
        // that main returns, not from the value of exec.
        if (!w) {
            QApplication::exit(*m_result);
            return;
        }
        // reject ends a dialog's modal loop as a cancel would; other windows get an ordinary close
        // request.
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
        else
            w->close();
        // Repeats until stationWindow finds nothing, so a window that refuses to close is asked
        // again every 200 ms.
        QTimer::singleShot(200, this, [this] { closeAll(); });
    }

    QList<WalkStep> m_steps;
    QStringList m_shown;
    QString m_untilName, m_untilText;
    QString m_screenshot;
    int m_waitMs;
    int *m_result;
    QTimer m_timer;
    int m_next = 0;
    int m_waited = 0;
    int m_activating = 0;
    bool m_busy = false;
};

// The --press and --type steps in the order the command line gives them
// (QCommandLineParser keeps each option's values apart).
QList<WalkStep> walkSteps(const QStringList &arguments, const QStringList &valued)
{
    QList<WalkStep> steps;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == QLatin1String("--"))
            break;
        if (!arg.startsWith(QLatin1String("--")))
            continue;
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        const QString name = arg.mid(2, eq < 0 ? -1 : eq - 2);
        if (!valued.contains(name))
            continue;
        QString value;
        if (eq >= 0)
            value = arg.mid(eq + 1);
        else if (i + 1 < arguments.size())
            value = arguments.at(++i);
        if (name == QLatin1String("press")) {
            steps.append({WalkStep::Press, value, QString()});
        } else if (name == QLatin1String("type") || name == QLatin1String("write")) {
            const qsizetype sep = value.indexOf(QLatin1Char('='));
            steps.append({name == QLatin1String("type") ? WalkStep::Type : WalkStep::Write,
                          sep < 1 ? QString() : value.left(sep), value.mid(sep + 1)});
        }
    }
    return steps;
}

// Runs the configuration check and prints its findings; 0 when the station
// can work on the terminal, 1 when something stops it.
int printCheck(QSqlDatabase &db, const CheckTarget &target)
{
    QSqlQuery where(db);
    QString database, server;
    if (where.exec(QStringLiteral("select current_database(), coalesce(inet_server_addr()::text, 'the local socket')"))
        && where.next()) {
        database = where.value(0).toString();
        server = where.value(1).toString();
    }
    std::printf("Configuration of terminal %s, company %d, database %s on %s, workstation folder %s\n",
                qPrintable(target.terminal), target.company, qPrintable(database), qPrintable(server),
                qPrintable(target.configFolder));
    int errors = 0, warnings = 0;
    for (const CheckFinding &f : checkConfiguration(db, target)) {
        const char *level = f.level == CheckFinding::Error ? "error  " : f.level == CheckFinding::Warning ? "warning" : "ok     ";
        errors += f.level == CheckFinding::Error;
        warnings += f.level == CheckFinding::Warning;
        std::printf("%s %s\n", level, qPrintable(f.text));
    }
    if (errors)
        std::printf("The station cannot work on terminal %s: %d error(s), %d warning(s).\n", qPrintable(target.terminal),
                    errors, warnings);
    else
        std::printf("The station can work on terminal %s (%d warning(s)).\n", qPrintable(target.terminal), warnings);
    std::fflush(stdout);
    return errors ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zorva-host"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Opens the deboning production-entry station."));
    parser.addHelpOption();
    // The names of the options that take a value let the walkthrough read its
    // steps from the command line in order.
    const QList<QCommandLineOption> options{
        {QStringLiteral("db"), QStringLiteral("libpq connection string or URI (default: the PG* variables)."),
         QStringLiteral("conninfo")},
        {QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English."), QStringLiteral("n"),
         QStringLiteral("1")},
        {QStringLiteral("company"), QStringLiteral("Company the session works for."), QStringLiteral("n"),
         QStringLiteral("1")},
        {QStringLiteral("module"),
         QStringLiteral("Path of the station module (default: the build's module, found from the host's own "
                        "folder)."),
         QStringLiteral("path")},
        {QStringLiteral("modeless"), QStringLiteral("Open the station without blocking the host.")},
        {QStringLiteral("check"),
         QStringLiteral("Check the configuration of a terminal on the plant database (rows, rights, ports, printer, "
                        "layouts) and say what is missing or wrong, without opening the station; exit status 1 when "
                        "the station cannot work.")},
        {QStringLiteral("terminal"),
         QStringLiteral("The terminal --check looks at (default: the station's own name, ClientName or the host "
                        "name)."),
         QStringLiteral("name")},
        {QStringLiteral("screenshot"),
         QStringLiteral("Save a picture of the station's window once shown, then close it."), QStringLiteral("file")},
        {QStringLiteral("press"),
         QStringLiteral("Press this button of the window on top once it can be pressed, as an operator would "
                        "(repeatable; presses and typings run in command-line order); e.g. --press btnIniciar "
                        "--press SpeedButton10."),
         QStringLiteral("objectName")},
        {QStringLiteral("type"),
         QStringLiteral("Type this text into this field of the window on top once it can be typed into, and leave "
                        "the field with Tab, as an operator would (repeatable, in order with the presses); e.g. "
                        "--press btnIniciar --type Edit3=101."),
         QStringLiteral("objectName=text")},
        {QStringLiteral("write"),
         QStringLiteral("Write this line to this file once the steps before it have run (repeatable, in order with "
                        "the presses and typings): a simulated device's command FIFO, e.g. --press btnIniciar "
                        "--press cxRadioGroup1_item2 --write var/devices/leitor.in=00012001 reads that label with "
                        "the demo's reader."),
         QStringLiteral("file=line")},
        {QStringLiteral("until"),
         QStringLiteral("After the presses and typings, wait (up to a minute) until this label, field or button of "
                        "the window on top shows this text (a hidden one shows none); e.g. --until "
                        "\"Label28=Peso Confirmado!\"."),
         QStringLiteral("objectName=text")},
        {QStringLiteral("print"),
         QStringLiteral("After the presses, typings and the wait, print the text of these labels or fields of the "
                        "window on top (comma-separated objectNames)."),
         QStringLiteral("names")},
        {QStringLiteral("wait"),
         QStringLiteral("Milliseconds to let the window on top work after the presses and typings, before --print "
                        "and --screenshot."),
         QStringLiteral("ms"), QStringLiteral("400")},
    };
    parser.addOptions(options);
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

    if (parser.isSet(QStringLiteral("check"))) {
        bool companyOk = false;
        CheckTarget target;
        target.company = parser.value(QStringLiteral("company")).toInt(&companyOk);
        if (!companyOk) {
            fail(QStringLiteral("--company takes a company number"));
            return 2;
        }
        target.terminal = parser.isSet(QStringLiteral("terminal"))
                              ? parser.value(QStringLiteral("terminal")).trimmed().toUpper()
                              : stationTerminalName();
        target.configFolder = stationConfigFolder();
        return printCheck(db, target);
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

    QString modulePath = parser.value(QStringLiteral("module"));
    if (modulePath.isEmpty())
        modulePath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(ZORVA_DEFAULT_MODULE));
    QLibrary module(modulePath);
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
    QStringList valued;
    for (const QCommandLineOption &o : options)
        if (!o.valueName().isEmpty())
            valued += o.names();
    const QList<WalkStep> steps = walkSteps(QApplication::arguments(), valued);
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
    for (const WalkStep &s : steps)
        if (s.name.isEmpty()) {
            fail(s.kind == WalkStep::Type    ? QStringLiteral("--type takes objectName=text")
                 : s.kind == WalkStep::Write ? QStringLiteral("--write takes file=line")
                                             : QStringLiteral("--press takes an objectName"));
            return 2;
        }
    if (!screenshot.isEmpty() || !steps.isEmpty() || !shown.isEmpty() || !until.isEmpty())
        new Walkthrough(&app, steps, until, shown, screenshot, waitMs, &result);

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

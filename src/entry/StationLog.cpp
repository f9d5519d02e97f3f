#include "StationLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QStandardPaths>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcDevices, "zorva.devices", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDatabase, "zorva.database", QtInfoMsg)
Q_LOGGING_CATEGORY(lcConfirmation, "zorva.confirmation", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLabels, "zorva.labels", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPrinting, "zorva.printing", QtInfoMsg)

namespace StationLog {
namespace {

struct State
{
    QMutex mutex;
    QtMessageHandler previous = nullptr;
    bool running = false;
    QFile file;
    qint64 maxBytes = 2 * 1024 * 1024;
    int keep = 5;
    QString terminal;
    QString user;
    int lock = -1; // estacao.log.lock: one writer of the file at a time, across processes
};

State &state()
{
    static State s;
    return s;
}

const char *levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "?";
}

// Opens the log for appending, readable by its owner only: a new file is
// created so (never briefly with the umask's wider mode), an older one with
// a wider mode is narrowed.
bool openOwnerOnly(QFile &file)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // A symbolic link (or anything but a plain file) at the log's path is
    // not followed: the log would be written wherever the link points.
    struct stat st;
    if (::lstat(QFile::encodeName(file.fileName()).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return false;
    if (!file.open(QIODevice::Append | QIODevice::Text, ownerOnly))
        return false;
    if (file.permissions() != ownerOnly)
        file.setPermissions(ownerOnly);
    return true;
}

// The file's identity, to see whether another process rotated it.
bool sameFile(const QFile &file, const QString &path)
{
    struct stat open, named;
    if (::fstat(file.handle(), &open) != 0 || ::stat(QFile::encodeName(path).constData(), &named) != 0)
        return false;
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Moves estacao.log to estacao.log.1, .1 to .2 ..., dropping the oldest.
// Runs under the lock: a file another process has rotated meanwhile is only
// reopened.
void rotate(State &s)
{
    const QString path = s.file.fileName();
    const bool rotatedByOther = !sameFile(s.file, path);
    s.file.close();
    if (!rotatedByOther && QFileInfo(path).size() > 0) {
        QFile::remove(path + QLatin1Char('.') + QString::number(s.keep));
        for (int i = s.keep - 1; i >= 1; --i)
            QFile::rename(path + QLatin1Char('.') + QString::number(i), path + QLatin1Char('.') + QString::number(i + 1));
        if (s.keep > 0)
            QFile::rename(path, path + QStringLiteral(".1"));
        else
            QFile::remove(path);
    }
    openOwnerOnly(s.file);
}

// Writes the masked message to the file and hands it on to the handler
// that was there before (standard error, or a test's handler).
void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString text = masked(message);
    State &s = state();
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&s.mutex);
        const QByteArray bytes = QStringLiteral("%1 %2 %3: %4 [terminal=%5 user=%6 pid=%7]\n")
                                     .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
                                          QLatin1String(levelName(type)),
                                          QLatin1String(context.category ? context.category : "default"), text,
                                          s.terminal.isEmpty() ? QStringLiteral("-") : s.terminal,
                                          s.user.isEmpty() ? QStringLiteral("-") : s.user)
                                     .arg(qint64(::getpid()))
                                     .toUtf8();
        if (s.file.isOpen() && !toolkitNoise(context.category, message)) {
            // Size, rotation and the write under one lock: another process's
            // line cannot slip between the check and the write, and another
            // process's rotation shows as a name that is no longer this file.
            if (s.lock >= 0)
                ::flock(s.lock, LOCK_EX);
            if (!sameFile(s.file, s.file.fileName()) || s.file.size() + bytes.size() > s.maxBytes)
                rotate(s);
            // Reopening may have been refused (a link put at the path): no
            // write to a closed file, whose warning would come back here.
            if (s.file.isOpen()) {
                s.file.write(bytes);
                s.file.flush();
            }
            if (s.lock >= 0)
                ::flock(s.lock, LOCK_UN);
        }
        previous = s.previous;
    }
    if (previous)
        previous(type, context, text);
}

} // namespace

QString filePath()
{
    QString folder = qEnvironmentVariable("ZORVA_LOG_DIR");
    if (folder.isEmpty()) {
        QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
        if (stateHome.isEmpty())
            stateHome = QDir::homePath() + QStringLiteral("/.local/state");
        folder = stateHome + QStringLiteral("/zorva");
    }
    return QDir(folder).filePath(QStringLiteral("estacao.log"));
}

QString masked(const QString &text)
{
    // password=secret, password='se cret' (libpq key=value), a URI's
    // user:secret@ and its ?password= parameter.
    static const QRegularExpression keyValue(
        QStringLiteral("(pass(word)?\\s*=\\s*)('(?:[^'\\\\]|\\\\.)*'|[^\\s&]+)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression uri(QStringLiteral("(postgres(ql)?://[^:/@\\s]*:)[^@\\s]*@"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.replace(keyValue, QStringLiteral("\\1***"));
    out.replace(uri, QStringLiteral("\\1***@"));
    return out;
}

bool toolkitNoise(const char *category, const QString &message)
{
    // The station's own categories are never noise.
    if (category && qstrncmp(category, "zorva.", 6) == 0)
        return false;
    static const QRegularExpression noise(QStringLiteral(
        "does not support propagateSizeHints|does not support raise|does not support grabbing|"
        "QStandardPaths: XDG_RUNTIME_DIR|This plugin does not support|Unable to set geometry|"
        "could not connect to display|qt\\.qpa\\."));
    return (category && qstrncmp(category, "qt.qpa", 6) == 0) || message.contains(noise);
}

void setTerminal(const QString &terminal)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.terminal = printable(terminal.trimmed(), 30).replace(QLatin1Char(' '), QLatin1Char('_'));
}

void setOperator(const QString &user)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.user = printable(user.trimmed(), 30).replace(QLatin1Char(' '), QLatin1Char('_'));
}

void setRotation(qint64 maxBytes, int keep)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.maxBytes = maxBytes;
    s.keep = keep;
}

void start()
{
    State &s = state();
    {
        QMutexLocker lock(&s.mutex);
        if (s.running)
            return;
        s.running = true;
        const QString path = filePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        s.file.setFileName(path);
        openOwnerOnly(s.file);
        s.lock = ::open(QFile::encodeName(path + QStringLiteral(".lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    // Standard error says when and where, as the file does, unless the
    // user chose a pattern of their own.
    if (qEnvironmentVariableIsEmpty("QT_MESSAGE_PATTERN"))
        qSetMessagePattern(QStringLiteral("%{time yyyy-MM-dd HH:mm:ss.zzz} %{type} %{category}: %{message}"));
    s.previous = qInstallMessageHandler(handler);
    if (!s.file.isOpen())
        qCWarning(lcDatabase, "the station's log file %s cannot be written; the log goes to standard error only",
                  qPrintable(filePath()));
}

void stop()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    if (!s.running)
        return;
    qInstallMessageHandler(s.previous);
    s.previous = nullptr;
    s.file.close();
    if (s.lock >= 0)
        ::close(s.lock);
    s.lock = -1;
    s.running = false;
}

QString printable(const QString &text, int maxChars)
{
    QString saida;
    const QString parte = text.left(maxChars);
    saida.reserve(parte.size());
    for (const QChar c : parte) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || (c.unicode() >= 0x80 && c.unicode() < 0xa0))
            saida += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            saida += c;
    }
    if (text.size() > maxChars)
        saida += QStringLiteral("... (%1 characters)").arg(text.size());
    return saida;
}

} // namespace StationLog

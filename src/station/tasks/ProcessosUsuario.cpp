/*
 * Walks /proc for the calling user's processes, matches the file name behind each exe link and
 * sends SIGTERM to the matches. The caller is never in that list, so ending it is a separate last
 * step.
 */
#include "ProcessosUsuario.h"

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace ProcessosUsuario {

QList<pid_t> doExecutavel(const QString &nomeArquivo)
{
    QList<pid_t> found;
    const uid_t eu = getuid();
    const pid_t proprio = getpid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const pid_t pid = entry.toInt(&ok);
        if (!ok || pid == proprio)
            continue;
        struct stat st;
        const QByteArray dir = QByteArrayLiteral("/proc/") + entry.toLatin1();
        // The owner of /proc/<pid> is the process's real user.
        if (stat(dir.constData(), &st) != 0 || st.st_uid != eu)
            continue;
        const QString exe = QFileInfo(QString::fromLatin1(dir) + QStringLiteral("/exe")).symLinkTarget();
        if (exe.isEmpty())
            continue;
        QString nome = QFileInfo(exe).fileName();
        // Linux appends this mark to the link target once the binary is removed, so an instance
        // whose file was replaced still matches by name.
        nome.remove(QStringLiteral(" (deleted)"));
        if (nome.compare(nomeArquivo, Qt::CaseInsensitive) == 0)
            found.append(pid);
    }
    return found;
}

int encerra(const QString &nomeArquivo, bool incluiProprio)
{
    int count = 0;
    for (pid_t pid : doExecutavel(nomeArquivo))
        if (::kill(pid, SIGTERM) == 0)
            ++count;
    // _exit does not return and runs no destructors or exit handlers, so the signals must already
    // be sent.
    if (incluiProprio)
        ::_exit(0);
    return count;
}

} // namespace ProcessosUsuario

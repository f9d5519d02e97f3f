#pragma once
// Ending the current user's instances of a program, for the logoff of the
// production-stop screen. Only processes of the calling user are touched.

#include <QList>
#include <QString>
#include <sys/types.h>

namespace ProcessosUsuario {

// Processes of the calling user whose executable has this file name
// (compared without case), the calling process excluded.
QList<pid_t> doExecutavel(const QString &nomeArquivo);

// Asks each of those processes to end (SIGTERM); with incluiProprio the
// calling process then ends itself with exit code 0.
int encerra(const QString &nomeArquivo, bool incluiProprio);

} // namespace ProcessosUsuario

#pragma once
// The configuration check of a workstation (zorva-host --check): what the
// station needs of the plant database, of the terminal's device rows and of
// the workstation's ports and files, each finding in words. It only reads:
// nothing is written to the database or to a port.

#include <QList>
#include <QSqlDatabase>
#include <QString>

struct CheckFinding
{
    enum Level { Ok, Warning, Error };
    Level level;
    QString text;
};

struct CheckTarget
{
    QString terminal;     // the terminal name, upper case
    int company = 1;      // the company the station works for
    QString configFolder; // the workstation's configuration folder (printer port files)
};

// The terminal name the station takes: ClientName, else the host name.
QString stationTerminalName();
// The workstation's configuration folder as the station finds it.
QString stationConfigFolder();

QList<CheckFinding> checkConfiguration(QSqlDatabase &db, const CheckTarget &target);

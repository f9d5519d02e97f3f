#pragma once
// The station's log, for the plant's IT people: what the devices, the
// database, the confirmation of weighings, the labels and the printing did,
// written to standard error and to a file that rotates, under the user's
// state folder ($XDG_STATE_HOME/zorva/estacao.log, ~/.local/state/zorva by
// default, ZORVA_LOG_DIR to name another folder).
//
// Each concern has its logging category; QT_LOGGING_RULES selects the
// detail ("zorva.devices.debug=true" adds every scale frame, "zorva.*=false"
// silences the station). Information and above are written by default.
// Nothing secret is ever written: a password or a connection string's
// secret that reaches a message is masked before it is written anywhere.

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcDevices)      // zorva.devices: scales and readers
Q_DECLARE_LOGGING_CATEGORY(lcDatabase)     // zorva.database: sessions lost and recovered
Q_DECLARE_LOGGING_CATEGORY(lcConfirmation) // zorva.confirmation: weighings recorded and refused
Q_DECLARE_LOGGING_CATEGORY(lcLabels)       // zorva.labels: labels made
Q_DECLARE_LOGGING_CATEGORY(lcPrinting)     // zorva.printing: printer jobs

namespace StationLog {

// Starts writing the log (once; later calls do nothing). The previous
// message handler is kept and given back by stop().
void start();
void stop();

// The file the log is written to.
QString filePath();

// A text with every password and connection secret masked.
QString masked(const QString &text);

// Outside input (a label, a device's bytes) as it may go into a log line:
// control characters written as \xNN, at most maxChars characters (an
// ellipsis and the full length when cut).
QString printable(const QString &text, int maxChars = 40);

// Who the lines are about: every line carries the terminal (the station's
// terminal name unless set), the operator (the session's login) and the
// process id.
void setTerminal(const QString &terminal);
void setOperator(const QString &user);

// Whether a message of the toolkit is noise for plant IT (window-system
// notices that say nothing about the station); such messages stay out of
// the file.
bool toolkitNoise(const char *category, const QString &message);

// Rotation: the file is moved to .1 (and .1 to .2 ...) once it passes
// maxBytes; keep files are kept besides the current one. Several processes
// may write one file: rotation happens under an exclusive lock on
// estacao.log.lock, and a process that finds the file rotated by another
// one reopens the new file instead of rotating again.
void setRotation(qint64 maxBytes, int keep);

} // namespace StationLog

#pragma once
// Database sessions of the module.
//
// Every connection the module uses is a named QSqlDatabase whose driver is a
// SessionDriver. A SessionDriver never talks to the server itself: it forwards
// to a target driver, which is either the host's own driver (the module then
// works on the host's session: same server process, same transaction) or a
// PostgreSQL connection the module opened on its own. Dropping the target
// ("detach") leaves the host's session untouched.
//
// Statements run through libpq directly on the target's PGconn (see Query),
// serialised by one recursive mutex per server session, so a worker thread may
// use the same session as the interface thread.

#include <QList>
#include <QPair>
#include <QSqlDriver>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>

struct pg_conn;
typedef struct pg_conn PGconn;

// A failure reported by the database server or the client library. what()
// carries the database's own message.
class DatabaseError : public std::runtime_error
{
public:
    DatabaseError(const QString &message, const QString &sqlState = {}, const QString &detail = {});
    QString message() const { return m_message; }
    QString sqlState() const { return m_sqlState; }
    // The server's DETAIL field: some package failures carry data there.
    QString detail() const { return m_detail; }

private:
    QString m_message;
    QString m_sqlState;
    QString m_detail;
};

// Driver of a module connection; see the file comment.
class SessionDriver : public QSqlDriver
{
    Q_OBJECT
public:
    // Runs after the driver opened a connection of its own.
    using AfterConnect = std::function<void(const QString &connectionName)>;

    explicit SessionDriver(const QString &connectionName, QObject *parent = nullptr);
    ~SessionDriver() override;

    // Adopt another driver's open session (the host's). No login happens.
    void attach(QSqlDriver *target);
    // Forget the target. An own connection is closed; an adopted one is left open.
    void detach();
    bool isAttached() const { return m_target != nullptr; }
    bool ownsSession() const { return m_own; }
    QSqlDriver *target() const { return m_target; }

    // Parameter list used when this driver has to log in on its own.
    void setParameters(const QStringList &lines) { m_parameters = lines; }
    // Or the libpq keywords and values of its own login, taken as they are
    // (a second session on another session's server and login).
    void setKeywords(const QList<QPair<QString, QString>> &keywords) { m_keywords = keywords; }
    QStringList parameters() const { return m_parameters; }
    void setAfterConnect(AfterConnect fn) { m_afterConnect = std::move(fn); }
    // The session was lost and opened again: its settings are made again.
    void reconnected();

    bool hasFeature(DriverFeature f) const override;
    bool open(const QString &db, const QString &user, const QString &password, const QString &host,
              int port, const QString &connOpts) override;
    void close() override;
    bool isOpen() const override;
    QSqlResult *createResult() const override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QStringList tables(QSql::TableType tableType) const override;
    QSqlRecord record(const QString &tableName) const override;
    QSqlIndex primaryIndex(const QString &tableName) const override;
    QString formatValue(const QSqlField &field, bool trimStrings) const override;
    QString escapeIdentifier(const QString &identifier, IdentifierType type) const override;
    QVariant handle() const override;

private:
    void openOwnSession();

    QString m_connectionName;
    QSqlDriver *m_target = nullptr;
    bool m_own = false;
    QString m_ownConnectionName;
    QStringList m_parameters;
    QList<QPair<QString, QString>> m_keywords;
    AfterConnect m_afterConnect;
};

namespace Database {

// Name of the shared connection every screen uses.
// (constant-initialised: the module's load step runs before dynamic initialisers)
inline constexpr QLatin1String DefaultConnection("Data_Base");

// Looks up a parameter in a "NAME=value" list; the first line of that name
// wins (names compared without case). Returns a null QString when absent.
QString parameterValue(const QStringList &lines, const QString &name);

// Creates the named connection with a SessionDriver if it does not exist yet
// and returns its driver. Connection names are not case-sensitive.
SessionDriver *ensureConnection(const QString &name);
SessionDriver *sessionDriver(const QString &name);
void removeConnection(const QString &name);

// A server session of its own beside the session behind base: the same
// server, database and login, the same role, company and date style, but
// its own transactions, so that a worker's statements neither join nor
// abort a transaction the interface thread holds open on base. Opened (on
// the calling thread, which should be the interface thread) the first time
// and kept until base is removed; opened again after a loss like any other.
// Returns its connection name; throws when it cannot be opened.
QString ownSessionBeside(const QString &base, const QString &purpose);

// The open server session behind a connection name, opening an own session
// when the connection is closed. Usable from any thread; hold the lock of
// sessionMutex() while using the PGconn.
PGconn *sessionHandle(const QString &name);
std::recursive_mutex &sessionMutex(PGconn *conn);

// Transaction state of the session behind a connection.
bool inTransaction(const QString &name = DefaultConnection);
void begin(const QString &name = DefaultConnection);
void commit(const QString &name = DefaultConnection);
void rollback(const QString &name = DefaultConnection);

// Deployment settings of the module (server, user, role and their secrets).
// Read from the environment (ZORVA_<KEY>) or from the INI file named by
// ZORVA_CONFIG (default: ~/.config/zorva/pesagemdesossa.ini, group [database]).
// Never logged.
QString deploymentSetting(const QString &key);

} // namespace Database

// A login of its own, for a second person's confirmation of an operation: a
// server session opened with libpq's keyword arrays on the station's server,
// port and database, with the typed user and password as its only
// credentials. Nothing else of the station's connection text takes part (not
// its user, its password, its options, nor password or client-certificate
// files), so the server checks the person who typed. A server that let the
// login in without asking for its password has checked nobody: that is no
// login either.
class LoginSession
{
public:
    enum Result { Accepted, Refused, PasswordNotAsked };

    LoginSession() = default;
    ~LoginSession();
    LoginSession(const LoginSession &) = delete;
    LoginSession &operator=(const LoginSession &) = delete;

    // Where logins go. From serverName (a libpq connection string or URI, or a
    // service name): its host, host address, port and database, or its
    // service, and the settings that verify the server; whatever of host,
    // port and database it leaves out comes from the session behind
    // connection, when one is open.
    void setServer(const QString &serverName, const QString &connection = QString(Database::DefaultConnection));
    // The keywords and values a login uses besides the credentials.
    QList<QPair<QString, QString>> server() const { return m_server; }

    // Logs user in with password, both exactly as given. Without a password
    // the server is not asked (libpq would look for one in the environment or
    // a password file). Any earlier login is closed first; an accepted one
    // stays open until closed.
    Result open(const QString &user, const QString &password);
    void close();
    bool isOpen() const { return m_conn != nullptr; }

private:
    QList<QPair<QString, QString>> m_server;
    PGconn *m_conn = nullptr;
};

// Rolls the transaction back unless it was committed. When a transaction is
// already open on the session it joins it instead of nesting: neither commit()
// nor the destructor then ends it.
class Transaction
{
public:
    explicit Transaction(const QString &connection = Database::DefaultConnection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();
    bool joined() const { return m_joined; }

private:
    QString m_connection;
    bool m_joined = false;
    bool m_done = false;
};

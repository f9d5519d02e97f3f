#include "Database.h"

#include "StationLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QUuid>
#include <libpq-fe.h>
#include <map>
#include <vector>

DatabaseError::DatabaseError(const QString &message, const QString &sqlState, const QString &detail)
    : std::runtime_error(message.toStdString()), m_message(message), m_sqlState(sqlState), m_detail(detail)
{
}

namespace {

QRecursiveMutex &registryMutex()
{
    static QRecursiveMutex mutex;
    return mutex;
}
std::map<QString, SessionDriver *> &registry()
{
    static std::map<QString, SessionDriver *> drivers;
    return drivers;
}

PGconn *pgconnOf(const QSqlDriver *driver)
{
    if (!driver)
        return nullptr;
    const QVariant v = driver->handle();
    if (v.isValid() && (qstrcmp(v.typeName(), "PGconn*") == 0 || qstrcmp(v.typeName(), "pg_conn*") == 0))
        return *static_cast<PGconn *const *>(v.constData());
    return nullptr;
}

void execSimple(PGconn *conn, const char *sql)
{
    std::lock_guard lock(Database::sessionMutex(conn));
    PGresult *res = PQexec(conn, sql);
    const ExecStatusType st = PQresultStatus(res);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        const QString msg = QString::fromUtf8(PQresultErrorMessage(res)).trimmed();
        const QString state = QString::fromLatin1(PQresultErrorField(res, PG_DIAG_SQLSTATE));
        PQclear(res);
        throw DatabaseError(msg.isEmpty() ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : msg, state);
    }
    PQclear(res);
}

} // namespace

SessionDriver::SessionDriver(const QString &connectionName, QObject *parent)
    : QSqlDriver(parent), m_connectionName(connectionName)
{
}

SessionDriver::~SessionDriver()
{
    detach();
}

void SessionDriver::attach(QSqlDriver *target)
{
    detach();
    m_target = target;
    m_own = false;
    setOpen(target && target->isOpen());
    setOpenError(false);
}

void SessionDriver::detach()
{
    if (m_own && !m_ownConnectionName.isEmpty()) {
        m_target = nullptr;
        {
            QSqlDatabase db = QSqlDatabase::database(m_ownConnectionName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_ownConnectionName);
        m_ownConnectionName.clear();
    }
    m_target = nullptr;
    m_own = false;
    setOpen(false);
}

bool SessionDriver::hasFeature(DriverFeature f) const
{
    // Without a session the answers of the PostgreSQL driver are the right ones.
    switch (f) {
    case Transactions:
    case QuerySize:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case PositionalPlaceholders:
    case LowPrecisionNumbers:
    case EventNotifications:
        return m_target ? m_target->hasFeature(f) : true;
    default:
        return m_target ? m_target->hasFeature(f) : false;
    }
}

bool SessionDriver::open(const QString &, const QString &, const QString &, const QString &, int, const QString &)
{
    if (m_target)
        return m_target->isOpen();
    try {
        openOwnSession();
        return true;
    } catch (const DatabaseError &e) {
        setLastError(QSqlError(e.message(), e.message(), QSqlError::ConnectionError));
        setOpenError(true);
        return false;
    }
}

namespace {

// Keywords of a second login on a session's server: every option the
// session was opened with, but for those that make it another kind of
// session or that only tell what it was.
QList<QPair<QString, QString>> keywordsOf(PGconn *conn)
{
    QList<QPair<QString, QString>> keywords;
    std::lock_guard lock(Database::sessionMutex(conn));
    PQconninfoOption *options = PQconninfo(conn);
    if (!options)
        return keywords;
    for (PQconninfoOption *o = options; o->keyword; ++o) {
        if (!o->val || !*o->val || qstrcmp(o->keyword, "replication") == 0)
            continue;
        keywords.append({QString::fromUtf8(o->keyword), QString::fromUtf8(o->val)});
    }
    PQconninfoFree(options);
    return keywords;
}

// A value as libpq reads it in a connection string.
QString quotedValue(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

} // namespace

void SessionDriver::openOwnSession()
{
    m_ownConnectionName = m_connectionName + QStringLiteral("#own#") + QUuid::createUuid().toString(QUuid::Id128);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_ownConnectionName);
    if (!m_keywords.isEmpty()) {
        // The driver quotes what its own setters carry; the rest goes into
        // its options, quoted here.
        QStringList opcoes;
        for (const auto &[k, v] : std::as_const(m_keywords)) {
            if (k == QLatin1String("host"))
                db.setHostName(v);
            else if (k == QLatin1String("port"))
                db.setPort(v.toInt());
            else if (k == QLatin1String("dbname"))
                db.setDatabaseName(v);
            else if (k == QLatin1String("user"))
                db.setUserName(v);
            else if (k == QLatin1String("password"))
                db.setPassword(v);
            else
                opcoes << k + QLatin1Char('=') + quotedValue(v);
        }
        db.setConnectOptions(opcoes.join(QLatin1Char(' ')));
    } else {
        const QString server = Database::parameterValue(m_parameters, QStringLiteral("SERVER NAME"));
        QString user = Database::parameterValue(m_parameters, QStringLiteral("USER NAME"));
        QString password = Database::parameterValue(m_parameters, QStringLiteral("PASSWORD"));
        // The server name is a libpq connection string ("host=... dbname=...")
        // or the name of a libpq service.
        if (server.contains(QLatin1Char('=')))
            db.setConnectOptions(server);
        else if (!server.trimmed().isEmpty())
            db.setConnectOptions(QStringLiteral("service=") + server.trimmed());
        if (!user.isEmpty())
            db.setUserName(user);
        if (!password.isEmpty())
            db.setPassword(password);
        password.fill(QLatin1Char(' '));
    }
    if (!db.open()) {
        const QString msg = db.lastError().databaseText().trimmed();
        qCWarning(lcDatabase).noquote()
            << QStringLiteral("the module's own database session \"%1\" could not be opened: %2").arg(m_connectionName, msg);
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_ownConnectionName);
        m_ownConnectionName.clear();
        throw DatabaseError(msg.isEmpty() ? QStringLiteral("connection failed") : msg, QStringLiteral("08001"));
    }
    m_target = db.driver();
    m_own = true;
    setOpen(true);
    setOpenError(false);
    if (m_afterConnect)
        m_afterConnect(m_connectionName);
}

void SessionDriver::reconnected()
{
    if (m_afterConnect)
        m_afterConnect(m_connectionName);
}

void SessionDriver::close()
{
    detach();
}

bool SessionDriver::isOpen() const
{
    return m_target && m_target->isOpen();
}

QSqlResult *SessionDriver::createResult() const
{
    if (!m_target) {
        const_cast<SessionDriver *>(this)->open({}, {}, {}, {}, -1, {});
    }
    if (m_target)
        return m_target->createResult();
    // A result bound to a closed PostgreSQL driver: every statement fails cleanly.
    static QSqlDatabase closed = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("#closed#"));
    return closed.driver()->createResult();
}

bool SessionDriver::beginTransaction()
{
    try {
        Database::begin(m_connectionName);
        return true;
    } catch (const DatabaseError &e) {
        setLastError(QSqlError(e.message(), e.message(), QSqlError::TransactionError));
        return false;
    }
}

bool SessionDriver::commitTransaction()
{
    try {
        Database::commit(m_connectionName);
        return true;
    } catch (const DatabaseError &e) {
        setLastError(QSqlError(e.message(), e.message(), QSqlError::TransactionError));
        return false;
    }
}

bool SessionDriver::rollbackTransaction()
{
    try {
        Database::rollback(m_connectionName);
        return true;
    } catch (const DatabaseError &e) {
        setLastError(QSqlError(e.message(), e.message(), QSqlError::TransactionError));
        return false;
    }
}

QStringList SessionDriver::tables(QSql::TableType tableType) const
{
    return m_target ? m_target->tables(tableType) : QStringList();
}

QSqlRecord SessionDriver::record(const QString &tableName) const
{
    return m_target ? m_target->record(tableName) : QSqlRecord();
}

QSqlIndex SessionDriver::primaryIndex(const QString &tableName) const
{
    return m_target ? m_target->primaryIndex(tableName) : QSqlIndex();
}

QString SessionDriver::formatValue(const QSqlField &field, bool trimStrings) const
{
    return m_target ? m_target->formatValue(field, trimStrings) : QSqlDriver::formatValue(field, trimStrings);
}

QString SessionDriver::escapeIdentifier(const QString &identifier, IdentifierType type) const
{
    return m_target ? m_target->escapeIdentifier(identifier, type) : QSqlDriver::escapeIdentifier(identifier, type);
}

QVariant SessionDriver::handle() const
{
    return m_target ? m_target->handle() : QVariant();
}

namespace Database {

QString parameterValue(const QStringList &lines, const QString &name)
{
    for (const QString &line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        if (line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return QString();
}

SessionDriver *ensureConnection(const QString &name)
{
    QMutexLocker lock(&registryMutex());
    const QString key = name.toLower();
    auto it = registry().find(key);
    if (it != registry().end())
        return it->second;
    auto *driver = new SessionDriver(name);
    QSqlDatabase::addDatabase(driver, name);
    registry()[key] = driver;
    return driver;
}

SessionDriver *sessionDriver(const QString &name)
{
    QMutexLocker lock(&registryMutex());
    auto it = registry().find(name.toLower());
    return it == registry().end() ? nullptr : it->second;
}

void removeConnection(const QString &name)
{
    QMutexLocker lock(&registryMutex());
    // The sessions opened beside it go with it.
    const QString beside = name.toLower() + QLatin1Char('#');
    QStringList sides;
    for (const auto &[key, driver] : registry())
        if (key.startsWith(beside))
            sides << key;
    for (const QString &side : std::as_const(sides))
        removeConnection(side);
    auto it = registry().find(name.toLower());
    if (it == registry().end())
        return;
    it->second->detach();
    registry().erase(it);
    QSqlDatabase::removeDatabase(name);
}

namespace {
void removeOwnSessionsBeside()
{
    QMutexLocker lock(&registryMutex());
    QStringList sides;
    for (const auto &[key, driver] : registry())
        if (key.contains(QLatin1Char('#')))
            sides << key;
    for (const QString &side : std::as_const(sides))
        removeConnection(side);
}
} // namespace

QString ownSessionBeside(const QString &base, const QString &purpose)
{
    const QString baseName = base.isEmpty() ? QString(DefaultConnection) : base;
    const QString name = baseName + QLatin1Char('#') + purpose;
    QMutexLocker lock(&registryMutex());
    SessionDriver *driver = sessionDriver(name);
    if (!driver || !driver->isAttached()) {
        PGconn *conn = sessionHandle(baseName);
        // What the station set on its session, for the new one to be set the same.
        QString role, empresa, datestyle, application;
        {
            std::lock_guard sessao(sessionMutex(conn));
            PGresult *res = PQexec(conn, "select case when current_user <> session_user then current_user end, "
                                         "current_setting('pkg_zorva.empresa', true), current_setting('DateStyle'), "
                                         "current_setting('application_name')");
            if (PQresultStatus(res) != PGRES_TUPLES_OK || PQntuples(res) != 1) {
                const QString msg = QString::fromUtf8(PQresultErrorMessage(res)).trimmed();
                PQclear(res);
                throw DatabaseError(msg, QStringLiteral("08003"));
            }
            auto campo = [res](int i) { return PQgetisnull(res, 0, i) ? QString() : QString::fromUtf8(PQgetvalue(res, 0, i)); };
            role = campo(0);
            empresa = campo(1);
            datestyle = campo(2);
            application = campo(3);
            PQclear(res);
        }
        QList<QPair<QString, QString>> keywords;
        for (const auto &kv : keywordsOf(conn))
            if (kv.first != QLatin1String("application_name") && kv.first != QLatin1String("fallback_application_name"))
                keywords << kv;
        keywords << qMakePair(QStringLiteral("application_name"),
                              (application.isEmpty() ? QStringLiteral("zorva") : application).left(40) + QLatin1Char('/')
                                  + purpose);
        if (!driver) {
            // Gone before the SQL module tears its connections down at exit
            // (post routines run last added first): a session of our own
            // closed during that teardown would wait on the module forever.
            static bool limpeza = false;
            if (!limpeza) {
                limpeza = true;
                qAddPostRoutine(removeOwnSessionsBeside);
            }
        }
        driver = ensureConnection(name);
        driver->setKeywords(keywords);
        driver->setAfterConnect([role, empresa, datestyle](const QString &connection) {
            PGconn *proprio = sessionHandle(connection);
            std::lock_guard sessao(sessionMutex(proprio));
            // A company never set stays unset.
            const QByteArray sql = empresa.isNull()
                                       ? QByteArray("select set_config('DateStyle', $1, false), $2::text")
                                       : QByteArray("select set_config('DateStyle', $1, false), "
                                                    "set_config('pkg_zorva.empresa', $2, false)");
            if (!role.isEmpty()) {
                const QByteArray raw = role.toUtf8();
                char *quoted = PQescapeIdentifier(proprio, raw.constData(), size_t(raw.size()));
                if (!quoted)
                    throw DatabaseError(QStringLiteral("invalid role name"));
                execSimple(proprio, (QByteArrayLiteral("SET ROLE ") + quoted).constData());
                PQfreemem(quoted);
            }
            const QByteArray d = datestyle.toUtf8(), e = empresa.toUtf8();
            const char *valores[2] = {d.constData(), e.constData()};
            PGresult *res = PQexecParams(proprio, sql.constData(), 2, nullptr, valores, nullptr, nullptr, 0);
            const bool ok = PQresultStatus(res) == PGRES_TUPLES_OK;
            const QString msg = QString::fromUtf8(PQresultErrorMessage(res)).trimmed();
            PQclear(res);
            if (!ok)
                throw DatabaseError(msg);
        });
        sessionHandle(name);
        qCInfo(lcDatabase).noquote() << QStringLiteral("database session \"%1\" opened beside \"%2\"").arg(name, baseName);
    }
    return name;
}

namespace {
// Sessions with a transaction begun here, and those whose transaction was
// lost with their server session: until the owner of that transaction ends
// it, nothing else may run there, or the rest of a half-done recording
// would be written, piece by piece, outside any transaction.
QString chaveSessao(const QString &name)
{
    return (name.isEmpty() ? DefaultConnection : name).toLower();
}
QSet<QString> &transacoesAbertas()
{
    static QSet<QString> s;
    return s;
}
QSet<QString> &transacoesPerdidas()
{
    static QSet<QString> s;
    return s;
}
DatabaseError transacaoPerdida()
{
    return DatabaseError(QStringLiteral("A conexão com o banco de dados caiu no meio de uma gravação, que foi desfeita. "
                                        "Repita a operação."),
                         QStringLiteral("08006"));
}
} // namespace

namespace {
// The session behind a connection, opened again when it was lost; a
// transaction lost with it is marked so, and its owner ends it.
PGconn *sessaoAberta(const QString &name)
{
    QMutexLocker lock(&registryMutex());
    SessionDriver *driver = sessionDriver(name.isEmpty() ? DefaultConnection : name);
    if (!driver)
        throw DatabaseError(QStringLiteral("Database connection \"%1\" does not exist").arg(name), QStringLiteral("08003"));
    if (!driver->isAttached()) {
        if (!driver->open({}, {}, {}, {}, -1, {}))
            throw DatabaseError(driver->lastError().databaseText(), QStringLiteral("08001"));
    }
    PGconn *conn = pgconnOf(driver->target());
    if (!conn)
        throw DatabaseError(QStringLiteral("Database connection \"%1\" is not open").arg(name), QStringLiteral("08003"));
    if (PQstatus(conn) == CONNECTION_BAD) {
        // The server went away (restarted, the session ended): the action
        // that found it out failed and was reported; this one reconnects.
        // Whatever that session had not committed is gone on the server, so
        // nothing half-written remains; the session's settings are set again.
        qCWarning(lcDatabase).noquote() << QStringLiteral("database session \"%1\" lost (%2); connecting again")
                                               .arg(name.isEmpty() ? DefaultConnection : name,
                                                    QString::fromUtf8(PQerrorMessage(conn)).trimmed());
        {
            std::lock_guard sessao(sessionMutex(conn));
            PQreset(conn);
        }
        if (PQstatus(conn) != CONNECTION_OK) {
            qCCritical(lcDatabase).noquote() << QStringLiteral("database session \"%1\" could not be opened again: %2")
                                                    .arg(name.isEmpty() ? DefaultConnection : name,
                                                         QString::fromUtf8(PQerrorMessage(conn)).trimmed());
            throw DatabaseError(QString::fromUtf8(PQerrorMessage(conn)).trimmed(), QStringLiteral("08006"));
        }
        qCInfo(lcDatabase).noquote() << QStringLiteral("database session \"%1\" open again on the server (%2 on %3)")
                                            .arg(name.isEmpty() ? DefaultConnection : name,
                                                 QString::fromUtf8(PQdb(conn)), QString::fromUtf8(PQhost(conn)));
        // The new session gets the station's settings first.
        const bool perdeu = transacoesAbertas().remove(chaveSessao(name));
        driver->reconnected();
        if (perdeu)
            transacoesPerdidas().insert(chaveSessao(name));
    }
    return conn;
}
} // namespace

PGconn *sessionHandle(const QString &name)
{
    QMutexLocker lock(&registryMutex());
    PGconn *conn = sessaoAberta(name);
    if (transacoesPerdidas().contains(chaveSessao(name)))
        throw transacaoPerdida();
    return conn;
}

std::recursive_mutex &sessionMutex(PGconn *conn)
{
    static QMutex mapMutex;
    static std::map<PGconn *, std::unique_ptr<std::recursive_mutex>> mutexes;
    QMutexLocker lock(&mapMutex);
    auto &slot = mutexes[conn];
    if (!slot)
        slot = std::make_unique<std::recursive_mutex>();
    return *slot;
}

bool inTransaction(const QString &name)
{
    PGconn *conn = nullptr;
    {
        // Asking does not fail on a transaction lost just now: it is one,
        // and its owner ends it (rollback).
        QMutexLocker lock(&registryMutex());
        if (transacoesPerdidas().contains(chaveSessao(name)))
            return true;
        conn = sessaoAberta(name);
        if (transacoesPerdidas().contains(chaveSessao(name)))
            return true;
    }
    std::lock_guard lock(sessionMutex(conn));
    return PQtransactionStatus(conn) != PQTRANS_IDLE;
}

namespace {
// A station's transaction waits a bounded time for another station's lock
// and for a statement: settings lock_timeout_ms and statement_timeout_ms of
// the deployment settings ([database] of ZORVA_CONFIG, or ZORVA_LOCK_TIMEOUT_MS
// and ZORVA_STATEMENT_TIMEOUT_MS), 5 and 60 seconds when neither says; 0
// waits without end.
QByteArray limitesDaTransacao()
{
    static const QByteArray limites = [] {
        auto ms = [](const char *chave, int padrao) {
            bool ok = false;
            const int v = deploymentSetting(QString::fromLatin1(chave)).toInt(&ok);
            return ok && v >= 0 ? v : padrao;
        };
        return QByteArray("BEGIN; SET LOCAL lock_timeout = ") + QByteArray::number(ms("lock_timeout_ms", 5000))
               + "; SET LOCAL statement_timeout = " + QByteArray::number(ms("statement_timeout_ms", 60000));
    }();
    return limites;
}
} // namespace

void begin(const QString &name)
{
    // One round trip: the transaction and its time limits.
    execSimple(sessionHandle(name), limitesDaTransacao().constData());
    QMutexLocker lock(&registryMutex());
    transacoesAbertas().insert(chaveSessao(name));
}

void commit(const QString &name)
{
    PGconn *conn = nullptr;
    {
        QMutexLocker lock(&registryMutex());
        conn = sessaoAberta(name);
        // Lost with the session: the owner's commit ends it, as a failure
        // (leaving it in place would refuse every statement from now on).
        if (transacoesPerdidas().remove(chaveSessao(name))) {
            transacoesAbertas().remove(chaveSessao(name));
            throw transacaoPerdida();
        }
        transacoesAbertas().remove(chaveSessao(name));
    }
    // After a statement failed inside the transaction the server answers
    // COMMIT with success and the tag ROLLBACK: nothing was kept, and saying
    // so is the only honest answer.
    std::lock_guard lock(sessionMutex(conn));
    PGresult *res = PQexec(conn, "COMMIT");
    const ExecStatusType st = PQresultStatus(res);
    if (st != PGRES_COMMAND_OK) {
        const QString msg = QString::fromUtf8(PQresultErrorMessage(res)).trimmed();
        const QString state = QString::fromLatin1(PQresultErrorField(res, PG_DIAG_SQLSTATE));
        PQclear(res);
        throw DatabaseError(msg.isEmpty() ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : msg, state);
    }
    const bool desfeita = qstrcmp(PQcmdStatus(res), "ROLLBACK") == 0;
    PQclear(res);
    if (desfeita) {
        qCWarning(lcDatabase).noquote()
            << QStringLiteral("database session \"%1\": COMMIT rolled back by the server (a statement of the transaction had failed)")
                   .arg(name.isEmpty() ? QString(DefaultConnection) : name);
        throw DatabaseError(QStringLiteral("A gravação foi desfeita pelo banco de dados: um comando da transação falhou. "
                                           "Nada foi gravado; repita a operação."),
                            QStringLiteral("25P02"));
    }
}

void rollback(const QString &name)
{
    PGconn *conn = nullptr;
    {
        QMutexLocker lock(&registryMutex());
        // Its owner ends it here, whatever follows: lost with the session,
        // the server already undid it; a session that cannot be opened again
        // now (a server restarting) has nothing of it left either, and must
        // not find it marked lost once it is back.
        transacoesAbertas().remove(chaveSessao(name));
        if (transacoesPerdidas().remove(chaveSessao(name)))
            return;
        conn = sessaoAberta(name);
    }
    execSimple(conn, "ROLLBACK");
}

QString deploymentSetting(const QString &key)
{
    QString envKey = QStringLiteral("ZORVA_") + key.toUpper();
    envKey.replace(QLatin1Char(' '), QLatin1Char('_'));
    const QByteArray env = qgetenv(envKey.toLatin1().constData());
    if (!env.isNull())
        return QString::fromUtf8(env);
    QString file = qEnvironmentVariable("ZORVA_CONFIG");
    if (file.isEmpty())
        file = QDir::homePath() + QStringLiteral("/.config/zorva/pesagemdesossa.ini");
    QSettings settings(file, QSettings::IniFormat);
    return settings.value(QStringLiteral("database/") + key.toLower().replace(QLatin1Char(' '), QLatin1Char('_'))).toString();
}

} // namespace Database

// ---- LoginSession -----------------------------------------------------------

namespace {

// What of a connection text says where the server is and how it is trusted;
// never who logs in nor with what.
bool palavraDoServidor(const char *palavra)
{
    static const char *const palavras[] = {"host",   "hostaddr",    "port",  "dbname",   "service",
                                           "sslmode", "sslrootcert", "sslcrl", "sslcrldir", "sslsni",
                                           "channel_binding", "connect_timeout"};
    for (const char *p : palavras)
        if (qstrcmp(p, palavra) == 0)
            return true;
    return false;
}

} // namespace

LoginSession::~LoginSession()
{
    close();
}

void LoginSession::setServer(const QString &serverName, const QString &connection)
{
    m_server.clear();
    auto tem = [this](const char *palavra) {
        for (const auto &[k, v] : std::as_const(m_server))
            if (k == QLatin1String(palavra))
                return true;
        return false;
    };
    const QString texto = serverName.trimmed();
    const bool conninfo = texto.contains(QLatin1Char('=')) || texto.startsWith(QLatin1String("postgres://"))
                          || texto.startsWith(QLatin1String("postgresql://"));
    if (conninfo) {
        char *erro = nullptr;
        if (PQconninfoOption *opcoes = PQconninfoParse(texto.toUtf8().constData(), &erro)) {
            for (PQconninfoOption *o = opcoes; o->keyword; ++o)
                if (o->val && *o->val && palavraDoServidor(o->keyword))
                    m_server.append({QString::fromUtf8(o->keyword), QString::fromUtf8(o->val)});
            PQconninfoFree(opcoes);
        }
        if (erro)
            PQfreemem(erro);
    } else if (!texto.isEmpty()) {
        m_server.append({QStringLiteral("service"), texto});
    }
    SessionDriver *sessao = Database::sessionDriver(connection);
    if (!tem("service") && sessao && sessao->isAttached()) {
        try {
            PGconn *estacao = Database::sessionHandle(connection);
            std::lock_guard lock(Database::sessionMutex(estacao));
            if (!tem("host") && !tem("hostaddr") && PQhost(estacao))
                m_server.append({QStringLiteral("host"), QString::fromUtf8(PQhost(estacao))});
            if (!tem("port") && PQport(estacao) && *PQport(estacao))
                m_server.append({QStringLiteral("port"), QString::fromUtf8(PQport(estacao))});
            if (!tem("dbname") && PQdb(estacao))
                m_server.append({QStringLiteral("dbname"), QString::fromUtf8(PQdb(estacao))});
        } catch (const DatabaseError &) {
            // No session to take them from: libpq's own defaults.
        }
    }
    if (!tem("connect_timeout"))
        m_server.append({QStringLiteral("connect_timeout"), QStringLiteral("10")});
}

LoginSession::Result LoginSession::open(const QString &user, const QString &password)
{
    close();
    if (user.isEmpty() || password.isEmpty())
        return Refused;
    QList<QByteArray> palavras, valores;
    for (const auto &[k, v] : std::as_const(m_server)) {
        palavras << k.toUtf8();
        valores << v.toUtf8();
    }
    palavras << QByteArrayLiteral("user") << QByteArrayLiteral("password")
             << QByteArrayLiteral("fallback_application_name");
    valores << user.toUtf8() << password.toUtf8() << QByteArrayLiteral("zorva-liberacao");
    std::vector<const char *> p, v;
    for (qsizetype i = 0; i < palavras.size(); ++i) {
        p.push_back(palavras.at(i).constData());
        v.push_back(valores.at(i).constData());
    }
    p.push_back(nullptr);
    v.push_back(nullptr);
    // expand_dbname 0: the database name is a name, never more connection text.
    PGconn *conn = PQconnectdbParams(p.data(), v.data(), 0);
    valores[valores.size() - 2].fill('\0');
    if (PQstatus(conn) != CONNECTION_OK) {
        PQfinish(conn);
        return Refused;
    }
    if (!PQconnectionUsedPassword(conn)) {
        PQfinish(conn);
        return PasswordNotAsked;
    }
    m_conn = conn;
    return Accepted;
}

void LoginSession::close()
{
    if (m_conn)
        PQfinish(m_conn);
    m_conn = nullptr;
}

Transaction::Transaction(const QString &connection) : m_connection(connection)
{
    m_joined = Database::inTransaction(connection);
    if (!m_joined)
        Database::begin(connection);
}

Transaction::~Transaction()
{
    if (m_joined || m_done)
        return;
    try {
        Database::rollback(m_connection);
    } catch (...) {
        // The session may be gone; nothing more to undo.
    }
}

void Transaction::commit()
{
    if (m_joined || m_done)
        return;
    m_done = true;
    Database::commit(m_connection);
}

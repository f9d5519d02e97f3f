#include "Query.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <cmath>
#include <libpq-fe.h>
#include <stdexcept>
#include <vector>

namespace {

// Type identifiers of the PostgreSQL built-in types read back.
enum : Oid {
    BoolOid = 16,
    ByteaOid = 17,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    OidOid = 26,
    Float4Oid = 700,
    Float8Oid = 701,
    DateOid = 1082,
    TimeOid = 1083,
    TimestampOid = 1114,
    TimestampTzOid = 1184,
    NumericOid = 1700,
};

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

QDateTime parseTimestamp(const QString &text)
{
    QString s = text;
    const qsizetype space = s.indexOf(QLatin1Char(' '));
    if (space > 0)
        s[space] = QLatin1Char('T');
    QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(s, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime::fromString(text, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (dt.isValid() && dt.timeSpec() != Qt::LocalTime)
        dt = dt.toLocalTime();
    return dt;
}

// The type a column's values take in memory.
int metaTypeOf(Oid type)
{
    switch (type) {
    case BoolOid:
        return QMetaType::Bool;
    case Int2Oid:
    case Int4Oid:
        return QMetaType::Int;
    case Int8Oid:
    case OidOid:
        return QMetaType::LongLong;
    case Float4Oid:
    case Float8Oid:
    case NumericOid:
        return QMetaType::Double;
    case DateOid:
        return QMetaType::QDate;
    case TimeOid:
        return QMetaType::QTime;
    case TimestampOid:
    case TimestampTzOid:
        return QMetaType::QDateTime;
    case ByteaOid:
        return QMetaType::QByteArray;
    default:
        return QMetaType::QString;
    }
}

QVariant convert(const char *raw, int length, Oid type)
{
    const QString text = QString::fromUtf8(raw, length);
    switch (type) {
    case BoolOid:
        return QVariant(text == QLatin1String("t"));
    case Int2Oid:
    case Int4Oid:
        return QVariant(text.toInt());
    case Int8Oid:
    case OidOid:
        return QVariant(text.toLongLong());
    case Float4Oid:
    case Float8Oid:
    case NumericOid:
        return QVariant(text.toDouble());
    case DateOid: {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        return d.isValid() ? QVariant(d) : QVariant(QDate::fromString(text, QStringLiteral("dd/MM/yyyy")));
    }
    case TimeOid:
        return QVariant(QTime::fromString(text, Qt::ISODateWithMs));
    case TimestampOid:
    case TimestampTzOid:
        return QVariant(parseTimestamp(text));
    case ByteaOid: {
        size_t len = 0;
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(raw), &len);
        QByteArray data(reinterpret_cast<const char *>(bytes), qsizetype(len));
        PQfreemem(bytes);
        return QVariant(data);
    }
    default:
        return QVariant(text);
    }
}

// Text form of a bound value as the server reads it.
QByteArray paramText(const QVariant &v, bool &binary)
{
    binary = false;
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return v.toBool() ? "true" : "false";
    case QMetaType::Double:
    case QMetaType::Float: {
        // Whole numbers travel without an exponent: ids held as doubles meet
        // integer columns, which take "1000000" but not "1e+06".
        const double d = v.toDouble();
        if (std::trunc(d) == d && std::abs(d) < 1e15)
            return QByteArray::number(qint64(d));
        return QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate).toLatin1();
    case QMetaType::QTime:
        return v.toTime().toString(Qt::ISODateWithMs).toLatin1();
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
    case QMetaType::QByteArray:
        binary = true;
        return v.toByteArray();
    default:
        return v.toString().toUtf8();
    }
}

} // namespace

namespace {

// Where a quoted text that starts at i ends (one past its closing quote).
// Doubled quotes stay inside; escape strings (E'...') also take a backslash
// before any character.
qsizetype fimDoTexto(const QString &sql, qsizetype i, bool escapes)
{
    const QChar aspas = sql.at(i);
    const qsizetype n = sql.size();
    qsizetype j = i + 1;
    while (j < n) {
        const QChar c = sql.at(j);
        if (escapes && c == QLatin1Char('\\')) {
            j += 2;
            continue;
        }
        if (c == aspas) {
            if (j + 1 < n && sql.at(j + 1) == aspas) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    return n;
}

// The tag of a dollar quote starting at i ("$$" or "$name$"), empty when
// there is none.
QString etiquetaDolar(const QString &sql, qsizetype i)
{
    const qsizetype n = sql.size();
    qsizetype j = i + 1;
    if (j < n && sql.at(j) != QLatin1Char('$') && !(sql.at(j).isLetter() || sql.at(j) == QLatin1Char('_')))
        return QString();
    while (j < n && sql.at(j) != QLatin1Char('$')) {
        if (!isNameChar(sql.at(j)))
            return QString();
        ++j;
    }
    return j < n ? sql.mid(i, j - i + 1) : QString();
}

} // namespace

ParsedStatement parseNamedParameters(const QString &sql)
{
    ParsedStatement out;
    out.text.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto copia = [&](qsizetype stop) {
        out.text += sql.mid(i, stop - i);
        i = stop;
    };
    while (i < n) {
        const QChar c = sql.at(i);
        const bool depoisDeNome = i > 0 && isNameChar(sql.at(i - 1));
        // Quoted texts and identifiers; E'...' takes backslash escapes.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const bool escapes = c == QLatin1Char('\'') && i > 0
                                 && (sql.at(i - 1) == QLatin1Char('E') || sql.at(i - 1) == QLatin1Char('e'))
                                 && !(i > 1 && isNameChar(sql.at(i - 2)));
            copia(fimDoTexto(sql, i, escapes));
            continue;
        }
        // Dollar-quoted bodies ($$ ... $$, $tag$ ... $tag$) are copied whole.
        if (c == QLatin1Char('$') && !depoisDeNome) {
            const QString etiqueta = etiquetaDolar(sql, i);
            if (!etiqueta.isEmpty()) {
                const qsizetype fim = sql.indexOf(etiqueta, i + etiqueta.size());
                copia(fim < 0 ? n : fim + etiqueta.size());
                continue;
            }
        }
        // Comments; block comments nest.
        if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            copia(end < 0 ? n : end);
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            int nivel = 0;
            qsizetype j = i;
            while (j < n) {
                if (sql.at(j) == QLatin1Char('/') && j + 1 < n && sql.at(j + 1) == QLatin1Char('*')) {
                    ++nivel;
                    j += 2;
                } else if (sql.at(j) == QLatin1Char('*') && j + 1 < n && sql.at(j + 1) == QLatin1Char('/')) {
                    j += 2;
                    if (--nivel == 0)
                        break;
                } else {
                    ++j;
                }
            }
            copia(qMin(j, n));
            continue;
        }
        if (c == QLatin1Char(':')) {
            if (i + 1 < n && sql.at(i + 1) == QLatin1Char(':')) { // a cast
                out.text += QLatin1String("::");
                i += 2;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql.at(j)))
                ++j;
            // Not after a name or a subscript: a[1:2] is a slice.
            const bool depoisDeColchete = i > 0 && sql.at(i - 1) == QLatin1Char(']');
            if (j > i + 1 && !depoisDeNome && !depoisDeColchete && (i == 0 || sql.at(i - 1) != QLatin1Char(':'))) {
                const QString name = sql.mid(i + 1, j - i - 1).toLower();
                qsizetype index = out.names.indexOf(name);
                if (index < 0) {
                    out.names.append(name);
                    index = out.names.size() - 1;
                }
                out.text += QLatin1Char('$') + QString::number(index + 1);
                i = j;
                continue;
            }
        }
        out.text += c;
        ++i;
    }
    return out;
}

Query::Query(QObject *parent) : Query(Database::DefaultConnection, parent) {}

Query::Query(const QString &connectionName, QObject *parent)
    : QObject(parent), m_connection(connectionName.isEmpty() ? Database::DefaultConnection : connectionName)
{
}

Query::Query(const QString &connectionName, const QString &sql, QObject *parent) : Query(connectionName, parent)
{
    setSQL(sql);
}

Query::~Query() = default;

void Query::setSQL(const QStringList &lines)
{
    m_sql = lines;
}

void Query::setSQL(const QString &text)
{
    m_sql = text.split(QLatin1Char('\n'));
}

void Query::setParam(const QString &name, const QVariant &value)
{
    m_params.insert(name.toLower(), value);
}

QVariant Query::param(const QString &name) const
{
    return m_params.value(name.toLower());
}

QStringList Query::paramNames() const
{
    return parseNamedParameters(text()).names;
}

void throwResultError(PGconn *conn, PGresult *res)
{
    QString msg = QString::fromUtf8(PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY));
    if (msg.isEmpty())
        msg = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    const QString state = QString::fromLatin1(PQresultErrorField(res, PG_DIAG_SQLSTATE));
    const QString detail = QString::fromUtf8(PQresultErrorField(res, PG_DIAG_MESSAGE_DETAIL));
    PQclear(res);
    throw DatabaseError(msg, state.isEmpty() && PQstatus(conn) != CONNECTION_OK ? QStringLiteral("08006") : state,
                        detail);
}

void Query::run(bool expectRows)
{
    const ParsedStatement st = parseNamedParameters(text());
    const int count = int(st.names.size());
    std::vector<QByteArray> storage(count);
    std::vector<const char *> values(count, nullptr);
    std::vector<int> lengths(count, 0);
    std::vector<int> formats(count, 0);
    for (int i = 0; i < count; ++i) {
        const QVariant v = m_params.value(st.names.at(i));
        // As on the plant's original database, an empty text is Null.
        if (!v.isValid() || v.isNull() || (v.metaType().id() == QMetaType::QString && v.toString().isEmpty()))
            continue;
        bool binary = false;
        storage[i] = paramText(v, binary);
        values[i] = storage[i].constData();
        lengths[i] = int(storage[i].size());
        formats[i] = binary ? 1 : 0;
    }
    const QByteArray sql = st.text.toUtf8();

    PGconn *conn = Database::sessionHandle(m_connection);
    std::lock_guard lock(Database::sessionMutex(conn));
    PGresult *res = PQexecParams(conn, sql.constData(), count, nullptr, values.data(), lengths.data(), formats.data(), 0);
    const ExecStatusType status = PQresultStatus(res);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
        throwResultError(conn, res);

    m_fields.clear();
    m_fieldTypes.clear();
    m_fieldIndex.clear();
    m_rows.clear();
    m_rowsAffected = QByteArray(PQcmdTuples(res)).toInt();
    if (status == PGRES_TUPLES_OK) {
        const int cols = PQnfields(res);
        const int rows = PQntuples(res);
        std::vector<Oid> types(cols);
        for (int c = 0; c < cols; ++c) {
            const QString name = QString::fromUtf8(PQfname(res, c));
            m_fields.append(name);
            if (!m_fieldIndex.contains(name.toLower()))
                m_fieldIndex.insert(name.toLower(), c);
            types[c] = PQftype(res, c);
            m_fieldTypes.append(metaTypeOf(types[c]));
        }
        m_rows.reserve(rows);
        for (int r = 0; r < rows; ++r) {
            QVector<QVariant> row(cols);
            for (int c = 0; c < cols; ++c) {
                if (PQgetisnull(res, r, c))
                    continue;
                row[c] = convert(PQgetvalue(res, r, c), PQgetlength(res, r, c), types[c]);
            }
            m_rows.append(std::move(row));
        }
        if (!expectRows)
            m_rowsAffected = qMax(m_rowsAffected, rows);
    }
    PQclear(res);
}

void Query::Open()
{
    if (m_active)
        Close();
    run(true);
    m_active = true;
    m_current = m_rows.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.isEmpty();
    emit AfterOpen();
    emit AfterScroll();
}

void Query::ExecSQL()
{
    if (m_active)
        Close();
    run(false);
    m_rows.clear();
    m_fields.clear();
    m_fieldTypes.clear();
    m_fieldIndex.clear();
}

void Query::Close()
{
    const bool was = m_active;
    m_active = false;
    m_rows.clear();
    m_fields.clear();
    m_fieldTypes.clear();
    m_fieldIndex.clear();
    m_current = -1;
    m_eof = m_bof = true;
    if (was)
        emit AfterClose();
}

void Query::Refresh()
{
    const int keep = m_current;
    run(true);
    m_active = true;
    m_current = m_rows.isEmpty() ? -1 : qBound(0, keep, int(m_rows.size()) - 1);
    m_bof = m_current <= 0;
    m_eof = m_rows.isEmpty();
    emit AfterOpen();
    emit AfterScroll();
}

int Query::AddRows(const Query &from, bool atStart, int count)
{
    const int n = count < 0 ? int(from.m_rows.size()) : qMin(count, int(from.m_rows.size()));
    if (!m_active || !from.m_active || n == 0)
        return 0;
    if (from.m_fields != m_fields)
        throw std::invalid_argument(QStringLiteral("%1: rows of a different result").arg(objectName()).toStdString());
    const int first = atStart ? 0 : int(m_rows.size());
    emit BeforeRowsAdded(first, n);
    if (atStart) {
        m_rows.insert(0, n, {});
        std::copy(from.m_rows.begin(), from.m_rows.begin() + n, m_rows.begin());
        if (m_current >= 0)
            m_current += n;
    } else {
        m_rows.append(from.m_rows.mid(0, n));
    }
    if (m_current < 0)
        m_current = 0;
    m_bof = m_current <= 0;
    m_eof = false;
    emit AfterRowsAdded();
    return n;
}

void Query::moveTo(int row)
{
    if (m_rows.isEmpty()) {
        m_current = -1;
        m_eof = m_bof = true;
        return;
    }
    m_bof = row < 0;
    m_eof = row >= m_rows.size();
    const int target = qBound(0, row, int(m_rows.size()) - 1);
    const bool moved = target != m_current;
    m_current = target;
    if (moved)
        emit AfterScroll();
}

void Query::First()
{
    moveTo(0);
    m_bof = true;
    m_eof = m_rows.isEmpty();
}

void Query::Last()
{
    moveTo(int(m_rows.size()) - 1);
    m_eof = m_rows.isEmpty();
}

void Query::Next()
{
    moveTo(m_current + 1);
}

void Query::Prior()
{
    moveTo(m_current - 1);
}

void Query::setRecNo(int row)
{
    moveTo(row);
}

int Query::fieldIndex(const QString &name) const
{
    return m_fieldIndex.value(name.toLower(), -1);
}

QVariant Query::FieldByName(const QString &name) const
{
    const int c = fieldIndex(name);
    if (c < 0)
        throw DatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    if (m_current < 0 || m_current >= m_rows.size())
        return QVariant();
    return m_rows.at(m_current).at(c);
}

QVariant Query::value(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_fields.size())
        return QVariant();
    return m_rows.at(row).at(column);
}

QVariant Query::value(int row, const QString &name) const
{
    return value(row, fieldIndex(name));
}

bool Query::Locate(const QString &field, const QVariant &value, bool caseInsensitive)
{
    const int c = fieldIndex(field);
    if (c < 0)
        throw DatabaseError(QStringLiteral("Field '%1' not found").arg(field));
    for (int r = 0; r < m_rows.size(); ++r) {
        const QVariant &v = m_rows.at(r).at(c);
        bool same;
        if (v.isNull() || value.isNull())
            same = v.isNull() && value.isNull();
        else if (caseInsensitive)
            same = v.toString().compare(value.toString(), Qt::CaseInsensitive) == 0;
        else if (v.canConvert<double>() && value.canConvert<double>() && v.metaType().id() != QMetaType::QString)
            same = v.toDouble() == value.toDouble();
        else
            same = v.toString() == value.toString();
        if (same) {
            moveTo(r);
            m_eof = m_bof = false;
            return true;
        }
    }
    return false;
}

QVariant Query::scalar(const QString &sql, const QVariantHash &params, const QString &connection)
{
    Query q(connection, sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
    q.Open();
    return q.IsEmpty() || q.FieldNames().isEmpty() ? QVariant() : q.value(0, 0);
}

int Query::exec(const QString &sql, const QVariantHash &params, const QString &connection)
{
    Query q(connection, sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
    q.ExecSQL();
    return q.RowsAffected();
}

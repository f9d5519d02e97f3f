#pragma once
// Query: a statement with named parameters and its result held in memory.
//
// SQL text with ":name" parameters (a name that occurs several times takes the
// same value everywhere; names compare without case), open/exec/close, rows in
// memory with a current row, field access by name, locate, and signals after
// open and after scroll. Values are sent to the server as bound parameters,
// never spliced into the text. A failing statement throws DatabaseError with
// the database's own message.

#include "Database.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

class Query : public QObject
{
    Q_OBJECT
public:
    explicit Query(QObject *parent = nullptr);
    explicit Query(const QString &connectionName, QObject *parent = nullptr);
    Query(const QString &connectionName, const QString &sql, QObject *parent = nullptr);
    ~Query() override;

    QString DatabaseName() const { return m_connection; }
    void setDatabaseName(const QString &name) { m_connection = name; }

    // The statement, one entry per line (joined with line breaks).
    QStringList &SQL() { return m_sql; }
    const QStringList &SQL() const { return m_sql; }
    void setSQL(const QStringList &lines);
    void setSQL(const QString &text);
    QString text() const { return m_sql.join(QLatin1Char('\n')); }

    // Parameter values by name. Unset parameters travel as Null.
    void setParam(const QString &name, const QVariant &value);
    QVariant param(const QString &name) const;
    void clearParams() { m_params.clear(); }
    // Names of the parameters in the current text, in order of first use.
    QStringList paramNames() const;

    void Open();
    void ExecSQL();
    void Close();
    // Runs the statement again with the same parameters, keeping the current
    // row number where the new result still has it.
    void Refresh();
    // Adds the rows of another open query with the same fields (its first
    // count rows, all of them when count is negative), at the start or at
    // the end, without reading this one again; the current row stays on the
    // same record (the first one when there was none). Returns how many rows
    // were added.
    int AddRows(const Query &from, bool atStart, int count = -1);
    bool Active() const { return m_active; }
    int RowsAffected() const { return m_rowsAffected; }

    int RecordCount() const { return int(m_rows.size()); }
    bool IsEmpty() const { return m_rows.isEmpty(); }
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    int RecNo() const { return m_current; } // 0-based; -1 when empty
    void First();
    void Last();
    void Next();
    void Prior();
    void setRecNo(int row);

    QStringList FieldNames() const { return m_fields; }
    // The QMetaType id the values of a result column take (known also
    // when there is no row); QMetaType::UnknownType for no such column.
    int FieldMetaType(int column) const
    {
        return column >= 0 && column < m_fieldTypes.size() ? m_fieldTypes.at(column) : int(QMetaType::UnknownType);
    }
    int fieldIndex(const QString &name) const;
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    // Value of a field in the current row; Null when there is no current row.
    // An unknown field name throws.
    QVariant FieldByName(const QString &name) const;
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString &name) const;

    // Moves to the first row whose field equals value (texts optionally
    // without case); returns whether one was found.
    bool Locate(const QString &field, const QVariant &value, bool caseInsensitive = false);

    // One-shot helpers.
    static QVariant scalar(const QString &sql, const QVariantHash &params = {},
                           const QString &connection = Database::DefaultConnection);
    static int exec(const QString &sql, const QVariantHash &params = {},
                    const QString &connection = Database::DefaultConnection);

signals:
    void AfterOpen();
    // Around AddRows: count rows are about to go in at row first, and went in.
    void BeforeRowsAdded(int first, int count);
    void AfterRowsAdded();
    void AfterScroll();
    void AfterClose();

private:
    void run(bool expectRows);
    void moveTo(int row);

    QString m_connection;
    QStringList m_sql;
    QHash<QString, QVariant> m_params; // keyed by lower-case name
    bool m_active = false;
    QStringList m_fields;
    QList<int> m_fieldTypes;
    QHash<QString, int> m_fieldIndex; // lower-case name -> column
    QVector<QVector<QVariant>> m_rows;
    int m_current = -1;
    bool m_eof = true;
    bool m_bof = true;
    int m_rowsAffected = 0;
};

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

// Raises the DatabaseError of a failed result on conn and clears the result:
// the server's message, state and detail; a session that is gone has state
// 08006.
[[noreturn]] void throwResultError(PGconn *conn, PGresult *res);

// Turns ":name" parameters into "$n" and lists the distinct names in order.
// Colons inside quotes, comments and "::" casts are left alone.
struct ParsedStatement
{
    QString text;
    QStringList names; // lower-case, index i is $i+1
};
ParsedStatement parseNamedParameters(const QString &sql);

#pragma once
// A read-only table model over a Query, for grids. It follows the query:
// reopening or closing it resets the model, scrolling moves nothing here
// (views keep their own selection; see syncCurrentRow).

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <functional>

class Query;
class QItemSelectionModel;

class QueryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Turns a field's value into the text a cell shows.
    using Formatter = std::function<QString(const QVariant &)>;

    explicit QueryModel(Query *query, QObject *parent = nullptr);

    Query *query() const { return m_query; }
    // Caption of a field's column (default: the field name).
    void setCaption(const QString &field, const QString &caption);
    void setFormatter(const QString &field, Formatter formatter);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The default text of a value: dates as dd/mm/yyyy, numbers with the
    // process's decimal separator.
    static QString defaultText(const QVariant &value);

    // Keeps a view's current row and the query's current row together.
    void syncCurrentRow(QItemSelectionModel *selection);

    // Rows read on demand: a view scrolled to the last row asks for more,
    // and fetch adds them to the query (Query::AddRows). Without them, the
    // query's rows are all there is.
    void setFetchMore(std::function<bool()> canFetch, std::function<void()> fetch);
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    QPointer<Query> m_query;
    QHash<QString, QString> m_captions;
    QHash<QString, Formatter> m_formatters;
    std::function<bool()> m_canFetch;
    std::function<void()> m_fetch;
};

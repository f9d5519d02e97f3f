#include "QueryModel.h"

#include "FormatoNumero.h"
#include "Query.h"

#include <QDate>
#include <QDateTime>
#include <QItemSelectionModel>

QueryModel::QueryModel(Query *query, QObject *parent) : QAbstractTableModel(parent), m_query(query)
{
    connect(query, &Query::AfterOpen, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(query, &Query::AfterClose, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(query, &Query::BeforeRowsAdded, this,
            [this](int first, int count) { beginInsertRows(QModelIndex(), first, first + count - 1); });
    connect(query, &Query::AfterRowsAdded, this, [this] { endInsertRows(); });
}

void QueryModel::setFetchMore(std::function<bool()> canFetch, std::function<void()> fetch)
{
    m_canFetch = std::move(canFetch);
    m_fetch = std::move(fetch);
}

bool QueryModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_canFetch && m_fetch && m_canFetch();
}

void QueryModel::fetchMore(const QModelIndex &parent)
{
    if (canFetchMore(parent))
        m_fetch();
}

void QueryModel::setCaption(const QString &field, const QString &caption)
{
    const QString chave = field.toLower();
    // Views re-measure their header on each change: only a real one counts.
    if (m_captions.value(chave) == caption && m_captions.contains(chave))
        return;
    m_captions.insert(chave, caption);
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void QueryModel::setFormatter(const QString &field, Formatter formatter)
{
    m_formatters.insert(field.toLower(), std::move(formatter));
}

int QueryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_query ? 0 : m_query->RecordCount();
}

int QueryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_query ? 0 : int(m_query->FieldNames().size());
}

QString QueryModel::defaultText(const QVariant &value)
{
    if (value.isNull())
        return QString();
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::Double:
        return FormatoNumero::FloatToStr(value.toDouble());
    default:
        return value.toString();
    }
}

QVariant QueryModel::data(const QModelIndex &index, int role) const
{
    if (!m_query || !index.isValid())
        return QVariant();
    const QVariant value = m_query->value(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole: {
        const QString field = m_query->FieldNames().value(index.column()).toLower();
        auto it = m_formatters.constFind(field);
        return it != m_formatters.constEnd() ? (*it)(value) : defaultText(value);
    }
    case Qt::EditRole:
        return value;
    case Qt::TextAlignmentRole: {
        const int type = value.metaType().id();
        if (type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    default:
        return QVariant();
    }
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !m_query)
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString field = m_query->FieldNames().value(section);
    return m_captions.value(field.toLower(), field);
}

void QueryModel::syncCurrentRow(QItemSelectionModel *selection)
{
    connect(selection, &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (m_query && current.isValid() && current.row() != m_query->RecNo())
            m_query->setRecNo(current.row());
    });
    connect(m_query, &Query::AfterScroll, selection, [this, selection] {
        if (!m_query || m_query->RecNo() < 0)
            return;
        const QModelIndex target = index(m_query->RecNo(), qMax(0, selection->currentIndex().column()));
        if (selection->currentIndex().row() != target.row())
            selection->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
}

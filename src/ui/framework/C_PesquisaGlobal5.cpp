#include "C_PesquisaGlobal5.h"

#include "EventGuard.h"
#include "entry/Query.h"
#include "entry/QueryModel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLocale>
#include <QMessageBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

namespace {
const QString WhereMarker = QStringLiteral("/* Clausula WHERE */");
const QString OrderMarker = QStringLiteral("/* Clausula ORDER BY */");

// Operators in the order of ComboBox2; the first three are LIKE patterns.
const char *const Operators[] = {QT_TRANSLATE_NOOP("TF_PesquisaGlobal5", "Iniciado"),
                                 QT_TRANSLATE_NOOP("TF_PesquisaGlobal5", "Finalizado"),
                                 QT_TRANSLATE_NOOP("TF_PesquisaGlobal5", "Contendo"),
                                 "=", "<", "<=", ">", ">=", "<>"};

// Last line of the text holding the marker, or -1.
int lastLineWith(const QStringList &lines, const QString &marker)
{
    for (int i = int(lines.size()) - 1; i >= 0; --i)
        if (lines.at(i).contains(marker))
            return i;
    return -1;
}

QToolButton *toolButton(QToolBar *bar, const QString &name)
{
    auto *b = new QToolButton(bar);
    b->setObjectName(name);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(b);
    return b;
}
} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent, const QString &name) : QDialog(parent)
{
    setObjectName(name);
    m_query = new Query(this);
    m_query->setObjectName(QStringLiteral("Query"));
    m_model = new QueryModel(m_query, this);

    auto *layout = new QVBoxLayout(this);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    B_OK = toolButton(bar, QStringLiteral("B_OK"));
    B_Cancela = toolButton(bar, QStringLiteral("B_Cancela"));
    B_Localiza = toolButton(bar, QStringLiteral("B_Localiza"));
    B_Tabela = toolButton(bar, QStringLiteral("B_Tabela"));
    B_Tabela->setVisible(false);
    layout->addWidget(bar);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *search = new QHBoxLayout(Panel1);
    search->setContentsMargins(0, 0, 0, 0);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    for (size_t i = 0; i < std::size(Operators); ++i)
        ComboBox2->addItem(QString());
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->installEventFilter(this);
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    search->addWidget(ComboBox1);
    search->addWidget(ComboBox2);
    search->addWidget(Word_Search, 1);
    search->addWidget(RadioMaiuscula);
    search->addWidget(RadioMinuscula);
    search->addWidget(RadioIdentico);
    layout->addWidget(Panel1);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(m_model);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    DBGrid1->installEventFilter(this);
    m_model->syncCurrentRow(DBGrid1->selectionModel());
    layout->addWidget(DBGrid1, 1);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = PopupMenu->addAction(QString());
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu->popup(DBGrid1->viewport()->mapToGlobal(p)); });

    connect(B_OK, &QToolButton::clicked, this, [this] { accept(); });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { reject(); });
    connect(B_Localiza, &QToolButton::clicked, this, [this] { guardEvent([this] { B_LocalizaClick(); }); });
    connect(Pesquisar1, &QAction::triggered, this, [this] {
        guardEvent([this] {
            B_LocalizaClick();
            DBGrid1->setFocus();
        });
    });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { accept(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { guardEvent([this, column] { ordenaPorColuna(column); }); });
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString &text) { B_Localiza->setEnabled(!text.isEmpty()); });

    resize(640, 420);
    retranslate();
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() = default;

void TF_PesquisaGlobal5::retranslate()
{
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Localiza->setText(tr("&Localizar"));
    Pesquisar1->setText(tr("&Localizar"));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    for (int i = 0; i < ComboBox2->count(); ++i)
        ComboBox2->setItemText(i, tr(Operators[i]));
}

void TF_PesquisaGlobal5::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TF_PesquisaGlobal5::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (DBGrid1->hasFocus()) {
            accept();
            return;
        }
        event->accept(); // Enter never closes the dialog by itself
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TF_PesquisaGlobal5::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && watched == Word_Search) {
            guardEvent([this] { B_LocalizaClick(); });
            return true;
        }
        if (enter && watched == DBGrid1) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString TF_PesquisaGlobal5::quoteIdentifier(const QString &name)
{
    QString inner = name.trimmed();
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

void TF_PesquisaGlobal5::reopen()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore
    {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    m_query->Close();
    m_query->Open();
    for (int c = 0; c < m_query->FieldNames().size(); ++c)
        DBGrid1->setColumnHidden(c, m_query->FieldNames().at(c).compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0);
    if (m_query->RecordCount() > 0)
        DBGrid1->selectRow(0);
    mostraColunasInteiras();
}

void TF_PesquisaGlobal5::mostraColunasInteiras()
{
    // Each column as wide as its title and texts (none wider than half the
    // screen), and the dialog widened to show them, within the screen.
    DBGrid1->resizeColumnsToContents();
    QHeaderView *cabecalho = DBGrid1->horizontalHeader();
    const QRect tela = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    int largura = DBGrid1->verticalHeader()->width() + DBGrid1->frameWidth() * 2
                  + DBGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < cabecalho->count(); ++c) {
        if (cabecalho->isSectionHidden(c))
            continue;
        const int coluna = qMin(cabecalho->sectionSize(c) + 12, tela.width() / 2);
        cabecalho->resizeSection(c, coluna);
        largura += coluna;
    }
    cabecalho->setStretchLastSection(true);
    const int margens = width() - DBGrid1->width();
    const int desejada = qMin(largura + qMax(margens, 0), tela.width() * 9 / 10);
    if (desejada > width())
        resize(desejada, height());
}

void TF_PesquisaGlobal5::Open(const QString &sql, int resultField, QVariant &result, const QString &orderField,
                              TPesquisaStyle style, int defaultOperator, int defaultField)
{
    result = QVariant();
    m_query->Close();
    m_query->clearParams();
    const QVariantHash parametros = std::exchange(Parametros, {});
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        m_query->setParam(it.key(), it.value());
    QStringList lines{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(") PESQUISA"), WhereMarker, OrderMarker};
    if (!orderField.trimmed().isEmpty())
        lines << QStringLiteral("ORDER BY ") + quoteIdentifier(orderField);
    m_query->setSQL(lines);
    reopen();

    const bool words = style == pgWordSearch;
    B_Localiza->setVisible(words);
    Panel1->setVisible(words);
    Pesquisar1->setVisible(words);
    if (words) {
        ComboBox1->clear();
        ComboBox1->addItems(m_query->FieldNames());
        ComboBox1->setCurrentIndex(qBound(0, defaultField - 1, ComboBox1->count() - 1));
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (ComboBox1->itemText(i).compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0)
                ComboBox1->removeItem(i);
        ComboBox2->setCurrentIndex(qBound(0, defaultOperator - 1, ComboBox2->count() - 1));
        Word_Search->clear();
        B_Localiza->setEnabled(false);
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }

    if (exec() == QDialog::Accepted && m_query->RecNo() >= 0)
        result = m_query->value(m_query->RecNo(), resultField - 1);
    m_query->Close();
}

QVariant TF_PesquisaGlobal5::Open(const QString &sql, int resultField, const QString &orderField, TPesquisaStyle style,
                                  int defaultOperator, int defaultField)
{
    QVariant result;
    Open(sql, resultField, result, orderField, style, defaultOperator, defaultField);
    return result;
}

void TF_PesquisaGlobal5::B_LocalizaClick()
{
    QStringList lines = m_query->SQL();
    const int where = lastLineWith(lines, WhereMarker);
    const int order = lastLineWith(lines, OrderMarker);
    if (where >= 0 && order > where)
        lines.erase(lines.begin() + where, lines.begin() + order);
    const int at = where >= 0 ? where : lastLineWith(lines, OrderMarker);

    QString campo = quoteIdentifier(ComboBox1->currentText());
    QString valor = Word_Search->text().trimmed();
    const int op = ComboBox2->currentIndex();
    const bool pattern = op <= 2;
    // Patterns compare texts, whatever the column's type.
    if (pattern || !RadioIdentico->isChecked())
        campo = QStringLiteral("CAST(%1 AS text)").arg(campo);
    if (RadioMaiuscula->isChecked()) {
        campo = QStringLiteral("Upper(%1)").arg(campo);
        valor = valor.toUpper();
    } else if (RadioMinuscula->isChecked()) {
        campo = QStringLiteral("Lower(%1)").arg(campo);
        valor = valor.toLower();
    }
    // A value compared with the column itself must be of the column's kind:
    // a letter for a number is told, not sent for the database to refuse.
    QVariant valorColuna = valor;
    if (!pattern && RadioIdentico->isChecked()) {
        const int tipo = m_query->FieldMetaType(int(m_query->FieldNames().indexOf(ComboBox1->currentText())));
        bool ok = true;
        switch (tipo) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double: {
            const double numero = QLocale::c().toDouble(QString(valor).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
            ok = ok && std::isfinite(numero);
            valorColuna = numero;
            break;
        }
        case QMetaType::QDate:
        case QMetaType::QDateTime: {
            QDateTime data = QDateTime::fromString(valor, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            if (!data.isValid())
                data = QDateTime::fromString(valor, QStringLiteral("dd/MM/yyyy HH:mm"));
            if (!data.isValid())
                data = QDateTime(QDate::fromString(valor, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
            ok = data.isValid();
            valorColuna = tipo == QMetaType::QDate ? QVariant(data.date()) : QVariant(data);
            break;
        }
        default:
            break;
        }
        if (!ok) {
            QMessageBox::information(this, tr("Aviso"),
                                     tr("O valor \"%1\" não serve para o campo %2.").arg(valor, ComboBox1->currentText()));
            return;
        }
    } else {
        // In a pattern a backslash is a character like any other.
        if (pattern)
            valor.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        valorColuna = valor;
    }
    QString predicado;
    switch (op) {
    case 0:
        predicado = QStringLiteral("LIKE :valor_pesquisa");
        valor = valor + QLatin1Char('%');
        break;
    case 1:
        predicado = QStringLiteral("LIKE :valor_pesquisa");
        valor = QLatin1Char('%') + valor;
        break;
    case 2:
        predicado = QStringLiteral("LIKE :valor_pesquisa");
        valor = QLatin1Char('%') + valor + QLatin1Char('%');
        break;
    default:
        predicado = QString::fromLatin1(Operators[op]) + QStringLiteral(" :valor_pesquisa");
        break;
    }
    if (pattern)
        valorColuna = valor;
    const int insertAt = at >= 0 ? at : int(lines.size());
    lines.insert(insertAt, WhereMarker);
    lines.insert(insertAt + 1, QStringLiteral("WHERE ") + campo + QLatin1Char(' ') + predicado);
    m_query->setSQL(lines);
    m_query->setParam(QStringLiteral("valor_pesquisa"), valorColuna);
    reopen();
    if (m_query->RecordCount() == 1)
        accept();
}

void TF_PesquisaGlobal5::ordenaPorColuna(int column)
{
    const QString field = m_query->FieldNames().value(column);
    if (field.isEmpty())
        return;
    QStringList lines = m_query->SQL();
    const int order = lastLineWith(lines, OrderMarker);
    if (order >= 0)
        lines.erase(lines.begin() + order, lines.end());
    lines << OrderMarker << QStringLiteral("ORDER BY ") + quoteIdentifier(field);
    m_query->setSQL(lines);
    reopen();
}

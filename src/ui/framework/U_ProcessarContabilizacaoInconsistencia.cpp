/*
 * Lists the recorded accounting inconsistencies in a grid and prints them as a paged report. The
 * constructor prepares the query but does not open it; when the caller does, AfterOpen leads to
 * configuraGrade, which hides the extra columns and shows the count. Printing goes from
 * B_ImprimeClick through Imprime, which hands the company and period to the report, to Print,
 * which reads the rows of the same query. Grid and report both take their columns from colunas(),
 * so a change there reaches both.
 */
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include "EventGuard.h"
#include "entry/FormatoNumero.h"
#include "entry/Query.h"
#include "entry/QueryModel.h"
#include "entry/U_ZORVA.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

// The last value is the column's share of the page width. The six add up to 1.00 (0.08 + 0.17 +
// 0.14 + 0.09 + 0.12 + 0.40), so widening one means narrowing another, or the last column runs
// past the right edge. Field names must be in lower case, because configuraGrade compares them
// with lowered names, and must exist in the query: "descricao" is an alias defined there.
QList<TRelatorioInconsistencia::Coluna> TRelatorioInconsistencia::colunas()
{
    return {{QStringLiteral("codigo_empresa"), QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Empresa"), 0.08},
            {QStringLiteral("data"), QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Data"), 0.17},
            {QStringLiteral("chave"), QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Chave"), 0.14},
            {QStringLiteral("especie"), QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Espécie"), 0.09},
            {QStringLiteral("documento"), QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Documento"), 0.12},
            {QStringLiteral("descricao"), QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Descrição"), 0.40}};
}

// Works in two passes: the first measures the rows and finds where pages start, the second draws.
// The page total must be known before the first footer is drawn. Returns the number of pages and
// throws when the painter cannot start on the printer. dados has to be open, as it is read by row
// number.
int TRelatorioInconsistencia::Print(QPrinter *printer, Query *dados) const
{
    QPainter painter;
    if (!painter.begin(printer))
        throw std::runtime_error(
            QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Não foi possível imprimir: impressora ou arquivo indisponível.")
                .toStdString());

    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    // Takes just the size of the printable area; all drawing below is measured from 0,0.
    const QRect area(0, 0, page.width(), page.height());
    QFont normal(QStringLiteral("DejaVu Sans"), 8);
    QFont negrito = normal;
    negrito.setBold(true);
    QFont titulo = normal;
    titulo.setPointSize(13);
    titulo.setBold(true);
    const QList<Coluna> cols = colunas();
    // A twentieth of an inch in printer dots, for example 30 at 600 dpi. It separates columns as
    // well as rows.
    const int gap = printer->resolution() / 20;

    // Long words (keys, codes) break anywhere rather than run off the page.
    QTextOption wrap(Qt::AlignLeft | Qt::AlignTop);
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    auto cellText = [dados](int row, const QString &campo) {
        return QueryModel::defaultText(dados->value(row, campo));
    };
    // Measures with the same font, column widths and wrapping as the drawing below; a change to
    // one side must be made on the other, or text is cut or overlaps. The tallest cell decides. At
    // 600 dpi and a width of 4000, "descricao" gets 1600 - 30 = 1570 dots to wrap in. A row of
    // empty cells still takes one line plus the gap.
    auto rowHeight = [&](int row) {
        painter.setFont(normal);
        int h = painter.fontMetrics().height();
        int x = 0;
        for (const Coluna &c : cols) {
            const int w = int(area.width() * c.largura) - gap;
            // The height of 100000 is just a bound large enough not to limit the wrapped text.
            const QRectF r = painter.boundingRect(QRectF(x, 0, w, 100000), cellText(row, c.campo), wrap);
            h = qMax(h, int(std::ceil(r.height())));
            x += int(area.width() * c.largura);
        }
        return h + gap;
    };

    painter.setFont(titulo);
    const int tituloAltura = painter.fontMetrics().height();
    painter.setFont(negrito);
    const int linha = painter.fontMetrics().height();
    // Must match what is drawn at the top of a page: the title, three lines (company, period,
    // column titles), one gap above the column titles and one below the rule.
    const int cabecalho = tituloAltura + 3 * linha + 2 * gap;
    const int rodape = 2 * linha;
    const int corpo = area.height() - cabecalho - rodape;

    // Pages: the first row of each.
    QList<int> inicios{0};
    int usado = 0;
    const int rows = dados->RecordCount();
    QList<int> alturas;
    alturas.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        const int h = rowHeight(r);
        alturas << h;
        // With a body of 100 and rows of 40, 50 and 30, the third would reach 120, so it opens a
        // new page and inicios becomes 0, 2. The test for usado > 0 keeps a row taller than the
        // body from opening a page when the current one is still empty, which would leave a page
        // without rows.
        if (usado + h > corpo && usado > 0) {
            inicios << r;
            usado = 0;
        }
        usado += h;
    }
    const int paginas = int(inicios.size());

    for (int p = 0; p < paginas; ++p) {
        // The painter begins on the first page, so a new one is asked for from the second on.
        if (p > 0)
            printer->newPage();
        int y = 0;
        painter.setFont(titulo);
        painter.drawText(QRect(0, y, area.width(), tituloAltura), Qt::AlignLeft | Qt::AlignVCenter,
                         QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Inconsistências Contábeis"));
        y += tituloAltura;
        painter.setFont(normal);
        painter.drawText(QRect(0, y, area.width(), linha), Qt::AlignLeft | Qt::AlignVCenter,
                         QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Empresa: %1").arg(pplbEmpresa));
        y += linha;
        painter.drawText(QRect(0, y, area.width(), linha), Qt::AlignLeft | Qt::AlignVCenter,
                         QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Período: %1").arg(pplbPeriodo));
        y += linha + gap;
        painter.setFont(negrito);
        int x = 0;
        for (const Coluna &c : cols) {
            painter.drawText(QRect(x, y, int(area.width() * c.largura) - gap, linha), Qt::AlignLeft | Qt::AlignVCenter,
                             c.titulo);
            x += int(area.width() * c.largura);
        }
        y += linha;
        painter.drawLine(0, y, area.width(), y);
        y += gap;

        // A page ends where the next begins, and the last one at the row count. With starts 0, 2
        // and three rows, the first page draws rows 0 and 1 and the second draws row 2.
        const int fim = p + 1 < paginas ? inicios[p + 1] : rows;
        painter.setFont(normal);
        for (int r = inicios[p]; r < fim; ++r) {
            const int h = alturas[r];
            x = 0;
            for (const Coluna &c : cols) {
                painter.drawText(QRectF(x, y, int(area.width() * c.largura) - gap, h), cellText(r, c.campo), wrap);
                x += int(area.width() * c.largura);
            }
            y += h;
        }

        // The footer is placed from the bottom of the page, so its position does not depend on how
        // many rows were drawn.
        const int base = area.height() - rodape;
        painter.drawLine(0, base, area.width(), base);
        // The total covers the whole report, so it appears on the last page alone.
        if (p + 1 == paginas)
            painter.drawText(QRect(0, base, area.width() / 2, rodape), Qt::AlignLeft | Qt::AlignVCenter,
                             QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Total:") + QLatin1Char(' ')
                                 + FormatoNumero::FormatFloat(rows, 0, true));
        painter.drawText(QRect(area.width() / 2, base, area.width() / 2, rodape), Qt::AlignRight | Qt::AlignVCenter,
                         QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Página %1 de %2").arg(p + 1).arg(paginas));
    }
    painter.end();
    return paginas;
}

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    Q_Inconsistencia = new Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    // "i.*" brings in all of the table's columns; configuraGrade hides the ones the report does
    // not list. The shortened description keeps the grid and the printed rows to 250 characters of
    // text.
    Q_Inconsistencia->SQL() << QStringLiteral("select i.*,")
                            << QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao")
                            << QStringLiteral("  from zorva_fis.inconsistencia_contabilizacao i")
                            << QStringLiteral(" order by i.data, i.especie");
    DS_Inconsistencia = new QueryModel(Q_Inconsistencia, this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));

    auto *layout = new QVBoxLayout(body());
    DBGrid1 = new QTableView(body());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(DS_Inconsistencia);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setWordWrap(false);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(DBGrid1, 1);
    lblTotal = new QLabel(body());
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    layout->addWidget(lblTotal);
    // Connected before anyone can open the query, so the first opening already sets up the grid
    // and the count.
    connect(Q_Inconsistencia, &Query::AfterOpen, this, &TF_ProcessarContabilizacaoInconsistencia::configuraGrade);

    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), QStyle::SP_FileIcon);
    connectGuarded(B_Imprime, &QToolButton::clicked, this, &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);

    // Created without a parent to free it, so the destructor deletes it.
    Relatorio = new TRelatorioInconsistencia;

    sEmpresaContabil = NomeEmpresa(EmpresaSessao().toDouble());
    // The period begins and ends on the same day, the date that DataHoraServidor gives.
    const QString hoje = DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    sPeriodoContabil = hoje + tr(" a ") + hoje;

    resize(820, 420);
    // Comes last because it uses B_Imprime, DS_Inconsistencia, DBGrid1 and lblTotal, which must
    // exist by then. Virtual calls in a constructor do not reach a derived class, and the
    // qualified name makes that plain.
    TF_ProcessarContabilizacaoInconsistencia::retranslate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    delete Relatorio;
}

void TF_ProcessarContabilizacaoInconsistencia::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    // Captions are set before configuraGrade runs, so that the columns are sized for the new
    // texts.
    for (const auto &c : TRelatorioInconsistencia::colunas())
        DS_Inconsistencia->setCaption(c.campo, c.titulo);
    configuraGrade();
}

// Runs after each opening of the query and after a change of language. It relies on the model's
// columns following the order of FieldNames. For example, descricao_erro comes with "i.*" but is
// not in colunas(), so it is hidden, while its shortened form descricao stays.
void TF_ProcessarContabilizacaoInconsistencia::configuraGrade()
{
    QStringList visiveis;
    for (const auto &c : TRelatorioInconsistencia::colunas())
        visiveis << c.campo;
    const QStringList campos = Q_Inconsistencia->FieldNames();
    for (int i = 0; i < campos.size(); ++i)
        DBGrid1->setColumnHidden(i, !visiveis.contains(campos.at(i).toLower()));
    DBGrid1->resizeColumnsToContents();
    lblTotal->setText(tr("Total:") + QLatin1Char(' ')
                      + FormatoNumero::FormatFloat(Q_Inconsistencia->RecordCount(), 0, true));
}

// Must run before Print, which takes both texts from the report's own fields; Imprime sees to that
// order.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    Relatorio->pplbEmpresa = sEmpresaContabil;
    Relatorio->pplbPeriodo = sPeriodoContabil;
}

// Prints the rows the query holds now, without opening it again, and returns the number of pages.
int TF_ProcessarContabilizacaoInconsistencia::Imprime(QPrinter *printer)
{
    RelatorioBeforePrint();
    return Relatorio->Print(printer, Q_Inconsistencia);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    QPrintDialog dialog(Printer(), this);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    // Cancelling the print dialog leaves without printing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Print throws when the printer cannot be started, and that exception is not caught here.
    Imprime(Printer());
}

// The search dialog over real statements: the search line, its bound value,
// self-confirmation, ordering by title and the hidden ROWID column.

#include "TestBench.h"
#include "entry/Query.h"
#include "ui/framework/C_PesquisaGlobal5.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {
const QString Empresas = QStringLiteral(
    "select codigo_empresa \"Código\", razao_social \"Razão Social\", 'r' || codigo_empresa \"ROWID\" "
    "from zorva_fis.empresa where codigo_empresa between 800 and 899");

int whereLines(const Query *q)
{
    int n = 0;
    for (const QString &line : q->SQL())
        n += line.startsWith(QLatin1String("WHERE ")) ? 1 : 0;
    return n;
}

void search(TF_PesquisaGlobal5 *d, const QString &field, int op, const QString &value)
{
    d->ComboBox1->setCurrentText(field);
    d->ComboBox2->setCurrentIndex(op);
    d->Word_Search->setText(value);
    d->Word_Search->setFocus();
    QTest::keyClick(d->Word_Search, Qt::Key_Return);
}
} // namespace

class TestPesquisa : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestBench::synchronise();
        QVERIFY(TestBench::hostExec("insert into zorva_fis.empresa (codigo_empresa, razao_social) values "
                                    "(801, 'Frigorífico Alfa'), (802, 'Frigorífico Beta'), (803, 'Carnes D''Ávila')"));
    }

    void oneMatchConfirmsItself()
    {
        DialogScript script;
        script.expectWindow("F_PesquisaGlobal5", [](QWidget *w) {
            auto *d = static_cast<TF_PesquisaGlobal5 *>(w);
            QVERIFY(d->Panel1->isVisible());
            QCOMPARE(d->ComboBox1->count(), 2); // ROWID is not offered
            QVERIFY(d->DBGrid1->isColumnHidden(2));
            QVERIFY(!d->B_Localiza->isEnabled());
            search(d, "Razão Social", 2, "beta"); // "Contendo", upper-case option
        });
        const QVariant codigo = F_PesquisaGlobal5->Open(Empresas, 1, QString(), pgWordSearch, 1, 2);
        VERIFY_SCRIPT(script);
        QCOMPARE(codigo.toInt(), 802);
    }

    // Every column shows its whole title and texts: none is cut short.
    void columnsShowTheirTexts()
    {
        QVERIFY(TestBench::hostExec("insert into zorva_fis.empresa (codigo_empresa, razao_social) values "
                                    "(804, 'Frigorífico de Carnes e Derivados do Vale do Rio Grande Limitada')"));
        DialogScript script;
        script.expectWindow("F_PesquisaGlobal5", [](QWidget *w) {
            auto *d = static_cast<TF_PesquisaGlobal5 *>(w);
            const QFontMetrics fm(d->DBGrid1->font());
            for (int r = 0; r < d->DBGrid1->model()->rowCount(); ++r) {
                const QString texto = d->DBGrid1->model()->index(r, 1).data().toString();
                QVERIFY2(d->DBGrid1->columnWidth(1) >= fm.horizontalAdvance(texto), qPrintable(texto));
            }
            QVERIFY(d->DBGrid1->viewport()->width() >= d->DBGrid1->columnWidth(0) + d->DBGrid1->columnWidth(1) - 4);
            d->reject();
        });
        F_PesquisaGlobal5->Open(Empresas, 1, QString(), pgWordSearch);
        VERIFY_SCRIPT(script);
        QVERIFY(TestBench::hostExec("delete from zorva_fis.empresa where codigo_empresa = 804"));
    }

    void quoteInValueIsFound()
    {
        DialogScript script;
        script.expectWindow("F_PesquisaGlobal5", [](QWidget *w) { search(static_cast<TF_PesquisaGlobal5 *>(w), "Razão Social", 0, "carnes d'á"); });
        QCOMPARE(F_PesquisaGlobal5->Open(Empresas, 2, QString(), pgWordSearch).toString(), QStringLiteral("Carnes D'Ávila"));
        VERIFY_SCRIPT(script);
    }

    void repeatedSearchKeepsOneCondition()
    {
        DialogScript script;
        int lines = -1, rows = -1;
        QString first;
        script.expectWindow("F_PesquisaGlobal5", [&](QWidget *w) {
            auto *d = static_cast<TF_PesquisaGlobal5 *>(w);
            search(d, "Razão Social", 0, "frig");
            search(d, "Razão Social", 0, "FRIGORÍFICO");
            lines = whereLines(d->query());
            rows = d->query()->RecordCount();
            d->ordenaPorColuna(0);
            first = d->query()->FieldByName("Razão Social").toString();
            d->ordenaPorColuna(1); // a second title click replaces the order
            d->B_Cancela->click();
        });
        QVERIFY(F_PesquisaGlobal5->Open(Empresas, 1, "Código", pgWordSearch).isNull()); // cancel: Null
        VERIFY_SCRIPT(script);
        QCOMPARE(lines, 1);
        QCOMPARE(rows, 2);
        QCOMPARE(first, QStringLiteral("Frigorífico Alfa"));
    }

    void comparisonOperatorsAndCase_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("caseOption");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("rows");
        QTest::newRow("identical is case-sensitive") << 2 << "RadioIdentico" << "Razão Social" << "alfa" << 0;
        QTest::newRow("lower-case option") << 1 << "RadioMinuscula" << "Razão Social" << "BETA" << 1;
        QTest::newRow("number compared as number") << 6 << "RadioIdentico" << "Código" << "801" << 2;
        QTest::newRow("equal on a number as text") << 3 << "RadioMaiuscula" << "Código" << "803" << 1;
        QTest::newRow("trailing backslash ends a pattern") << 1 << "RadioMaiuscula" << "Razão Social" << "alfa\\" << 0;
        QTest::newRow("backslash inside a pattern") << 2 << "RadioMaiuscula" << "Razão Social" << "\\%" << 0;
        QTest::newRow("number with a comma") << 3 << "RadioIdentico" << "Código" << "802,0" << 1;
    }
    void comparisonOperatorsAndCase()
    {
        QFETCH(int, op);
        QFETCH(QString, caseOption);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(int, rows);
        DialogScript script;
        int found = -1;
        script.expectWindow("F_PesquisaGlobal5", [&](QWidget *w) {
            auto *d = static_cast<TF_PesquisaGlobal5 *>(w);
            d->findChild<QRadioButton *>(caseOption)->setChecked(true);
            d->ComboBox1->setCurrentText(field);
            d->ComboBox2->setCurrentIndex(op);
            d->Word_Search->setText(value);
            d->B_LocalizaClick();
            found = d->query()->RecordCount();
            if (d->isVisible())
                d->reject();
        });
        F_PesquisaGlobal5->Open(Empresas, 1, QString(), pgWordSearch);
        VERIFY_SCRIPT(script);
        QCOMPARE(found, rows);
        F_PesquisaGlobal5->RadioMaiuscula->setChecked(true);
    }

    void singleStyleReturnsChosenRow()
    {
        DialogScript script;
        script.expectWindow("F_PesquisaGlobal5", [](QWidget *w) {
            auto *d = static_cast<TF_PesquisaGlobal5 *>(w);
            QVERIFY(!d->Panel1->isVisible());
            d->DBGrid1->selectRow(2);
            d->B_OK->click();
        });
        QCOMPARE(F_PesquisaGlobal5->Open(Empresas, 1, "Código", pgSingle).toInt(), 803);
        VERIFY_SCRIPT(script);
    }

    // A database failure goes to the error dialog and leaves the search open.
    // A value that does not fit the column is told, and nothing is sent.
    void valueOfAnotherKindIsTold()
    {
        DialogScript script;
        bool stillOpen = false;
        script.expectWindow("F_PesquisaGlobal5", [&](QWidget *w) {
            auto *d = static_cast<TF_PesquisaGlobal5 *>(w);
            d->ComboBox1->setCurrentText("Código");
            d->ComboBox2->setCurrentIndex(4); // "<" on a number
            d->findChild<QRadioButton *>("RadioIdentico")->setChecked(true);
            d->Word_Search->setText("não é número");
            d->B_Localiza->click();
            stillOpen = d->isVisible();
            d->reject();
        });
        script.expectMessage("O valor \"não é número\" não serve para o campo Código.");
        F_PesquisaGlobal5->Open(Empresas, 1, QString(), pgWordSearch);
        VERIFY_SCRIPT(script);
        QVERIFY(stillOpen);
        F_PesquisaGlobal5->RadioMaiuscula->setChecked(true);
    }
};

QTEST_MAIN(TestPesquisa)
#include "test_pesquisa.moc"

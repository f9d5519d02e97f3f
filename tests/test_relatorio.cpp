// The weighing report against the plant database, rendered to PDF and read
// back with pdftotext: both reports, with and without the break by carcass
// quality, their groups and totals, number formats, several pages; the
// report screen's preview (guarded against a second click), printing to a
// CUPS queue or a PDF file through the printer dialog, and nothing to print.
// The password check against the database's own authentication.

#include "TestBench.h"
#include "entry/FormatoNumero.h"
#include "entry/Query.h"
#include "station/U_PesagemDesossa.h"
#include "station/tasks/RelatorioPesagemDesossa.h"
#include "station/tasks/U_PesagemDesossaImpressao.h"
#include "ui/framework/C_Print_Form5.h"
#include "ui/framework/EventGuard.h"
#include "ui/framework/RelatorioBandas.h"
#include "ui/framework/U_Preview.h"
#include "ui/framework/U_VerificaSenha.h"
#include "station/ControlesPesagem.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

using Tipo = RelatorioPesagemDesossa::Tipo;

constexpr int Ordem = 7002;       // the fixture's order
constexpr int OrdemLonga = 7001; // an order of several pages

bool exec(const QString &sql, const QVariantList &valores = {})
{
    return TestBench::hostExec(sql, valores);
}

// A weighing of an order: species and quality may be null.
void pesagem(int ordem, int numero, double peso, int produto, const QVariant &especie, const QVariant &qualidade,
             double taraGancheira = 0, double taraCarretilha = 3.3)
{
    exec("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, "
         "sequencial_produto, id_especie_gado, id_qualidade_carcaca, usuario, data_movimento, tara_gancheira, "
         "tara_carretilha) values (nextval('zorva_pec.sq_pesagem_desossa'), ?, ?, ?, ?, ?, ?, 'OPERADOR', "
         "localtimestamp(0), ?, ?)",
         {numero, peso, ordem, produto, especie, qualidade, taraGancheira, taraCarretilha});
}

QString textoDoPdf(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The lines of a text, blanks squeezed.
QStringList linhas(const QString &texto)
{
    QStringList out;
    for (const QString &l : texto.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            out << l.simplified();
    return out;
}

// Empty when some line holds all the parts in that order; otherwise what
// was looked for, and the text.
QString faltaLinha(const QStringList &ls, const QStringList &partes)
{
    for (const QString &l : ls) {
        qsizetype de = 0;
        bool todas = true;
        for (const QString &p : partes) {
            de = l.indexOf(p, de);
            if (de < 0) {
                todas = false;
                break;
            }
            de += p.size();
        }
        if (todas)
            return QString();
    }
    return QStringLiteral("no line with: ") + partes.join(QStringLiteral(" | ")) + QLatin1Char('\n') + ls.join(QLatin1Char('\n'));
}

#define VERIFY_LINHA(ls, ...)                                                                                          \
    do {                                                                                                               \
        const QString falta_ = faltaLinha(ls, QStringList{__VA_ARGS__});                                               \
        QVERIFY2(falta_.isEmpty(), qPrintable(falta_));                                                                \
    } while (false)

} // namespace

class TestRelatorio : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_cups; // the private CUPS server's folder; empty when CUPS cannot run
    QString m_semCups;
    QString m_supervisor;
    const QString m_senha = QStringLiteral("Senha 'Certa'; 1");

    RelatorioPesagemDesossa::Parametros parametros(int ordem = Ordem, bool quebra = true)
    {
        RelatorioPesagemDesossa::Parametros p;
        p.codigoEmpresa = 1;
        p.ordemProducao = ordem;
        p.dataDesossa = QDate::currentDate();
        p.quebraQualidade = quebra;
        return p;
    }

    // The report rendered to a PDF file and read back; empty when there was
    // nothing to print.
    QString gera(Tipo tipo, const RelatorioPesagemDesossa::Parametros &p, int *paginas = nullptr,
                 const QString &nome = QStringLiteral("relatorio.pdf"))
    {
        RelatorioPesagemDesossa relatorio;
        if (!relatorio.Abre(tipo, p))
            return QString();
        RelatorioBandas bandas = relatorio.Monta(tipo);
        const QString arquivo = m_dir.filePath(nome);
        {
            QPdfWriter pdf(arquivo);
            RelatorioBandas::preparaPagina(&pdf);
            const int n = bandas.imprime(&pdf);
            if (paginas)
                *paginas = n;
        }
        // The pictures of the reports in docs/screenshots are made from these.
        const QString guarda = qEnvironmentVariable("ZORVA_RELATORIO_PDF_DIR");
        if (!guarda.isEmpty()) {
            QFile::remove(QDir(guarda).filePath(nome));
            QFile::copy(arquivo, QDir(guarda).filePath(nome));
        }
        return textoDoPdf(arquivo);
    }

    std::unique_ptr<TF_PesagemDesossa> lista()
    {
        auto tela = std::make_unique<TF_PesagemDesossa>();
        F_PesagemDesossa = tela.get();
        tela->show();
        if (!QTest::qWaitForWindowExposed(tela.get()))
            qWarning("the station list was not exposed");
        if (!tela->Q_PesagemDesossa->Locate("ID_ORDEM_PRODUCAO", Ordem))
            qWarning("order %d is not on the list", Ordem);
        return tela;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The private print server, before anything asks for the printers.
        const QString pasta = m_dir.filePath("cups");
        QProcess p;
        p.start("bash", {QFINDTESTDATA("cups_queue.sh"), "start", pasta});
        QVERIFY(p.waitForFinished(300000));
        const QString saida = QString::fromUtf8(p.readAllStandardOutput());
        if (p.exitCode() == 0 && saida.contains("CUPS_SERVER=")) {
            m_cups = pasta;
            qputenv("CUPS_SERVER", saida.section("CUPS_SERVER=", 1).trimmed().toUtf8());
        } else {
            QVERIFY2(p.exitCode() == 77, qPrintable(QString::fromUtf8(p.readAllStandardError())));
            m_semCups = QString::fromUtf8(p.readAllStandardError()).trimmed();
        }
        QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(),
                 "pdftotext (Debian's poppler-utils, tools/install-deps.sh) is needed");
        TestBench::synchronise();
        // The separators the weighing screen sets for the process.
        FormatoNumero::setSeparators(QLatin1Char('.'), QLatin1Char(','));

        exec("update zorva_pcp.ordem_producao set placa = 'XYZ1A23', numero_certificado = 'CERT-77' "
             "where id_ordem_producao = ?",
             {Ordem});
        exec("delete from zorva_pec.pesagem_desossa where id_ordem_producao = ?", {Ordem});
        // Male cattle: product 101 in two qualities, the first weighed with
        // two tare pairs; product 102, twelve pieces of one quality.
        pesagem(Ordem, 1, 1234.5, 1, 1, 1, 1.5, 3.3);
        pesagem(Ordem, 2, 100, 1, 1, 1, 0, 3.3);
        pesagem(Ordem, 3, 50.25, 1, 1, 2, 0, 3.3);
        for (int i = 0; i < 12; ++i)
            pesagem(Ordem, 10 + i, 10, 2, 1, 1);
        // Female cattle, product 101, no quality recorded; and a weighing
        // with no species.
        pesagem(Ordem, 30, 77.7, 1, 2, QVariant());
        pesagem(Ordem, 31, 5.125, 3, QVariant(), 1);
    }

    void cleanupTestCase()
    {
        if (!m_cups.isEmpty())
            QProcess::execute("bash", {QFINDTESTDATA("cups_queue.sh"), "stop", m_cups});
    }

    // Every weight listed once under its species, product and quality, with
    // the subtotals of each quality, the product, species and grand totals.
    void analitico()
    {
        int paginas = 0;
        const QStringList ls = linhas(gera(RelatorioPesagemDesossa::Analitico, parametros(), &paginas, "analitico.pdf"));
        QCOMPARE(paginas, 1);
        VERIFY_LINHA(ls, "FRIGORÍFICO DEMONSTRAÇÃO LTDA");
        VERIFY_LINHA(ls, "Resumo de Pesagem para Desossa - Analítico");
        VERIFY_LINHA(ls, "Ordem de Produção:", "7002", "Placa:", "XYZ1A23");
        VERIFY_LINHA(ls, "Procedência:", "ABATE PRÓPRIO", "Total Estimado:", "3,600.000");
        VERIFY_LINHA(ls, "Data:", QDate::currentDate().toString("dd/MM/yyyy"), "N. Certificado:", "CERT-77");
        VERIFY_LINHA(ls, "Espécie / Produto / Qualidade", "Peças", "Kg");
        VERIFY_LINHA(ls, "Espécie:", "BOVINO MACHO");
        VERIFY_LINHA(ls, "Produto:", "101", "QUARTO DIANTEIRO BOVINO");
        // Two tare pairs in one quality: one row, each weight once.
        VERIFY_LINHA(ls, "1,234.500 - 100.000 -");
        QCOMPARE(ls.filter("1,234.500 -").size(), 1);
        VERIFY_LINHA(ls, "Subtotal", "Qualidade:", "PADRÃO", "2.00", "Peças", "1,334.500", "Kg");
        VERIFY_LINHA(ls, "Subtotal", "Qualidade:", "DESCLASSIFICADA", "1.00", "Peças", "50.250", "Kg");
        VERIFY_LINHA(ls, "Total do Produto:", "Tara Média", "3.800", "Kg", "3.00", "Peças", "1,384.750", "Kg");
        VERIFY_LINHA(ls, "Produto:", "102", "QUARTO TRASEIRO BOVINO");
        VERIFY_LINHA(ls, "Subtotal", "Qualidade:", "PADRÃO", "12.00", "Peças", "120.000", "Kg");
        VERIFY_LINHA(ls, "Total do Produto:", "12.00", "Peças", "120.000", "Kg");
        VERIFY_LINHA(ls, "Total da Espécie:", "15.00", "Peças", "1,504.750", "Kg");
        // Weighings without a quality or a species are listed and counted too.
        VERIFY_LINHA(ls, "Espécie:", "BOVINO FÊMEA");
        VERIFY_LINHA(ls, "77.700 -");
        VERIFY_LINHA(ls, "Subtotal", "Qualidade:", "1.00", "Peças", "77.700", "Kg");
        VERIFY_LINHA(ls, "Produto:", "103", "PONTA DE AGULHA BOVINA");
        VERIFY_LINHA(ls, "5.125 -");
        VERIFY_LINHA(ls, "Total da Espécie:", "1.00", "Peças", "5.125", "Kg");
        VERIFY_LINHA(ls, "Total Geral", "17.00", "Peças", "1,587.575", "Kg");
        VERIFY_LINHA(ls, "Zorva - Sistemas Corporativos", "Página 1 de 1");
        // Species in their order, the one without a species last.
        const QString junto = ls.join('\n');
        QVERIFY(junto.indexOf("BOVINO MACHO") < junto.indexOf("BOVINO FÊMEA"));
        QVERIFY(junto.indexOf("BOVINO FÊMEA") < junto.indexOf("PONTA DE AGULHA"));
    }

    // Without the break every quality counts as 0: one row per species and
    // product listing all its weights, and no subtotal.
    void analiticoSemQuebra()
    {
        const QStringList ls = linhas(gera(RelatorioPesagemDesossa::Analitico, parametros(Ordem, false)));
        QVERIFY(!ls.isEmpty());
        QVERIFY2(ls.filter("Subtotal").isEmpty(), qPrintable(ls.join('\n')));
        QVERIFY(ls.filter("PADRÃO").isEmpty());
        VERIFY_LINHA(ls, "1,234.500 - 100.000 - 50.250 -");
        VERIFY_LINHA(ls, "Total do Produto:", "3.00", "Peças", "1,384.750", "Kg");
        VERIFY_LINHA(ls, "Total Geral", "17.00", "Peças", "1,587.575", "Kg");
    }

    // Totals per quality, product and species, pieces without decimals;
    // without the break, the group footers and the grand total only.
    void sintetico()
    {
        QStringList ls = linhas(gera(RelatorioPesagemDesossa::Sintetico, parametros(), nullptr, "sintetico.pdf"));
        VERIFY_LINHA(ls, "Resumo de Pesagem para Desossa - Sintético");
        VERIFY_LINHA(ls, "Espécie:", "BOVINO MACHO");
        VERIFY_LINHA(ls, "Produto:", "101", "QUARTO DIANTEIRO BOVINO");
        VERIFY_LINHA(ls, "Qualidade:", "PADRÃO", "2", "Peças", "1,334.500", "Kg");
        VERIFY_LINHA(ls, "Qualidade:", "DESCLASSIFICADA", "1", "Peças", "50.250", "Kg");
        VERIFY_LINHA(ls, "Total Produto:", "3", "Peças", "1,384.750", "Kg");
        VERIFY_LINHA(ls, "Qualidade:", "PADRÃO", "12", "Peças", "120.000", "Kg");
        VERIFY_LINHA(ls, "Total Espécie:", "15", "Peças", "1,504.750", "Kg");
        VERIFY_LINHA(ls, "Total Geral:", "17", "Peças", "1,587.575", "Kg");
        QVERIFY2(ls.filter(QRegularExpression("\\d\\.00 Peças")).isEmpty(), qPrintable(ls.join('\n')));
        QVERIFY(ls.filter("1,234.500").isEmpty()); // no single weights

        ls = linhas(gera(RelatorioPesagemDesossa::Sintetico, parametros(Ordem, false)));
        QVERIFY2(ls.filter("Qualidade:").isEmpty(), qPrintable(ls.join('\n')));
        VERIFY_LINHA(ls, "Total Produto:", "3", "Peças", "1,384.750", "Kg");
        VERIFY_LINHA(ls, "Total Produto:", "12", "Peças", "120.000", "Kg");
        VERIFY_LINHA(ls, "Total Espécie:", "15", "Peças", "1,504.750", "Kg");
        VERIFY_LINHA(ls, "Total Geral:", "17", "Peças", "1,587.575", "Kg");
    }

    // Weights are written with the separators in force when the report is
    // built: the plant's own ones before a weighing screen switched them.
    void separadoresEmVigor()
    {
        FormatoNumero::setSeparators(QLatin1Char(','), QLatin1Char('.'));
        const QStringList ls = linhas(gera(RelatorioPesagemDesossa::Analitico, parametros()));
        FormatoNumero::setSeparators(QLatin1Char('.'), QLatin1Char(','));
        VERIFY_LINHA(ls, "1.234,500 - 100,000 -");
        VERIFY_LINHA(ls, "Total Geral", "17,00", "Peças", "1.587,575", "Kg");
    }

    // An order asked for with another date or company has nothing to print.
    void nadaParaImprimir_data()
    {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<int>("dias");
        QTest::newRow("another date") << 1 << -1;
        QTest::newRow("another company") << 2 << 0;
    }
    void nadaParaImprimir()
    {
        QFETCH(int, empresa);
        QFETCH(int, dias);
        RelatorioPesagemDesossa::Parametros p = parametros();
        p.codigoEmpresa = empresa;
        p.dataDesossa = p.dataDesossa.addDays(dias);
        for (Tipo tipo : {RelatorioPesagemDesossa::Analitico, RelatorioPesagemDesossa::Sintetico}) {
            RelatorioPesagemDesossa r;
            QVERIFY(!r.Abre(tipo, p));
        }
    }

    // An order of thousands of weighings: every page repeats the header and
    // the column titles and is numbered; every weight is listed exactly once
    // across the page breaks.
    void variasPaginas()
    {
        exec("delete from zorva_pec.pesagem_desossa where id_ordem_producao = ?", {OrdemLonga});
        exec("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, "
             "sequencial_produto, id_especie_gado, id_qualidade_carcaca, usuario, data_movimento) "
             "select nextval('zorva_pec.sq_pesagem_desossa'), n, 100 + n / 1000.0, ?, 1, 1, 1 + n % 2, 'OPERADOR', "
             "localtimestamp(0) from generate_series(1, 3000) n",
             {OrdemLonga});
        int paginas = 0;
        const QString texto = gera(RelatorioPesagemDesossa::Analitico, parametros(OrdemLonga), &paginas, "longo.pdf");
        QVERIFY2(paginas >= 3, qPrintable(QString::number(paginas)));
        QStringList folhas = texto.split(QLatin1Char('\f'));
        while (!folhas.isEmpty() && folhas.last().trimmed().isEmpty())
            folhas.removeLast();
        QCOMPARE(folhas.size(), paginas);
        for (int i = 0; i < folhas.size(); ++i) {
            const QStringList ls = linhas(folhas.at(i));
            VERIFY_LINHA(ls, "Resumo de Pesagem para Desossa - Analítico");
            VERIFY_LINHA(ls, "Ordem de Produção:", QString::number(OrdemLonga));
            VERIFY_LINHA(ls, "Espécie / Produto / Qualidade", "Peças", "Kg");
            VERIFY_LINHA(ls, "Zorva - Sistemas Corporativos", QStringLiteral("Página %1 de %2").arg(i + 1).arg(paginas));
        }
        QSet<QString> vistos;
        int listados = 0;
        const QRegularExpression peso("\\b(10[0-3]\\.\\d{3})\\s-", QRegularExpression::UseUnicodePropertiesOption);
        for (auto m = peso.globalMatch(texto); m.hasNext();) {
            vistos.insert(m.next().captured(1));
            ++listados;
        }
        QCOMPARE(listados, 3000);
        QCOMPARE(vistos.size(), 3000);
        QVERIFY(vistos.contains("100.001") && vistos.contains("103.000"));
        const QStringList ls = linhas(folhas.last());
        VERIFY_LINHA(ls, "Total Geral", "3,000.00", "Peças");
    }

    // The company's logo heads the report.
    void logotipo()
    {
        if (QStandardPaths::findExecutable("pdfimages").isEmpty())
            QSKIP("pdfimages (poppler-utils) is not installed");
        QImage logo(120, 60, QImage::Format_RGB32);
        logo.fill(Qt::darkRed);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        exec("update zorva_fis.empresa set logotipo = ? where codigo_empresa = 1", {png});
        gera(RelatorioPesagemDesossa::Sintetico, parametros(), nullptr, "logo.pdf");
        exec("update zorva_fis.empresa set logotipo = null where codigo_empresa = 1");
        QProcess p;
        p.start("pdfimages", {"-list", m_dir.filePath("logo.pdf")});
        QVERIFY(p.waitForFinished(30000));
        const QStringList imagens = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QVERIFY2(imagens.size() >= 3, qPrintable(imagens.join('\n'))); // two title lines, then the image
        QVERIFY2(imagens.at(2).contains("120") && imagens.at(2).contains("60"), qPrintable(imagens.join('\n')));
    }

    // Two quick clicks on "Visualiza": one preview, which shows the report;
    // the report queries are closed afterwards.
    void visualizaUmaVez()
    {
        auto estacao = lista();
        TF_PesagemDesossaImpressao tela(estacao.get());
        tela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tela));
        int paginas = -1;
        QString status;
        DialogScript script;
        script.ignore(&tela);
        script.expectWindow("F_Preview", [&](QWidget *w) {
            auto *previa = static_cast<TF_Preview *>(w);
            if (!QTest::qWaitFor([&] { return previa->ppViewer1->pageCount() > 0; }, 10000))
                qWarning("the preview shows no page");
            paginas = previa->ppViewer1->pageCount();
            status = previa->L_Status->text();
            QVERIFY(previa->Executed);
            previa->reject();
        });
        const QPoint c = tela.B_Visualiza->rect().center();
        for (int vez = 0; vez < 2; ++vez) {
            QCoreApplication::postEvent(tela.B_Visualiza,
                                        new QMouseEvent(QEvent::MouseButtonPress, c, tela.B_Visualiza->mapToGlobal(c),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(tela.B_Visualiza,
                                        new QMouseEvent(QEvent::MouseButtonRelease, c, tela.B_Visualiza->mapToGlobal(c),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        }
        QTRY_VERIFY_WITH_TIMEOUT(script.done() || !script.problems().isEmpty(), 20000);
        QTest::qWait(200); // a second preview would show now
        VERIFY_SCRIPT(script);
        QCOMPARE(paginas, 1);
        QCOMPARE(status, QStringLiteral("Página 1 de 1"));
        QVERIFY(!tela.BotaoClicado);
        QVERIFY(!tela.Relatorio->Q_Relatorio->Active());
        QVERIFY(!tela.Relatorio->Q_RelatorioSintetico->Active());
    }

    // The handler runs again once the first one ended, also by a failure.
    void guardaDepoisDeFalha()
    {
        TF_Print_Form5 base;
        int vezes = 0;
        base.EventoVisualizaFilho = [&] {
            ++vezes;
            base.B_Visualiza->click(); // a click while it runs: ignored
            throw std::runtime_error("falhou");
        };
        QStringList falhas;
        setFailureHandler([&](const std::exception &e) { falhas << QString::fromUtf8(e.what()); });
        base.B_Visualiza->click();
        base.B_Visualiza->click();
        setFailureHandler({});
        TestBench::synchronise(); // the error dialog handles failures again
        QCOMPARE(vezes, 2);
        QCOMPARE(falhas, (QStringList{"falhou", "falhou"}));
        QVERIFY(!base.BotaoClicado);
    }

    // An order whose date is not the list's: the message, no preview.
    void outraDataNaTela()
    {
        auto estacao = lista();
        TF_PesagemDesossaImpressao tela(estacao.get());
        exec("update zorva_pcp.ordem_producao set data = data - interval '1 day' where id_ordem_producao = ?", {Ordem});
        DialogScript script;
        script.ignore(&tela);
        script.expectMessage("Não há nada a ser impresso!!!");
        tela.RadioGroup1->item(1)->click();
        tela.B_Visualiza->click();
        exec("update zorva_pcp.ordem_producao set data = data + interval '1 day' where id_ordem_producao = ?", {Ordem});
        VERIFY_SCRIPT(script);
        QVERIFY(!tela.BotaoClicado);
    }

    // "Imprime": the printer the operator picks in the printer dialog, or a
    // PDF file.
    void imprimeEmArquivo()
    {
        auto estacao = lista();
        TF_PesagemDesossaImpressao tela(estacao.get());
        tela.ckBoxQuebra->setChecked(false);
        const QString arquivo = m_dir.filePath("impresso.pdf");
        DialogScript script;
        script.ignore(&tela);
        script.expectWindow("PrintDialog1", [&](QWidget *w) {
            auto *impressoras = w->findChild<QComboBox *>("printers");
            auto *nome = w->findChild<QLineEdit *>("filename");
            if (!impressoras || !nome) {
                static_cast<QDialog *>(w)->reject();
                QFAIL("the printer dialog has no printer list or file name");
            }
            impressoras->setCurrentIndex(impressoras->count() - 1); // "Print to File (PDF)"
            nome->setText(arquivo);
            static_cast<QDialog *>(w)->accept();
        });
        tela.B_Imprime->click();
        VERIFY_SCRIPT(script);
        const QStringList ls = linhas(textoDoPdf(arquivo));
        VERIFY_LINHA(ls, "Resumo de Pesagem para Desossa - Analítico");
        VERIFY_LINHA(ls, "1,234.500 - 100.000 - 50.250 -");
        QVERIFY(ls.filter("Subtotal").isEmpty());
        QVERIFY(tela.Relatorio->Q_Relatorio->Active()); // stays open after printing
    }

    void imprimeNaFilaCups()
    {
        if (m_cups.isEmpty())
            QSKIP(qPrintable("CUPS cannot run on this machine: " + m_semCups));
        const QString pasta = m_cups;

        auto estacao = lista();
        TF_PesagemDesossaImpressao tela(estacao.get());
        tela.RadioGroup1->item(1)->click();
        DialogScript script;
        script.ignore(&tela);
        script.expectWindow("PrintDialog1", [&](QWidget *w) {
            auto *impressoras = w->findChild<QComboBox *>("printers");
            const int i = impressoras ? impressoras->findText("ZEBRA_GENERIC_TESTE") : -1;
            if (i < 0) {
                static_cast<QDialog *>(w)->reject();
                QFAIL("the queue is not in the printer dialog");
            }
            impressoras->setCurrentIndex(i);
            static_cast<QDialog *>(w)->accept();
        });
        tela.B_Imprime->click();
        VERIFY_SCRIPT(script);
        const QString jobs = pasta + "/jobs/ZEBRA_GENERIC_TESTE";
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(jobs).entryList({"job-*"}, QDir::Files).filter(QRegularExpression("^job-\\d+$")).isEmpty(), 15000);
        const QString job = jobs + "/" + QDir(jobs).entryList({"job-*"}, QDir::Files).first();
        QFile f(job);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(4) == "%PDF");
        const QStringList ls = linhas(textoDoPdf(job));
        VERIFY_LINHA(ls, "Resumo de Pesagem para Desossa - Sintético");
        VERIFY_LINHA(ls, "Total Geral:", "17", "Peças", "1,587.575", "Kg");
    }

    // -- the password check --------------------------------------------------

    void senha_data()
    {
        QTest::addColumn<QString>("senha");
        QTest::addColumn<bool>("conecta");
        QTest::newRow("the right password") << m_senha << true;
        QTest::newRow("the password in lower case") << m_senha.toLower() << false;
        QTest::newRow("another password") << QStringLiteral("errada") << false;
        QTest::newRow("no password") << QString() << false;
    }
    void senha()
    {
        const QString servidor = TestBench::passwordServer();
        if (servidor.isEmpty())
            QSKIP("no password-checked TCP port in this run (tools/pg-throwaway.sh provides one)");
        if (m_supervisor.isEmpty())
            m_supervisor = TestBench::createLogin("verifica", m_senha);
        TestBench::synchronise({{"SERVER NAME", servidor}, {"LANGUAGE", "1"}, {"DEFAULT COMPANY", "1"}});
        QFETCH(QString, senha);
        QFETCH(bool, conecta);

        TF_VerificaSenha dialogo;
        DialogScript script;
        bool abertoAposErro = false, senhaVaziaAposErro = false;
        script.expectWindow("F_VerificaSenha", [&](QWidget *) {
            // Leaving the user field writes it in upper case; Enter there
            // goes to the password, Enter in the password confirms.
            dialogo.Usuario->setFocus();
            dialogo.Usuario->setText(m_supervisor.toLower());
            QTest::keyClick(dialogo.Usuario, Qt::Key_Return);
            if (!dialogo.Senha->hasFocus() || dialogo.Usuario->text() != m_supervisor.toUpper())
                return;
            QTest::keyClicks(dialogo.Senha, senha);
            QTest::keyClick(dialogo.Senha, Qt::Key_Return);
            if (conecta)
                return;
            abertoAposErro = dialogo.isVisible() && dialogo.focusWidget() == dialogo.Senha;
            senhaVaziaAposErro = dialogo.Senha->text().isEmpty();
            dialogo.BitBtn2->click();
        });
        if (!conecta)
            script.expectMessage("Senha e usuário não combinam !");
        dialogo.exec();
        VERIFY_SCRIPT(script);
        QCOMPARE(dialogo.Conectou, conecta);
        QCOMPARE(dialogo.result(), conecta ? int(mrOk) : int(mrCancel));
        QCOMPARE(dialogo.Database_Login->isOpen(), conecta);
        QVERIFY(dialogo.Senha->text().isEmpty());
        if (!conecta) {
            QVERIFY(abertoAposErro);
            QVERIFY(senhaVaziaAposErro);
        }
    }

    // Shown, it offers the user logged in to the module and waits for the
    // password; closing it is no check.
    void senhaFechada()
    {
        TF_VerificaSenha dialogo;
        DialogScript script;
        QString oferecido;
        script.expectWindow("F_VerificaSenha", [&](QWidget *) {
            oferecido = dialogo.Usuario->text();
            QVERIFY(dialogo.Senha->hasFocus());
            QCOMPARE(dialogo.Senha->echoMode(), QLineEdit::Password);
            dialogo.Senha->setText("qualquer");
            dialogo.BitBtn2->click();
        });
        dialogo.Conectou = true;
        dialogo.exec();
        VERIFY_SCRIPT(script);
        QCOMPARE(oferecido, TestBench::hostScalar("select upper(session_user)").toString());
        QVERIFY(!dialogo.Conectou);
        QVERIFY(dialogo.Senha->text().isEmpty());
    }
};

QTEST_MAIN(TestRelatorio)
#include "test_relatorio.moc"

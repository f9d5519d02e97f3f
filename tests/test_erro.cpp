// The error dialog against the plant database: the operator's text for real
// failures in the three languages, the technical text on the clipboard, a
// lost connection, and accounting inconsistencies.

#include "TestBench.h"
#include "entry/Database.h"
#include "entry/Query.h"
#include "entry/U_Datamodule_Library.h"
#include "ui/framework/EventGuard.h"
#include "ui/framework/U_Erro.h"
#include "ui/framework/U_ProcessarContabilizacaoInconsistencia.h"

#include <QAction>
#include <QPushButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QTableView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QToolButton>

namespace {

struct Shown
{
    QString memo;
    QString clipboard;
};

// Runs fn as a screen event would and answers the error dialog it must show,
// copying its technical information first.
void runAndAnswer(const std::function<void()> &fn, Shown &shown)
{
    DialogScript script;
    script.expectWindow("F_Erro", [&](QWidget *w) {
        auto *erro = static_cast<TF_Erro *>(w);
        shown.memo = erro->Memo1->toPlainText();
        erro->Copiarinformaestcnicas1->trigger();
        shown.clipboard = QApplication::clipboard()->text();
        erro->SpeedButton1->click();
    });
    QVERIFY(!guardEvent(fn));
    VERIFY_SCRIPT(script);
}

int inconsistencias()
{
    return Query::scalar("select count(*) from zorva_fis.inconsistencia_contabilizacao").toInt();
}

void anota(const QString &chave, const QString &descricao)
{
    Query::exec("select pkg_inconsistencia_contabil.registra_inconsistencia(1, localtimestamp(0), :chave, 'NF', "
                "'000123', :descricao)",
                {{"chave", chave}, {"descricao", descricao}});
}

} // namespace

class TestErro : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestBench::synchronise();
        // Tables a station may write, with one constraint of each kind.
        QVERIFY(TestBench::hostExec("create table public.erro_pai (id integer primary key)"));
        QVERIFY(TestBench::hostExec("create table public.erro_filho (id integer primary key, "
                                    "pai integer references public.erro_pai, valor integer check (valor > 0), "
                                    "nome text not null)"));
        QVERIFY(TestBench::hostExec("insert into public.erro_pai values (1)"));
        QVERIFY(TestBench::hostExec("insert into public.erro_filho values (1, 1, 1, 'um')"));
        QVERIFY(TestBench::hostExec("grant select, insert, update, delete on public.erro_pai, public.erro_filho "
                                    "to zorva_user"));
    }
    void cleanup() { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); }

    void operatorText_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("technical");
        QTest::addColumn<QString>("operatorText");
        const QString unique = "insert into public.erro_filho values (1, 1, 1, 'outro')";
        QTest::newRow("unique key pt") << 1 << unique << "duplicate key value violates unique constraint"
                                       << "Registro duplicado: já existe um registro com estes dados.";
        QTest::newRow("unique key es") << 2 << unique << "duplicate key value violates unique constraint"
                                       << "Registro duplicado: ya existe un registro con estos datos.";
        QTest::newRow("unique key en") << 3 << unique << "duplicate key value violates unique constraint"
                                       << "Duplicate record: a record with this data already exists.";
        QTest::newRow("foreign key, referenced row deleted")
            << 1 << "delete from public.erro_pai where id = 1" << "violates foreign key constraint"
            << "O registro não pode ser excluído ou alterado porque outros registros dependem dele.";
        QTest::newRow("foreign key, missing reference")
            << 3 << "insert into public.erro_filho values (2, 999, 1, 'dois')"
            << "violates foreign key constraint" << "The record refers to an entry that does not exist.";
        QTest::newRow("check") << 2 << "insert into public.erro_filho values (3, 1, -1, 'tres')"
                               << "violates check constraint"
                               << "Un valor informado está fuera de los límites permitidos.";
        QTest::newRow("not null") << 1 << "insert into public.erro_filho (id, pai, valor) values (4, 1, 1)"
                                  << "violates not-null constraint" << "Uma informação obrigatória não foi preenchida.";
        // The station's role reads the configuration but may not change it.
        QTest::newRow("station changing a layout")
            << 1 << "update zorva_ven.layout_exp set sql = 'select 1' where id_layout_exp = 1"
            << "permission denied for table layout_exp" << "Usuário sem permissão para esta operação.";
        QTest::newRow("business refusal") << 3 << "do $$ begin raise exception 'Lote encerrado!'; end $$"
                                          << "Lote encerrado!" << "Lote encerrado!";
    }
    void operatorText()
    {
        QFETCH(int, language);
        QFETCH(QString, sql);
        QFETCH(QString, technical);
        QFETCH(QString, operatorText);
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
        Shown shown;
        runAndAnswer([&] { Query::exec(sql); }, shown);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(shown.memo, operatorText);
        QVERIFY2(F_Erro->sMensagemTecnica.contains(technical), qPrintable(F_Erro->sMensagemTecnica));
        const QStringList lines = shown.clipboard.split('\n');
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[1], operatorText);
        QCOMPARE(lines[2], QString());
        QCOMPARE(lines[4], F_Erro->sMensagemTecnica);
        if (language == 1) {
            QCOMPARE(lines[0], QStringLiteral("****** Mensagem Exibida ******"));
            QCOMPARE(lines[3], QStringLiteral("****** Mensagem Técnica ******"));
        }
    }

    // A failure of the module's own code passes as it is.
    void moduleFailure()
    {
        Shown shown;
        runAndAnswer([] { throw std::runtime_error("Sequence X não existe!"); }, shown);
        QCOMPARE(shown.memo, QStringLiteral("Sequence X não existe!"));
        QVERIFY(shown.clipboard.endsWith("\nSequence X não existe!"));
    }

    // A failure while the dialog already shows one gets a dialog of its own;
    // neither text is lost.
    void failureWhileShowing()
    {
        QString first, second;
        DialogScript script;
        script.expectWindow("F_Erro", [&](QWidget *w) {
            auto *erro = static_cast<TF_Erro *>(w);
            guardEvent([] { throw std::runtime_error("segunda falha"); });
            first = erro->Memo1->toPlainText();
            erro->accept();
        });
        script.expectWindow("F_Erro", [&](QWidget *w) {
            auto *erro = static_cast<TF_Erro *>(w);
            second = erro->Memo1->toPlainText();
            erro->accept();
        });
        guardEvent([] { throw std::runtime_error("primeira falha"); });
        VERIFY_SCRIPT(script);
        QCOMPARE(first, QStringLiteral("primeira falha"));
        QCOMPARE(second, QStringLiteral("segunda falha"));
    }

    // A silent stop shows nothing at all.
    void silentStop()
    {
        DialogScript script;
        QVERIFY(!guardEvent([] { SilentAbort(); }));
        QTest::qWait(60);
        VERIFY_SCRIPT(script);
    }

    // A second connection whose server process is ended: the real client
    // library failure, translated over the shared session.
    void connectionLost()
    {
        SessionDriver *driver = Database::ensureConnection("conexao_perdida");
        driver->setParameters({"SERVER NAME=" + TestBench::conninfo()});
        const int pid = Query::scalar("select pg_backend_pid()", {}, "conexao_perdida").toInt();
        QVERIFY(TestBench::hostExec("select pg_terminate_backend(?)", {pid}));
        QTest::qWait(100);
        Shown shown;
        runAndAnswer([] { Query::scalar("select 1", {}, "conexao_perdida"); }, shown);
        QCOMPARE(shown.memo, QStringLiteral("A conexão com o banco de dados foi perdida. Verifique a rede e entre "
                                            "novamente no sistema."));
        Database::removeConnection("conexao_perdida");
    }

    // Without the database that translates, a lost connection is still told
    // in the operator's language; other failures keep their own text.
    void noDatabaseToTranslate()
    {
        struct Reattach
        {
            ~Reattach() { TestBench::synchronise(); }
        } reattach;
        TDatabase *db = DataModule_Library->Database1;
        db->Close();
        db->setParams({"SERVER NAME=dbname=banco_que_nao_existe"});
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(3);
        QCOMPARE(TF_Erro::textoOperador("server closed the connection unexpectedly", "08006"),
                 QStringLiteral("The connection to the database was lost. Check the network and log in to the system again."));
        QCOMPARE(TF_Erro::textoOperador("Lote encerrado!"), QStringLiteral("Lote encerrado!"));
    }

    // An accounting inconsistency never opens the error dialog: its rows are
    // shown (and can be printed), and the table is empty afterwards.
    void inconsistencyWithRows()
    {
        // Kept beside the screenshots for a look at the printed report.
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/screenshots");
        const QString pdf = QCoreApplication::applicationDirPath() + "/screenshots/inconsistencias.pdf";
        QFile::remove(pdf);
        const QString pdfByButton = QCoreApplication::applicationDirPath() + "/screenshots/inconsistencias_botao.pdf";
        QFile::remove(pdfByButton);
        int rows = -1;
        QString total, empresa;
        int pages = 0;
        DialogScript script;
        script.expectWindow("F_ProcessarContabilizacaoInconsistencia", [&](QWidget *w) {
            auto *tela = static_cast<TF_ProcessarContabilizacaoInconsistencia *>(w);
            rows = tela->DBGrid1->model()->rowCount();
            tela->grab().save(QCoreApplication::applicationDirPath() + "/screenshots/F_ProcessarContabilizacaoInconsistencia.png");
            total = tela->lblTotal->text();
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            pages = tela->Imprime(&printer);
            empresa = tela->Relatorio->pplbEmpresa;
            // B_Imprime goes through the print dialog, here set to a PDF file.
            tela->Printer()->setOutputFormat(QPrinter::PdfFormat);
            tela->Printer()->setOutputFileName(pdfByButton);
            tela->B_Imprime->click();
            tela->B_Sair->click();
        });
        script.expectWindow("PrintDialog1", [](QWidget *w) { static_cast<QDialog *>(w)->accept(); });
        QVERIFY(!guardEvent([] {
            Transaction t;
            anota("K-001", "Conta 1.1.2 sem contrapartida");
            anota("K-002", QString(300, 'x'));
            Query::exec("select pkg_inconsistencia_contabil.gera_erro()");
            t.commit();
        }));
        VERIFY_SCRIPT(script);
        QCOMPARE(rows, 2);
        QCOMPARE(total, QStringLiteral("Total: 2"));
        QCOMPARE(empresa, QStringLiteral("FRIGORÍFICO DEMONSTRAÇÃO LTDA"));
        QCOMPARE(pages, 1);
        QVERIFY(QFileInfo(pdfByButton).size() > 1000);
        QCOMPARE(inconsistencias(), 0);
        QCOMPARE(TestBench::hostScalar("select count(*) from zorva_fis.inconsistencia_contabilizacao_dados").toInt(), 0);

        QProcess text;
        text.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        for (const char *expected : {"Inconsistências Contábeis", "FRIGORÍFICO DEMONSTRAÇÃO LTDA", "K-001", "K-002",
                                     "Conta 1.1.2 sem contrapartida", "Total: 2", "Página 1 de 1"})
            QVERIFY2(printed.contains(QString::fromUtf8(expected)), expected);
        // The description column shows only its first 250 characters.
        QVERIFY(printed.count('x') >= 200 && printed.count('x') <= 250);
    }

    void inconsistencyWithoutRows()
    {
        DialogScript script;
        QVERIFY(!guardEvent([] { Query::exec("select pkg_inconsistencia_contabil.gera_erro()"); }));
        QTest::qWait(60);
        VERIFY_SCRIPT(script);
        QCOMPARE(inconsistencias(), 0);
    }

    // Rows another station recorded are not this station's to show or clear.
    void inconsistenciesArePerSession()
    {
        TestBench::hostExec("insert into zorva_fis.inconsistencia_contabilizacao_dados (sessao, chave) values (-1, 'OUTRA')");
        DialogScript script;
        guardEvent([] { Query::exec("select pkg_inconsistencia_contabil.gera_erro()"); });
        VERIFY_SCRIPT(script);
        QCOMPARE(TestBench::hostScalar("select count(*) from zorva_fis.inconsistencia_contabilizacao_dados "
                                       "where chave = 'OUTRA'").toInt(), 1);
        TestBench::hostExec("delete from zorva_fis.inconsistencia_contabilizacao_dados where sessao = -1");
    }

    // When the screen cannot be shown, the session's rows are still cleared
    // and the failure goes on to the caller.
    void inconsistencyScreenFails()
    {
        // The screen's header reads the company's name: without its table the
        // screen cannot be made.
        QVERIFY(TestBench::hostExec("alter table zorva_fis.empresa rename to empresa_fora"));
        const DatabaseError ctb("CTB_ONLINE: Inconsistências na contabilização online.", "P0001",
                                R"([{"codigo_empresa": 1, "chave": "K-9", "descricao_erro": "x"}])");
        bool failed = false;
        try {
            F_Erro->Translate(ctb);
        } catch (const DatabaseError &e) {
            failed = QString(e.what()).contains("empresa");
        }
        QVERIFY(TestBench::hostExec("alter table zorva_fis.empresa_fora rename to empresa"));
        QVERIFY(failed);
        QCOMPARE(inconsistencias(), 0);
    }
};

QTEST_MAIN(TestErro)
#include "test_erro.moc"

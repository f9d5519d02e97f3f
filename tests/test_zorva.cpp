// The session and workstation routines against the plant database.

#include "TestBench.h"
#include "entry/Database.h"
#include "entry/Query.h"
#include "entry/U_Datamodule_Library.h"
#include "entry/U_ZORVA.h"

#include <QBuffer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <QVBoxLayout>

class TestZorva : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestBench::synchronise(); }

    void substituiTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("antigo");
        QTest::addColumn<QString>("novo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("no rescanning") << "aaa" << "a" << "aa" << "aaaaaa";
        QTest::newRow("case-sensitive") << "Abc abc" << "abc" << "x" << "Abc x";
        QTest::newRow("empty old text") << "abc" << "" << "x" << "abc";
        QTest::newRow("removal") << "*BDE*NAME*BDE*" << "*BDE*" << "" << "NAME";
        QTest::newRow("not found") << "abc" << "z" << "y" << "abc";
    }
    void substituiTexto()
    {
        QFETCH(QString, texto);
        QFETCH(QString, antigo);
        QFETCH(QString, novo);
        QFETCH(QString, esperado);
        QCOMPARE(SubstituiTexto(texto, antigo, novo), esperado);
    }

    void substituiNasLinhas()
    {
        Query q;
        q.SQL() << "select :x from a" << "where b = :x";
        SubstituiNasLinhas(q, ":x", "1");
        QCOMPARE(q.SQL(), (QStringList{"select 1 from a", "where b = 1"}));
    }

    void hexParaTexto_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("two characters") << "41004200" << "AB";
        QTest::newRow("odd digit ignored, one byte dropped") << "410" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("beyond latin") << "E300" << QString(QChar(0xE3));
        QTest::newRow("stops at non-hex") << "4100ZZ00" << QString("A") + QChar(0);
    }
    void hexParaTexto()
    {
        QFETCH(QString, hex);
        QFETCH(QString, esperado);
        QCOMPARE(HexParaTexto(hex), esperado);
    }

    void nomeTerminal_data()
    {
        QTest::addColumn<QByteArray>("cliente");
        QTest::addColumn<bool>("usaComputador");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("three characters") << QByteArray("abc") << true << QString();
        QTest::newRow("seven lower-case") << QByteArray("balanca") << false << "BALANCA";
        QTest::newRow("console") << QByteArray("Console") << true << QString();
        QTest::newRow("font name") << QByteArray("MS Sans Serif") << true << QString();
        QTest::newRow("question mark") << QByteArray("ab?cdef") << true << QString();
        QTest::newRow("blank") << QByteArray("   ") << true << QString();
        QTest::newRow("kept untrimmed") << QByteArray(" desossa1 ") << false << " DESOSSA1 ";
    }
    void nomeTerminal()
    {
        QFETCH(QByteArray, cliente);
        QFETCH(bool, usaComputador);
        QFETCH(QString, esperado);
        qputenv("ClientName", cliente);
        const QString computador = QSysInfo::machineHostName().left(15).toUpper();
        QCOMPARE(NomeTerminal(), usaComputador ? computador : esperado);
        qunsetenv("ClientName");
        QCOMPARE(NomeTerminal(), computador);
    }

    void nomeEmpresa()
    {
        // "<Todas>" never reaches the database: it works with the connection closed.
        TDatabase *db = DataModule_Library->Database1;
        db->detach();
        QCOMPARE(NomeEmpresa(0), QStringLiteral("<Todas>"));
        QCOMPARE(NomeEmpresa(-5), QStringLiteral("<Todas>"));
        db->attach(TestBench::hostSession().driver());
        QVERIFY(TestBench::hostExec("insert into zorva_fis.empresa (codigo_empresa, razao_social) values (901, 'Frigorífico Teste')"));
        QCOMPARE(NomeEmpresa(901), QStringLiteral("FRIGORÍFICO TESTE"));
        QCOMPARE(NomeEmpresa(9999), QString());
    }

    void logotipoEmpresa()
    {
        QImage logo(8, 4, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        TestBench::hostExec("insert into zorva_fis.empresa (codigo_empresa, razao_social, logotipo) values (902, 'Logo', ?)", {png});
        TestBench::hostExec("insert into zorva_fis.empresa (codigo_empresa, razao_social, logotipo) values (903, 'Lixo', ?)",
                            {QByteArray("not an image")});
        Query::exec("select pkg_zorva.set_empresa(902)");
        QCOMPARE(LogotipoEmpresa().size(), QSize(8, 4));
        Query::exec("select pkg_zorva.set_empresa(903)");
        QVERIFY(LogotipoEmpresa().isNull());
        Query::exec("select pkg_zorva.set_empresa(901)");
        QVERIFY(LogotipoEmpresa().isNull()); // no logo
        Query::exec("select pkg_zorva.set_empresa(1)");
    }

    void empresaSessaoEUsuario()
    {
        Query::exec("select pkg_zorva.set_empresa(12)");
        QCOMPARE(EmpresaSessao().toInt(), 12);
        Query::exec("select pkg_zorva.set_empresa(1)");
        QCOMPARE(EmpresaSessao().toInt(), 1);
        QCOMPARE(UsuarioBanco(), TestBench::hostScalar("select current_user").toString().toUpper());
    }

    void buscaValor()
    {
        TestBench::hostExec("insert into zorva_fis.empresa (codigo_empresa, razao_social) values (904, 'Duplicada'), (905, 'Duplicada')");
        QCOMPARE(BuscaValor("zorva_fis.empresa", "razao_social", "codigo_empresa", "", 904).toString(), QStringLiteral("Duplicada"));
        QVERIFY(BuscaValor("zorva_fis.empresa", "razao_social", "codigo_empresa", "", 123456).isNull());
        const QVariant first = BuscaValor("zorva_fis.empresa", "codigo_empresa", "razao_social", "codigo_empresa > 903", "Duplicada");
        QVERIFY(first.toInt() == 904 || first.toInt() == 905);
        QVERIFY(BuscaValor("zorva_fis.empresa", "codigo_empresa", "razao_social", "codigo_empresa > 905", "Duplicada").isNull());
        // The value is bound, never part of the statement.
        QVERIFY(BuscaValor("zorva_fis.empresa", "codigo_empresa", "razao_social", "", "x' or '1'='1").isNull());
    }

    void buscaConfig()
    {
        QSqlDatabase host = TestBench::hostSession();
        QVERIFY(host.transaction());
        TestBench::hostExec("update zorva.config_zorva set utiliza_rendimento = null");
        QVERIFY(BuscaConfig("utiliza_rendimento").isNull());
        TestBench::hostExec("update zorva.config_zorva set utiliza_rendimento = 1");
        QCOMPARE(BuscaConfig("UTILIZA_RENDIMENTO").toInt(), 1);
        TestBench::hostExec("delete from zorva.config_zorva");
        QVERIFY(BuscaConfig("utiliza_rendimento").isNull());
        QVERIFY(host.rollback());
    }

    void proximoSequencial()
    {
        TestBench::hostExec("create sequence zorva.sq_teste_bench");
        const double a = ProximoSequencial("  zorva.sq_teste_bench ");
        const double b = ProximoSequencial("ZORVA.SQ_TESTE_BENCH");
        QCOMPARE(b, a + 1);
        QSqlDatabase host = TestBench::hostSession();
        QVERIFY(host.transaction());
        try {
            ProximoSequencial("  zorva.sq_nao_existe ");
            QFAIL("no failure");
        } catch (const std::exception &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Sequence zorva.sq_nao_existe não existe!"));
        }
        // The refusal leaves an open transaction usable.
        QCOMPARE(ProximoSequencial("zorva.sq_teste_bench"), b + 1);
        QVERIFY(host.commit());
        // A table is not a sequence.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ProximoSequencial("zorva.config_zorva"));
    }

    void clausulaIn()
    {
        LimpaClausulaIn(7);
        InsereClausulaIn(7, 15);
        InsereClausulaIn(7, 2.5);
        InsereClausulaIn(7, QDate(2026, 1, 31));
        InsereClausulaIn(7, QStringLiteral("PEÇA"));
        Query q(Database::DefaultConnection, "select numero, data, caracter from zorva.clausula_in where chave = 7 order by numero, data, caracter");
        q.Open();
        QCOMPARE(q.RecordCount(), 4);
        QCOMPARE(q.value(0, "numero").toDouble(), 2.5);
        QCOMPARE(q.value(1, "numero").toDouble(), 15.0);
        QCOMPARE(q.value(2, "data").toDateTime().date(), QDate(2026, 1, 31));
        QCOMPARE(q.value(3, "caracter").toString(), QStringLiteral("PEÇA"));

        const QList<QVariant> refused{QVariant(true), QVariant(), QVariant(qlonglong(5)), QVariant(QStringList{"x"})};
        for (const QVariant &v : refused) {
            try {
                InsereClausulaIn(7, v);
                QFAIL(qPrintable(QStringLiteral("accepted a %1").arg(v.typeName())));
            } catch (const std::exception &e) {
                QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Tipo de dado inválido!"));
            }
        }
        QCOMPARE(Query::scalar("select count(*) from zorva.clausula_in where chave = 7").toInt(), 4);
        LimpaClausulaIn(7);
        QCOMPARE(Query::scalar("select count(*) from zorva.clausula_in where chave = 7").toInt(), 0);
    }

    void dataHoraServidor()
    {
        const QDateTime servidor = DataHoraServidor();
        QVERIFY(servidor.isValid());
        QVERIFY(qAbs(servidor.secsTo(QDateTime::currentDateTime())) < 5);
    }

    void marcaUsoLayout()
    {
        TestBench::hostExec("insert into zorva_ven.layout_exp (id_layout_exp, descricao) values (9901, 'teste')");
        MarcaUsoLayout("data_base", 9901);
        QVERIFY(!TestBench::hostScalar("select data_utilizacao from zorva_ven.layout_exp where id_layout_exp = 9901").isNull());
    }

    void habilitaControles()
    {
        QWidget tela;
        auto *edit = new QLineEdit(&tela);
        auto *botao = new QPushButton(&tela);
        auto *grupo = new QGroupBox(&tela);
        auto *interno = new QLineEdit(grupo);
        auto *botaoInterno = new QPushButton(grupo);
        auto *rotulo = new QLabel(&tela);
        HabilitaControles(&tela, false);
        QVERIFY(edit->isReadOnly() && edit->isEnabled());
        QVERIFY(interno->isReadOnly() && interno->isEnabled());
        QVERIFY(!botao->isEnabled() && !botaoInterno->isEnabled());
        QVERIFY(rotulo->isEnabled() && grupo->isEnabled());
        HabilitaControles(&tela, true);
        QVERIFY(!edit->isReadOnly() && !interno->isReadOnly());
        QVERIFY(botao->isEnabled() && botaoInterno->isEnabled());
    }
};

QTEST_MAIN(TestZorva)
#include "test_zorva.moc"

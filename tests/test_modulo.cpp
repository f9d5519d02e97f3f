// The module's life on a real host session: the handshake, the language, the
// clock check when the station opens, LibExit, and the module's own connection.

#include "TestBench.h"
#include "entry/Database.h"
#include "entry/Modulo.h"
#include "entry/Query.h"
#include "entry/U_Datamodule_Library.h"
#include "entry/U_ZORVA.h"
#include "station/U_PesagemDesossa.h"
#include "ui/framework/C_PesquisaGlobal5.h"
#include "ui/framework/U_Erro.h"

#include <QApplication>
#include <QFile>
#include <QTranslator>
#include <QSqlQuery>
#include <QTest>

using Handshake = QList<QPair<QString, QString>>;

// Exercises the module against a live PostgreSQL session: parameters arrive as rows in a session
// table, DBSync turns them into connection parameters and a language, and screens and queries then
// depend on both. The tests share the global DataModule_Library and its Database1, so whichever
// test closes or redirects the connection synchronises again before it ends. Order matters: Qt
// runs the slots as declared, and the first one needs a module that is loaded but not yet
// synchronised.
class TestModulo : public QObject
{
    Q_OBJECT

    static int handshakeRows()
    {
        // The asterisks are literal characters in LIKE; only the percent sign is a wildcard. The
        // count runs on the host's session, the one whose rows DBSync reads.
        return TestBench::hostScalar("select count(*) from zorva.zorva_session where name like '*BDE*%'").toInt();
    }

private slots:
    // Loads without synchronising, because the first test checks the state before any handshake.
    void initTestCase() { Modulo::carregar(); }
    // Runs after every test and data row, so a clock set by one cannot leak into the next.
    void cleanup() { Modulo::setRelogioLocal({}); }

    void loadCreatesModuleObjects()
    {
        QVERIFY(F_PesquisaGlobal && F_PesquisaGlobal2 && F_PesquisaGlobal5 && F_PesquisaGlobal5Report);
        QVERIFY(F_Erro && DataModule_Library);
        // Until the host synchronises, the connection is closed and carries
        // the built-in parameters.
        QVERIFY(!DataModule_Library->Database1->Connected());
        const QStringList params = DataModule_Library->Database1->Params();
        QCOMPARE(params.size(), 21);
        // Only the name before the first equals sign is compared, not the built-in value.
        QCOMPARE(params.first().section('=', 0, 0), QStringLiteral("SERVER NAME"));
        QCOMPARE(params.last(), QStringLiteral("DEFAULT COMPANY=1"));
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 1);
    }

    void handshake()
    {
        // Written out of order on purpose: n_value decides.
        TestBench::hostSession();
        // Rows left by an earlier handshake would otherwise end up in the expected list.
        TestBench::hostExec("delete from zorva.zorva_session");
        // The rows cover a value with its own equals sign, a marker repeated inside a name, a
        // duplicate name and a row without the marker.
        TestBench::hostExec("insert into zorva.zorva_session (name, c_value, n_value) values "
                            "('*BDE*USER NAME', 'OPERADOR', 3), ('*BDE*SERVER NAME', 'dbname=x', 1), "
                            "('*BDE*ROLE*BDE*X', 'r', 2), ('*BDE*USER NAME', 'SEGUNDO', 4), "
                            "('*BDE*LANGUAGE', '2', 5), ('OUTRA', 'fica', 6)");
        Modulo::DBSync(nullptr, TestBench::hostSession().driver(), nullptr);
        // Sorted by n_value 1 to 5. Every marker is cut out, so '*BDE*ROLE*BDE*X' becomes ROLEX,
        // and both USER NAME rows stay.
        const QStringList expected{"SERVER NAME=dbname=x", "ROLEX=r", "USER NAME=OPERADOR", "USER NAME=SEGUNDO", "LANGUAGE=2"};
        QCOMPARE(DataModule_Library->Database1->Params(), expected);
        // The lookup ignores case, and the first of two equal names wins: OPERADOR, not SEGUNDO.
        QCOMPARE(Database::parameterValue(expected, "user name"), QStringLiteral("OPERADOR"));
        // DBSync consumes the rows it has read, while OUTRA, which lacks the marker, must stay.
        QCOMPARE(handshakeRows(), 0);
        QCOMPARE(TestBench::hostScalar("select c_value from zorva.zorva_session where name = 'OUTRA'").toString(), QStringLiteral("fica"));
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 2);
        // Connected through the driver passed in, although the parameters name a different
        // database, dbname=x.
        QVERIFY(DataModule_Library->Database1->Connected());
    }

    // Each workstation sees only the rows its own session wrote.
    void handshakeRowsArePerSession()
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QPSQL", "other_session");
        other.setConnectOptions(TestBench::conninfo());
        QVERIFY(other.open());
        // Language 3 here competes with the 2 sent by the host's session; if rows were shared, the
        // two would mix.
        QSqlQuery(other).exec("insert into zorva.zorva_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '3', 1)");
        TestBench::synchronise({{"LANGUAGE", "2"}});
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 2);
        QSqlQuery left(other);
        QVERIFY(left.exec("select count(*) from zorva.zorva_session") && left.next());
        // The other session's row is still there, so the handshake did not delete it either.
        QCOMPARE(left.value(0).toInt(), 1);
        other.close();
        // Qt wants the last handle released before the connection name is removed; otherwise it
        // warns that the connection is still in use.
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase("other_session");
    }

    void language_data()
    {
        QTest::addColumn<Handshake>("rows");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        // In a full run the previous test leaves language 2, so getting 1 here shows a real fall
        // back to the default and not a leftover value.
        QTest::newRow("empty handshake") << Handshake{} << 1 << "Entrada Produção";
        QTest::newRow("blank language") << Handshake{{"LANGUAGE", " "}} << 1 << "Entrada Produção";
        QTest::newRow("not a number") << Handshake{{"LANGUAGE", "en"}} << 1 << "Entrada Produção";
        QTest::newRow("english") << Handshake{{"LANGUAGE", "3"}} << 3 << "Production Entry";
        QTest::newRow("spanish") << Handshake{{"LANGUAGE", "2"}} << 2 << "Entrada de Producción";
        QTest::newRow("back to portuguese") << Handshake{{"LANGUAGE", "1"}} << 1 << "Entrada Produção";
    }
    void language()
    {
        QFETCH(Handshake, rows);
        QFETCH(int, language);
        QFETCH(QString, caption);
        TDatabase *db = DataModule_Library->Database1;
        TF_PesagemDesossa aberta; // an open screen switches too
        TestBench::synchronise(rows);
        // A handshake replaces the whole list: an empty one leaves no parameters, not even the
        // built-in ones.
        QCOMPARE(db->Params().size(), rows.size());
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), language);
        QTRY_COMPARE(aberta.windowTitle(), caption); // on the next pass of the event loop
        // Created after the switch, so it must have the right caption at once, without waiting for
        // the event loop.
        TF_PesagemDesossa nova;
        QCOMPARE(nova.windowTitle(), caption);
    }

    // A failing handshake leaves the session attached with the previous
    // parameters and language.
    void handshakeFailure()
    {
        // Language 3 differs from the default 1, so a reset during the failure below would be
        // noticed.
        TestBench::synchronise({{"LANGUAGE", "3"}, {"DEFAULT COMPANY", "1"}});
        const QStringList before = DataModule_Library->Database1->Params();
        QSqlDatabase host = TestBench::hostSession();
        // PostgreSQL can roll back a rename, so the transaction both breaks the view for DBSync
        // and repairs it afterwards.
        QVERIFY(host.transaction());
        TestBench::hostExec("alter view zorva.zorva_session rename to zorva_session_fora");
        QVERIFY_THROWS_EXCEPTION(std::exception, Modulo::DBSync(nullptr, host.driver(), nullptr));
        // Must come before any further statement on this session, because PostgreSQL rejects
        // commands in a transaction that has failed.
        QVERIFY(host.rollback());
        QCOMPARE(DataModule_Library->Database1->Params(), before);
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 3);
        QVERIFY(DataModule_Library->Database1->Connected());
        TestBench::synchronise();
    }

    void clockCheck_data()
    {
        QTest::addColumn<qint64>("offsetMs");
        QTest::addColumn<bool>("opens");
        // 10,800,000 ms. The limit itself is still accepted in both directions; one millisecond
        // more is refused.
        const qint64 limit = 3 * 60 * 60 * 1000;
        QTest::newRow("same time") << qint64(0) << true;
        QTest::newRow("exactly ahead") << limit << true;
        QTest::newRow("exactly behind") << -limit << true;
        QTest::newRow("a hair ahead") << limit + 1 << false;
        QTest::newRow("a hair behind") << -limit - 1 << false;
    }
    void clockCheck()
    {
        QFETCH(qint64, offsetMs);
        QFETCH(bool, opens);
        TestBench::synchronise();
        // Inside one transaction the server's clock stands still.
        QSqlDatabase host = TestBench::hostSession();
        QVERIFY(host.transaction());
        // Read inside the transaction, so the check made on opening sees the same instant. With a
        // moving clock the one-millisecond rows would give varying results.
        const QDateTime servidor = DataHoraServidor();
        Modulo::setRelogioLocal([=] { return servidor.addMSecs(offsetMs); });
        DialogScript script;
        // A screen that opens is rejected by the script, which lets the modal call return;
        // otherwise the clock message is the only thing expected.
        if (opens)
            script.expectWindow("F_PesagemDesossa", [](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
        else
            script.expectMessage("Data/hora do servidor é muito diferente do computador local.");
        Modulo::Ex_F_PesagemDesossa(nullptr, true);
        // Ended before the checks below, as a failing one would return with the host's transaction
        // still open.
        QVERIFY(host.rollback());
        VERIFY_SCRIPT(script);
        QVERIFY(F_PesagemDesossa.isNull()); // destroyed in both cases
    }

    void modelessIgnoresClocks()
    {
        TestBench::synchronise();
        // A day ahead is far beyond the three hours allowed, so a modal opening would be refused.
        Modulo::setRelogioLocal([] { return QDateTime::currentDateTime().addDays(1); });
        DialogScript script;
        Modulo::Ex_F_PesagemDesossa(nullptr, false);
        // The second opening redirects the global pointer, so the first window needs its own
        // guarded one to be followed.
        QPointer<TF_PesagemDesossa> primeira = F_PesagemDesossa;
        QVERIFY(primeira && primeira->isVisible());
        Modulo::Ex_F_PesagemDesossa(nullptr, false);
        // Opening again creates a second window and leaves the first alive; the global now points
        // to the newer one.
        QVERIFY(F_PesagemDesossa && F_PesagemDesossa != primeira && primeira);
        QTest::qWait(100);
        VERIFY_SCRIPT(script);

        // LibExit frees the module's objects but leaves the open screens.
        Modulo::LibExit();
        QVERIFY(!F_PesquisaGlobal && !F_PesquisaGlobal2 && !F_PesquisaGlobal5 && !F_PesquisaGlobal5Report);
        QVERIFY(!F_Erro && !DataModule_Library);
        QVERIFY(primeira && primeira->isVisible() && F_PesagemDesossa);
        // The host's session survives the module letting go of it.
        QCOMPARE(TestBench::hostScalar("select 1").toInt(), 1);
        primeira->close();
        F_PesagemDesossa->close();
        // Closing also destroys these windows, but possibly only on a later pass of the event
        // loop, hence the retry.
        QTRY_VERIFY(primeira.isNull() && F_PesagemDesossa.isNull());
        // LibExit destroyed the data module that the following tests use, so the module is loaded
        // again.
        Modulo::carregar();
    }

    void ownConnection_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<int>("expected");
        // A null company adds no parameter at all, unlike "doze", which is sent but is not a
        // number; both end as company 1.
        QTest::newRow("absent") << QString() << 1;
        QTest::newRow("twelve") << "12" << 12;
        QTest::newRow("not a number") << "doze" << 1;
    }
    // Before the host synchronises (or after the connection was dropped), the
    // first statement makes the connection log in with its parameters.
    void ownConnection()
    {
        QFETCH(QString, company);
        QFETCH(int, expected);
        TDatabase *db = DataModule_Library->Database1;
        // Drops the host's session, so the next statement has to log in by itself.
        db->Close();
        QStringList params{"SERVER NAME=" + TestBench::conninfo()};
        if (!company.isNull())
            params << "DEFAULT COMPANY=" + company;
        db->setParams(params);
        // This is the first statement after Close(), so it triggers the login as well as reading
        // the company.
        QCOMPARE(EmpresaSessao().toInt(), expected);
        // Shows that the module opened this session itself and is not still using the host's
        // driver.
        QVERIFY(Database::sessionDriver(Database::DefaultConnection)->ownsSession());
        // The role the deployment names is in force, and the day-first date style.
        QCOMPARE(Query::scalar("select current_user").toString(), QStringLiteral("zorva_user"));
        // What is recorded as the user is still whoever logged in, not the role.
        QCOMPARE(UsuarioBanco(), Query::scalar("select session_user").toString().toUpper());
        QVERIFY(UsuarioBanco() != QLatin1String("ZORVA_USER"));
        // Day first gives 3 February; a month-first style would read the same text as 2 March.
        QCOMPARE(Query::scalar("select '03/02/2026'::date").toDate(), QDate(2026, 2, 3));
        db->Close();
        TestBench::synchronise();
    }

    void ownConnectionFailureReachesCaller()
    {
        TDatabase *db = DataModule_Library->Database1;
        db->Close();
        db->setParams({"SERVER NAME=dbname=banco_que_nao_existe"});
        // Setting bad parameters raises nothing by itself; the error surfaces at the first
        // statement, in the caller that needed the connection.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, EmpresaSessao());
        // The failed login must not leave the connection marked as open.
        QVERIFY(!db->Connected());
        TestBench::synchronise();
    }

    // The toolkit's own texts follow the translation file beside the program.
    void toolkitTranslationFile()
    {
        const QString path = QCoreApplication::applicationDirPath() + "/traducaodevexpress.ini";
        // A file left by an interrupted run would spoil the check for the case without one.
        QFile::remove(path);
        DataModule_Library->DataModuleCreate(); // no file: nothing happens
        QVERIFY(!DataModule_Library->cxLocalizer);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One section per language, each naming a Qt translation; the English entry is blank.
        file.write("[English]\nqm=\n[Spanish]\nqm=qtbase_es\n[Portuguese]\nqm=qtbase_pt_BR\n");
        file.close();
        DataModule_Library->DataModuleCreate();
        // Removed as soon as it has been read, so a failing check below leaves nothing beside the
        // program.
        QFile::remove(path);
        QVERIFY(DataModule_Library->cxLocalizer);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
        // Taken out of the application before it is deleted, so the toolkit's texts return to
        // normal for later tests.
        QCoreApplication::removeTranslator(DataModule_Library->cxLocalizer);
        delete DataModule_Library->cxLocalizer;
        // Cleared so that nothing follows a pointer to the deleted translator.
        DataModule_Library->cxLocalizer = nullptr;
    }

    void styles()
    {
        const TcxStyleRepository &repo = DataModule_Library->Main_StyleRepository;
        QCOMPARE(repo.styleCount(), 23);
        QCOMPARE(repo.styleOf("Default", "selection").background, QColor(0x0A, 0x24, 0x6A));
        QCOMPARE(repo.styleOf("Default2", "bandHeader").font.pixelSize(), 13);
        // bandHeader exists in Default2 but not in Default, so the two sheets are not
        // interchangeable.
        QVERIFY(!repo.sheet("Default").styles.contains("bandHeader"));
        QVERIFY(repo.style("cxStyle18").font.bold());
        QCOMPARE(repo.sheet("Default2").caption, QStringLiteral("Windows Standard"));
    }
};

// Supplies main() with the application object that the widgets need. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestModulo)
#include "test_modulo.moc"

// The connection layer and the query object on a real PostgreSQL: named
// parameters, values both ways, failures, the adopted host session with its
// transaction, and use from a worker thread.

#include "TestBench.h"
#include "entry/Database.h"
#include "entry/Query.h"
#include "entry/U_Datamodule_Library.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <atomic>

class TestDatabase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("ZORVA_LOCK_TIMEOUT_MS", "300");
        TestBench::synchronise();
        QVERIFY(TestBench::hostExec(QStringLiteral("create temp table pecas (id integer, peso numeric(12,3), "
                                                   "descricao varchar(40), pesado_em timestamp(0), dia date, "
                                                   "foto bytea, ativo boolean)")));
        QVERIFY(TestBench::hostExec(QStringLiteral("grant select, insert, update, delete on pecas to zorva_user")));
    }

    void namedParameters_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("repeated name, one value") << ":a + :b + :A" << "$1 + $2 + $1" << QStringList{"a", "b"};
        QTest::newRow("cast is not a parameter") << "x::text = :v" << "x::text = $1" << QStringList{"v"};
        QTest::newRow("quoted text") << "':a' || :b" << "':a' || $1" << QStringList{"b"};
        QTest::newRow("quoted identifier") << "\"c:x\" = :y" << "\"c:x\" = $1" << QStringList{"y"};
        QTest::newRow("block comment") << "/*PRG #5107 :z*/ :k" << "/*PRG #5107 :z*/ $1" << QStringList{"k"};
        QTest::newRow("line comment") << "-- :z\n:k" << "-- :z\n$1" << QStringList{"k"};
        QTest::newRow("numeric name") << "chave = :1" << "chave = $1" << QStringList{"1"};
        QTest::newRow("lone colon") << "a := b" << "a := b" << QStringList{};
        QTest::newRow("doubled quote") << "'it''s :a' || :b" << "'it''s :a' || $1" << QStringList{"b"};
        QTest::newRow("escape string") << "E'a\\' :x' || :y" << "E'a\\' :x' || $1" << QStringList{"y"};
        QTest::newRow("dollar body") << "do $$ begin v := :x; end $$; select :y"
                                     << "do $$ begin v := :x; end $$; select $1" << QStringList{"y"};
        QTest::newRow("tagged dollar body") << "$f$ :x $$ :z $f$ :y" << "$f$ :x $$ :z $f$ $1" << QStringList{"y"};
        QTest::newRow("nested comment") << "/* a /* :x */ :z */ :y" << "/* a /* :x */ :z */ $1" << QStringList{"y"};
        QTest::newRow("array slice") << "a[1:2] || :y" << "a[1:2] || $1" << QStringList{"y"};
    }
    void namedParameters()
    {
        QFETCH(QString, sql);
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        const ParsedStatement st = parseNamedParameters(sql);
        QCOMPARE(st.text, text);
        QCOMPARE(st.names, names);
    }

    void valuesRoundTrip()
    {
        const QByteArray foto("\x00\x01\xFFimg", 6);
        Query ins;
        ins.SQL() << "insert into pecas (id, peso, descricao, pesado_em, dia, foto, ativo)"
                  << "values (:id, :peso, :descricao, :quando, :dia, :foto, :ativo)";
        ins.setParam("ID", 1);
        ins.setParam("peso", 12.345);
        ins.setParam("descricao", "traseiro 'especial'");
        ins.setParam("quando", QDateTime(QDate(2026, 12, 15), QTime(6, 30, 5)));
        ins.setParam("dia", QDate(2026, 2, 3));
        ins.setParam("foto", foto);
        ins.setParam("ativo", true);
        ins.ExecSQL();
        QCOMPARE(ins.RowsAffected(), 1);

        Query q;
        q.setSQL("select * from pecas where descricao = :d");
        q.setParam("d", "traseiro 'especial'");
        q.Open();
        QCOMPARE(q.RecordCount(), 1);
        QCOMPARE(q.FieldByName("ID").toInt(), 1);
        QCOMPARE(q.FieldByName("Peso").toDouble(), 12.345);
        QCOMPARE(q.FieldByName("pesado_em").toDateTime(), QDateTime(QDate(2026, 12, 15), QTime(6, 30, 5)));
        QCOMPARE(q.FieldByName("dia").toDate(), QDate(2026, 2, 3));
        QCOMPARE(q.FieldByName("foto").toByteArray(), foto);
        QCOMPARE(q.FieldByName("ativo").toBool(), true);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q.FieldByName("nao_existe"));
    }

    // A double reaches an integer column whatever its size: ids are held as
    // doubles, and "1e+06" is no integer.
    void doublesAsText_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("lido");
        QTest::newRow("a million, integer") << 1000000.0 << "integer" << "1000000";
        QTest::newRow("twelve million, integer") << 12000000.0 << "integer" << "12000000";
        QTest::newRow("negative, bigint") << -3000000000.0 << "bigint" << "-3000000000";
        QTest::newRow("weight, numeric") << 84.25 << "numeric" << "84.25";
        QTest::newRow("tiny, numeric") << 0.00001 << "numeric" << "0.00001";
    }
    void doublesAsText()
    {
        QFETCH(double, valor);
        QFETCH(QString, tipo);
        QFETCH(QString, lido);
        QCOMPARE(Query::scalar(QStringLiteral("select cast(:v as %1)::text").arg(tipo), {{"v", valor}}).toString(), lido);
    }

    void emptyTextIsNull()
    {
        Query::exec("insert into pecas (id, descricao) values (2, :d)", {{"d", QString("")}});
        QCOMPARE(TestBench::hostScalar("select count(*) from pecas where id = 2 and descricao is null").toInt(), 1);
        Query q(Database::DefaultConnection, "select descricao from pecas where id = 2");
        q.Open();
        QVERIFY(q.FieldByName("descricao").isNull());
    }

    void navigationAndLocate()
    {
        Query q(Database::DefaultConnection, "select g as n, 'x' || g as t from generate_series(1, 5) g order by g");
        int afterScroll = 0;
        connect(&q, &Query::AfterScroll, this, [&] { ++afterScroll; });
        q.Open();
        QVERIFY(!q.Eof());
        int sum = 0;
        while (!q.Eof()) {
            sum += q.FieldByName("n").toInt();
            q.Next();
        }
        QCOMPARE(sum, 15);
        QVERIFY(q.Locate("T", "X3", true));
        QCOMPARE(q.FieldByName("n").toInt(), 3);
        QVERIFY(!q.Locate("t", "X3"));
        QVERIFY(q.Locate("n", 4.0));
        QCOMPARE(q.RecNo(), 3);
        QVERIFY(afterScroll >= 6);
        q.Close();
        QVERIFY(!q.Active());
    }

    void failureCarriesDatabaseText()
    {
        try {
            Query::exec("select * from zorva.tabela_que_nao_existe");
            QFAIL("no failure");
        } catch (const DatabaseError &e) {
            QVERIFY2(e.message().contains("tabela_que_nao_existe"), qPrintable(e.message()));
            QCOMPARE(e.sqlState(), QStringLiteral("42P01"));
        }
    }

    // The module works in the host's session: a temporary table of the host is
    // visible to it, and the host's transaction covers the module's writes.
    void sharesHostTransaction()
    {
        QSqlDatabase host = TestBench::hostSession();
        QVERIFY(host.transaction());
        Query::exec("insert into pecas (id) values (10)");
        QVERIFY(Database::inTransaction());
        {
            Transaction t; // joins the host's transaction
            QVERIFY(t.joined());
            Query::exec("insert into pecas (id) values (11)");
        } // leaving a joined transaction ends nothing
        QCOMPARE(TestBench::hostScalar("select count(*) from pecas where id in (10, 11)").toInt(), 2);
        QVERIFY(host.rollback());
        QCOMPARE(TestBench::hostScalar("select count(*) from pecas where id in (10, 11)").toInt(), 0);
    }

    void transactionGuard()
    {
        {
            Transaction t;
            QVERIFY(!t.joined());
            Query::exec("insert into pecas (id) values (20)");
        } // not committed: rolled back
        QCOMPARE(TestBench::hostScalar("select count(*) from pecas where id = 20").toInt(), 0);
        {
            Transaction t;
            Query::exec("insert into pecas (id) values (21)");
            t.commit();
        }
        QCOMPARE(TestBench::hostScalar("select count(*) from pecas where id = 21").toInt(), 1);
        QVERIFY(!Database::inTransaction());
    }

    // After a failed statement the server answers COMMIT with success and
    // the tag ROLLBACK: every way of committing reports it as a failure,
    // nothing of the transaction is kept and the session is free again.
    void commitDesfeitoPeloServidor_data()
    {
        QTest::addColumn<int>("forma");
        QTest::newRow("Database::commit") << 0;
        QTest::newRow("Transaction::commit") << 1;
        QTest::newRow("the connection's commit") << 2;
    }
    void commitDesfeitoPeloServidor()
    {
        QFETCH(int, forma);
        auto trabalho = [] {
            Query::exec("insert into pecas (id) values (30)");
            // A failure the caller let pass (caught and forgotten).
            try {
                Query::exec("insert into pecas (id) values ('não é número')");
            } catch (const DatabaseError &) {
            }
        };
        if (forma == 0) {
            Database::begin();
            trabalho();
            QVERIFY_THROWS_EXCEPTION(DatabaseError, Database::commit());
        } else if (forma == 1) {
            Transaction t;
            trabalho();
            try {
                t.commit();
                QFAIL("a commit that rolled back was reported as kept");
            } catch (const DatabaseError &e) {
                QVERIFY2(e.message().contains("desfeita"), qPrintable(e.message()));
            }
        } else {
            QSqlDatabase db = QSqlDatabase::database(QString(Database::DefaultConnection));
            QVERIFY(db.transaction());
            trabalho();
            QVERIFY(!db.commit());
            QVERIFY(db.driver()->lastError().isValid());
        }
        QVERIFY(!Database::inTransaction());
        QCOMPARE(TestBench::hostScalar("select count(*) from pecas where id = 30").toInt(), 0);
        QCOMPARE(Query::scalar("select 1").toInt(), 1);
    }

    // A worker thread may run statements on the shared connection while the
    // interface thread does too.
    void workerThreadSharesSession()
    {
        std::atomic<int> workerOk{0};
        std::atomic<bool> workerFailed{false};
        QThread *worker = QThread::create([&] {
            try {
                for (int i = 0; i < 200; ++i)
                    if (Query::scalar("select :i::int + 1", {{"i", i}}).toInt() == i + 1)
                        ++workerOk;
            } catch (...) {
                workerFailed = true;
            }
        });
        worker->start();
        int mine = 0;
        for (int i = 0; i < 200; ++i)
            if (Query::scalar("select count(*) from pecas where id >= :i", {{"i", 0}}).toInt() > 0)
                ++mine;
        QVERIFY(worker->wait(60000));
        delete worker;
        QVERIFY(!workerFailed);
        QCOMPARE(workerOk.load(), 200);
        QCOMPARE(mine, 200);
    }

    // A row another station holds: the station's transaction waits a
    // bounded time, then fails with what the operator is told.
    void esperaLimitadaPorBloqueio()
    {
        QVERIFY(TestBench::hostExec(QStringLiteral("create table public.bloqueada (id integer primary key)")));
        QVERIFY(TestBench::hostExec(QStringLiteral("insert into public.bloqueada values (1)")));
        QVERIFY(TestBench::hostExec(QStringLiteral("grant select, update on public.bloqueada to zorva_user")));
        const QString outra = Database::ownSessionBeside(QString(Database::DefaultConnection), QStringLiteral("outra"));
        Database::begin(outra);
        Query::exec(QStringLiteral("select id from public.bloqueada where id = 1 for update"), {}, outra);
        Database::begin();
        QElapsedTimer relogio;
        relogio.start();
        try {
            Query::exec(QStringLiteral("update public.bloqueada set id = 1 where id = 1"));
            QFAIL("the lock was not waited for with a limit");
        } catch (const DatabaseError &e) {
            QCOMPARE(e.sqlState(), QStringLiteral("55P03"));
            QVERIFY2(relogio.elapsed() < 5000, qPrintable(QString::number(relogio.elapsed())));
            const QString texto = Query::scalar(QStringLiteral("select pkg_erro.mensagem_erro(:m, :s, 1)"),
                                                {{QStringLiteral("m"), e.message()}, {QStringLiteral("s"), e.sqlState()}},
                                                outra)
                                      .toString();
            QVERIFY2(texto.startsWith(QStringLiteral("Outra estação está gravando")), qPrintable(texto));
        }
        Database::rollback();
        Database::rollback(outra);
    }

    // A session beside the station's: its own server process and
    // transactions, the station's role, company and date style; a failure
    // there leaves the station's transaction alone, and a lost one comes
    // back with the same settings.
    void sessaoAoLado()
    {
        QVERIFY(TestBench::hostExec(QStringLiteral("create table public.ao_lado (id integer)")));
        QVERIFY(TestBench::hostExec(QStringLiteral("grant select, insert on public.ao_lado to zorva_user")));
        const QString lado = Database::ownSessionBeside(QString(Database::DefaultConnection), QStringLiteral("teste"));
        QCOMPARE(Database::ownSessionBeside(QString(Database::DefaultConnection), QStringLiteral("teste")), lado);
        const QString estado = QStringLiteral("select concat_ws('|', current_user, pkg_zorva.get_empresa(), "
                                              "current_setting('DateStyle'))");
        QCOMPARE(Query::scalar(estado, {}, lado).toString(), Query::scalar(estado).toString());
        const int pidLado = Query::scalar(QStringLiteral("select pg_backend_pid()"), {}, lado).toInt();
        QVERIFY(pidLado != Query::scalar(QStringLiteral("select pg_backend_pid()")).toInt());

        Database::begin();
        Query::exec(QStringLiteral("insert into public.ao_lado values (1)"));
        QCOMPARE(Query::scalar(QStringLiteral("select count(*) from public.ao_lado"), {}, lado).toInt(), 0);
        Query::exec(QStringLiteral("insert into public.ao_lado values (2)"), {}, lado);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, Query::exec(QStringLiteral("select 1/0"), {}, lado));
        QVERIFY(!Database::inTransaction(lado));
        Database::commit();
        QCOMPARE(TestBench::hostScalar("select string_agg(id::text, ',' order by id) from public.ao_lado").toString(),
                 QStringLiteral("1,2"));

        QVERIFY(TestBench::hostExec(QStringLiteral("reset role; select pg_terminate_backend(%1); set role zorva_user")
                                        .arg(pidLado)));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, Query::scalar(QStringLiteral("select 1"), {}, lado));
        QCOMPARE(Query::scalar(estado, {}, lado).toString(), Query::scalar(estado).toString());
        QVERIFY(Query::scalar(QStringLiteral("select pg_backend_pid()"), {}, lado).toInt() != pidLado);
    }

    // A station logged in with a password (symbols, quotes, mixed case): the
    // session beside it logs in as the same login with the same password.
    void sessaoAoLadoComSenha()
    {
        const QString servidor = TestBench::passwordServer();
        if (servidor.isEmpty())
            QSKIP("no password-checked port in this run");
        const QString senha = QStringLiteral("Pa's w\\or;d=\"Ção\" 9");
        const QString login = TestBench::createLogin(QStringLiteral("lado"), senha);
        {
            QSqlDatabase estacao = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("estacao_senha"));
            estacao.setConnectOptions(servidor);
            estacao.setUserName(login);
            estacao.setPassword(senha);
            QVERIFY2(estacao.open(), qPrintable(estacao.lastError().text()));
            Database::ensureConnection(QStringLiteral("Estacao_Senha"))->attach(estacao.driver());
            const QString lado = Database::ownSessionBeside(QStringLiteral("Estacao_Senha"), QStringLiteral("etiquetas"));
            QCOMPARE(Query::scalar(QStringLiteral("select session_user"), {}, lado).toString(), login);
            QCOMPARE(Query::scalar(QStringLiteral("select application_name from pg_stat_activity "
                                                  "where pid = pg_backend_pid()"),
                                   {}, lado)
                         .toString()
                         .section(QLatin1Char('/'), -1),
                     QStringLiteral("etiquetas"));
            Database::removeConnection(QStringLiteral("Estacao_Senha"));
            QVERIFY(!Database::sessionDriver(lado));
            estacao.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("estacao_senha"));
    }

    // The server is out of reach while the owner of a lost transaction rolls
    // it back (a server restarting refuses logins for a moment): once it is
    // back, the station works again; nothing holds the transaction as lost.
    void perdidaComServidorAusente()
    {
        const QString servidor = TestBench::passwordServer();
        if (servidor.isEmpty())
            QSKIP("no password-checked port in this run");
        const QString senha = QStringLiteral("Senha-%1").arg(QCoreApplication::applicationPid());
        const QString login = TestBench::createLogin(QStringLiteral("ausente"), senha);
        const QString nome = QStringLiteral("Estacao_Ausente");
        {
            QSqlDatabase estacao = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("estacao_ausente"));
            estacao.setConnectOptions(servidor);
            estacao.setUserName(login);
            estacao.setPassword(senha);
            QVERIFY2(estacao.open(), qPrintable(estacao.lastError().text()));
            Database::ensureConnection(nome)->attach(estacao.driver());
            const int pid = Query::scalar(QStringLiteral("select pg_backend_pid()"), {}, nome).toInt();
            Database::begin(nome);
            QVERIFY(TestBench::hostExec(QStringLiteral("reset role; alter role \"%1\" nologin; "
                                                       "select pg_terminate_backend(%2); set role zorva_user")
                                            .arg(login)
                                            .arg(pid)));
            QVERIFY_THROWS_EXCEPTION(DatabaseError, Query::scalar(QStringLiteral("select 1"), {}, nome));
            // The owner's rollback cannot reach the server.
            QVERIFY_THROWS_EXCEPTION(DatabaseError, Database::rollback(nome));
            QVERIFY(TestBench::hostExec(QStringLiteral("reset role; alter role \"%1\" login; set role zorva_user").arg(login)));
            QCOMPARE(Query::scalar(QStringLiteral("select 1"), {}, nome).toInt(), 1);
            QVERIFY(!Database::inTransaction(nome));
            Database::removeConnection(nome);
            estacao.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("estacao_ausente"));
    }

    // Dropping the adopted session leaves the host's own connection open.
    void detachLeavesHostOpen()
    {
        TDatabase *db = DataModule_Library->Database1;
        db->detach();
        QVERIFY(!db->Connected());
        QCOMPARE(TestBench::hostScalar("select count(*) from pecas where id = 1").toInt(), 1);
        db->attach(TestBench::hostSession().driver());
        QVERIFY(db->Connected());
        QCOMPARE(Query::scalar("select count(*) from pecas where id = 1").toInt(), 1);
    }

    // The server ends the module's session (restart, administrator): the
    // action that meets it fails and is reported; the next one works on a
    // new session with the station's settings, and the lost transaction left
    // nothing behind. Last: the session's temporary tables go with it.
    void sessaoPerdidaVolta_data()
    {
        QTest::addColumn<bool>("donoFazCommit");
        QTest::addColumn<bool>("outroComando");
        QTest::newRow("its owner rolls back") << false << true;
        QTest::newRow("its owner commits") << true << true;
        // The failure's handler asks at once whether a transaction is open
        // (it used to fail there and leave the lost transaction for ever).
        QTest::newRow("its owner asks, then rolls back") << false << false;
    }
    void sessaoPerdidaVolta()
    {
        QFETCH(bool, donoFazCommit);
        QFETCH(bool, outroComando);
        const int pid = Query::scalar(QStringLiteral("select pg_backend_pid()")).toInt();
        const QString banco = Query::scalar(QStringLiteral("select current_database()")).toString();
        QVERIFY(TestBench::hostExec(QStringLiteral("create table if not exists public.sessao_perdida (id integer)")));
        QVERIFY(TestBench::hostExec(QStringLiteral("grant select, insert on public.sessao_perdida to zorva_user")));
        Database::begin();
        Query::exec(QStringLiteral("insert into public.sessao_perdida values (1)"));
        {
            QSqlDatabase outra = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("derruba"));
            outra.setHostName(qEnvironmentVariable("PGHOST"));
            outra.setPort(qEnvironmentVariableIntValue("PGPORT"));
            outra.setUserName(qEnvironmentVariable("PGUSER"));
            outra.setDatabaseName(banco);
            QVERIFY(outra.open());
            QSqlQuery(outra).exec(QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
            outra.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("derruba"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, Query::scalar(QStringLiteral("select 1")));
        // The session is back, but the transaction it lost has an owner:
        // nothing runs there (outside any transaction) until it is ended.
        if (outroComando)
            QVERIFY_THROWS_EXCEPTION(DatabaseError, Query::exec(QStringLiteral("insert into public.sessao_perdida values (2)")));
        QVERIFY(Database::inTransaction());
        // Ended by its owner either way; a commit is told it was undone.
        if (donoFazCommit)
            QVERIFY_THROWS_EXCEPTION(DatabaseError, Database::commit());
        else
            Database::rollback();
        QCOMPARE(Query::scalar(QStringLiteral("select 1")).toInt(), 1);
        QVERIFY(Query::scalar(QStringLiteral("select pg_backend_pid()")).toInt() != pid);
        QVERIFY(!Database::inTransaction());
        QCOMPARE(Query::scalar(QStringLiteral("select count(*) from public.sessao_perdida")).toInt(), 0);
        QCOMPARE(Query::scalar(QStringLiteral("select current_user")).toString(), QStringLiteral("zorva_user"));
        QCOMPARE(Query::scalar(QStringLiteral("select pkg_zorva.get_empresa()")).toInt(), 1);
    }
};

QTEST_MAIN(TestDatabase)
#include "test_database.moc"

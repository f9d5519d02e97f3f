// The release login against the database's own authentication, with real
// roles on the cluster's password-checked TCP port, and the weighing screen's
// refusal message.

#include "TestBench.h"
#include "entry/Database.h"
#include "entry/Query.h"
#include "entry/U_Datamodule_Library.h"
#include "entry/U_ZORVA.h"
#include "station/tasks/U_LoginLiberacaoPesagemDessosa.h"
#include "station/tasks/U_MensagensPesagemDesossa.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

// How the operator answers the dialog.
enum class Resposta { BotaoOk, Enter, Esc };

struct Resultado
{
    bool conectado = false;
    QString usuario;
    int codigo = -1;
    int retorno = -1;
    QStringList problemas;
};

// Shows the release login, types the user (unless null: the one it offers)
// and the password, and answers it; extra scripts what else must show.
Resultado login(const QString &usuario, const QString &senha, Resposta resposta = Resposta::BotaoOk,
                const std::function<void(DialogScript &)> &extra = {})
{
    Resultado r;
    TF_LoginLiberacaoPesagemDesossa tela;
    DialogScript script;
    script.expectWindow("F_LoginLiberacaoPesagemDesossa", [&](QWidget *) {
        if (!usuario.isNull())
            tela.Edit1->setText(usuario);
        QTest::keyClicks(tela.Edit2, senha);
        if (tela.Edit2->text() != senha)
            r.problemas << QStringLiteral("the password field changed what was typed");
        if (resposta == Resposta::BotaoOk)
            tela.SpeedButton2->click();
        else
            QTest::keyClick(tela.Edit2, resposta == Resposta::Enter ? Qt::Key_Return : Qt::Key_Escape);
    });
    if (extra)
        extra(script);
    r.retorno = tela.exec();
    if (!script.done())
        r.problemas << script.problems();
    if (!tela.Edit2->text().isEmpty())
        r.problemas << QStringLiteral("the password stayed in the dialog");
    for (const auto &[palavra, valor] : tela.Database_Login->server())
        if (palavra == QLatin1String("user") || palavra == QLatin1String("password"))
            r.problemas << QStringLiteral("the login's server part carries a %1").arg(palavra);
    if (tela.Database_Login->isOpen() != tela.Conected)
        r.problemas << QStringLiteral("the login's session is open exactly when the login was accepted");
    r.conectado = tela.Conected;
    r.usuario = tela.Username;
    r.codigo = tela.UserCode;
    return r;
}

int oid(const QString &papel)
{
    return TestBench::hostScalar("select oid::int from pg_roles where rolname = ?", {papel}).toInt();
}

// libpq's quoting of a connection-string value.
QString entreAspas(QString valor)
{
    valor.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    valor.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + valor + QLatin1Char('\'');
}

void sincroniza(const QString &servidor)
{
    TestBench::synchronise({{"SERVER NAME", servidor}, {"LANGUAGE", "1"}, {"DEFAULT COMPANY", "1"}});
}

} // namespace

class TestLiberacao : public QObject
{
    Q_OBJECT

    QString servidor; // the password-checked port
    QString supervisor, estacao;
    // Mixed case, ";", quotes and blanks: passwords are the server's to judge.
    const QString senhaSupervisor = QStringLiteral("Su;per 'Vi\"sor\\ 1");
    const QString senhaEstacao = QStringLiteral("Estacao;2024");

private slots:
    void initTestCase()
    {
        TestBench::synchronise();
        servidor = TestBench::passwordServer();
        if (servidor.isEmpty())
            QSKIP("no password-checked TCP port in this run (tools/pg-throwaway.sh provides one)");
        supervisor = TestBench::createLogin("supervisor", senhaSupervisor);
        estacao = TestBench::createLogin("estacao", senhaEstacao);
        // The host was started with a connection string that names the
        // station's own user and password.
        sincroniza(servidor + QStringLiteral(" user=") + estacao + QStringLiteral(" password=") + entreAspas(senhaEstacao));
    }

    // Who may release is who the server accepts with the password typed,
    // whatever the station's connection names.
    void liberacoes_data()
    {
        QTest::addColumn<QString>("usuario"); // "supervisor", "estacao" or a name
        QTest::addColumn<QString>("senha");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("aceita");
        const int ok = int(Resposta::BotaoOk), enter = int(Resposta::Enter), esc = int(Resposta::Esc);
        QTest::newRow("the supervisor's password") << "supervisor" << senhaSupervisor << ok << true;
        QTest::newRow("Enter is OK") << "supervisor" << senhaSupervisor << enter << true;
        QTest::newRow("Esc cancels, even with the right password") << "supervisor" << senhaSupervisor << esc << false;
        QTest::newRow("the station's password for the supervisor") << "supervisor" << senhaEstacao << ok << false;
        QTest::newRow("the password in lower case") << "supervisor" << senhaSupervisor.toLower() << ok << false;
        QTest::newRow("the password cut at its ';'") << "supervisor" << senhaSupervisor.section(';', 0, 0) << ok << false;
        QTest::newRow("no password") << "supervisor" << QString() << enter << false;
        QTest::newRow("the station's user with its own password") << "estacao" << senhaEstacao << ok << true;
        QTest::newRow("an unknown user") << "ninguem_que_exista" << senhaSupervisor << ok << false;
    }
    void liberacoes()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(int, resposta);
        QFETCH(bool, aceita);
        const QString papel = usuario == "supervisor" ? supervisor : usuario == "estacao" ? estacao : usuario;
        const QString digitado = papel.toUpper(); // user names are shown in upper case
        const Resultado r = login(digitado, senha, Resposta(resposta));
        QVERIFY2(r.problemas.isEmpty(), qPrintable(r.problemas.join("; ")));
        QCOMPARE(r.conectado, aceita);
        QCOMPARE(r.retorno, aceita ? int(mrOk) : int(mrCancel));
        QCOMPARE(r.usuario, aceita ? digitado : QString());
        if (aceita)
            QCOMPARE(r.codigo, oid(papel));
    }

    // Confirming without changing the user checks the password of the user
    // logged in to the module.
    void usuarioDaEstacao()
    {
        QVERIFY(TestBench::hostExec(QStringLiteral("set session authorization \"%1\"").arg(estacao)));
        const Resultado certa = login(QString(), senhaEstacao);
        const Resultado errada = login(QString(), senhaSupervisor);
        QVERIFY(TestBench::hostExec("reset session authorization"));
        QVERIFY2(certa.problemas.isEmpty(), qPrintable(certa.problemas.join("; ")));
        QVERIFY(certa.conectado);
        QCOMPARE(certa.usuario, estacao.toUpper());
        QCOMPARE(certa.codigo, oid(estacao));
        QVERIFY2(errada.problemas.isEmpty(), qPrintable(errada.problemas.join("; ")));
        QVERIFY(!errada.conectado);
    }

    // The login's server part comes from the station's connection text:
    // where the server is and how it is verified, never who logs in.
    void parteDoServidor_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("partes");
        QTest::newRow("connection string with credentials and options")
            << "host=db.plant port=5433 dbname=zorva user=estacao password='x y' passfile=/tmp/pw sslcert=/tmp/c "
               "options='-c role=admin' sslmode=verify-full application_name=host"
            << QStringList{"host=db.plant", "port=5433", "dbname=zorva", "sslmode=verify-full", "connect_timeout=10"};
        QTest::newRow("URI") << "postgresql://estacao:segredo@db.plant:5433/zorva?sslmode=require"
                             << QStringList{"host=db.plant", "port=5433", "dbname=zorva", "sslmode=require",
                                            "connect_timeout=10"};
        QTest::newRow("service name") << "fabrica" << QStringList{"service=fabrica", "connect_timeout=10"};
    }
    void parteDoServidor()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, partes);
        LoginSession s;
        s.setServer(texto);
        QStringList lido;
        for (const auto &[palavra, valor] : s.server())
            lido << palavra + QLatin1Char('=') + valor;
        lido.sort();
        partes.sort();
        QCOMPARE(lido, partes);
    }

    // Without a connection text the login goes where the station's session
    // is; a server that lets the user in without asking for the password has
    // checked nobody: no release, and the operator is told why.
    void servidorQueNaoConfereSenha()
    {
        if (!qEnvironmentVariable("PGHOST").startsWith(QLatin1Char('/')))
            QSKIP("the station's session here is not on the throwaway cluster's socket, which logs in without passwords");
        sincroniza(QString());
        const Resultado r = login(supervisor.toUpper(), QStringLiteral("qualquer"), Resposta::BotaoOk, [](DialogScript &s) {
            s.expectMessage("O servidor aceitou o usuário sem conferir a senha");
        });
        sincroniza(servidor);
        QVERIFY2(r.problemas.isEmpty(), qPrintable(r.problemas.join("; ")));
        QVERIFY(!r.conectado);
    }

    void cancelKeepsRefusal()
    {
        TF_LoginLiberacaoPesagemDesossa tela;
        DialogScript script;
        script.expectWindow("F_LoginLiberacaoPesagemDesossa", [&](QWidget *) { tela.SpeedButton1->click(); });
        QCOMPARE(tela.exec(), int(mrCancel));
        VERIFY_SCRIPT(script);
        QVERIFY(!tela.Conected);
    }

    void messageScreen_data()
    {
        QTest::addColumn<bool>("byCancelButton");
        QTest::newRow("window close: no log") << false;
        QTest::newRow("Cancelar: log") << true;
    }
    void messageScreen()
    {
        QFETCH(bool, byCancelButton);
        // Declared before the dialog, so it outlives the pointer the dialog holds to it.
        bool cancelou = false;
        int logs = 0;
        TF_MensagensPesagemDesossa tela;
        tela.Cancelou = &cancelou;
        tela.GravaLog = [&] { ++logs; };
        tela.setMensagem("Peso inválido!", 20);
        tela.B_Continuar->hide();
        DialogScript script;
        bool falsoAoMostrar = true;
        script.expectWindow("F_MensagensPesagemDesossa", [&](QWidget *) {
            // Recorded rather than asserted: a QVERIFY here would leave only the lambda, not the
            // test.
            falsoAoMostrar = !cancelou;
            if (byCancelButton)
                tela.B_Cancelar->click();
            else
                tela.close();
        });
        // Set to true just before showing, so finding false inside the script proves that the
        // screen resets the flag, and true afterwards proves that closing sets it again.
        cancelou = true;
        tela.exec();
        VERIFY_SCRIPT(script);
        QVERIFY(falsoAoMostrar);
        QVERIFY(cancelou);
        QCOMPARE(logs, byCancelButton ? 1 : 0);
    }
};

QTEST_MAIN(TestLiberacao)
#include "test_liberacao.moc"

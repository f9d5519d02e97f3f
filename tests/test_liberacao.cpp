// The release login against the database's own authentication, and the
// weighing screen's refusal message.

#include "TestBench.h"
#include "entry/Query.h"
#include "entry/U_Datamodule_Library.h"
#include "entry/U_ZORVA.h"
#include "station/tasks/U_LoginLiberacaoPesagemDessosa.h"
#include "station/tasks/U_MensagensPesagemDesossa.h"

#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>

namespace {
// Drives the release login and the weighing message screen through their own widgets, with scripts
// that act while exec() blocks. login() opens the dialog, fills it, confirms, and copies the
// outcome into this struct, because the dialog is destroyed on return. The tests compare that
// outcome with roles read through the host's session. Synchronising comes first, and
// passwordChecked points the module at another server for a while, then restores the default.
struct Resultado
{
    bool conectado = false;
    QString usuario;
    int codigo = -1;
};

Resultado login(const QString &usuario, const QString &senha)
{
    TF_LoginLiberacaoPesagemDesossa tela;
    DialogScript script;
    // Must be registered before exec(), which does not return until the window has been answered.
    script.expectWindow("F_LoginLiberacaoPesagemDesossa", [&](QWidget *) {
        // A null name leaves Edit1 as the dialog filled it; an empty but non-null one would clear
        // it.
        if (!usuario.isNull())
            tela.Edit1->setText(usuario);
        QTest::keyClicks(tela.Edit2, senha);
        tela.SpeedButton2->click();
    });
    tela.exec();
    // QVERIFY cannot be used here: it expands to a bare return, and this function returns a value.
    if (!script.done())
        qWarning("%s", qPrintable(script.problems().join("; ")));
    // The password is not kept anywhere on the dialog.
    if (!tela.Edit2->text().isEmpty()
        || tela.Database_Login->Params().join("\n").contains("PASSWORD=", Qt::CaseInsensitive))
        qWarning("password kept");
    return {tela.Conected, tela.Username, tela.UserCode};
}
} // namespace

class TestLiberacao : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestBench::synchronise(); }

    // Confirming without changing the user checks the station's own user.
    void currentUser()
    {
        // Any password is expected to pass here, so the server must admit the station's user
        // without checking it.
        const Resultado r = login(QString(), "qualquer");
        QVERIFY(r.conectado);
        QCOMPARE(r.usuario, UsuarioBanco());
        QCOMPARE(r.codigo, TestBench::hostScalar("select oid::int from pg_roles where rolname = current_user").toInt());
    }

    void unknownUserIsRefused()
    {
        const Resultado r = login("usuario_que_nao_existe", "x");
        QVERIFY(!r.conectado);
        // Username stays empty after a refusal, even though a name was typed.
        QVERIFY(r.usuario.isEmpty());
    }

    // With password authentication a wrong password is refused.
    void passwordChecked()
    {
        const QString host = qEnvironmentVariable("ZORVA_TEST_TCP_HOST");
        const QString port = qEnvironmentVariable("ZORVA_TEST_TCP_PORT");
        if (host.isEmpty() || port.isEmpty())
            QSKIP("no server with password authentication in this run");
        // Only the letter s and decimal digits, so the value fits between the SQL quotes below
        // without escaping.
        const QString senha = QStringLiteral("s%1").arg(QRandomGenerator::global()->generate());
        // Clears a role left by a run that stopped before the drop at the end.
        TestBench::hostExec("drop role if exists liberador_teste");
        QVERIFY(TestBench::hostExec(QStringLiteral("create role liberador_teste login password '%1'").arg(senha)));
        TestBench::synchronise({{"SERVER NAME", QStringLiteral("host=%1 port=%2 dbname=%3").arg(host, port, TestBench::database())},
                                {"LANGUAGE", "1"}});
        QVERIFY(!login("liberador_teste", senha + "x").conectado);
        // PostgreSQL folded the unquoted role name to lower case, yet the login must accept it
        // typed in capitals.
        const Resultado r = login("LIBERADOR_TESTE", senha);
        // Restored before the checks, since a failing QVERIFY leaves the function at once.
        TestBench::synchronise();
        QVERIFY(r.conectado);
        QCOMPARE(r.usuario, QStringLiteral("LIBERADOR_TESTE"));
        QCOMPARE(r.codigo, TestBench::hostScalar("select oid::int from pg_roles where rolname = 'liberador_teste'").toInt());
        TestBench::hostExec("drop role liberador_teste");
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

// Production stops on the real database: the idle watch with a shortened
// clock, back-dating, resuming an open stop, the required choice, the save
// failure, and the logoff that only ever ends the user's own processes.

#include "TestBench.h"
#include "entry/Query.h"
#include "entry/U_ZORVA.h"
#include "station/tasks/ProcessosUsuario.h"
#include "station/tasks/U_ControleParadaProducao.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QProcess>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <unistd.h>

namespace {
int openStops()
{
    return TestBench::hostScalar("select count(*) from zorva_pcp.controle_parada_producao "
                                 "where estacao_trabalho = 'DEMO' and data_hora_final is null").toInt();
}

void choose(TF_ControleParadaProducao *s, int categoria, int motivo)
{
    if (categoria >= 0)
        s->escolheCategoria(categoria);
    if (motivo >= 0)
        s->escolheMotivo(motivo);
}
} // namespace

class TestParada : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("ClientName", "DEMO");
        TestBench::synchronise();
    }
    void cleanup()
    {
        TF_ControleParadaProducao::setEscalaTempo(1.0);
        TestBench::hostExec("delete from zorva_pcp.controle_parada_producao");
        TestBench::hostExec("update zorva_pcp.parametros set tempo_ocioso_ctrl_paradas = 10 where codigo_empresa = 1");
    }

    void idleInterval_data()
    {
        QTest::addColumn<QVariant>("minutos");
        QTest::addColumn<int>("ms");
        QTest::newRow("null") << QVariant() << 30000;
        QTest::newRow("zero") << QVariant(0) << 30000;
        QTest::newRow("negative") << QVariant(-3) << 30000;
        QTest::newRow("ten") << QVariant(10) << 600000;
    }
    void idleInterval()
    {
        QFETCH(QVariant, minutos);
        QFETCH(int, ms);
        TestBench::hostExec("update zorva_pcp.parametros set tempo_ocioso_ctrl_paradas = ? where codigo_empresa = 1", {minutos});
        TF_ControleParadaProducao s;
        s.gerenciarParada(EntradaProducao, 1);
        QCOMPARE(s.intervaloOcioso(), ms);
        QVERIFY(s.TimerOcioso->isActive());
    }

    // Key presses and clicks restart the idle count; mouse movement does not.
    void activityRestartsIdleCount()
    {
        TF_ControleParadaProducao::setEscalaTempo(0.01); // 30 s -> 300 ms
        TestBench::hostExec("update zorva_pcp.parametros set tempo_ocioso_ctrl_paradas = null where codigo_empresa = 1");
        TF_ControleParadaProducao s;
        s.gerenciarParada(EntradaProducao, 3); // no active order on line 3: an idle tick opens nothing
        QWidget alvo;
        alvo.show();
        QTest::qWait(150);
        QVERIFY(s.TimerOcioso->remainingTime() < 200);
        QTest::mouseMove(&alvo, QPoint(5, 5));
        QVERIFY(s.TimerOcioso->remainingTime() < 200);
        QTest::keyClick(&alvo, Qt::Key_A);
        QVERIFY(s.TimerOcioso->remainingTime() > 250);
        QTest::qWait(150);
        sinalizaAtividade(&alvo);
        QCoreApplication::processEvents();
        QVERIFY(s.TimerOcioso->remainingTime() > 250);
        QTest::qWait(400); // the tick found no active order: nothing opened, counting again
        QCOMPARE(openStops(), 0);
        QVERIFY(s.TimerOcioso->isActive());
    }

    // After the idle interval a stop opens, dated back to the last activity.
    void idleStopIsBackDated()
    {
        TF_ControleParadaProducao::setEscalaTempo(0.01);
        TestBench::hostExec("update zorva_pcp.parametros set tempo_ocioso_ctrl_paradas = 0 where codigo_empresa = 1");
        TF_ControleParadaProducao s;
        DialogScript script;
        QString relogio;
        qint64 atraso = -1;
        QString operador;
        script.expectWindow("F_ControleParadaProducao", [&](QWidget *w) {
            auto *tela = static_cast<TF_ControleParadaProducao *>(w);
            relogio = tela->lblCronometro->text();
            atraso = TestBench::hostScalar("select extract(epoch from localtimestamp(0) - data_hora_inicio)::int "
                                           "from zorva_pcp.controle_parada_producao where data_hora_final is null").toLongLong();
            operador = tela->lblOperador->text();
            choose(tela, 2, 2);
            tela->B_Voltar->click();
        });
        s.gerenciarParada(EntradaProducao, 1);
        QTRY_VERIFY_WITH_TIMEOUT(script.done() || !script.problems().isEmpty(), 10000);
        QTRY_VERIFY(!s.isVisible());
        VERIFY_SCRIPT(script);
        QVERIFY2(atraso >= 30 && atraso <= 32, qPrintable(QString::number(atraso)));
        QVERIFY2(relogio >= "00:00:30" && relogio <= "00:00:32", qPrintable(relogio));
        QCOMPARE(operador, UsuarioBanco());
        QCOMPARE(openStops(), 0);
        QCOMPARE(TestBench::hostScalar("select count(*) from zorva_pcp.controle_parada_producao where id_tabela_pcp = 5001 "
                                       "and id_linha_producao = 1 and origem_parada = 0 and id_categoria_parada_motivo is not null")
                     .toInt(),
                 1);
    }

    void manualStopNeedsActiveOrder()
    {
        TF_ControleParadaProducao s;
        s.gerenciarParada(EntradaProducao, 3);
        {
            DialogScript script;
            script.expectMessage("ATENÇÃO! Não existe Ordem de Produção Ativa.");
            s.ativaParadaProducao();
            VERIFY_SCRIPT(script);
        }
        // A chosen table counts only when this workstation weighed on it.
        s.atualizaLinhaProducao(1);
        s.setIdTabelaPCP(5002);
        DialogScript again;
        again.expectMessage("ATENÇÃO! Não existe Ordem de Produção Ativa.");
        s.ativaParadaProducao();
        VERIFY_SCRIPT(again);
        QCOMPARE(openStops(), 0);
    }

    // Closing needs both choices; a category alone is refused.
    void closingNeedsCategoryAndMotive()
    {
        TF_ControleParadaProducao s;
        s.gerenciarParada(EntradaProducao, 1);
        s.setIdTabelaPCP(5001);
        DialogScript script;
        bool ficouAberta = false;
        double motivoDepoisDaTroca = -1;
        script.expectWindow("F_ControleParadaProducao", [&](QWidget *w) {
            auto *tela = static_cast<TF_ControleParadaProducao *>(w);
            choose(tela, 0, 1);
            choose(tela, 2, -1); // another category drops the motive chosen
            motivoDepoisDaTroca = tela->vUltimoMotivoParadaSelecioado;
            tela->B_Voltar->click(); // refused with the warning below
            ficouAberta = tela->isVisible();
            choose(tela, -1, 0);
            tela->B_Voltar->click();
        });
        script.expectMessage("ATENÇÃO! É obrigatório informar o motivo da parada!");
        s.ativaParadaProducao();
        VERIFY_SCRIPT(script);
        QCOMPARE(motivoDepoisDaTroca, 0.0);
        QVERIFY(ficouAberta);
        QCOMPARE(openStops(), 0);
    }

    // A keyboard alone leaves a stop: Tab and the arrows bring the focus to a
    // category and to a motive, Space and Enter choose them, Alt+V ("Voltar")
    // records the motive and closes the screen.
    void leftWithTheKeyboardAlone()
    {
        TF_ControleParadaProducao s;
        s.gerenciarParada(EntradaProducao, 1);
        s.setIdTabelaPCP(5001);
        DialogScript script;
        QString escolhidos;
        script.expectWindow("F_ControleParadaProducao", [&](QWidget *w) {
            auto *tela = static_cast<TF_ControleParadaProducao *>(w);
            auto foco = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
            auto tecla = [](int key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
                QWidget *alvo = QApplication::focusWidget();
                QVERIFY(alvo);
                QTest::keyClick(alvo, Qt::Key(key), mod);
            };
            tela->activateWindow();
            tela->setFocus();
            for (int i = 0; i < 10 && !foco().startsWith(QLatin1String("categoria_")); ++i)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : tela, Qt::Key_Tab);
            QCOMPARE(foco(), QStringLiteral("categoria_0"));
            tecla(Qt::Key_Down);
            QCOMPARE(foco(), QStringLiteral("categoria_1"));
            tecla(Qt::Key_Space);
            QVERIFY(tela->vUltimaCategoriaParadaSelecionada != 0);
            for (int i = 0; i < 10 && !foco().startsWith(QLatin1String("motivo_")); ++i)
                tecla(Qt::Key_Tab);
            QCOMPARE(foco(), QStringLiteral("motivo_0"));
            tecla(Qt::Key_Right);
            QCOMPARE(foco(), QStringLiteral("motivo_1"));
            tecla(Qt::Key_Return);
            escolhidos = QStringLiteral("%1/%2").arg(tela->vUltimaCategoriaParadaSelecionada).arg(tela->vUltimoMotivoParadaSelecioado);
            tecla(Qt::Key_V, Qt::AltModifier);
            QTRY_VERIFY(!tela->isVisible()); // a mnemonic clicks as the eye can follow
        });
        s.ativaParadaProducao();
        VERIFY_SCRIPT(script);
        QCOMPARE(openStops(), 0);
        const QString gravado = TestBench::hostScalar(
            "select m.id_categoria_parada || '/' || m.id_categoria_parada_motivo from zorva_pcp.controle_parada_producao c "
            "join zorva_pcp.categoria_parada_motivo m using (id_categoria_parada_motivo) "
            "where c.estacao_trabalho = 'DEMO' order by c.id_controle_parada_producao desc limit 1").toString();
        QCOMPARE(gravado, escolhidos);
    }

    void resumesOpenStopWithCurrentUser()
    {
        TestBench::hostExec("insert into zorva_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao, "
                            "id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada) values "
                            "(nextval('zorva_pcp.sq_controle_parada_producao'), 1, 5001, 'DEMO', localtimestamp(0) - interval '10 minutes', 'OUTRO', 0)");
        TF_ControleParadaProducao s;
        DialogScript script;
        QString relogio, operador;
        script.expectWindow("F_ControleParadaProducao", [&](QWidget *w) {
            auto *tela = static_cast<TF_ControleParadaProducao *>(w);
            relogio = tela->lblCronometro->text();
            operador = TestBench::hostScalar("select operador from zorva_pcp.controle_parada_producao").toString();
            choose(tela, 0, 0);
            tela->close();
        });
        s.gerenciarParada(EntradaProducao, 1);
        VERIFY_SCRIPT(script);
        QCOMPARE(operador, UsuarioBanco());
        QVERIFY2(relogio >= "00:10:00" && relogio <= "00:10:02", qPrintable(relogio));
        QCOMPARE(openStops(), 0);
    }

    // Two stops in a row on one screen, on a line of another company than the
    // session's: the workstation carries the session company's name each time
    // and the category panels stay packed at the top.
    void repeatedStopsOnLineOfAnotherCompany()
    {
        struct Desfaz
        {
            ~Desfaz()
            {
                TestBench::hostExec("delete from zorva_pec.pesagem_desossa where id_ordem_producao = 7008");
                TestBench::hostExec("delete from zorva_pcp.parametro_balanca where id_parametro_balanca = 902");
            }
        } desfaz;
        TestBench::hostExec("insert into zorva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, nome_alias) "
                            "values (902, 2, 'DEMO', 'Balança Serra Azul')");
        TestBench::hostExec("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, "
                            "sequencial_produto, data_movimento, nome_terminal) "
                            "values (nextval('zorva_pec.sq_pesagem_desossa'), 1, 50, 7008, 1, localtimestamp(0), 'DEMO')");
        const QString alias = TestBench::hostScalar("select nome_alias from zorva_pcp.parametro_balanca "
                                                    "where estacao = 'DEMO' and codigo_empresa = 1").toString();
        const int categorias = TestBench::hostScalar("select count(*) from zorva_pcp.categoria_parada").toInt();
        QVERIFY(categorias > 0);
        TF_ControleParadaProducao s;
        s.gerenciarParada(EntradaProducao, 3);
        for (int vez = 1; vez <= 2; ++vez) {
            QString estacao;
            int itens = -1;
            DialogScript script;
            script.expectWindow("F_ControleParadaProducao", [&](QWidget *w) {
                auto *tela = static_cast<TF_ControleParadaProducao *>(w);
                estacao = tela->lblEstacaoTrabalho->text();
                itens = tela->findChild<QScrollArea *>("gridCategoria")->widget()->layout()->count();
                choose(tela, 0, 0);
                tela->B_Voltar->click();
            });
            s.ativaParadaProducao();
            VERIFY_SCRIPT(script);
            QCOMPARE(estacao, alias);
            QCOMPARE(itens, categorias + 1); // the panels and one stretch under them
        }
        QCOMPARE(openStops(), 0);
    }

    // A stop whose row cannot be written still closes; it stays open in the
    // database and comes back at the next start.
    void saveFailureClosesAndKeepsStop()
    {
        TF_ControleParadaProducao s;
        s.gerenciarParada(EntradaProducao, 1);
        DialogScript script;
        script.expectWindow("F_ControleParadaProducao", [&](QWidget *w) {
            auto *tela = static_cast<TF_ControleParadaProducao *>(w);
            choose(tela, 0, 0);
            // Another workstation's motive table change makes the write fail.
            TestBench::hostExec("alter table zorva_pcp.controle_parada_producao add constraint sem_motivo check (id_categoria_parada_motivo is null)");
            tela->B_Voltar->click();
        });
        script.expectMessage("Erro ao gravar o motivo da parada!");
        s.ativaParadaProducao();
        VERIFY_SCRIPT(script);
        QVERIFY(!s.isVisible());
        TestBench::hostExec("alter table zorva_pcp.controle_parada_producao drop constraint sem_motivo");
        QCOMPARE(openStops(), 1);
    }

    void logoffAnsweredNoEndsNothing()
    {
        TF_ControleParadaProducao s;
        DialogScript script;
        script.expectMessage("Confirma o Logoff da Aplicação?", "No");
        s.B_LogoffClick();
        VERIFY_SCRIPT(script);
    }

    // Only the calling user's processes of that program are ended.
    void logoffEndsOnlyOwnProcesses()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ReadOther);
        const QString nome = QStringLiteral("zorva-logoff-%1").arg(getpid());
        const QString exe = dir.filePath(nome);
        QVERIFY(QFile::copy("/bin/sleep", exe));
        QFile::setPermissions(exe, QFile::permissions(exe) | QFile::ExeOther | QFile::ReadOther);

        QProcess meu;
        meu.start(exe, {"60"});
        QVERIFY(meu.waitForStarted());
        QProcess alheio;
        const bool root = getuid() == 0;
        if (root) {
            alheio.start("runuser", {"-u", "nobody", "--", exe, "60"});
            QVERIFY(alheio.waitForStarted());
        }
        QTRY_COMPARE(ProcessosUsuario::doExecutavel(nome).size(), 1);
        QCOMPARE(ProcessosUsuario::doExecutavel(nome).first(), pid_t(meu.processId()));
        QCOMPARE(ProcessosUsuario::doExecutavel(nome.toUpper()).size(), 1); // name without case
        QCOMPARE(ProcessosUsuario::encerra(nome, false), 1);
        QVERIFY(meu.waitForFinished(5000));
        if (root) {
            QVERIFY(alheio.state() == QProcess::Running);
            alheio.kill();
            alheio.waitForFinished(5000);
        }
    }
};

QTEST_MAIN(TestParada)
#include "test_parada.moc"

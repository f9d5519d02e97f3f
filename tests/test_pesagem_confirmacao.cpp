// Confirming a weighing at the weighing screen against the real plant
// database: the refusals and where they stop, the weight limits and their
// release screen, pieces of a manual entry and of a hook rack, exhausted
// pieces, the reception check, a failure in the middle of a confirmation,
// two stations on one order, and the labels printed afterwards. The rules
// without a screen (pieces, rounding, the movement date) are tested first.

#include "LeitorFifo.h"
#include "razao_estoque.h"
#include "test_pesagem_comum.h"

#include <QAbstractButton>

#include "entry/Database.h"
#include "entry/QueryModel.h"
#include "labels/PortaImpressora.h"
#include "station/ConfirmacaoPesagem.h"
#include "station/ControlesPesagem.h"
#include "station/tasks/U_ControleParadaProducao.h"
#include "station/tasks/U_MensagensPesagemDesossa.h"
#include "station/tasks/U_PesagemQuarteioImpressora.h"
#include "ui/framework/KeyRepeatGuard.h"
#include "ui/framework/NumEdit.h"
#include "ui/framework/U_Mensagem.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace PesagemTeste;

namespace {

QVariantList linhas(const QString &sql)
{
    QVariantList r;
    const int n = TestBench::hostScalar(QStringLiteral("select count(*) from (%1) x").arg(sql)).toInt();
    for (int i = 0; i < n; ++i)
        r << TestBench::hostScalar(QStringLiteral("select * from (%1) x offset %2 limit 1").arg(sql).arg(i));
    return r;
}

// The station's "weighing refused" log lines seen while a handler of a test
// collects them.
QStringList &recusasRegistradas()
{
    static QStringList linhas;
    return linhas;
}

// The release screen: its text is kept and "Cancelar" pressed.
void respondeLiberacao(DialogScript &script, QString *texto)
{
    script.expectWindow("F_MensagensPesagemDesossa", [texto](QWidget *w) {
        auto *m = static_cast<TF_MensagensPesagemDesossa *>(w);
        *texto = m->Label1->text();
        QVERIFY(!m->B_Continuar->isVisible());
        m->B_CancelarClick();
    });
}

} // namespace

class TestPesagemConfirmacao : public QObject
{
    Q_OBJECT

private slots:
    // The books balance after everything the suite recorded and reversed.
    void cleanupTestCase() { VERIFICA_RAZAO_ESTOQUE(); }

    // ---- rules without a screen --------------------------------------------------

    void pecasEArredondamento_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("qtd");
        QTest::addColumn<QList<double>>("pecas");
        QTest::newRow("3 x 10 kg") << 10.0 << 3 << QList<double>{3.333, 3.333, 3.334};
        QTest::newRow("one piece") << 93.1 << 1 << QList<double>{93.1};
        QTest::newRow("half to even, down") << 6.665 << 2 << QList<double>{3.332, 3.333};
        QTest::newRow("half to even, up") << 6.667 << 2 << QList<double>{3.334, 3.333};
        QTest::newRow("no pieces counts as one") << 12.5 << 0 << QList<double>{12.5};
        QTest::newRow("rack of 5") << 100.0 << 5 << QList<double>{20, 20, 20, 20, 20};
    }
    void pecasEArredondamento()
    {
        QFETCH(double, total);
        QFETCH(int, qtd);
        QFETCH(QList<double>, pecas);
        const QList<double> obtido = ConfirmacaoPesagem::PesosDasPecas(total, qtd);
        QCOMPARE(obtido.size(), pecas.size());
        double soma = 0;
        for (int i = 0; i < pecas.size(); ++i) {
            QVERIFY2(qAbs(obtido.at(i) - pecas.at(i)) < 1e-9, qPrintable(QString::number(obtido.at(i), 'f', 6)));
            soma += obtido.at(i);
        }
        QVERIFY(qAbs(soma - total) < 1e-9); // the pieces add up to what was weighed
    }

    void dataDoMovimento()
    {
        const QDateTime agora(QDate(2026, 12, 15), QTime(5, 30));
        using ConfirmacaoPesagem::DataMovimento;
        QCOMPARE(DataMovimento(agora, true, "06:00", "05:30"), agora.addDays(-1));
        QCOMPARE(DataMovimento(agora, true, "06:00", "06:00"), agora);
        QCOMPARE(DataMovimento(agora, true, "", "05:30"), agora);
        QCOMPARE(DataMovimento(agora, false, "06:00", "05:30"), agora); // only under yield control
        const auto limites = ConfirmacaoPesagem::CalculaLimites(95, 50, 150);
        QCOMPARE(limites.minimo, 47.5);
        QCOMPARE(limites.maximo, 237.5);
    }

    // ---- at the screen --------------------------------------------------------------

    void initTestCase()
    {
        qputenv("ClientName", "DEMO");
        TestBench::synchronise();
    }

    void init()
    {
        leitorTeclado();
        permissoes(1, 0, 1, 1);
        semEtiquetas();
        exec("update zorva_pcp.parametros set utiliza_controle_paradas = 0, tara_fixa_desossa = 0, "
             "exige_produto_materia_prima_op = 1, utiliza_quebra_frio_desossa = 0");
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'B'");
        exec("update zorva.config_zorva set versao_controle_estoque = 1, utiliza_rendimento = 0");
        exec("update zorva_pcp.tabela_pcp set situacao = 'A' where id_tabela_pcp = 5001");
    }

    // Refusals before any weight is looked at: nothing is recorded.
    void recusasAntesDoPeso_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<bool>("depois"); // done once the screen is open
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("table concluded meanwhile")
            << "update zorva_pcp.tabela_pcp set situacao = 'C' where id_tabela_pcp = 5001" << true << "101"
            << "Ordem de Produção já conclúida";
        QTest::newRow("no product") << "update zorva_pcp.tabela_pcp set id_familia = null where id_tabela_pcp = 5001"
                                    << false << "" << "É necessário informar o produto!";
        QTest::newRow("product of another family") << "select 1" << false << "104" << "não pertence à Família";
    }
    void recusasAntesDoPeso()
    {
        QFETCH(QString, preparo);
        QFETCH(bool, depois);
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        if (!depois)
            exec(preparo);
        Estacao e(7001);
        if (depois)
            exec(preparo);
        e->Edit3->setText(codigo); // as typed, before the product's own checks
        e->Edit2->setValue(100);
        const int antes = pesagens(7001);
        DialogScript script;
        respondeMensagem(script, mensagem);
        e->B_ConfirmaClick(e->B_Confirma);
        VERIFY_SCRIPT(script);
        QVERIFY(e->v_erro);
        QCOMPARE(pesagens(7001), antes);
        exec("update zorva_pcp.tabela_pcp set id_familia = 1 where id_tabela_pcp = 5001");
    }

    // A settled load outside the product's limits goes to the release
    // screen; it is not recorded, and its refusal is logged when cancelled.
    void limitesDePeso_data()
    {
        QTest::addColumn<double>("bruto");
        QTest::addColumn<QString>("texto");
        // Product 101 weighs 95 kg on average: from 47.50 to 237.50 kg.
        QTest::newRow("above") << 250.0 << "Peso Inválido !!! 246.70 acima do peso máximo 237.50";
        QTest::newRow("below") << 33.3 << "Peso Inválido !!! 30.00 abaixo do peso mínimo 47.50";
    }
    // The panel shows the weight as refused before F5 (red digits), F5 takes
    // the refusal to the release screen and records nothing, and the log
    // names the weight refused, not the display the closed scale left.
    void limitesDePeso()
    {
        QFETCH(double, bruto);
        QFETCH(QString, texto);
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        QVERIFY(balanca.conectada());
        produto(e, "101");
        QVERIFY(e->Pesando);
        balanca.envia(quadro(0.0, false));
        QTRY_VERIFY(e->Nova_Pesagem);
        balanca.envia(quadro(bruto));
        QTRY_VERIFY(e->B_Confirma->isEnabled());
        QCOMPARE(e->lblSituacaoBalanca->property("situacao").toString(),
                 QString::fromLatin1(bruto > 100 ? "acima" : "abaixo"));
        QCOMPARE(e->Label22->property("cor").toString(), QStringLiteral("#ff3030"));
        QtMessageHandler anterior = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            if (m.contains(QLatin1String("weighing refused")))
                recusasRegistradas() << m;
        });
        recusasRegistradas().clear();
        const int antes = pesagens(7001);
        const int logs = TestBench::hostScalar("select count(*) from zorva_pec.pesagem_desossa_log").toInt();
        DialogScript script;
        QString mostrado;
        respondeLiberacao(script, &mostrado);
        tecla(e, Qt::Key_F5);
        qInstallMessageHandler(anterior);
        VERIFY_SCRIPT(script);
        QCOMPARE(mostrado, texto);
        QCOMPARE(recusasRegistradas().size(), 1);
        QVERIFY2(recusasRegistradas().first().contains(QStringLiteral("product 101, weight %1 kg: Peso Inválido")
                                                           .arg(bruto - 3.3, 0, 'f', 3)),
                 qPrintable(recusasRegistradas().first()));
        QCOMPARE(pesagens(7001), antes);
        QVERIFY(e->Cancelou);
        QVERIFY(!e->Pesando); // the scale was switched off
        QCOMPARE(TestBench::hostScalar("select count(*) from zorva_pec.pesagem_desossa_log").toInt(), logs + 1);
        QVERIFY(TestBench::hostScalar("select descricao from zorva_pec.pesagem_desossa_log order by id_pesagem_desossa_log desc limit 1")
                    .toString()
                    .startsWith("PESO INVÁLIDO - ID_PESAGEM: "));
    }

    // Under yield control a weighing needs an allowed lot; the refusal goes
    // through the release screen and its log.
    void loteSobControleDeRendimento()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        exec("update zorva.config_zorva set utiliza_rendimento = 1");
        Estacao e(7001);
        produto(e, "101");
        e->Edit4->clear();
        e->Edit2->setValue(60);
        const int antes = pesagens(7001);
        DialogScript script;
        QString texto;
        respondeLiberacao(script, &texto);
        e->B_ConfirmaClick(e->B_Confirma);
        VERIFY_SCRIPT(script);
        QCOMPARE(texto, QStringLiteral("É necessário informar o Lote!!!"));
        QCOMPARE(pesagens(7001), antes);
        QVERIFY(TestBench::hostScalar("select descricao from zorva_pec.pesagem_desossa_log order by id_pesagem_desossa_log desc limit 1")
                    .toString()
                    .startsWith(" ID_PESAGEM: 0 NÚMERO: "));
    }

    // Under yield control a plant whose production day starts later books
    // what is weighed before that time on the day before.
    void dataDoMovimentoSobRendimento()
    {
        if (QTime::currentTime() >= QTime(23, 58))
            QSKIP("the production day would start at the next minute");
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        exec("update zorva.config_zorva set utiliza_rendimento = 1");
        exec("update zorva_pcp.parametros set hora_inicio_dia = '23:59'");
        exec("insert into zorva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) "
             "values (1, upper(current_user)) on conflict do nothing");
        Estacao e(7001);
        produto(e, "101");
        e->Edit4->setText("1");
        e->Edit4Exit();
        QCOMPARE(e->id_parametro_lote, 1.0);
        e->Edit2->setValue(60);
        const int antes = pesagens(7001);
        try {
            e->B_ConfirmaClick(e->B_Confirma);
        } catch (const std::exception &x) {
            QFAIL(x.what());
        }
        QCOMPARE(pesagens(7001), antes + 1);
        QCOMPARE(TestBench::hostScalar("select (localtimestamp(0)::date - data_movimento::date)::text || '/' || "
                                       "id_parametro_lote from zorva_pec.pesagem_desossa where id_ordem_producao = 7001 "
                                       "order by numero desc limit 1").toString(),
                 QStringLiteral("1/1"));
        exec("update zorva_pcp.parametros set hora_inicio_dia = '05:00'");
    }

    // With production-stop control on, every confirmation counts as the
    // operator's activity for the stop screen.
    void confirmacaoContaComoAtividade_data()
    {
        QTest::addColumn<int>("controle");
        QTest::newRow("stop control on") << 1;
        QTest::newRow("stop control off") << 0;
    }
    void confirmacaoContaComoAtividade()
    {
        QFETCH(int, controle);
        struct Espiao : QObject
        {
            int atividades = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == EventoAtividade)
                    ++atividades;
                return false;
            }
        } espiao;
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        exec("update zorva_pcp.parametros set utiliza_controle_paradas = ?", {controle});
        Estacao e(7001);
        QCOMPARE(e->pnlParar->isVisible(), controle == 1);
        produto(e, "101");
        qApp->installEventFilter(&espiao);
        e->Edit2->setValue(60);
        e->B_ConfirmaClick(e->B_Confirma);
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&espiao);
        QCOMPARE(espiao.atividades, controle);
    }

    // A box read in "Leitor" whose recording failed, or whose reading was
    // cut short, stays on the screen; the operator goes on by hand: the
    // manual weighing's pieces consume no box (they consumed it once for
    // every piece), and the box stays in stock.
    void entradaManualDepoisDeCaixaNaoGravada()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'L'");
        exec("create or replace function public.recusa_caixa() returns trigger language plpgsql as $$ "
             "begin if new.id_lote_entrada = 90002 then raise exception 'falha de teste'; end if; return new; end $$");
        exec("create trigger recusa_caixa before insert on zorva_pec.pesagem_desossa for each row "
             "execute function public.recusa_caixa()");
        Estacao e(7001);
        {
            DialogScript script;
            script.ignore(e.tela.get());
            script.expectMessage("falha de teste");
            e->Edit6->setText("00012002");
            e->Edit6Exit();
            VERIFY_SCRIPT(script);
        }
        exec("drop trigger recusa_caixa on zorva_pec.pesagem_desossa");
        QCOMPARE(pesagensDaCaixa(90002), 0);
        // The operator's click on "Manual".
        auto *manual = e->findChild<QAbstractButton *>(QStringLiteral("cxRadioGroup1_item1"));
        QVERIFY(manual);
        manual->click();
        QCOMPARE(e->cxRadioGroup1->ItemIndex(), int(TF_PesagemDesossaDetalhe::FormaManual));
        produto(e, "101");
        // What a reading cut short by a lost connection leaves behind.
        e->id_lote_entrada = 90002;
        DialogScript nada; // no refusal
        nada.ignore(e.tela.get());
        const int numero = e->Edit1->text().toInt();
        e->Edit2->setValue(10);
        e->nEdtQtdManual->setValue(3);
        e->nEdtQtdManualExit();
        VERIFY_SCRIPT(nada);
        QCOMPARE(valor(QStringLiteral("select count(*) || '|' || count(id_lote_entrada) from zorva_pec.pesagem_desossa "
                                      "where id_ordem_producao = 7001 and numero >= %1")
                           .arg(numero))
                     .toString(),
                 QStringLiteral("3|0"));
        QCOMPARE(pesagensDaCaixa(90002), 0);
        QCOMPARE(valor("select cancelado from zorva_pcp.lote_entrada where id_lote_entrada = 90002").toInt(), 0);
    }

    // One key press, one act: the F5 that answers a message ("Ok <F5>") is
    // not also the screen's "F5 - Confirma"; neither its auto-repeat nor a
    // bounce right after it confirms; an F5 pressed after that does.
    void f5QueFechaMensagemNaoConfirma()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        Estacao e(7001);
        produto(e, "101");
        e->Edit2->setValue(60);
        const int antes = pesagens(7001);
        auto f5 = [&e](bool repeticao) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, QString(), repeticao);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier, QString(), repeticao);
            QWidget *alvo = QApplication::focusWidget() ? QApplication::focusWidget() : e.tela.get();
            QApplication::sendEvent(alvo, &press);
            QApplication::sendEvent(alvo, &release);
        };
        for (const bool repeticao : {false, true}) {
            QTest::qWait(KeyRepeatGuard::BounceMs + 50); // each message a fresh one
            DialogScript script;
            script.ignore(e.tela.get());
            script.expectWindow("F_Mensagem", [](QWidget *w) { QTest::keyClick(w, Qt::Key_F5); });
            QElapsedTimer relogio;
            MostraMensagem(QStringLiteral("Etiqueta recusada"), 20);
            relogio.start();
            VERIFY_SCRIPT(script);
            if (repeticao)
                QTest::qWait(KeyRepeatGuard::BounceMs + 100); // a held key repeats long after
            f5(repeticao);
            QVERIFY(repeticao || relogio.elapsed() < KeyRepeatGuard::BounceMs);
            QCoreApplication::processEvents();
            QCOMPARE(pesagens(7001), antes);
        }
        // Released and pressed again after the bounce's time: a deliberate press.
        QTest::qWait(KeyRepeatGuard::BounceMs + 50);
        tecla(e, Qt::Key_F5);
        QTRY_COMPARE(pesagens(7001), antes + 1);
    }

    // A manual entry of 3 pieces of 10 kg: three rows, numbered one after
    // the other, the last taking the remainder.
    void pecasDaEntradaManual()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        Estacao e(7001);
        produto(e, "101");
        const int numero = e->Edit1->text().toInt();
        e->Edit2->setValue(10);
        e->nEdtQtdManual->setValue(3);
        e->nEdtQtdManualExit();
        const QVariantList pesos = linhas(QStringLiteral("select peso::text from zorva_pec.pesagem_desossa "
                                                         "where id_ordem_producao = 7001 and numero >= %1 order by numero")
                                              .arg(numero));
        QCOMPARE(pesos, (QVariantList{"3.333", "3.333", "3.334"}));
        QCOMPARE(TestBench::hostScalar(QStringLiteral("select count(distinct id_pesagem_desossa)::text || '/' || "
                                                      "max(numero) - min(numero) from zorva_pec.pesagem_desossa "
                                                      "where id_ordem_producao = 7001 and numero >= %1")
                                           .arg(numero))
                     .toString(),
                 QStringLiteral("3/2"));
        QCOMPARE(TestBench::hostScalar(QStringLiteral("select string_agg(distinct forma_entrada, '') from zorva_pec.pesagem_desossa "
                                                      "where id_ordem_producao = 7001 and numero >= %1")
                                           .arg(numero))
                     .toString(),
                 QStringLiteral("M"));
        QCOMPARE(e->Edit1->text().toInt(), numero + 3);
        QVERIFY(e->Label28->isVisible());
    }

    // A hook rack of 5 pieces on the scale: 100 kg net are five pieces of
    // 20 kg, far below a single quarter's minimum, and none is refused.
    void gancheiraSemLimites()
    {
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        QVERIFY(balanca.conectada());
        produto(e, "101");
        if (!e->cbGancheira->isChecked())
            tecla(e, Qt::Key_F8);
        QVERIFY(e->cbGancheira->isChecked());
        e->SpinGancheira->setValue(5);
        e->edtTaraGancheira->setValue(0);
        e->edtTaraGancheiraExit();
        if (!e->Pesando)
            tecla(e, Qt::Key_F1);
        QVERIFY(e->Pesando);
        const double tara = e->TaraTotal();
        balanca.envia(quadro(0.0, false));
        QTRY_VERIFY(e->Nova_Pesagem);
        balanca.envia(quadro(100.0 + tara));
        QTRY_VERIFY(e->B_Confirma->isEnabled());
        const int antes = pesagens(7001);
        tecla(e, Qt::Key_F5);
        QCOMPARE(pesagens(7001), antes + 5);
        QCOMPARE(TestBench::hostScalar("select sum(peso)::text from (select peso from zorva_pec.pesagem_desossa "
                                       "where id_ordem_producao = 7001 order by numero desc limit 5) x")
                     .toString(),
                 QStringLiteral("100.000"));
    }

    // Nothing left to produce on an industrial order: stock-control version 1
    // records on, version 2 refuses.
    void pecasEsgotadas_data()
    {
        QTest::addColumn<int>("versao");
        QTest::addColumn<bool>("recusa");
        QTest::newRow("version 1") << 1 << false;
        QTest::newRow("version 2") << 2 << true;
    }
    void pecasEsgotadas()
    {
        QFETCH(int, versao);
        QFETCH(bool, recusa);
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        exec("update zorva_pcp.parametros set exige_produto_materia_prima_op = 0");
        exec("update zorva_pcp.tabela_pcp set origem = 'I' where id_tabela_pcp = 5001");
        exec("update zorva_pcp.ordem_producao set quantidade = 0 where id_ordem_producao = 7001");
        {
            Estacao e(7001);
            // The stock-control version the screen read at show.
            e->versaoControleEstoque = versao;
            QCOMPARE(e->ordemEstacao("ORIGEM").toString(), QStringLiteral("I"));
            QCOMPARE(e->Q_Total->FieldByName("RESTANTES").toDouble(), 0.0);
            e->cxRadioGroup1->setItemIndex(TF_PesagemDesossaDetalhe::FormaManual);
            e->cxRadioGroup1Click();
            e->Edit3->setText("101");
            e->Edit2->setValue(60);
            const int antes = pesagens(7001);
            DialogScript script;
            if (recusa)
                respondeMensagem(script, "Operação não Permitida! Quantidade de peças esgotada!");
            e->B_ConfirmaClick(e.tela.get());
            VERIFY_SCRIPT(script);
            QCOMPARE(pesagens(7001), recusa ? antes : antes + 1);
        }
        exec("update zorva_pcp.tabela_pcp set origem = 'P' where id_tabela_pcp = 5001");
        exec("update zorva_pcp.ordem_producao set quantidade = 4000 where id_ordem_producao = 7001");
    }

    // An order bound to a reception takes only products received in it.
    void produtoDaRecepcao()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        exec("insert into zorva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao) values (9101, 1, 'R') "
             "on conflict do nothing");
        exec("update zorva_pcp.ordem_producao set id_recepcao_produto = 9101 where id_ordem_producao = 7001");
        Estacao e(7001);
        produto(e, "101");
        e->Edit2->setValue(60);
        const int antes = pesagens(7001);
        DialogScript script;
        QString texto;
        respondeMensagem(script, "não foi recepcionado!", &texto);
        e->B_ConfirmaClick(e->B_Confirma);
        VERIFY_SCRIPT(script);
        QVERIFY(texto.contains("recepção [9101]"));
        QCOMPARE(pesagens(7001), antes);
        // Received as a material of the reception: accepted.
        exec("insert into zorva_ven.item_recepcao_material (id_item_recepcao_material, id_recepcao_produto, codigo_material) "
             "values (1, 9101, 1001)");
        e->Edit2->setValue(60);
        e->B_ConfirmaClick(e->B_Confirma);
        QCOMPARE(pesagens(7001), antes + 1);
        exec("update zorva_pcp.ordem_producao set id_recepcao_produto = null where id_ordem_producao = 7001");
    }

    // Refusals of the confirmation's last checks, the lot and the tares met
    // while the pieces are recorded: the operator reads why with no
    // transaction open, and nothing is recorded.
    void recusasNaGravacao_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("campo"); // a field set as the operator left it, "nome=valor"
        QTest::addColumn<bool>("liberacao"); // shown in the release screen
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("desfaz");
        QTest::newRow("negative rack tare") << "select 1" << "edtTaraGancheira=-1" << false
                                            << "Valor da tara gancheira não pode ser menor que zero!" << "select 1";
        QTest::newRow("negative trolley tare") << "select 1" << "NumEdit1=-2" << false
                                               << "Valor da tara carretilha não pode ser menor que zero!" << "select 1";
        QTest::newRow("negative package tare of a quartered product")
            << "insert into zorva_ven.embalagem (id_embalagem, descricao, peso) values (9901, 'QUEBRADA', -0.5); "
               "update zorva_ven.produto set id_embalagem = 9901 where codigo_produto = 101; "
               "insert into zorva_pcp.regra_quarteio_automatico (sequencial_produto, ativo) "
               "select sequencial_produto, 1 from zorva_ven.produto where codigo_produto = 101"
            << "" << false << "Valor da tara do produto não pode ser menor que zero!"
            << "delete from zorva_pcp.regra_quarteio_automatico; "
               "update zorva_ven.produto p set id_embalagem = o.id_embalagem from pg_temp.embalagem_101 o "
               "where p.codigo_produto = 101; delete from zorva_ven.embalagem where id_embalagem = 9901";
        QTest::newRow("carcass whose quarter was dispatched")
            << "insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, "
               "codigo_almoxarifado, expedido) values (98501, '98500001', 1, 80, 1, 1); "
               "insert into zorva_pcp.quarteio (id_quarteio, sequencial_produto, peso, id_registro_abate, banda, "
               "tipo_peca, id_lote_entrada) values (98601, 1, 80, 98401, 1, 3, 98501)"
            << "id_registro_abate=98401" << false << "Esta etiqueta ja foi expedida no sistema!!"
            << "delete from zorva_pcp.quarteio where id_quarteio = 98601; "
               "delete from zorva_pcp.lote_entrada where id_lote_entrada = 98501";
        QTest::newRow("lot removed after it was chosen")
            << "update zorva.config_zorva set utiliza_rendimento = 1" << "Edit4=999" << true
            << "Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro de Lote!!!"
            << "update zorva.config_zorva set utiliza_rendimento = 0";
    }
    void recusasNaGravacao()
    {
        QFETCH(QString, preparo);
        QFETCH(QString, campo);
        QFETCH(bool, liberacao);
        QFETCH(QString, mensagem);
        QFETCH(QString, desfaz);
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        exec("create table if not exists pg_temp.embalagem_101 as "
             "select id_embalagem from zorva_ven.produto where codigo_produto = 101");
        for (const QString &sql : preparo.split("; "))
            QVERIFY(exec(sql));
        Estacao e(7001);
        produto(e, "101");
        if (campo.startsWith(QLatin1String("id_registro_abate="))) {
            // The carcass's left forequarter, as reading its label leaves it.
            e->id_registro_abate = campo.section('=', 1).toDouble();
            e->banda = 1;
            e->tipo_peca = 3;
        } else if (!campo.isEmpty()) {
            const QString nome = campo.section('=', 0, 0);
            const QString valor = campo.section('=', 1);
            if (auto *numero = e->findChild<TNumEdit *>(nome))
                numero->setValue(valor.toDouble());
            else if (auto *texto = e->findChild<QLineEdit *>(nome))
                texto->setText(valor);
            else
                QFAIL(qPrintable("no field " + nome));
            if (nome == QLatin1String("Edit4"))
                e->id_parametro_lote = valor.toDouble(); // the lot as its field's exit took it
        }
        const int antes = pesagens(7001);
        bool emTransacao = true;
        DialogScript script;
        QString texto;
        if (liberacao) {
            script.expectWindow("F_MensagensPesagemDesossa", [&](QWidget *w) {
                auto *m = static_cast<TF_MensagensPesagemDesossa *>(w);
                texto = m->Label1->text();
                emTransacao = Database::inTransaction();
                m->B_CancelarClick();
            });
        } else {
            respondeMensagem(script, mensagem, &texto, [&] { emTransacao = Database::inTransaction(); });
        }
        e->Edit2->setValue(30);
        e->nEdtQtdManual->setValue(3);
        e->nEdtQtdManualExit();
        VERIFY_SCRIPT(script);
        for (const QString &sql : desfaz.split("; "))
            QVERIFY(exec(sql));
        QVERIFY2(texto.contains(mensagem), qPrintable(texto));
        QVERIFY(!emTransacao);
        QVERIFY(e->v_erro);
        QCOMPARE(pesagens(7001), antes);
        QVERIFY(!Database::inTransaction());
    }

    // What fails after the commit (here the screen's refresh of the grid,
    // whose reading of a table the weighing itself took away) is told as
    // such: the weighing stays recorded and is not reported as cancelled.
    void falhaDepoisDoCommitNaoCancela()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        exec("create function public.tira_leitura_totais() returns trigger language plpgsql security definer as $$ begin "
             "if new.peso = 7.654 then revoke select on zorva_pec.qualidade_carcaca from zorva_user; end if; "
             "return new; end $$");
        exec("create trigger tira_leitura_totais after insert on zorva_pec.pesagem_desossa "
             "for each row execute function public.tira_leitura_totais()");
        Estacao e(7001);
        produto(e, "101");
        const int antes = pesagens(7001);
        e->Edit2->setValue(7.654);
        e->nEdtQtdManual->setValue(1);
        DialogScript script;
        script.expectMessage("A pesagem foi gravada, mas a tela não pôde ser atualizada:");
        e->nEdtQtdManualExit();
        exec("drop trigger tira_leitura_totais on zorva_pec.pesagem_desossa");
        exec("drop function public.tira_leitura_totais()");
        exec("grant select on zorva_pec.qualidade_carcaca to zorva_user");
        VERIFY_SCRIPT(script);
        QCOMPARE(pesagens(7001), antes + 1);
        QVERIFY(!Database::inTransaction());
    }

    // The database refuses the third piece: none of the three stays, the
    // operator is told, and the screen is ready for the next weighing.
    void falhaNoMeioNaoDeixaNada()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        exec("create function pg_temp.recusa_terceira() returns trigger language plpgsql as $$ begin "
             "if new.peso = 3.334 then raise exception 'disco cheio'; end if; return new; end $$");
        exec("create trigger recusa_terceira before insert on zorva_pec.pesagem_desossa "
             "for each row execute function pg_temp.recusa_terceira()");
        Estacao e(7001);
        produto(e, "101");
        const int antes = pesagens(7001);
        const QString numero = e->Edit1->text();
        e->Edit2->setValue(10);
        e->nEdtQtdManual->setValue(3);
        DialogScript script;
        script.expectMessage("disco cheio\rProblemas ao confirmar processo. Processo cancelado!");
        e->nEdtQtdManualExit();
        VERIFY_SCRIPT(script);
        exec("drop trigger recusa_terceira on zorva_pec.pesagem_desossa");
        QCOMPARE(pesagens(7001), antes);
        QCOMPARE(e->Edit1->text(), numero);
        QVERIFY(!Database::inTransaction());
        // The next confirmation works.
        e->Edit2->setValue(10);
        e->nEdtQtdManual->setValue(1);
        e->nEdtQtdManualExit();
        QCOMPARE(pesagens(7001), antes + 1);
    }

    // Another station records on the same order while this one confirms:
    // both rows get their own number, one after the other, and the screen
    // shows the number after the one the database gave it.
    void duasEstacoesNaMesmaOrdem()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        Estacao e(7001);
        produto(e, "101");
        const int mostrado = e->Edit1->text().toInt();

        // The other station: its own connection, its row inserted (and the
        // order's numbering held) until it commits a moment later.
        const QString banco = TestBench::hostScalar("select current_database()").toString();
        QThread *outra = QThread::create([mostrado, banco] {
            const QString nome = QStringLiteral("outra_estacao");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", nome);
                db.setHostName(qEnvironmentVariable("PGHOST"));
                db.setPort(qEnvironmentVariableIntValue("PGPORT"));
                db.setUserName(qEnvironmentVariable("PGUSER"));
                db.setDatabaseName(banco);
                if (db.open()) {
                    db.transaction();
                    QSqlQuery q(db);
                    q.exec(QStringLiteral("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, "
                                          "id_ordem_producao, sequencial_produto, data_movimento, nome_terminal) "
                                          "values (nextval('zorva_pec.sq_pesagem_desossa'), %1, 90, 7001, 1, "
                                          "localtimestamp(0), 'OUTRA')")
                               .arg(mostrado));
                    QThread::msleep(400);
                    db.commit();
                }
            }
            QSqlDatabase::removeDatabase(nome);
        });
        outra->start();
        QThread::msleep(150);
        e->Edit2->setValue(60);
        e->nEdtQtdManual->setValue(1);
        e->nEdtQtdManualExit();
        outra->wait();
        delete outra;
        QCOMPARE(TestBench::hostScalar(QStringLiteral("select string_agg(nome_terminal || numero, ',' order by numero) "
                                                      "from zorva_pec.pesagem_desossa where id_ordem_producao = 7001 "
                                                      "and numero >= %1")
                                           .arg(mostrado))
                     .toString(),
                 QStringLiteral("OUTRA%1,DEMO%2").arg(mostrado).arg(mostrado + 1));
        // The screen names the number the weighing was recorded with, says
        // the one shown was taken, and offers the next free one.
        QVERIFY(e->lblNumeroGravado->isVisible());
        QCOMPARE(e->lblNumeroGravado->text(),
                 QStringLiteral("Pesagem nº %1 gravada (o número mostrado já era de outra estação)").arg(mostrado + 1));
        QCOMPARE(e->Edit1->text().toInt(), mostrado + 2);

        // The next weighing keeps the number shown: nothing is said about it.
        e->Edit2->setValue(61);
        e->nEdtQtdManual->setValue(2);
        e->nEdtQtdManualExit();
        QCOMPARE(e->lblNumeroGravado->text(), QStringLiteral("Pesagens nº %1, %2 gravadas").arg(mostrado + 2).arg(mostrado + 3));
        QCOMPARE(e->Edit1->text().toInt(), mostrado + 4);
    }

    // A confirmation adds its rows to the top of the grid and leaves the rest
    // as it was: the grid, scrolled down to the order's oldest weighing, is
    // not read again (a reload would be back to one window of rows).
    void confirmacaoAcrescentaSoSuasLinhas()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        const QVariant quantidade = TestBench::hostScalar("select quantidade from zorva_pcp.ordem_producao where id_ordem_producao = 7001");
        exec("update zorva_pcp.ordem_producao set quantidade = 1000000 where id_ordem_producao = 7001");
        exec("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, "
             "data_movimento, nome_terminal) select 881000 + n, m.numero + n, 90, 7001, 1, localtimestamp(0), 'OUTRA' "
             "from (select coalesce(max(numero), 0) numero from zorva_pec.pesagem_desossa where id_ordem_producao = 7001) m "
             "cross join generate_series(1, ?) n",
             {TF_PesagemDesossaDetalhe::LinhasJanelaGrade + 50});
        DialogScript script;
        Estacao e(7001);
        produto(e, "101");
        while (e->DS_Principal->canFetchMore({}))
            e->DS_Principal->fetchMore({});
        const int antes = e->Q_Principal->RecordCount();
        QCOMPARE(antes, pesagens(7001));
        const int topo = e->Q_Principal->value(0, "NUMERO").toInt();
        QSignalSpy leituras(e->Q_Principal, &Query::AfterOpen);
        QSignalSpy acrescimos(e->Q_Principal, &Query::BeforeRowsAdded);
        e->Edit2->setValue(20);
        e->nEdtQtdManual->setValue(2);
        e->nEdtQtdManualExit();
        QCOMPARE(pesagens(7001), antes + 2);
        QCOMPARE(leituras.count(), 0);
        QCOMPARE(acrescimos.count(), 1);
        QCOMPARE(acrescimos.at(0), (QVariantList{0, 2}));
        QCOMPARE(e->Q_Principal->RecordCount(), antes + 2);
        QCOMPARE(e->DS_Principal->rowCount(), antes + 2);
        QCOMPARE(e->Q_Principal->value(0, "NUMERO").toInt(), topo + 2);
        QCOMPARE(e->Q_Principal->value(1, "NUMERO").toInt(), topo + 1);
        QCOMPARE(e->Q_Principal->value(2, "NUMERO").toInt(), topo);
        QCOMPARE(e->Q_Principal->RecNo(), 0);
        VERIFY_SCRIPT(script);
        exec("delete from zorva_pec.pesagem_desossa where id_ordem_producao = 7001 and numero > ?", {topo - TF_PesagemDesossaDetalhe::LinhasJanelaGrade - 50});
        exec("update zorva_pcp.ordem_producao set quantidade = ? where id_ordem_producao = 7001", {quantidade});
    }

    // A grid that holds its most rows starts again from one window after a
    // recording, the new weighing on top: over a shift it does not grow
    // with the order.
    void gradeNoMaximoVoltaAUmaJanela()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        const QVariant quantidade = TestBench::hostScalar("select quantidade from zorva_pcp.ordem_producao where id_ordem_producao = 7001");
        exec("update zorva_pcp.ordem_producao set quantidade = 1000000 where id_ordem_producao = 7001");
        const int base = TestBench::hostScalar("select max(numero) from zorva_pec.pesagem_desossa where id_ordem_producao = 7001").toInt();
        exec("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, "
             "data_movimento, nome_terminal) select 882000 + n, ? + n, 90, 7001, 1, localtimestamp(0), 'OUTRA' "
             "from generate_series(1, ?) n",
             {base, TF_PesagemDesossaDetalhe::LinhasGradeMaximo});
        DialogScript script;
        Estacao e(7001);
        produto(e, "101");
        while (e->DS_Principal->canFetchMore({}))
            e->DS_Principal->fetchMore({});
        QCOMPARE(e->Q_Principal->RecordCount(), pesagens(7001));
        e->Edit2->setValue(20);
        e->nEdtQtdManual->setValue(1);
        e->nEdtQtdManualExit();
        QCOMPARE(e->Q_Principal->RecordCount(), TF_PesagemDesossaDetalhe::LinhasJanelaGrade);
        QCOMPARE(e->Q_Principal->value(0, "NUMERO").toInt(), base + TF_PesagemDesossaDetalhe::LinhasGradeMaximo + 1);
        QVERIFY(e->DS_Principal->canFetchMore({}));
        VERIFY_SCRIPT(script);
        exec("delete from zorva_pec.pesagem_desossa where id_ordem_producao = 7001 and numero > ?", {base});
        exec("update zorva_pcp.ordem_producao set quantidade = ? where id_ordem_producao = 7001", {quantidade});
    }

    // Another station reverses a weighing this station's grid shows, then
    // this station records one. Reversed at the top, its number goes to the
    // new weighing; lower down, it leaves a gap. Either way the grid shows
    // what the order now has: the new weighing on top, the reversed one gone.
    void estornoEmOutraEstacao_data()
    {
        QTest::addColumn<int>("abaixoDoTopo");
        QTest::newRow("the newest weighing") << 0;
        QTest::newRow("a weighing below it") << 3;
    }

    void estornoEmOutraEstacao()
    {
        QFETCH(int, abaixoDoTopo);
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        const QVariant quantidade = TestBench::hostScalar("select quantidade from zorva_pcp.ordem_producao where id_ordem_producao = 7001");
        exec("update zorva_pcp.ordem_producao set quantidade = 1000000 where id_ordem_producao = 7001");
        DialogScript script;
        Estacao e(7001);
        produto(e, "101");
        e->Edit2->setValue(50);
        e->nEdtQtdManual->setValue(1);
        e->nEdtQtdManualExit();
        const int linhas = e->Q_Principal->RecordCount();
        QVERIFY(linhas > abaixoDoTopo);
        const QVariant estornada = e->Q_Principal->value(abaixoDoTopo, "ID_PESAGEM_DESOSSA");

        // The other station, on its own connection: a reversal removes the
        // weighing's row.
        const QString banco = TestBench::hostScalar("select current_database()").toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "outra_estacao");
            db.setHostName(qEnvironmentVariable("PGHOST"));
            db.setPort(qEnvironmentVariableIntValue("PGPORT"));
            db.setUserName(qEnvironmentVariable("PGUSER"));
            db.setDatabaseName(banco);
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery q(db);
            q.prepare("delete from zorva_pec.pesagem_desossa where id_pesagem_desossa = ?");
            q.addBindValue(estornada);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            QCOMPARE(q.numRowsAffected(), 1);
        }
        QSqlDatabase::removeDatabase("outra_estacao");

        e->Edit2->setValue(70);
        e->nEdtQtdManual->setValue(1);
        e->nEdtQtdManualExit();
        const QVariant nova = TestBench::hostScalar("select id_pesagem_desossa from zorva_pec.pesagem_desossa "
                                                    "where id_ordem_producao = 7001 order by numero desc limit 1");
        QCOMPARE(e->Q_Principal->value(0, "ID_PESAGEM_DESOSSA"), nova);
        QCOMPARE(e->Q_Principal->value(0, "PESO").toDouble(), 70.0);
        // The grid holds the order's newest weighings, those and no others.
        QStringList grade;
        for (int r = 0; r < e->Q_Principal->RecordCount(); ++r)
            grade << e->Q_Principal->value(r, "ID_PESAGEM_DESOSSA").toString();
        QVERIFY(!grade.contains(estornada.toString()));
        QCOMPARE(grade.join(','),
                 TestBench::hostScalar("select string_agg(id_pesagem_desossa::text, ',' order by numero desc) from "
                                       "(select id_pesagem_desossa, numero from zorva_pec.pesagem_desossa "
                                       "where id_ordem_producao = 7001 order by numero desc limit ?) x",
                                       {e->Q_Principal->RecordCount()})
                     .toString());
        QCOMPARE(e->DS_Principal->rowCount(), e->Q_Principal->RecordCount());
        VERIFY_SCRIPT(script);
        exec("update zorva_pcp.ordem_producao set quantidade = ? where id_ordem_producao = 7001", {quantidade});
    }

    // The order's destination prints its label after the weighing: the
    // layout's text, with the weighing's values, reaches the chosen port.
    void etiquetaDoDestino()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        exec("insert into zorva_ven.layout_exp (id_layout_exp, descricao, sql, ativo) values (9701, 'ENTRADA DESOSSA', "
             "'select p.numero, p.peso, pr.descricao from zorva_pec.pesagem_desossa p "
             "join zorva_ven.produto pr on pr.sequencial_produto = p.sequencial_produto "
             "where p.data_movimento >= :DATA_PRODUCAO order by p.id_pesagem_desossa desc limit 1', 1)");
        exec("insert into zorva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) "
             "values (9701, 9701, 1, 0), (9702, 9701, 2, 0)");
        exec("insert into zorva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, "
             "tamanho, conteudo) values (9701, 9701, 1, 'T', null, 6, 'PECA '), (9702, 9701, 2, 'V', 'FM0000', 4, 'numero'), "
             "(9703, 9702, 1, 'V', null, 30, 'descricao'), (9704, 9702, 2, 'T', null, 1, ' '), "
             "(9705, 9702, 3, 'V', 'FM990D000', 10, 'peso')");
        exec("update zorva_pec.destino_abate set imprime_etiqueta = 1, layout_etiqueta = 9701");
        QTemporaryDir pasta;
        const QString porta = pasta.filePath("impressora");
        Estacao e(7001);
        const bool destino = e->Q_VerificaDestino->FieldByName("ORDEM_EXPORTACAO").toInt() > 0;
        if (!destino)
            QSKIP("the demo order has no sales-order destination");
        e->F_PesagemQuarteioImpressora->ComboBox1->setCurrentText(porta);
        produto(e, "101");
        e->Edit2->setValue(61.5);
        e->nEdtQtdManual->setValue(1);
        e->nEdtQtdManualExit();
        const QString numero = TestBench::hostScalar("select lpad(max(numero)::text, 4, '0') from zorva_pec.pesagem_desossa "
                                                     "where id_ordem_producao = 7001").toString();
        QFile f(porta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromLocal8Bit(f.readAll());
        QVERIFY2(texto.contains("PECA " + numero), qPrintable(texto));
        QVERIFY2(texto.contains("QUARTO DIANTEIRO BOVINO 61,500"), qPrintable(texto));

        // A layout field naming a column its data query lacks: the operator
        // is told and the weighing does not stay without its label.
        exec("update zorva_ven.layout_exp_campo set conteudo = 'coluna_que_nao_existe' where id_layout_exp_campo = 9703");
        const int antes = pesagens(7001);
        DialogScript script;
        script.expectMessage("coluna_que_nao_existe");
        e->Edit2->setValue(61.5);
        e->nEdtQtdManualExit();
        VERIFY_SCRIPT(script);
        QCOMPARE(pesagens(7001), antes);

        // No layout on the destination: the message, and the weighing stays.
        exec("update zorva_pec.destino_abate set layout_etiqueta = null");
        DialogScript semLayout;
        semLayout.expectWindow("F_Mensagem", [](QWidget *w) {
            auto *m = static_cast<TF_Mensagem *>(w);
            QVERIFY(m->Panel1->Caption().contains("É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!"));
            m->accept();
        });
        e->Edit2->setValue(61.5);
        e->nEdtQtdManualExit();
        VERIFY_SCRIPT(semLayout);
        QCOMPARE(pesagens(7001), antes + 1);
        exec("update zorva_pec.destino_abate set imprime_etiqueta = 0, layout_etiqueta = 2");
    }

    // A message of the confirmation waits for its transaction to end: while
    // this operator reads it, another station records on the same order
    // without waiting for the order's numbering; the weighing stays.
    void avisoNaoPrendeOutraEstacao_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("destination without layout")
            << "update zorva_pec.destino_abate set imprime_etiqueta = 1, layout_etiqueta = null"
            << "É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!";
        QTest::newRow("destination layout inactive")
            << "update zorva_ven.layout_exp set ativo = 0 where id_layout_exp = 9731; "
               "update zorva_pec.destino_abate set imprime_etiqueta = 1, layout_etiqueta = 9731"
            << "O Layout (9731) encontra-se inativo!";
        QTest::newRow("line without layout")
            << "update zorva_pcp.linha_producao set localiza_op_said_prod_codbarra = 1, "
               "id_layout_etq_entrada_desossa = null"
            << "É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!";
    }
    void avisoNaoPrendeOutraEstacao()
    {
        QFETCH(QString, preparo);
        QFETCH(QString, mensagem);
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        layoutDaUltimaPeca(9731, "PECA ", DoDia);
        for (const QString &sql : preparo.split("; "))
            exec(sql);
        Estacao e(7001);
        produto(e, "101");
        const int antes = pesagens(7001);
        QString outra = QStringLiteral("not run");
        bool emTransacao = true;
        DialogScript script;
        respondeMensagem(script, mensagem, nullptr, [&] {
            emTransacao = Database::inTransaction();
            outra = outraEstacaoGrava(7001);
        });
        e->Edit2->setValue(61.5);
        e->nEdtQtdManual->setValue(1);
        e->nEdtQtdManualExit();
        VERIFY_SCRIPT(script);
        QVERIFY(!emTransacao);
        QCOMPARE(outra, QString());
        QCOMPARE(pesagens(7001), antes + 2);
        QCOMPARE(TestBench::hostScalar("select count(distinct numero) from zorva_pec.pesagem_desossa "
                                       "where id_ordem_producao = 7001").toInt(),
                 antes + 2);
        exec("update zorva_pec.destino_abate set imprime_etiqueta = 0, layout_etiqueta = 2");
        exec("update zorva_pcp.linha_producao set localiza_op_said_prod_codbarra = 0, id_layout_etq_entrada_desossa = 1");
    }

    // A label leaves only with its committed row: the destination's label is
    // made ready first, and when the line's label fails or the commit does,
    // nothing reaches the printer and nothing is recorded.
    void etiquetaSoComOsDadosGravados_data()
    {
        QTest::addColumn<bool>("falhaNoCommit");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("line label fails") << false << "coluna_que_nao_existe";
        QTest::newRow("commit fails") << true << "recusado no commit";
    }
    void etiquetaSoComOsDadosGravados()
    {
        QFETCH(bool, falhaNoCommit);
        QFETCH(QString, mensagem);
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        layoutDaUltimaPeca(9741, "DESTINO ", DoDia);
        layoutDaUltimaPeca(9742, "LINHA ", DaOrdem, falhaNoCommit ? "numero" : "coluna_que_nao_existe");
        exec("update zorva_pec.destino_abate set imprime_etiqueta = 1, layout_etiqueta = 9741");
        exec("update zorva_pcp.linha_producao set localiza_op_said_prod_codbarra = 1, id_layout_etq_entrada_desossa = 9742");
        QTemporaryDir pasta;
        LeitorFifo impressora(pasta.filePath("impressora"));
        QVERIFY(impressora.ok());
        Estacao e(7001);
        e->F_PesagemQuarteioImpressora->ComboBox1->setCurrentText(impressora.caminho());
        produto(e, "101");
        if (falhaNoCommit) {
            exec("create function pg_temp.recusa_no_commit() returns trigger language plpgsql as $$ begin "
                 "raise exception 'recusado no commit'; end $$");
            exec("create constraint trigger recusa_no_commit after insert on zorva_pec.pesagem_desossa "
                 "deferrable initially deferred for each row execute function pg_temp.recusa_no_commit()");
        }
        const int antes = pesagens(7001);
        DialogScript script;
        script.expectMessage(mensagem);
        e->Edit2->setValue(61.5);
        e->nEdtQtdManual->setValue(1);
        e->nEdtQtdManualExit();
        VERIFY_SCRIPT(script);
        if (falhaNoCommit)
            exec("drop trigger recusa_no_commit on zorva_pec.pesagem_desossa");
        QCOMPARE(pesagens(7001), antes);
        QTest::qWait(100);
        QCOMPARE(impressora.recebido(), QByteArray());
        QVERIFY(!Database::inTransaction());

        // Both labels print, one after the other, once the weighing is committed.
        layoutDaUltimaPeca(9742, "LINHA ", DaOrdem);
        e->Edit2->setValue(61.5);
        e->nEdtQtdManualExit();
        QCOMPARE(pesagens(7001), antes + 1);
        const QString numero = TestBench::hostScalar("select lpad(max(numero)::text, 4, '0') from zorva_pec.pesagem_desossa "
                                                     "where id_ordem_producao = 7001").toString();
        QTRY_COMPARE(QString::fromLocal8Bit(impressora.recebido()), QStringLiteral("DESTINO %1\nLINHA %1\n").arg(numero));
        exec("update zorva_pec.destino_abate set imprime_etiqueta = 0, layout_etiqueta = 2");
        exec("update zorva_pcp.linha_producao set localiza_op_said_prod_codbarra = 0, id_layout_etq_entrada_desossa = 1");
    }

    // A printer that stops taking data: the weighing is recorded, the screen
    // keeps working while the label waits out its time limit, the operator
    // is told, and Ctrl+F9 prints the label once the printer reads again.
    void impressoraTravadaNaoPrendeATela()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        layoutDaUltimaPeca(9741, "DESTINO ", DoDia);
        exec("update zorva_pec.destino_abate set imprime_etiqueta = 1, layout_etiqueta = 9741");
        exec("update zorva_pcp.linha_producao set localiza_op_said_prod_codbarra = 0");
        qputenv("ZORVA_PRAZO_IMPRESSORA_MS", "1000");
        QTemporaryDir pasta;
        const QByteArray caminho = QFile::encodeName(pasta.filePath("travada"));
        QCOMPARE(::mkfifo(caminho.constData(), 0600), 0);
        const int leitor = ::open(caminho.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(leitor >= 0);
        // The printer's buffer is full before the weighing: its label cannot leave.
        const int enche = ::open(caminho.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        const QByteArray bloco(4096, 'X');
        while (::write(enche, bloco.constData(), size_t(bloco.size())) > 0) {
        }
        ::close(enche);
        Estacao e(7001);
        e->F_PesagemQuarteioImpressora->ComboBox1->setCurrentText(QFile::decodeName(caminho));
        produto(e, "101");
        const int antes = pesagens(7001);
        DialogScript script;
        QString mostrado;
        script.expectWindow("F_Mensagem", [&](QWidget *w) {
            auto *m = static_cast<TF_Mensagem *>(w);
            mostrado = m->Panel1->Caption();
            m->accept();
        });
        QElapsedTimer relogio;
        relogio.start();
        e->Edit2->setValue(61.5);
        e->nEdtQtdManual->setValue(1);
        e->nEdtQtdManualExit();
        QVERIFY2(relogio.elapsed() < 1000, qPrintable(QString::number(relogio.elapsed())));
        QCOMPARE(pesagens(7001), antes + 1);
        // The event loop keeps ticking while the label times out.
        qint64 maior = 0;
        qint64 ultimo = relogio.elapsed();
        while (!script.done() && relogio.elapsed() < 10000) {
            QTest::qWait(5);
            maior = std::max(maior, relogio.elapsed() - ultimo);
            ultimo = relogio.elapsed();
        }
        VERIFY_SCRIPT(script);
        QVERIFY2(maior < 500, qPrintable(QStringLiteral("event loop stalled %1 ms").arg(maior)));
        QVERIFY2(mostrado.startsWith("Etiqueta não impressa!") && mostrado.contains("1.0 s")
                     && mostrado.contains("A pesagem está gravada") && mostrado.contains("Ctrl+F9"),
                 qPrintable(mostrado));
        QCOMPARE(e->portaImpressora->pendentes(), 1);

        // The printer reads again; Ctrl+F9 prints the label.
        char lixo[65536];
        while (::read(leitor, lixo, sizeof lixo) > 0) {
        }
        QTest::keyClick(e->window(), Qt::Key_F9, Qt::ControlModifier);
        QByteArray recebido;
        QTRY_VERIFY_WITH_TIMEOUT((recebido += [&] {
                                     const ssize_t n = ::read(leitor, lixo, sizeof lixo);
                                     return n > 0 ? QByteArray(lixo, int(n)) : QByteArray();
                                 }(),
                                 recebido.startsWith("DESTINO ")),
                                 5000);
        QCOMPARE(e->portaImpressora->pendentes(), 0);
        ::close(leitor);
        qunsetenv("ZORVA_PRAZO_IMPRESSORA_MS");
        exec("update zorva_pec.destino_abate set imprime_etiqueta = 0, layout_etiqueta = 2");
    }
};

QTEST_MAIN(TestPesagemConfirmacao)
#include "test_pesagem_confirmacao.moc"

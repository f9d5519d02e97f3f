// The station list on the demo plant: lines, the order list and its
// filters, closing an order by hand, ending a table's production entry.

#include "TestBench.h"
#include "entry/Query.h"
#include "entry/U_Datamodule_Library.h"
#include "entry/U_ZORVA.h"
#include "station/U_PesagemDesossa.h"
#include "station/tasks/U_LoginLiberacaoPesagemDessosa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QSqlQuery>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <memory>

namespace {
std::unique_ptr<TF_PesagemDesossa> abreLista()
{
    auto tela = std::make_unique<TF_PesagemDesossa>();
    F_PesagemDesossa = tela.get();
    tela->show();
    if (!QTest::qWaitForWindowExposed(tela.get()))
        qWarning("the station list was not exposed");
    return tela;
}

QList<int> ordens(TF_PesagemDesossa *t)
{
    QList<int> out;
    for (int r = 0; r < t->Q_PesagemDesossa->RecordCount(); ++r)
        out << t->Q_PesagemDesossa->value(r, "ID_ORDEM_PRODUCAO").toInt();
    std::sort(out.begin(), out.end());
    return out;
}

// Answers the release login with a user and password.
void respondeLogin(DialogScript &script, const QString &usuario, const QString &senha)
{
    script.expectWindow("F_LoginLiberacaoPesagemDesossa", [usuario, senha](QWidget *w) {
        auto *login = static_cast<TF_LoginLiberacaoPesagemDesossa *>(w);
        login->Edit1->setText(usuario);
        login->Edit2->setText(senha);
        login->SpeedButton2->click();
    });
}

// A supervisor who releases on the cluster's password-checked port.
const QString SenhaSupervisor = QStringLiteral("Libera;Ordem 7");

int logs(int ordem)
{
    return TestBench::hostScalar("select count(*) from zorva_pec.pesagem_desossa_log where id_ordem_producao = ?", {ordem}).toInt();
}
} // namespace

class TestEstacao : public QObject
{
    Q_OBJECT

    QString servidor, supervisor;

private slots:
    void initTestCase()
    {
        qputenv("ClientName", "DEMO");
        servidor = TestBench::passwordServer();
        if (!servidor.isEmpty())
            supervisor = TestBench::createLogin("supervisor", SenhaSupervisor);
        TestBench::synchronise({{"SERVER NAME", servidor}, {"LANGUAGE", "1"}, {"DEFAULT COMPANY", "1"}});
        // No stop screen in these tests.
        TestBench::hostExec("update zorva_pcp.parametros set utiliza_controle_paradas = 0");
    }

    void defaultLineAndList()
    {
        auto tela = abreLista();
        QCOMPARE(tela->DBLookupComboBox2->currentText(), QStringLiteral("DESOSSA BOVINOS"));
        QVERIFY(!tela->findChild<QLabel *>(QStringLiteral("lblSemLinha"))->isVisible());
        QCOMPARE(tela->dataDesossa(), QDate::currentDate());
        QCOMPARE(ordens(tela.get()), (QList<int>{7001, 7002, 7003, 7004}));
        QVERIFY(tela->btnIniciar->isEnabled());
        QVERIFY(!tela->cmbProcessos->isVisible());      // the line has no production steps
        QVERIFY(!tela->pnlFiltraSituacao->isVisible()); // only for 'I' lines
        QCOMPARE(tela->AliasTerminal, TestBench::hostScalar("select nome_alias from zorva_pcp.parametro_balanca where estacao = 'DEMO' and codigo_empresa = 1").toString());
        // 'KG' orders sum their weights, other units count their weighings.
        QVERIFY(tela->Q_PesagemDesossa->Locate("ID_ORDEM_PRODUCAO", 7001));
        QCOMPARE(tela->Q_PesagemDesossa->FieldByName("PESADAS").toDouble(), 96.4 + 101.25 + 93.8);
        QCOMPARE(tela->Q_PesagemDesossa->FieldByName("SITUACAO_TABELA_PCP").toString(), QStringLiteral("Iniciada"));
        QVERIFY(tela->Q_PesagemDesossa->Locate("ID_ORDEM_PRODUCAO", 7004));
        QCOMPARE(tela->Q_PesagemDesossa->FieldByName("SITUACAO_TABELA_PCP").toString(), QStringLiteral("Programada"));
        QSqlDatabase host = TestBench::hostSession();
        QVERIFY(host.transaction());
        TestBench::hostExec("update zorva_pcp.ordem_producao set codigo_unidade_medida = 'UN' where id_ordem_producao = 7001");
        tela->B_LocalizaClick();
        QVERIFY(tela->Q_PesagemDesossa->Locate("ID_ORDEM_PRODUCAO", 7001));
        QCOMPARE(tela->Q_PesagemDesossa->FieldByName("PESADAS").toDouble(), 3.0);
        QVERIFY(host.rollback());
        // The grid shows what the list holds, selection included.
        QCOMPARE(tela->cxGrid1->model()->rowCount(), 4);
    }

    void rowColours_data()
    {
        QTest::addColumn<QVariant>("rendimento");
        QTest::addColumn<int>("ordem");
        QTest::addColumn<QColor>("cor");
        QTest::addColumn<bool>("encerrada");
        const QColor cinza(0x80, 0x80, 0x80), verde(0x00, 0x80, 0x00), preto(Qt::black);
        QTest::newRow("null, started table") << QVariant() << 7001 << verde << false;
        QTest::newRow("null, planned table") << QVariant() << 7004 << QColor() << false;
        QTest::newRow("0, order being weighed") << QVariant(0) << 7001 << preto << false;
        QTest::newRow("1, started table") << QVariant(1) << 7001 << verde << false;
        // A closed order is grey whatever its table and the yield setting say.
        QTest::newRow("null, closed order") << QVariant() << 7002 << cinza << true;
        QTest::newRow("0, closed order") << QVariant(0) << 7002 << cinza << true;
    }
    void rowColours()
    {
        QFETCH(QVariant, rendimento);
        QFETCH(int, ordem);
        QFETCH(QColor, cor);
        QFETCH(bool, encerrada);
        QSqlDatabase host = TestBench::hostSession();
        QVERIFY(host.transaction());
        TestBench::hostExec("update zorva.config_zorva set utiliza_rendimento = ?", {rendimento});
        if (encerrada)
            QVERIFY(TestBench::hostExec("update zorva_pcp.ordem_producao set situacao = 'A' where id_ordem_producao = ?", {ordem}));
        auto tela = abreLista();
        QCOMPARE(tela->B_Encerra->isVisible(), rendimento.isNull() || rendimento.toInt() != 1);
        QVERIFY(tela->Q_PesagemDesossa->Locate("ID_ORDEM_PRODUCAO", ordem));
        QCOMPARE(tela->corLinha(tela->Q_PesagemDesossa->RecNo()), cor);
        // The grid shows that colour from the first fill on, not only after a refresh.
        const QVariant pintada = tela->cxGrid1->model()->index(tela->Q_PesagemDesossa->RecNo(), 0).data(Qt::ForegroundRole);
        QCOMPARE(pintada.isValid() ? pintada.value<QBrush>().color() : QColor(), cor);
        tela.reset();
        QVERIFY(host.rollback());
    }

    // The list's current order is highlighted from the first show on, as
    // the operator sees it (selected and painted so), not only after a click.
    void currentRowHighlightedOnFirstShow()
    {
        auto tela = abreLista();
        QTreeView *grade = tela->cxGrid1;
        const QModelIndex atual = grade->currentIndex();
        QVERIFY(atual.isValid());
        QCOMPARE(atual.row(), tela->Q_PesagemDesossa->RecNo());
        QVERIFY(grade->selectionModel()->isRowSelected(atual.row(), atual.parent()));
        const QRect linha = grade->visualRect(atual.siblingAtColumn(0));
        const QImage pintado = grade->viewport()->grab().toImage();
        const QColor cor = pintado.pixelColor(linha.left() + 3, linha.center().y());
        const QColor selecao =
            DataModule_Library->Main_StyleRepository.styleOf(QStringLiteral("Default2"), QStringLiteral("selection")).background;
        QVERIFY2(cor == selecao, qPrintable(cor.name() + " / " + selecao.name()));
        // Another row is not.
        const QRect outra = grade->visualRect(grade->model()->index(atual.row() + 1, 0));
        QVERIFY(pintado.pixelColor(outra.left() + 3, outra.center().y()) != cor);
    }

    void industrialLineFilters()
    {
        auto tela = abreLista();
        tela->selecionaLinha(2);
        tela->B_LocalizaClick();
        QVERIFY(tela->pnlFiltraSituacao->isVisible());
        QVERIFY(tela->B_EncerrarOP->isVisible());
        QCOMPARE(ordens(tela.get()).size(), 2); // table 5005 active, 5006 stopped
        tela->chkIniciado->click();
        QCOMPARE(ordens(tela.get()).size(), 1);
        tela->chkEncerrada->click();
        QVERIFY(tela->Q_PesagemDesossa->IsEmpty()); // all three unchecked
        QVERIFY(!tela->btnIniciar->isEnabled());
    }

    // Choosing the current line again keeps the process chosen; another
    // line loads its own processes.
    void reselectingLineKeepsProcess()
    {
        QSqlDatabase host = TestBench::hostSession();
        QVERIFY(host.transaction());
        TestBench::hostExec("update zorva_pcp.linha_producao set possui_etapas_producao = 1 where id_linha_producao = 1");
        TestBench::hostExec("insert into zorva_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, "
                            "id_processo, sequencia) values (901, 1, 1, 1), (902, 1, 2, 2)");
        auto tela = abreLista();
        QVERIFY(tela->cmbProcessos->isVisible());
        QCOMPARE(tela->cmbProcessos->count(), 2);
        tela->cmbProcessos->setCurrentIndex(1);
        emit tela->cmbProcessos->activated(1);
        const int linha = tela->DBLookupComboBox2->currentIndex();
        emit tela->DBLookupComboBox2->activated(linha);
        QCOMPARE(tela->cmbProcessos->currentText(), QStringLiteral("EMBALAGEM"));
        QCOMPARE(tela->Q_PesagemDesossa->param("ID_PROCESSO").toInt(), 2);
        tela->selecionaLinha(2);
        QVERIFY(!tela->cmbProcessos->isVisible());
        tela.reset();
        QVERIFY(host.rollback());
    }

    void userWithoutLines()
    {
        QSqlDatabase host = TestBench::hostSession();
        QVERIFY(host.transaction());
        TestBench::hostExec("delete from zorva_pcp.usuario_linha_producao");
        auto tela = abreLista();
        QCOMPARE(tela->DBLookupComboBox2->count(), 0);
        QVERIFY(tela->Q_PesagemDesossa->IsEmpty());
        // The screen says why, naming the user and the table.
        auto *motivo = tela->findChild<QLabel *>(QStringLiteral("lblSemLinha"));
        QVERIFY(motivo && motivo->isVisible());
        QSqlQuery usuario(host);
        QVERIFY(usuario.exec(QStringLiteral("select upper(session_user)")) && usuario.next());
        QVERIFY2(motivo->text().contains(QStringLiteral("usuário ") + usuario.value(0).toString() + QLatin1Char(':')),
                 qPrintable(motivo->text()));
        QVERIFY(motivo->text().contains(QStringLiteral("zorva_pcp.usuario_linha_producao")));
        tela.reset();
        QVERIFY(host.rollback());
    }

    // The default line belongs to another user: no text in the combo, the
    // first line the user has stays current.
    void defaultLineOfAnotherUser()
    {
        QSqlDatabase host = TestBench::hostSession();
        QVERIFY(host.transaction());
        TestBench::hostExec("delete from zorva_pcp.usuario_linha_producao where id_linha_producao = 1");
        auto tela = abreLista();
        QCOMPARE(tela->DBLookupComboBox2->currentIndex(), -1);
        QCOMPARE(tela->Q_Linha->RecNo(), 0);
        tela.reset();
        QVERIFY(host.rollback());
    }

    void futureDateRefused()
    {
        auto tela = abreLista();
        DialogScript script;
        script.expectMessage("Data ordem não pode ser maior que a atual !");
        tela->AdrockDateTimeEdit1->setDate(QDate::currentDate().addDays(1));
        VERIFY_SCRIPT(script);
    }

    // A date stepped into the future with the arrow key is refused once: the
    // message taking the focus finishes the editing again, and leaving the
    // field afterwards says nothing more about the same date.
    void futureDateSteppedRefusedOnce()
    {
        auto tela = abreLista();
        QApplication::setActiveWindow(tela.get());
        QVERIFY(QTest::qWaitForWindowActive(tela.get()));
        QDateEdit *campo = tela->AdrockDateTimeEdit1;
        campo->setFocus(Qt::TabFocusReason);
        QVERIFY(campo->hasFocus());
        campo->setCurrentSection(QDateTimeEdit::YearSection);
        DialogScript script;
        script.ignore(tela.get());
        script.expectMessage("Data ordem não pode ser maior que a atual !");
        QTest::keyClick(campo, Qt::Key_Up);
        QTRY_COMPARE(script.seen().size(), 1);
        QTest::qWait(300);
        if (campo->hasFocus())
            QTest::keyClick(campo, Qt::Key_Tab);
        QTest::qWait(300);
        VERIFY_SCRIPT(script);
        QVERIFY2(script.seen().size() == 1, qPrintable(script.seen().join(" | ") + " " + tela->dataDesossa().toString()));
    }

    // Typing a date section by section, as an operator does, applies it once
    // it is complete: the list is not refreshed (nor a future date refused)
    // at every section on the way. Day first: on most days of the month the
    // day typed makes a date after today until the month is typed too.
    void typedDateAppliedWhenComplete_data()
    {
        QTest::addColumn<QDate>("digitada");
        QTest::addColumn<QString>("tecla");
        const QDate hoje = QDate::currentDate();
        const QDate passada = hoje.day() < 28 ? QDate(hoje.year(), hoje.month(), hoje.day() + 1).addMonths(-1)
                                              : QDate(hoje.year() - 1, hoje.month(), 20);
        QTest::newRow("past date, then Tab") << passada << "Tab";
        QTest::newRow("past date, then Enter") << passada << "Enter";
        QTest::newRow("future date, then Tab") << hoje.addYears(1) << "Tab";
    }
    void typedDateAppliedWhenComplete()
    {
        QFETCH(QDate, digitada);
        QFETCH(QString, tecla);
        auto tela = abreLista();
        QApplication::setActiveWindow(tela.get());
        QVERIFY(QTest::qWaitForWindowActive(tela.get()));
        const QDate antes = tela->dataDesossa();
        int atualizacoes = 0;
        connect(tela->Q_PesagemDesossa, &Query::AfterOpen, tela.get(), [&] { ++atualizacoes; });

        QDateEdit *campo = tela->AdrockDateTimeEdit1;
        campo->setFocus(Qt::TabFocusReason);
        QVERIFY(campo->hasFocus());
        QCOMPARE(campo->currentSection(), QDateTimeEdit::DaySection);
        const bool futura = digitada > QDate::currentDate();
        DialogScript script;
        script.ignore(tela.get());
        if (futura)
            script.expectMessage("Data ordem não pode ser maior que a atual !");
        for (const QChar c : digitada.toString("ddMMyyyy")) {
            QTest::keyClick(campo, c.toLatin1());
            QCOMPARE(atualizacoes, 0);
            QCOMPARE(tela->dataDesossa(), antes);
        }
        QCOMPARE(campo->text(), digitada.toString("dd/MM/yyyy"));
        QVERIFY(script.seen().isEmpty());

        QTest::keyClick(campo, tecla == "Tab" ? Qt::Key_Tab : Qt::Key_Return);
        QCOMPARE(tela->dataDesossa(), digitada);
        VERIFY_SCRIPT(script);
        QCOMPARE(script.seen().size(), futura ? 1 : 0); // one message, not one per check
        if (futura) {
            QCOMPARE(atualizacoes, 0); // refused, not listed
            QTRY_COMPARE(tela->focusWidget(), campo); // the window's focus, active or not
            QTest::qWait(50);
            QCOMPARE(tela->focusWidget(), campo);
        } else {
            QCOMPARE(atualizacoes, 1);
            QCOMPARE(tela->Q_PesagemDesossa->param("Data_Desossa").toDate(), digitada);
        }
    }

    void userWithoutProductionLocation()
    {
        QSqlDatabase host = TestBench::hostSession();
        QVERIFY(host.transaction());
        TestBench::hostExec("delete from zorva_pcp.local_producao_usuario");
        TestBench::hostExec("update zorva_pcp.parametros set producao_por_local = 1 where codigo_empresa = 1");
        DialogScript script;
        script.expectMessage("Local de Produção\" cadastrado para o usuário " + UsuarioBanco() + ".");
        auto tela = abreLista();
        VERIFY_SCRIPT(script);
        QCOMPARE(tela->LocalProducao, -1);
        QVERIFY(!tela->Q_PesagemDesossa->Active());
        tela.reset();
        QVERIFY(host.rollback());
    }

    void openingAnOrderNotStarted()
    {
        auto tela = abreLista();
        QVERIFY(tela->Q_PesagemDesossa->Locate("ID_ORDEM_PRODUCAO", 7004));
        DialogScript script;
        script.expectMessage("Operação não permitida! Esta Ordem de Produção não foi iniciada pelo Controle da Produção.");
        tela->btnIniciar->click();
        VERIFY_SCRIPT(script);
    }

    // Closing by hand twice before a refresh writes twice; after a refresh
    // the order is seen closed.
    void closingByHand()
    {
        if (servidor.isEmpty())
            QSKIP("no password-checked TCP port in this run (tools/pg-throwaway.sh provides one)");
        auto tela = abreLista();
        QVERIFY(tela->Q_PesagemDesossa->Locate("ID_ORDEM_PRODUCAO", 7002));
        {
            DialogScript script;
            respondeLogin(script, supervisor, SenhaSupervisor.toLower()); // refused: nothing written, nothing said
            tela->B_Encerra->click();
            VERIFY_SCRIPT(script);
        }
        QCOMPARE(logs(7002), 0);
        for (int vez = 1; vez <= 2; ++vez) {
            DialogScript script;
            respondeLogin(script, supervisor.toUpper(), SenhaSupervisor);
            tela->B_Encerra->click();
            VERIFY_SCRIPT(script);
            QCOMPARE(logs(7002), vez);
        }
        QCOMPARE(TestBench::hostScalar("select situacao from zorva_pcp.ordem_producao where id_ordem_producao = 7002").toString(), QStringLiteral("A"));
        QCOMPARE(TestBench::hostScalar("select descricao from zorva_pec.pesagem_desossa_log where id_ordem_producao = 7002 limit 1").toString(),
                 QStringLiteral("ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: N "));
        tela->B_LocalizaClick();
        QVERIFY(tela->Q_PesagemDesossa->Locate("ID_ORDEM_PRODUCAO", 7002));
        QVERIFY(tela->b_imprime->isEnabled()); // closed orders print
        DialogScript script;
        respondeLogin(script, supervisor.toUpper(), SenhaSupervisor);
        script.expectMessage("Ordem Já Encerrada ou Finalizada Automaticamente!");
        tela->B_Encerra->click();
        VERIFY_SCRIPT(script);
        QCOMPARE(logs(7002), 2);
    }

    void endingProductionEntry()
    {
        auto tela = abreLista();
        tela->selecionaLinha(2);
        tela->B_LocalizaClick();
        QVERIFY(tela->Q_PesagemDesossa->Locate("ID_TABELA_PCP", 5005));
        // Another program changed the table meanwhile: warned and refreshed.
        TestBench::hostExec("select pkg_historico_horas_tabela_pcp.ativa_desativa(5005, 'outro programa', 'S')");
        {
            DialogScript script;
            script.expectMessage("Deseja desativar a Entrada da Produção da O.P. 5005 ? ", "Yes");
            script.expectMessage("pode ter sido alterada por outro programa");
            tela->B_EncerrarOP->click();
            VERIFY_SCRIPT(script);
        }
        TestBench::hostExec("select pkg_historico_horas_tabela_pcp.ativa_desativa(5005, 'volta', 'S')");
        tela->B_LocalizaClick();
        QVERIFY(tela->Q_PesagemDesossa->Locate("ID_TABELA_PCP", 5005));
        QCOMPARE(tela->Q_PesagemDesossa->FieldByName("SITUACAO_OP").toString(), QStringLiteral("Ativa"));
        DialogScript script;
        script.expectMessage("Deseja desativar a Entrada da Produção da O.P. 5005 ? ", "Yes");
        tela->B_EncerrarOP->click();
        VERIFY_SCRIPT(script);
        QVERIFY(tela->Q_PesagemDesossa->Locate("ID_TABELA_PCP", 5005));
        QCOMPARE(tela->Q_PesagemDesossa->FieldByName("SITUACAO_OP").toString(), QStringLiteral("Desativada"));
        QCOMPARE(TestBench::hostScalar("select motivo_parada from zorva_pcp.historico_horas_tabela_pcp where id_tabela_pcp = 5005 "
                                       "and data_fim is not null order by id_historico_horas_tabela_pcp desc limit 1").toString(),
                 QStringLiteral("Produção Finalizada"));
    }
};

QTEST_MAIN(TestEstacao)
#include "test_estacao.moc"

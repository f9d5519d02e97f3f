// The weighing screen opened from the station list on the demo plant: the
// entry form it starts in, the device checks, the function keys, opening and
// closing the scale, grids and totals, the label field.

#include "test_pesagem_comum.h"
#include "razao_estoque.h"

#include "entry/QueryModel.h"
#include "entry/U_Datamodule_Library.h"
#include "station/tasks/U_ControleParadaProducao.h"
#include "station/ControlesPesagem.h"
#include "ui/framework/C_PesquisaGlobal5.h"
#include "ui/framework/NumEdit.h"
#include "ui/framework/Som.h"
#include "ui/framework/U_Mensagem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QDir>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>

using namespace PesagemTeste;

// A label reaching the reader's handler is refused while labels are not
// checked at this station: the message names the label.
static void recusaDaLeitura(DialogScript &script, const QString &texto)
{
    script.expectWindow("F_Mensagem", [texto](QWidget *w) {
        auto *m = static_cast<TF_Mensagem *>(w);
        const QString mostrado = m->lblPnlMsg->text();
        m->accept();
        QVERIFY2(mostrado.contains(texto), qPrintable(mostrado));
    });
}

class TestPesagemTela : public QObject
{
    Q_OBJECT

    BalancaTcp tcp;

private slots:
    // The books balance after everything the suite recorded and reversed,
    // but for what its fixtures break on purpose (boxes weighed on the
    // concluded order 7005 "by another station" and left in stock, a box
    // cancelled to be refused).
    void cleanupTestCase()
    {
        VERIFICA_RAZAO_ESTOQUE(QStringLiteral("v.regra = 'caixa_consumida_sem_pesagem' and v.id_lote_entrada = 990003"));
    }

    // Runs once, before the first init. The client name set here is the terminal name that the
    // device messages carry later, as in "Terminal: DEMO. É necessário configurar...".
    void initTestCase()
    {
        qputenv("ClientName", "DEMO");
        TestBench::synchronise();
    }

    // Qt Test calls this before each test function and again before each data row, so a row that
    // breaks the scale, the reader or the permissions does not affect the next one.
    void init()
    {
        // "I" is the network scale, pointed at the local tcp member; verificacaoDosDispositivos
        // uses "S" for a serial one. A complete address matters here, because a scale without its
        // IP makes the opening screen show a message.
        umaBalanca("I", QVariant(), "127.0.0.1", tcp.porta());
        leitorTeclado();
        permissoes(1, 0, 1, 1);
        exec("update zorva_pcp.parametros set utiliza_controle_paradas = 0, utiliza_controle_producao = 1, "
             "tara_fixa_desossa = 0, localiza_materia_prima_desossa = 0, reclas_produtos_entr_desossa = 0");
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'B'");
        // Tests for the closed lot set this order to 'A', and the function keys do nothing in that
        // state, so it has to return to 'P' before the next test opens it.
        exec("update zorva_pcp.ordem_producao set situacao = 'P' where id_ordem_producao = 7001");
        exec("update zorva.config_zorva set versao_controle_estoque = 1, utiliza_rendimento = 0");
    }

    void abreParaAOrdemDaLista()
    {
        // A script with no expectations: the VERIFY_SCRIPT below checks that opening with the
        // settings from init brings up no dialog.
        DialogScript script;
        Estacao e(7001);
        VERIFY_SCRIPT(script);
        QCOMPARE(e->windowTitle(), QStringLiteral("Detalhes Entrada Produção"));
        QVERIFY(!e->B_Novo->isVisible());
        QVERIFY(!e->B_Grava->isVisible());
        QCOMPARE(e->cmbOrdemProducao->currentData().toInt(), 7001);
        QCOMPARE(e->cmbOrdemProducao->count(), 3); // the started orders of the day: 7001, 7002, 7003
        QVERIFY(e->cmbOrdemProducao->currentText().startsWith("OP: 5001 -  Produto: 101 - QUARTO DIANTEIRO BOVINO"));
        QCOMPARE(e->txtOrdemProducao->text(), QStringLiteral("5001"));
        QVERIFY(!e->lblTerminal->isVisible()); // orders are not linked to terminals
        QCOMPARE(e->cxRadioGroup1->ItemIndex(), int(TF_PesagemDesossaDetalhe::FormaBalanca));
        // The number offered is the one after the highest recorded: the order already has 3
        // entries, so the next is 4. An order with no entries starts at 1, as
        // abreAOrdemEscolhidaNaoAPrimeira shows.
        QCOMPARE(e->numero_carcaca, 4.0);
        QCOMPARE(e->Edit1->text(), QStringLiteral("4"));
        QCOMPARE(e->Q_Principal->RecordCount(), 3);
        QCOMPARE(e->Q_Principal->value(0, "NUMERO").toInt(), 3); // newest first
        QVERIFY(e->SpeedButton11->isEnabled());
        QCOMPARE(e->Q_Principal->value(0, "FORMA_ENTRADA").toString(), QStringLiteral("Balança"));
        // The nine grid columns and their captions.
        QStringList mostradas;
        // Walks the columns by their position on screen and maps each to its model column through
        // the header. The captions are therefore compared in the order the operator sees them,
        // with hidden columns left out.
        for (int v = 0; v < e->DS_Principal->columnCount(); ++v) {
            const int c = e->DBGrid1->horizontalHeader()->logicalIndex(v);
            if (!e->DBGrid1->isColumnHidden(c))
                mostradas << e->DS_Principal->headerData(c, Qt::Horizontal).toString();
        }
        QCOMPARE(mostradas, (QStringList{"Produto", "Espécie", "Número", "Peso", "Tipificação", "Qualidade", "Lote",
                                         "Entrada", "Etiqueta Rastreabilidade"}));
        // The display model pads the number to four digits, 3 becoming "0003", while the query
        // underneath still holds the plain value compared above.
        QCOMPARE(e->DS_Principal->data(e->DS_Principal->index(0, e->Q_Principal->fieldIndex("NUMERO"))).toString(),
                 QStringLiteral("0003"));
        // The typification column shows the description, like species and quality.
        QCOMPARE(e->DS_Principal->data(e->DS_Principal->index(0, e->Q_Principal->fieldIndex("TIPIFICACAO"))).toString(),
                 QStringLiteral("MACHO CASTRADO"));
        QVERIFY(!e->DBGrid1->isColumnHidden(e->Q_Principal->fieldIndex("TIPIFICACAO")));
        // Tares at the start: trolley 3.3, nothing else.
        QCOMPARE(e->NumEdit1->Value(), 3.3);
        // The tare appears as a negative amount: with no load counted, 0 - 3.3 gives "-3.300".
        QCOMPARE(e->Label19->text(), QStringLiteral("-3.300"));
        QVERIFY(!e->cbGancheira->isChecked());
        QVERIFY(!e->B_Confirma->isEnabled());
        QCOMPARE(e->DBLookupComboBox1->currentText(), QStringLiteral("BOVINO MACHO"));
        QCOMPARE(e->DBLookupComboBox4->currentData().toInt(), 1); // the line's stock address
        QVERIFY(e->btnRetornarMateriaPrima->isVisible());
        QVERIFY(!e->pnlParar->isVisible());
        QVERIFY(e->pnlDadosEspecie->isVisible());
        // The scale and its network connection.
        QCOMPARE(e->cmbBalanca->count(), 1);
        QVERIFY(!e->cmbBalanca->isEnabled());
        // The connection exists as soon as the screen is open, although no weighing has started.
        // F1 starts the weighing, not the connection.
        QVERIFY(tcp.conectada());
        QVERIFY(!e->Pesando);
        QVERIFY(e->SpeedButton10->isEnabled());
        QCOMPARE(e->SpeedButton10->text(), QStringLiteral("F1-&Abrir"));
        // Layouts in use are listed for the graphics.
        QCOMPARE(Query::scalar("select count(*) from zorva.clausula_in where chave = 33 and numero = 1").toInt(), 1);
    }

    // With production controlled per terminal, the screen offers only the
    // orders linked to this workstation.
    void ordensDoTerminal()
    {
        exec("update zorva_pcp.parametros set controla_producao_terminal = 1 where codigo_empresa = 1");
        // Removing one link gives the filter something to drop: with terminal control on, the list
        // goes from 7001, 7002, 7003 to 7001 and 7003.
        exec("delete from zorva_pcp.ordem_producao_terminal where id_ordem_producao = 7002");
        {
            Estacao e(7001);
            QList<int> ordens;
            for (int i = 0; i < e->cmbOrdemProducao->count(); ++i)
                ordens << e->cmbOrdemProducao->itemData(i).toInt();
            QCOMPARE(ordens, (QList<int>{7001, 7003}));
            QVERIFY(e->lblTerminal->isVisible());
            QCOMPARE(e->txtTerminal->text(), QStringLiteral("Balança Demonstração"));
        }
        // init does not touch the link or the terminal setting, so both are put back here. The
        // inner block has already closed the screen by then.
        exec("insert into zorva_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca) values (7002, 1)");
        exec("update zorva_pcp.parametros set controla_producao_terminal = 0 where codigo_empresa = 1");
    }

    // An order of the list that the screen's own orders lack (not started
    // for the screen: another process) is said and the screen closes rather
    // than weighing on its first order.
    void ordemDaListaForaDaTela()
    {
        exec("update zorva_pcp.linha_producao set possui_etapas_producao = 0");
        Estacao e(7001);
        // The screen's orders are read on show: a started order the list
        // still holds goes out of them (its process changed meanwhile).
        exec("update zorva_pcp.ordem_producao set data = data - interval '1 day' where id_ordem_producao = 7002");
        QVERIFY(e.lista->Q_PesagemDesossa->Locate("ID_ORDEM_PRODUCAO", 7002));
        e.tela->hide();
        DialogScript script;
        script.expectMessage("não está entre as ordens que esta estação pode pesar");
        e.tela->show();
        VERIFY_SCRIPT(script);
        QTRY_VERIFY(!e.tela->isVisible());
        exec("update zorva_pcp.ordem_producao set data = data + interval '1 day' where id_ordem_producao = 7002");
    }

    // The screen works on the order opened from the list from the start: a
    // lot-moved first order of the list must not lend its product, its
    // lot search or its numbering to another order.
    void abreAOrdemEscolhidaNaoAPrimeira()
    {
        // Makes the product of order 7001, the first of the list, lot-moved. Opening 7002 would
        // then show any value taken from the wrong order: product code 101, a visible lot button,
        // or number 4 instead of 1.
        exec("update zorva_ven.produto set forma_movimentacao = 'L' where sequencial_produto = 1");
        {
            Estacao e(7002);
            QCOMPARE(e->ordemAtual("ID_ORDEM_PRODUCAO").toInt(), 7002);
            QCOMPARE(e->cmbOrdemProducao->currentData().toInt(), 7002);
            QVERIFY(e->Edit3->text().isEmpty());
            QVERIFY(e->btnOp->isHidden());
            QCOMPARE(e->Edit1->text(), QStringLiteral("1"));
            QCOMPARE(e->Q_Principal->RecordCount(), 0);
        }
        {
            // The counterpart: the lot-moved order itself does get its product code filled in and
            // the lot button shown, which proves that the setting above took effect.
            Estacao e(7001);
            QCOMPARE(e->Edit3->text(), QStringLiteral("101"));
            QVERIFY(!e->btnOp->isHidden());
        }
        exec("update zorva_ven.produto set forma_movimentacao = null where sequencial_produto = 1");
    }

    // Checks three scopes that are easy to mix up. The _OP fields add up 4000 + 3600 = 7600 kg,
    // leaving 7600 - 291.45 = 7308.55, while the _PRODUTO fields count 4000 kg alone. RESTANTES in
    // Q_Total follows the product scope: 4000 - 291.45 = 3708.55. In pieces, 4000 / 95 is about
    // 42.1 and shows as 0042.
    void totaisDaOrdemDoProdutoEDoDia()
    {
        Estacao e(7001);
        auto valor = [&](const char *campo) { return e->camposTotal.value(campo)->text(); };
        QCOMPARE(valor("QTDE_REGISTRADA_OP"), QStringLiteral("0003"));
        QCOMPARE(valor("PESO_REGISTRADO_OP"), QStringLiteral("291.45"));
        QCOMPARE(valor("PESO_A_PRODUZIR_OP"), QStringLiteral("7,600.00")); // 4000 + 3600 kg
        QCOMPARE(valor("PESO_RESTANTE_OP"), QStringLiteral("7,308.55"));
        QCOMPARE(valor("PESO_A_PRODUZIR_PRODUTO"), QStringLiteral("4,000.00")); // only product 101's order
        QCOMPARE(valor("QTDE_A_PRODUZIR_PRODUTO"), QStringLiteral("0042"));      // 4000 kg / 95 kg a piece
        QVERIFY(e->pnlTotalOP->isVisible());
        QVERIFY(e->pnlTotalDIA->isVisible());
        QCOMPARE(e->Q_Total->FieldByName("RESTANTES").toDouble(), 4000 - 291.45);
        // A unit order counts its pieces: 120 pieces of 28 kg.
        e->cmbOrdemProducao->setCurrentIndex(e->cmbOrdemProducao->findData(7003));
        // Setting the index from code does not stand for an operator's choice, so the handler is
        // called directly. It has to reload the order number and the totals: 120 pieces of 28 kg
        // give 3,360.00.
        e->cmbOrdemProducaoClick();
        QCOMPARE(e->txtOrdemProducao->text(), QStringLiteral("5002"));
        QCOMPARE(valor("QTDE_A_PRODUZIR_OP"), QStringLiteral("0120"));
        QCOMPARE(valor("PESO_A_PRODUZIR_OP"), QStringLiteral("3,360.00"));
    }

    // A big order: the grid reads the newest weighings a window at a time,
    // the older ones as it is scrolled down to them, each once.
    void gradeLeUmaJanelaPorVez()
    {
        exec("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, "
             "data_movimento, nome_terminal) select 880300 + n, n, 90, 7001, 1, localtimestamp(0), 'DEMO' "
             "from generate_series(4, 253) n");
        Estacao e(7001);
        const int janela = TF_PesagemDesossaDetalhe::LinhasJanelaGrade;
        QCOMPARE(e->Q_Principal->RecordCount(), janela);
        QCOMPARE(e->Q_Principal->value(0, "NUMERO").toInt(), 253);
        QCOMPARE(e->Q_Principal->value(janela - 1, "NUMERO").toInt(), 254 - janela);
        QVERIFY(e->DS_Principal->canFetchMore({}));
        e->DBGrid1->scrollToBottom();
        e->DS_Principal->fetchMore({});
        QCOMPARE(e->Q_Principal->RecordCount(), 253);
        QCOMPARE(e->DS_Principal->rowCount(), 253);
        QCOMPARE(e->Q_Principal->value(252, "NUMERO").toInt(), 1);
        QVERIFY(!e->DS_Principal->canFetchMore({}));
        // A refresh starts again from the newest window.
        e->AtualizaGrids();
        QCOMPARE(e->Q_Principal->RecordCount(), janela);
        QVERIFY(e->DS_Principal->canFetchMore({}));
    }

    // A database upgraded over an old weighing whose weight is NaN (the weight
    // check then guards new rows only): no total, grid or field of the
    // station list or the weighing screen shows "nan".
    void totaisNuncaMostramNan()
    {
        exec("alter table zorva_pec.pesagem_desossa drop constraint pesagem_desossa_peso_valido");
        exec("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, "
             "data_movimento, nome_terminal) values (880201, 90, 'NaN', 7001, 1, localtimestamp(0), 'DEMO')");
        exec("alter table zorva_pec.pesagem_desossa add constraint pesagem_desossa_peso_valido "
             "check (peso <> 'NaN'::numeric and peso > 0 and peso < 100000) not valid");
        QStringList vistos;
        auto varre = [&vistos](QWidget *janela) {
            for (auto *l : janela->findChildren<QLabel *>())
                vistos << l->objectName() + "=" + l->text();
            for (auto *l : janela->findChildren<QLineEdit *>())
                vistos << l->objectName() + "=" + l->text();
            for (auto *g : janela->findChildren<QTableView *>()) {
                QAbstractItemModel *m = g->model();
                for (int r = 0; m && r < m->rowCount(); ++r)
                    for (int c = 0; c < m->columnCount(); ++c)
                        vistos << g->objectName() + "=" + m->index(r, c).data().toString();
            }
        };
        {
            Estacao e(7001);
            QVERIFY(e->Q_Total->FieldByName("PESO_REGISTRADO_OP").toDouble() != e->Q_Total->FieldByName("PESO_REGISTRADO_OP").toDouble());
            varre(e.lista.get());
            varre(e.tela.get());
            QCOMPARE(e->camposTotal.value("PESO_REGISTRADO_OP")->text(), QString()); // unknown, not a number
        }
        exec("delete from zorva_pec.pesagem_desossa where id_pesagem_desossa = 880201");
        exec("alter table zorva_pec.pesagem_desossa validate constraint pesagem_desossa_peso_valido");
        static const QRegularExpression naoNumero(QStringLiteral("\\b(nan|inf)\\b"), QRegularExpression::CaseInsensitiveOption);
        QVERIFY(vistos.size() > 50);
        const QStringList comNan = vistos.filter(naoNumero);
        QVERIFY2(comNan.isEmpty(), qPrintable(comNan.join("; ")));
    }

    void ordemIndustrialMostraSoOProduto()
    {
        Estacao e(7006, 2);
        QCOMPARE(e->txtOrdemProducao->text(), QStringLiteral("5005"));
        QVERIFY(!e->pnlTotalOP->isVisible());
        QVERIFY(!e->pnlTotalDIA->isVisible());
        QVERIFY(e->pnlTotalProduto->isVisible());
        // The product panel stays visible but its registered-quantity field is hidden, so the
        // field is checked apart from the panel.
        QVERIFY(!e->camposTotal.value("QTDE_REGISTRADA_PRODUTO")->isVisible());
        QCOMPARE(e->camposTotal.value("PESO_A_PRODUZIR_PRODUTO")->text(), QStringLiteral("1,500.00"));
        QVERIFY(!e->pnlDadosEspecie->isVisible()); // origin "I"
    }

    // "forma" is the index in the radio group: 0 scale, 1 manual, 2 reader, 3 reader and scale.
    // The line's default picks it, with two overrides: an order with a slaughter date turns B or M
    // into 2 but leaves A at 3, and M without permission falls back to 0. A line with no default
    // also gives 0.
    void formaEntradaInicial_data()
    {
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<int>("ordem");
        QTest::addColumn<bool>("permiteManual");
        QTest::addColumn<int>("forma");
        QTest::newRow("B") << "B" << 7001 << true << 0;
        QTest::newRow("none") << QString() << 7001 << true << 0;
        QTest::newRow("B, slaughter date") << "B" << 7003 << true << 2;
        QTest::newRow("M with permission") << "M" << 7001 << true << 1;
        QTest::newRow("M without permission") << "M" << 7001 << false << 0;
        QTest::newRow("M, slaughter date") << "M" << 7003 << true << 2;
        QTest::newRow("L") << "L" << 7001 << true << 2;
        QTest::newRow("A") << "A" << 7001 << true << 3;
        QTest::newRow("A, slaughter date") << "A" << 7003 << true << 3;
    }
    void formaEntradaInicial()
    {
        QFETCH(QString, padrao);
        QFETCH(int, ordem);
        QFETCH(bool, permiteManual);
        QFETCH(int, forma);
        // An empty string in the data row stands for a line without a default and is bound as a
        // null QVariant, so the column becomes null rather than blank text.
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = ? where id_linha_producao = 1",
             {padrao.isEmpty() ? QVariant() : QVariant(padrao)});
        // The first and third permissions follow the row; the other two keep the values from init.
        // The same flag decides below whether the "Manual" button is enabled, whatever form is
        // chosen.
        permissoes(permiteManual ? 1 : 0, 0, permiteManual ? 1 : 0, 1);
        DialogScript script;
        Estacao e(ordem);
        VERIFY_SCRIPT(script);
        QCOMPARE(e->cxRadioGroup1->ItemIndex(), forma);
        QCOMPARE(e->cxRadioGroup1->item(1)->isEnabled(), permiteManual);
        // The reader group (2, 3) and the scale group (0, 3) overlap at form 3, which therefore
        // shows both the label panel and the scale selector. Form 2 shows no scale selector and
        // form 1 neither of the two.
        const bool leitor = forma == 2 || forma == 3;
        QCOMPARE(e->Panel_Etiqueta->isVisible(), leitor);
        QCOMPARE(e->Panel9->isVisible(), forma != 1 && forma != 2);
        QCOMPARE(e->pnlQtdManual->isVisible(), forma == 1);
        QCOMPARE(e->Panel_Enderecamento->isVisible(), forma == 0 || forma == 1);
        QCOMPARE(e->cmbBalanca->isVisible(), forma == 0 || forma == 3);
        if (leitor) {
            // A keyboard reader types into the label field.
            QVERIFY(e->CheckBox2->isChecked());
            // With a keyboard reader the box is ticked and hidden, so the label field cannot be
            // turned off by it. campoDaEtiqueta covers the serial reader, where the box is visible
            // and the field starts disabled.
            QVERIFY(!e->CheckBox2->isVisible());
            QVERIFY(e->Edit6->isEnabled());
        }
        if (forma == 1) {
            QVERIFY(!e->Edit2->isReadOnly());
            QVERIFY(e->B_Confirma->isEnabled());
            QVERIFY(!e->SpeedButton10->isEnabled());
            // Entering the product switches the scale off; the typed weight
            // can still be confirmed with the button.
            e->Edit3Enter();
            e->Edit3->setText("101");
            e->Edit3Exit();
            QVERIFY(!e->v_erro);
            QVERIFY(e->B_Confirma->isEnabled());
        } else {
            QVERIFY(e->Edit2->isReadOnly());
        }
    }

    // The on/off switch of a scale read through a file shows only in the
    // forms that weigh on the scale.
    void interruptorSoNasFormasDaBalanca()
    {
        // The process id in the name keeps test runs on the same machine from sharing a file. The
        // path has to be stored before the screen opens, because the screen picks it up into
        // arquivo_balanca.
        exec("update zorva.config_zorva set arquivo_balanca_desossa = ?",
             {QDir::temp().filePath(QStringLiteral("zorva-balanca-%1.txt").arg(QCoreApplication::applicationPid()))});
        Estacao e(7001);
        QVERIFY(!e->arquivo_balanca.isEmpty());
        QVERIFY(e->b_Liga->isVisible());
        // The order of the forms matters: 1 and 2 hide the switch, 3 has to bring it back, and 0
        // ends on the form the screen started in. Going from 2 to 3 tests showing it again, not
        // just that it was never hidden.
        for (int forma : {1, 2, 3, 0}) {
            e->cxRadioGroup1->setItemIndex(forma);
            e->cxRadioGroup1Click();
            QCOMPARE(e->b_Liga->isVisible(), forma == 0 || forma == 3);
        }
        exec("update zorva.config_zorva set arquivo_balanca_desossa = null");
    }

    // An operator without the manual permissions cannot choose "Manual".
    void manualNaoSeEscolheSemPermissao()
    {
        permissoes(0, 0, 0, 0);
        Estacao e(7001);
        QVERIFY(!e->cxRadioGroup1->item(1)->isEnabled());
        // A disabled Qt button ignores mouse events, so the group stays at the index 0 it opened
        // with.
        QTest::mouseClick(e->cxRadioGroup1->item(1), Qt::LeftButton);
        QCOMPARE(e->cxRadioGroup1->ItemIndex(), 0);
    }

    // Each row leaves one device incomplete and picks a default entry form that needs it: B and A
    // use the scale, L the reader. The three rows cover a serial port, a network IP and a reader
    // port.
    void verificacaoDosDispositivos_data()
    {
        QTest::addColumn<QString>("comunicacao");
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<bool>("leitorSerial");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("serial scale without port") << "S" << "B" << false
                                                   << "Terminal: DEMO. É necessário configurar a porta da Balança em Parâmetros de Produção!!";
        QTest::newRow("network scale without IP") << "I" << "A" << false
                                                  << "Terminal: DEMO. É necessário configurar o IP da Balança em Parâmetros de Produção!!";
        QTest::newRow("serial reader without port") << "I" << "L" << true
                                                    << "Terminal: DEMO. É necessário configurar a porta do Leitor em Parâmetros de Produção!!";
    }
    void verificacaoDosDispositivos()
    {
        QFETCH(QString, comunicacao);
        QFETCH(QString, padrao);
        QFETCH(bool, leitorSerial);
        QFETCH(QString, mensagem);
        // The first row gets a serial scale with a null port, the second a network scale with
        // neither IP nor port. The reader row keeps the working scale from init, so the reader is
        // its single incomplete device.
        if (comunicacao == "S")
            umaBalanca("S", QVariant());
        else if (padrao == "A")
            umaBalanca("I", QVariant(), QVariant(), QVariant());
        if (leitorSerial)
            exec("update zorva_pcp.parametro_balanca set tipo_leitor = 'S', porta_leitor = null where id_parametro_balanca = 1");
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = ? where id_linha_producao = 1", {padrao});
        DialogScript script;
        // Expectations are queued in the order the messages appear. The serial reader gives two:
        // first the failed opening of the empty port name, then the configuration message from the
        // row.
        if (leitorSerial) // the terminal's serial reader is opened first, and cannot be found
            script.expectMessage("Porta de Comunicação parametrizada \"\" não existe ou está indisponível.");
        script.expectMessage(mensagem);
        Estacao e(7001);
        VERIFY_SCRIPT(script);
        // The entry form stays chosen; what the refused form would set up was not done.
        QCOMPARE(e->cxRadioGroup1->ItemIndex(), padrao == "B" ? 0 : padrao == "A" ? 3 : 2);
        // This holds for the L and A rows too, whose forms show the panel in formaEntradaInicial
        // once their devices are configured.
        QVERIFY(!e->Panel_Etiqueta->isVisible());
    }

    // F1 is a toggle that moves the weighing state (Pesando), the switch (b_Liga) and the button
    // caption together. F6 moves just the last two, as modificadoresDasTeclas shows, so the
    // caption follows the switch and not Pesando.
    void f1AbreEFechaABalanca()
    {
        Estacao e(7001);
        QVERIFY(tcp.conectada());
        tecla(e, Qt::Key_F1);
        QVERIFY(e->Pesando);
        QVERIFY(e->b_Liga->State());
        QCOMPARE(e->SpeedButton10->text(), QStringLiteral("F1-E&ncerrar"));
        tecla(e, Qt::Key_F1);
        QVERIFY(!e->Pesando);
        QVERIFY(!e->b_Liga->State());
        QCOMPARE(e->SpeedButton10->text(), QStringLiteral("F1-&Abrir"));
        QVERIFY(!e->Nova_Pesagem); // switched off: the load on the scale is not new
        QCOMPARE(e->Label22->text(), QStringLiteral("-3.300"));
    }

    void f1RecusaOrdemQueOControleNaoIniciou()
    {
        Estacao e(7001);
        // Production control stops the table while the screen is open.
        exec("select pkg_historico_horas_tabela_pcp.ativa_desativa(5001, 'Intervalo', 'S')");
        // The stop comes after the screen has opened, so the refusal proves that the state is
        // looked up again when the button is pressed and not remembered from opening.
        DialogScript script;
        script.expectMessage("A Ordem de Produção 5001 não foi iniciada pelo Controle de Produção! ");
        e->SpeedButton10Click();
        VERIFY_SCRIPT(script);
        QVERIFY(!e->Pesando);
        QVERIFY(e->Edit3->isReadOnly()); // every control disabled
        QVERIFY(e->B_Sair->isEnabled());
        // Calls the procedure again with a null reason, so that the stop made above does not last
        // into later tests that weigh on the same table.
        exec("select pkg_historico_horas_tabela_pcp.ativa_desativa(5001, null, 'S')");
    }

    void f1RecusaLoteEncerrado()
    {
        // Production control is turned off so that the refusal comes from the lot's state and not
        // from the check in the previous test. init turns it back on.
        exec("update zorva_pcp.parametros set utiliza_controle_producao = 0");
        Estacao e(7001);
        exec("update zorva_pcp.ordem_producao set situacao = 'A' where id_ordem_producao = 7001");
        // The order was closed behind the open screen, so the list is queried again and placed
        // back on 7001 before the button is pressed; a new search need not leave the same record
        // current.
        e.lista->B_LocalizaClick();
        e.lista->Q_PesagemDesossa->Locate("ID_ORDEM_PRODUCAO", 7001);
        DialogScript script;
        script.expectMessage("Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! ");
        e->SpeedButton10Click();
        VERIFY_SCRIPT(script);
        QVERIFY(!e->Pesando);
        QVERIFY(!e->SpeedButton9->isEnabled());
        QVERIFY(e->B_Sair->isEnabled());
    }

    // While the order's raw-material lot is closed ("A") no function key acts.
    void teclasNadaFazemComLoteEncerrado_data()
    {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<bool>("agem");
        QTest::newRow("being weighed") << "P" << true;
        QTest::newRow("closed") << "A" << false;
    }
    void teclasNadaFazemComLoteEncerrado()
    {
        QFETCH(QString, situacao);
        QFETCH(bool, agem);
        exec("update zorva_pcp.ordem_producao set situacao = ? where id_ordem_producao = 7001", {situacao});
        Estacao e(7001);
        tecla(e, Qt::Key_F1);
        QCOMPARE(e->Pesando, agem);
        tecla(e, Qt::Key_F8);
        QCOMPARE(e->cbGancheira->isChecked(), agem);
        tecla(e, Qt::Key_F12);
        QCOMPARE(e->CheckBox2->isChecked(), agem);
        // F5 confirms (and refuses: no product of the lot's family) only while the lot is open.
        DialogScript script;
        if (agem)
            respondeMensagem(script, QStringLiteral("não pertence à Família"));
        tecla(e, Qt::Key_F5);
        VERIFY_SCRIPT(script);
    }

    // F10 asks before reversing the last weighing; Alt+F10 opens the
    // reversal by label.
    void teclasDosEstornos()
    {
        Estacao e(7001);
        DialogScript script;
        script.ignore(e.tela.get());
        script.expectMessage("Deseja estornar a ultima pesagem?", "No");
        script.expectWindow("F_PesagemDesossaDetalheEstorno", [](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
        tecla(e, Qt::Key_F10);
        tecla(e, Qt::Key_F10, Qt::AltModifier);
        VERIFY_SCRIPT(script);
    }

    void modificadoresDasTeclas()
    {
        // Yield control enables the lot field. Without it Ctrl+F2 has no lot field to go to and
        // acts as plain F2, the case tested in ctrlF2SemLoteEhF2.
        exec("update zorva.config_zorva set utiliza_rendimento = 1");
        Estacao e(7001);
        // Ctrl+F2 and Ctrl+F3 go to the lot and the product.
        tecla(e, Qt::Key_F3, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), e->Edit3);
        tecla(e, Qt::Key_F2, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), e->Edit4);
        // Another modifier does not change an F-key: Shift+F8 is F8.
        tecla(e, Qt::Key_F8, Qt::ShiftModifier);
        QVERIFY(e->cbGancheira->isChecked());
        // F1 opens, F7 goes to the weight, F6 switches the scale off and goes to the quality.
        tecla(e, Qt::Key_F1);
        QVERIFY(e->b_Liga->State());
        tecla(e, Qt::Key_F7);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(e->Edit2));
        tecla(e, Qt::Key_F6);
        QVERIFY(!e->b_Liga->State());
        QCOMPARE(e->SpeedButton10->text(), QStringLiteral("F1-&Abrir"));
        QCOMPARE(QApplication::focusWidget(), e->DBLookupComboBox3);
        QVERIFY(e->Pesando); // switching off leaves the weighing open
    }

    void ctrlF2SemLoteEhF2()
    {
        Estacao e(7001); // no yield control: the lot field is disabled
        QVERIFY(!e->Edit4->isEnabled());
        // Focus is first moved to another control, so that finding it on Edit3 afterwards can be
        // credited to the key.
        e->DBLookupComboBox1->setFocus();
        tecla(e, Qt::Key_F2, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), e->Edit3);
    }

    void codigoDeBarrasDigitado()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'L' where id_linha_producao = 1");
        Estacao e(7001);
        QSignalSpy lidas(e.tela.get(), &TF_PesagemDesossaDetalhe::etiquetaRecebida);
        {
        DialogScript script;
        script.expectWindow("InputBoxCodigoBarras", [](QWidget *w) {
            auto *caixa = static_cast<QInputDialog *>(w);
            QCOMPARE(caixa->windowTitle(), QStringLiteral("Entrada da Desossa - Código de Barras"));
            QCOMPARE(caixa->labelText(), QStringLiteral("Código de Barras:"));
            caixa->setTextValue("00004711");
            caixa->accept();
        });
        // The label reaches the reading, which finds no such box.
        recusaDaLeitura(script, "Etiqueta não localizada no estoque!");
        tecla(e, Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier);
        VERIFY_SCRIPT(script);
        QCOMPARE(lidas.count(), 1);
        QCOMPARE(lidas.first().first().toString(), QStringLiteral("00004711"));
        }

        // A blank answer is nothing.
        DialogScript vazio;
        vazio.expectWindow("InputBoxCodigoBarras", [](QWidget *w) {
            static_cast<QInputDialog *>(w)->setTextValue("   ");
            static_cast<QInputDialog *>(w)->accept();
        });
        tecla(e, Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier);
        VERIFY_SCRIPT(vazio);
        QCOMPARE(lidas.count(), 1);
    }

    void codigoDeBarrasSoNasFormasDeLeitor()
    {
        Estacao e(7001); // "Balança"
        DialogScript script; // no input box
        tecla(e, Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier);
        // Gives a box that opens late time to appear, so that its absence is checked after events
        // have been processed.
        QTest::qWait(100);
        VERIFY_SCRIPT(script);
    }

    void campoDaEtiqueta()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'A' where id_linha_producao = 1");
        exec("update zorva_pcp.parametro_balanca set tipo_leitor = 'S', porta_leitor = '/dev/null' where id_parametro_balanca = 1");
        DialogScript abertura;
        abertura.expectMessage("não existe ou está indisponível."); // /dev/null is no terminal
        Estacao e(7001);
        VERIFY_SCRIPT(abertura);
        QVERIFY(e->Panel_Etiqueta->isVisible());
        QVERIFY(e->CheckBox2->isVisible());
        QVERIFY(!e->Edit6->isEnabled());
        tecla(e, Qt::Key_F12);
        QVERIFY(e->CheckBox2->isChecked());
        QVERIFY(e->Edit6->isEnabled());
        QSignalSpy lidas(e.tela.get(), &TF_PesagemDesossaDetalhe::etiquetaRecebida);
        e->Edit6->setFocus();
        QTest::keyClicks(e->Edit6, "r00000001234561");
        QCOMPARE(e->Edit6->text(), QStringLiteral("R00000001234561")); // upper case
        {
        // Leaving the field hands the text to the reader's handler, which
        // refuses a traceability label whose piece has no box in stock: the
        // field is empty and open again, so the confirmation asks for a
        // label instead of recording a weighing against an unchecked one.
        DialogScript recusa;
        recusaDaLeitura(recusa, "Etiqueta não localizada no estoque!");
        e->DBLookupComboBox1->setFocus();
        VERIFY_SCRIPT(recusa);
        }
        QCOMPARE(lidas.count(), 1);
        QCOMPARE(lidas.first().first().toString(), QStringLiteral("R00000001234561"));
        QVERIFY(e->Edit6->text().isEmpty());
        QVERIFY(e->Edit6->isEnabled());
        // Unticking empties the field.
        tecla(e, Qt::Key_F12);
        QVERIFY(!e->CheckBox2->isChecked());
    }

    // The lot search lists the open production lots of the product; the
    // product code is a bound value.
    void buscaDeLotesDoProduto()
    {
        exec("update zorva_ven.produto set forma_movimentacao = 'L' where sequencial_produto = 1");
        exec("insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, id_tabela_pcp, "
             "data_producao) values (990001, '99000001', 1, 25.5, 5001, current_date), "
             "(990002, '99000002', 1, 24.5, 5001, current_date), (990003, '99000003', 1, 10, 5001, current_date)");
        exec("update zorva_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = 990003");
        Estacao e(7001);
        e->Edit3->setText("101");
        QSignalSpy lidas(e.tela.get(), &TF_PesagemDesossaDetalhe::etiquetaRecebida);
        DialogScript script;
        QStringList linhas;
        script.expectWindow("F_PesquisaGlobal5", [&linhas](QWidget *w) {
            auto *busca = static_cast<TF_PesquisaGlobal5 *>(w);
            for (int r = 0; r < busca->query()->RecordCount(); ++r)
                linhas << busca->query()->value(r, "Etiqueta").toString() + "=" + busca->query()->value(r, "Peso").toString();
            busca->DBGrid1->selectRow(0);
            busca->accept();
        });
        // A grouped-lot label is read in "Leitor e Balança" only.
        recusaDaLeitura(script, "É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos "
                                "Agrupados por Lote!");
        e->btnOpClick();
        VERIFY_SCRIPT(script);
        // Today's boxes of the table, and the demo's grouped lots of yesterday
        // (db/demo/094_pallets.sql); not the cancelled box.
        linhas.sort();
        QCOMPARE(linhas, (QStringList{"OP00000500100000101=105,000", "OP00000500100000101=50,000", "RP00000971500000101=95,000"}));
        QCOMPARE(lidas.count(), 1);
        QCOMPARE(lidas.first().first().toString(), QStringLiteral("OP00000500100000101"));

        // Whatever is typed as the product stays a value.
        e->Edit3->setText("101' OR '1'='1");
        DialogScript nada;
        nada.expectWindow("F_PesquisaGlobal5", [](QWidget *w) {
            QCOMPARE(static_cast<TF_PesquisaGlobal5 *>(w)->query()->RecordCount(), 0);
            static_cast<QDialog *>(w)->reject();
        });
        e->btnOpClick();
        VERIFY_SCRIPT(nada);
        exec("update zorva_ven.produto set forma_movimentacao = null where sequencial_produto = 1");
    }

    void buscaDeLotesSemProduto()
    {
        Estacao e(7001);
        DialogScript script;
        // Here the product is not lot-moved and Edit3 starts empty, so the handler stops at this
        // message and does not open the search window.
        script.expectMessage("Atenção! É necessário informar o produto. ");
        e->btnOpClick();
        VERIFY_SCRIPT(script);
    }

    // A line without an entry-label layout still opens the graphics screen
    // with the layouts it has.
    void carregarGrfSemLayoutDaLinha()
    {
        exec("update zorva_pcp.linha_producao set id_layout_etq_entrada_desossa = null where id_linha_producao = 1");
        Estacao e(7001);
        DialogScript script;
        script.expectWindow("F_ImpressaoEtiquetaInternaGRF", [](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
        e->B_CarregarGRFClick();
        VERIFY_SCRIPT(script);
        // A missing layout must add no row at all under key 99; a row with a null number would
        // mean that the empty setting had been written to the list as if it were a layout.
        QCOMPARE(Query::scalar("select count(*) from zorva.clausula_in where chave = 99 and numero is null").toInt(), 0);
        exec("update zorva_pcp.linha_producao set id_layout_etq_entrada_desossa = 1 where id_linha_producao = 1");
    }

    void somSemArquivoEhOBipe()
    {
        Estacao e(7001);
        // The counter keeps running across calls, so the test compares the difference: one beep
        // for each of the two sound codes.
        const int antes = beepCount();
        e->TocarSom(0);
        e->TocarSom(1);
        QCOMPARE(beepCount(), antes + 2);
    }

    void pararProducaoFechaABalanca()
    {
        exec("update zorva_pcp.parametros set utiliza_controle_paradas = 1");
        Estacao e(7001);
        QVERIFY(e->pnlParar->isVisible());
        tecla(e, Qt::Key_F1);
        QVERIFY(e->Pesando);
        DialogScript script;
        // The stop screen is closed with result 0, without recording a stop. The scale must be
        // closed all the same, as checked below.
        script.expectWindow("F_ControleParadaProducao", [](QWidget *w) { static_cast<QDialog *>(w)->done(0); });
        tecla(e, Qt::Key_F12, Qt::AltModifier);
        // Processes events until the dialog has been handled, and ends early if the script reports
        // a problem instead of waiting for the timeout.
        QTRY_VERIFY(script.done() || !script.problems().isEmpty());
        QVERIFY(!e->Pesando);
        QCOMPARE(e.lista->F_ControleParadaProducao->getIdTabelaPCP(), 5001.0);
    }

    // Showing the screen reads the order's totals and its grid once each,
    // and each showing reads them anew: a weighing another station recorded
    // while the screen was hidden is in both.
    void cadaAberturaLeTotaisEGradeUmaVez()
    {
        Estacao e(7001);
        const int antes = e->Q_Total->FieldByName("QTDE_REGISTRADA_OP").toInt();
        e->hide();
        exec("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, "
             "data_movimento, nome_terminal) select 889600, max(numero) + 1, 90, 7001, 1, localtimestamp(0), 'OUTRA' "
             "from zorva_pec.pesagem_desossa where id_ordem_producao = 7001");
        QSignalSpy totais(e->Q_Total, &Query::AfterOpen);
        QSignalSpy grade(e->Q_Principal, &Query::AfterOpen);
        e->show();
        QCOMPARE(totais.count(), 1);
        QCOMPARE(grade.count(), 1);
        QCOMPARE(e->Q_Total->FieldByName("QTDE_REGISTRADA_OP").toInt(), antes + 1);
        QCOMPARE(e->camposTotal.value("QTDE_REGISTRADA_OP")->text().toInt(), antes + 1);
        QCOMPARE(e->Q_Principal->value(0, "ID_PESAGEM_DESOSSA").toInt(), 889600);
        exec("delete from zorva_pec.pesagem_desossa where id_pesagem_desossa = 889600");
    }

    // The label layouts listed for the graphics: the destination's (4), each
    // layout of the materials the order weighed, once, and the line's entry
    // label (1); a material without a layout adds none.
    void layoutsDosMateriaisDaOrdem()
    {
        exec("update zorva_mat.material set id_layout_exp = 5 where codigo_material = 1004");
        exec("update zorva_mat.material set id_layout_exp = null where codigo_material = 1003");
        exec("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, "
             "data_movimento, nome_terminal) values (889500, 9001, 30, 7001, 4, localtimestamp(0), 'DEMO'), "
             "(889501, 9002, 30, 7001, 3, localtimestamp(0), 'DEMO'), (889502, 9003, 30, 7001, 4, localtimestamp(0), 'DEMO')");
        const auto listados = [] {
            return Query::scalar("select string_agg(numero::text, ',' order by numero) from zorva.clausula_in where chave = 33")
                .toString();
        };
        {
            Estacao e(7001);
            QCOMPARE(e->FpLayout, 4.0);
            QCOMPARE(listados(), QStringLiteral("1,2,4,5"));
        }
        // An order that weighed nothing yet lists no material's layout.
        {
            QCOMPARE(pesagens(7002), 0);
            Estacao e(7002);
            QCOMPARE(listados(), QStringList({QStringLiteral("1"), QString::number(qint64(e->FpLayout))}).join(','));
        }
        exec("delete from zorva_pec.pesagem_desossa where id_pesagem_desossa between 889500 and 889502");
        exec("update zorva_mat.material set id_layout_exp = 2 where codigo_material = 1003");
        exec("update zorva_mat.material set id_layout_exp = 1 where codigo_material = 1004");
    }

    void trocaDeIdioma()
    {
        Estacao e(7001);
        // Language 3 is English and 1 Portuguese. The dispatcher is shared by the whole program,
        // so the test has to switch it back before it ends. The texts are polled with
        // QTRY_COMPARE, which tolerates a change that arrives through the event loop.
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(3);
        QTRY_COMPARE(e->B_Confirma->text(), QStringLiteral("F5 - &Confirm"));
        QCOMPARE(e->cxRadioGroup1->item(3)->text(), QStringLiteral("Reader and Scale"));
        // The entry form inside the grid's rows is translated as well, not just captions: the cell
        // that read "Balança" now gives "Scale".
        QCOMPARE(e->DS_Principal->data(e->DS_Principal->index(0, e->Q_Principal->fieldIndex("FORMA_ENTRADA"))).toString(),
                 QStringLiteral("Scale"));
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1);
        QTRY_COMPARE(e->B_Confirma->text(), QStringLiteral("F5 - &Confirma"));
    }
};

// Because the Q_OBJECT class is defined in a .cpp, the generated .moc has to be included after it;
// without that the class's meta-object code is never compiled and linking fails.
QTEST_MAIN(TestPesagemTela)
#include "test_pesagem_tela.moc"

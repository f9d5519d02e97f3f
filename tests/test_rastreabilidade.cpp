// Traceability labels and hook racks read at the weighing screen against the
// real plant database.
//
// The demo's carcass pieces (db/demo/080_rastreabilidade.sql): the
// forequarters of carcasses 101-104 of lot 312, both bands, each in stock as
// the box its quartering left, numbered with the piece's label
// (R000000000010113 = carcass 101, band A, forequarter). Hook racks
// (db/demo/070_leitura_etiquetas.sql): G1 holds three forequarter boxes, G2
// three boxes whose second was already weighed.

#include "test_pesagem_comum.h"
#include "razao_estoque.h"

#include "LeitorFifo.h"

#include "entry/Database.h"
#include "station/ControlesPesagem.h"
#include "station/ValidacaoEtiqueta.h"
#include "station/tasks/U_PesagemDesossaLeituraEtiqueta.h"
#include "station/tasks/U_PesagemQuarteioImpressora.h"
#include "ui/framework/NumEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

using namespace PesagemTeste;
using Contexto = ValidacaoEtiqueta::Contexto;

namespace {

Contexto contexto()
{
    Contexto c;
    c.forma = ValidacaoEtiqueta::LeitorBalanca;
    c.codigoEmpresa = 1;
    c.idOrdemProducao = 7001;
    c.idTabelaPcp = 5001;
    c.loteIdOrdemProducao = 7001;
    c.loteIdTabelaPcp = 5001;
    c.codigoProduto = QStringLiteral("101");
    return c;
}

// A label read with "F12 - Manual " (the demo terminal's reader types into
// the label field).
void le(const Estacao &e, const QString &codigo)
{
    e->Edit6->setText(codigo);
    e->Edit6Exit();
}

// The scale emptied, then settled at kg, and F5: the weighing recorded
// without a message.
void pesa(BalancaTcp &balanca, const Estacao &e, double kg)
{
    QVERIFY(balanca.conectada());
    balanca.envia(quadro(0.0, false));
    QTRY_VERIFY(e->Nova_Pesagem);
    balanca.envia(quadro(kg));
    QTRY_VERIFY(e->B_Confirma->isEnabled());
    DialogScript grava;
    grava.ignore(e.tela.get());
    tecla(e, Qt::Key_F5);
    VERIFY_SCRIPT(grava);
}

// A label sent by a serial reader.
void leitor(const Estacao &e, const QString &codigo)
{
    e->DataPacketLeitorPacket(nullptr, codigo);
}

} // namespace

class TestRastreabilidade : public QObject
{
    Q_OBJECT
private slots:
    // The books balance after everything the suite recorded and reversed.
    void cleanupTestCase() { VERIFICA_RAZAO_ESTOQUE(); }

    void initTestCase()
    {
        qputenv("ClientName", "DEMO");
        TestBench::synchronise();
    }

    void init()
    {
        QVERIFY(!Database::inTransaction());
        plantaDeLeitura();
        exec("update zorva.config_zorva set imprimir_etq_quarteio = 0");
    }

    // ---- the code's form and the carcass's flags ----------------------------------------------------

    void codigo_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("texto");

        QTest::newRow("band A") << "R0000000000101A3" << "R000000000010113" << "" << "";
        QTest::newRow("band B") << "R0000000000101B3" << "R000000000010123" << "" << "";
        QTest::newRow("digits stay") << "R000000000010123" << "R000000000010123" << "" << "";
        QTest::newRow("short") << "R00000000010113" << "R00000000010113" << "traceMalformed"
                               << "Código de Barras Inválido!\nCodBar deve ter 16 posições!";
        QTest::newRow("piece 4") << "R000000000010114" << "R000000000010114" << "tracePiece"
                                 << "Código de Barras com Origem (4) Inválida!";
        QTest::newRow("band C") << "R0000000000101C3" << "R0000000000101C3" << "traceBand"
                                << "Código de Barras com Banda (C) Inválida!";
        QTest::newRow("record with a letter") << "R00000000001X113" << "R00000000001X113" << "traceRecord"
                                              << "Registro Abate(00000000001X1) Inválido!";
        QTest::newRow("record with a sign") << "R-000000000101A3" << "R-00000000010113" << "traceRecord"
                                            << "Registro Abate(-000000000101) Inválido!";
        QTest::newRow("record beyond any key") << "R9999999999999A3" << "R999999999999913" << "traceRecord"
                                               << "Registro Abate(9999999999999) Inválido!";
    }
    void codigo()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, digitos);
        QFETCH(QString, id);
        QFETCH(QString, texto);
        const QString lido = ValidacaoEtiqueta::bandaEmDigito(codigo);
        QCOMPARE(lido, digitos);
        const ValidacaoEtiqueta::Resultado r = ValidacaoEtiqueta(contexto()).verificaCodigoRastreabilidade(lido);
        QCOMPARE(r.id, id);
        QCOMPARE(r.recusa.texto, texto);
    }

    // A piece whose band and piece flag is set on its carcass was read; so
    // is any other piece the product on the screen is composed of.
    void lidaNoAbate()
    {
        ValidacaoEtiqueta v(contexto());
        QVERIFY(v.verificaLidaNoAbate("R000000000010223").aceita());
        exec("update zorva_pec.registro_abate set b2 = 1 where id_registro_abate = 102");
        QCOMPARE(v.verificaLidaNoAbate("R000000000010222").id, QStringLiteral("pieceAlreadyRead"));
        QCOMPARE(v.verificaLidaNoAbate("R000000000010222").recusa.texto, QStringLiteral("A Etiqueta já foi lida!"));
        QVERIFY(v.verificaLidaNoAbate("R000000000010212").aceita()); // band A's flag is not set
        QVERIFY(v.verificaLidaNoAbate("R000000000010223").aceita());

        // Product 101 traced from product 2, whose family is the flank (2):
        // its flag on band B of carcass 102 is set, so a forequarter label of
        // band B of that carcass is refused for 101.
        exec("insert into zorva_pcp.familia (id_familia, descricao, referencia_rastreabilidade) values (9801, 'PONTAS', 2)");
        exec("insert into zorva_pcp.familia_materia_prima (id_familia, codigo_material) "
             "select 9801, codigo_material from zorva_ven.produto where sequencial_produto = 2");
        exec("insert into zorva_ven.composicao_rastreabilidade (sequencial_produto, sequencial_produto_composicao) values (1, 2)");
        QCOMPARE(v.verificaLidaNoAbate("R000000000010223").id, QStringLiteral("compositionAlreadyRead"));
        QVERIFY(v.verificaLidaNoAbate("R000000000010213").aceita());
        // The piece of the family itself is the own flag's business.
        exec("update zorva_pec.registro_abate set b2 = 0 where id_registro_abate = 102");
        QVERIFY(v.verificaLidaNoAbate("R000000000010223").aceita());
        exec("delete from zorva_ven.composicao_rastreabilidade where sequencial_produto = 1");
        exec("delete from zorva_pcp.familia_materia_prima where id_familia = 9801");
        exec("delete from zorva_pcp.familia where id_familia = 9801");
    }

    // ---- quartering labels not printed: the piece is its quartering's box --------------------------

    void quarteioEmLeitor()
    {
        Estacao e(7001);
        QCOMPARE(e->cxRadioGroup1->ItemIndex(), int(TF_PesagemDesossaDetalhe::FormaLeitor));
        // The product is typed first: a piece's label does not choose it.
        produto(e, "101");
        const int antes = pesagens(7001);
        {
            DialogScript script; // no message
            script.ignore(e.tela.get());
            le(e, "R000000000010113");
            VERIFY_SCRIPT(script);
        }
        QCOMPARE(pesagensDaCaixa(90081), 1);
        QCOMPARE(pesagens(7001), antes + 1);
        QCOMPARE(cancelada(90081), 1);
        QCOMPARE(valor("select peso::text || '|' || forma_entrada || '|' || id_registro_abate || '|' || banda || '|' || "
                       "etiqueta_rastreabilidade from zorva_pec.pesagem_desossa where id_lote_entrada = 90081")
                     .toString(),
                 QStringLiteral("48.350|L|101|1|R000000000010113"));

        // Read again: its box has left stock.
        DialogScript segunda;
        segunda.ignore(e.tela.get());
        responde(segunda, "Etiqueta não localizada no estoque!", false, 20);
        le(e, "R000000000010113");
        VERIFY_SCRIPT(segunda);
        QCOMPARE(pesagens(7001), antes + 1);

        // A box numbered like a piece whose carcass has no quartering of that
        // piece: refused, nothing recorded, and F5 records nothing after it.
        exec("insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, codigo_almoxarifado, "
             "data_validade) values (90079, 'R000000000010411', 1, 40, 1, current_date + 5)");
        DialogScript terceira;
        terceira.ignore(e.tela.get());
        responde(terceira, "Operação não permitida!\nNão foi gerado Quarteio para esta Etiqueta!", false, 20);
        le(e, "R000000000010411");
        VERIFY_SCRIPT(terceira);
        QCOMPARE(pesagensDaCaixa(90079), 0);
        QCOMPARE(e->id_registro_abate, 0.0);
        QVERIFY(!e->LeuEtiquetaRastreabilidade);
        DialogScript f5;
        f5.ignore(e.tela.get());
        respondeMensagem(f5, QString());
        e->B_Confirma->setEnabled(true);
        e->B_ConfirmaClick(e->B_Confirma);
        VERIFY_SCRIPT(f5);
        QCOMPARE(pesagens(7001), antes + 1);
        exec("delete from zorva_pcp.lote_entrada where id_lote_entrada = 90079");
    }

    // ---- quartering labels printed: the piece itself in "Leitor e Balança" ---------------------------

    void pecaPedeLeitorEBalanca()
    {
        exec("update zorva.config_zorva set imprimir_etq_quarteio = 1");
        Estacao e(7001);
        produto(e, "101");
        DialogScript script;
        script.ignore(e.tela.get());
        responde(script, "Para ler etiqueta da Rastreabilidade é necessário informar a forma entrada \"Leitor e Balança\"!",
                 false, 20);
        le(e, "R000000000010123");
        VERIFY_SCRIPT(script);
        QCOMPARE(pesagensDaCaixa(90082), 0);
        QVERIFY(e->v_erro);
    }

    void pecaEmLeitorEBalanca()
    {
        exec("update zorva.config_zorva set imprimir_etq_quarteio = 1");
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'A'");
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        QCOMPARE(e->cxRadioGroup1->ItemIndex(), int(TF_PesagemDesossaDetalhe::FormaLeitorBalanca));
        produto(e, "101");
        {
            DialogScript script;
            script.ignore(e.tela.get());
            leitor(e, "R000000000010213");
            VERIFY_SCRIPT(script);
        }
        QVERIFY(e->Pesando);
        QVERIFY(e->LeuEtiquetaRastreabilidade);
        QCOMPARE(e->id_registro_abate, 102.0);
        QCOMPARE(e->banda, 1.0);
        QCOMPARE(pesagensDaCaixa(90083), 0);
        pesa(balanca, e, 98.0);
        QCOMPARE(valor("select forma_entrada || '|' || id_registro_abate || '|' || banda || '|' || etiqueta_rastreabilidade "
                       "from zorva_pec.pesagem_desossa where id_lote_entrada = 90083")
                     .toString(),
                 QStringLiteral("A|102|1|R000000000010213"));
        QCOMPARE(cancelada(90083), 1);
        // The label is on a weighing of the order now.
        QCOMPARE(ValidacaoEtiqueta(contexto()).verificaLidaNaOrdem("R000000000010213", "R0000000000102A3").id,
                 QStringLiteral("traceWeighedOnOrder"));
        QCOMPARE(ValidacaoEtiqueta(contexto()).verificaLidaNaOrdem("R000000000010223", "R000000000010223").id, QString());

        // A piece whose flag says it was read is refused on the message screen.
        exec("update zorva_pec.registro_abate set a3 = 1 where id_registro_abate = 103");
        const int antes = totalPesagens();
        DialogScript lida;
        lida.ignore(e.tela.get());
        responde(lida, "A Etiqueta já foi lida!", true, 23);
        leitor(e, "R000000000010313");
        VERIFY_SCRIPT(lida);
        QVERIFY(e->v_erro);
        QCOMPARE(e->id_registro_abate, 0.0);
        QCOMPARE(totalPesagens(), antes);
        exec("update zorva_pec.registro_abate set a3 = 0 where id_registro_abate = 103");
    }

    // The lot reads slaughter lots from the labels: a piece of another
    // slaughter day is refused on the message screen; in stock-control
    // version 2 a piece whose slaughter lot no order of the day holds is
    // refused too; an order holding the lot takes the piece.
    void loteDeAbate()
    {
        exec("update zorva_pcp.tabela_pcp set lote_abate_etiqueta = 1 where id_tabela_pcp = 5001");
        exec("update zorva_pcp.ordem_producao set data_abate = current_date - 3 where id_ordem_producao = 7001");
        const QString ontem = QDate::currentDate().addDays(-1).toString("dd/MM/yyyy");
        const int antes = totalPesagens();
        {
            Estacao e(7001);
            produto(e, "101");
            DialogScript script;
            script.ignore(e.tela.get());
            responde(script, QStringLiteral("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!").arg(ontem), true,
                     15);
            le(e, "R000000000010123");
            VERIFY_SCRIPT(script);
            QCOMPARE(totalPesagens(), antes);
            QCOMPARE(e->Edit6->text(), QString());
        }
        exec("update zorva_pcp.ordem_producao set data_abate = current_date - 1 where id_ordem_producao = 7001");
        exec("update zorva.config_zorva set versao_controle_estoque = 2");
        exec("update zorva_pcp.ordem_producao set ignora_pesagem_conferencia = 1 where id_ordem_producao = 7001");
        {
            Estacao e(7001);
            DialogScript script;
            script.ignore(e.tela.get());
            responde(script, "O Lote (312) Sequência ( 1 ) deste Produto não está cadastrado na Matéria-Prima da OP 5001! Verifique!",
                     false, 20);
            le(e, "R000000000010123");
            VERIFY_SCRIPT(script);
            QCOMPARE(totalPesagens(), antes);
        }
        // The order holds the lot: the piece's product is the order's, and
        // its quartering box is weighed.
        exec("insert into zorva_pcp.ordem_producao_lote (id_ordem_producao, id_lote_abate) values (7001, 1)");
        {
            Estacao e(7001);
            DialogScript script;
            script.ignore(e.tela.get());
            le(e, "R000000000010123");
            VERIFY_SCRIPT(script);
            QCOMPARE(pesagensDaCaixa(90082), 1);
            QCOMPARE(e->Edit3->text(), QStringLiteral("101"));
        }
        // A box numbered like a piece of a carcass that was never slaughtered.
        exec("insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, codigo_almoxarifado, "
             "data_validade) values (90077, 'R000000000099913', 1, 40, 1, current_date + 5)");
        {
            Estacao e(7001);
            DialogScript script;
            script.ignore(e.tela.get());
            responde(script, "Registro Abate (999) não encontrado!", true, 20);
            le(e, "R000000000099913");
            VERIFY_SCRIPT(script);
            QCOMPARE(pesagensDaCaixa(90077), 0);
        }
        exec("delete from zorva_pcp.lote_entrada where id_lote_entrada = 90077");
        exec("update zorva_pcp.tabela_pcp set lote_abate_etiqueta = 0 where id_tabela_pcp = 5001");
        exec("delete from zorva_pcp.ordem_producao_lote where id_ordem_producao = 7001");
        exec("update zorva_pcp.ordem_producao set ignora_pesagem_conferencia = 0, data_abate = null where id_ordem_producao = 7001");
    }

    // A hook rack of two pieces read label by label: the batch screen
    // collects them, a label twice is refused, the full list opens the
    // weighing, and the scale's weight is recorded as one row per piece,
    // each consuming its own quartering box.
    void gancheiraPecaAPeca()
    {
        exec("update zorva.config_zorva set imprimir_etq_quarteio = 1");
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'A'");
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        produto(e, "101");
        e->cbGancheira->setChecked(true);
        e->SpinGancheira->setValue(2);
        const int antes = pesagens(7001);
        {
            DialogScript script;
            script.ignore(e.tela.get());
            leitor(e, "R000000000010413");
            VERIFY_SCRIPT(script);
        }
        QPointer<TF_PesagemDesossaLeituraEtiqueta> lote = e->F_PesagemDesossaLeituraEtiqueta;
        QVERIFY(lote);
        QVERIFY(lote->isVisible());
        QCOMPARE(lote->lblGancheira->text(), QStringLiteral("002"));
        QCOMPARE(lote->lblLidas->text(), QStringLiteral("001"));
        QCOMPARE(lote->lblRestantes->text(), QStringLiteral("001"));
        QVERIFY(!e->Pesando);
        {
            DialogScript duas;
            duas.ignore(e.tela.get());
            duas.ignore(lote.data());
            responde(duas, "Etiqueta já Lida!", false, 30);
            leitor(e, "R000000000010413");
            VERIFY_SCRIPT(duas);
        }
        QCOMPARE(lote->RecordCount(), 1);
        {
            DialogScript script;
            script.ignore(e.tela.get());
            script.ignore(lote.data());
            leitor(e, "R000000000010423");
            VERIFY_SCRIPT(script);
        }
        QCOMPARE(lote->RecordCount(), 2);
        QVERIFY(e->Pesando);
        pesa(balanca, e, 91.6);
        QCOMPARE(pesagens(7001), antes + 2);
        QCOMPARE(valor("select string_agg(id_registro_abate || '/' || banda || '/' || id_lote_entrada, ',' order by banda) "
                       "from zorva_pec.pesagem_desossa where id_registro_abate = 104")
                     .toString(),
                 QStringLiteral("104/1/90087,104/2/90088"));
        QCOMPARE(cancelada(90087), 1);
        QCOMPARE(cancelada(90088), 1);
    }

    // ---- a hook rack read by its own label -----------------------------------------------------------

    void gancheiraInteira()
    {
        Estacao e(7001);
        const int antes = pesagens(7001);
        {
            DialogScript script; // no message
            script.ignore(e.tela.get());
            le(e, "G1");
            VERIFY_SCRIPT(script);
        }
        QCOMPARE(pesagens(7001), antes + 3);
        for (int caixa : {90021, 90022, 90023}) {
            QCOMPARE(pesagensDaCaixa(caixa), 1);
            QCOMPARE(cancelada(caixa), 1);
        }
        QVERIFY(!e->lendo_gancheira);
        QVERIFY(!e->v_erro);
    }

    // The server session ends in the middle of the rack (its second box's
    // weighing kills it): the operator reads that the connection was lost,
    // not the server's text; nothing of the rack stays; and the station
    // records the next label on the session it opens again.
    void gancheiraComConexaoPerdida()
    {
        // A rack of its own: G9, three boxes like G1's.
        exec("insert into zorva_pcp.gancheira (id_gancheira, data_montagem, usuario_montagem) values (9, current_date, 'DEMO')");
        exec("insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, "
             "data_producao, data_validade, tipo_embalagem, tara_total, tara_embalagem, tara_caixa, codigo_sif, "
             "codigo_almoxarifado, id_endereco_almoxarifado, id_linha_producao, id_gancheira, especie_movimento, liberado, "
             "bloqueado, expedido, cancelado, data_abate, nome_terminal, usuario_criacao) "
             "select id_lote_entrada + 9100, '000' || (id_lote_entrada + 9100), sequencial_produto, peso, quantidade, "
             "data_producao, data_validade, tipo_embalagem, tara_total, tara_embalagem, tara_caixa, codigo_sif, "
             "codigo_almoxarifado, id_endereco_almoxarifado, id_linha_producao, 9, especie_movimento, liberado, "
             "bloqueado, 0, 0, data_abate, nome_terminal, usuario_criacao "
             "from zorva_pcp.lote_entrada where id_lote_entrada in (90021, 90022, 90023)");
        exec("create or replace function public.derruba_sessao() returns trigger language plpgsql as $$ "
             "begin if new.id_lote_entrada = 99122 then perform pg_terminate_backend(pg_backend_pid()); end if; "
             "return new; end $$");
        exec("create trigger derruba_sessao before insert on zorva_pec.pesagem_desossa for each row "
             "execute function public.derruba_sessao()");
        Estacao e(7001);
        const int antes = pesagens(7001);
        {
            // The plant's text, right before the station's own line: no
            // server text in between.
            DialogScript script;
            script.ignore(e.tela.get());
            script.expectMessage("A conexão com o banco de dados foi perdida. Verifique a rede e entre novamente no "
                                 "sistema.\rProblemas ao confirmar processo.");
            le(e, "G9");
            exec("drop trigger derruba_sessao on zorva_pec.pesagem_desossa");
            VERIFY_SCRIPT(script);
        }
        QCOMPARE(pesagens(7001), antes);
        QCOMPARE(cancelada(99121), 0);
        QVERIFY(!Database::inTransaction());
        {
            DialogScript script; // no message
            script.ignore(e.tela.get());
            le(e, "G9");
            VERIFY_SCRIPT(script);
        }
        QCOMPARE(pesagens(7001), antes + 3);
    }

    // G2's second box was weighed already: its refusal stops the rack and
    // takes back the first box's weighing. The message waits until the
    // rack's transaction has ended, so another station recording on the
    // order meanwhile is not held.
    void gancheiraRecusada()
    {
        Estacao e(7001);
        const int antes = totalPesagens();
        QString outra = QStringLiteral("not run");
        DialogScript script;
        script.ignore(e.tela.get());
        responde(script, "Etiqueta já lida na Desossa!", true, 24, [&] { outra = outraEstacaoGrava(7001); });
        le(e, "G2");
        VERIFY_SCRIPT(script);
        QCOMPARE(outra, QString());
        QCOMPARE(totalPesagens(), antes + 1); // only the other station's
        for (int caixa : {90031, 90033}) {
            QCOMPARE(pesagensDaCaixa(caixa), 0);
            QCOMPARE(cancelada(caixa), 0);
        }
        QVERIFY(e->v_erro);
        QVERIFY(!e->lendo_gancheira);
        QVERIFY(e->lblNumeroGravado->isHidden());
    }

    // The line's label of each box of a rack leaves only once the rack is
    // committed: a rack rolled back prints nothing, not even the label of
    // the box it had recorded before the refusal.
    void gancheiraImprimeDepoisDoCommit()
    {
        layoutDaUltimaPeca(9742, "LINHA ", DaOrdem);
        exec("update zorva_pcp.linha_producao set localiza_op_said_prod_codbarra = 1, id_layout_etq_entrada_desossa = 9742");
        exec("update zorva_pcp.lote_entrada set cancelado = 0 where id_lote_entrada in (90021, 90022, 90023)");
        exec("delete from zorva_pec.pesagem_desossa where id_lote_entrada in (90021, 90022, 90023)");
        QTemporaryDir pasta;
        LeitorFifo impressora(pasta.filePath("impressora"));
        QVERIFY(impressora.ok());
        Estacao e(7001);
        e->F_PesagemQuarteioImpressora->ComboBox1->setCurrentText(impressora.caminho());
        {
            DialogScript script;
            script.ignore(e.tela.get());
            responde(script, "Etiqueta já lida na Desossa!", true, 24);
            le(e, "G2");
            VERIFY_SCRIPT(script);
        }
        QTest::qWait(100);
        QCOMPARE(impressora.recebido(), QByteArray());
        {
            DialogScript script;
            script.ignore(e.tela.get());
            le(e, "G1");
            VERIFY_SCRIPT(script);
        }
        const QStringList numeros =
            TestBench::hostScalar("select string_agg(lpad(numero::text, 4, '0'), ',' order by numero) from zorva_pec.pesagem_desossa "
                                  "where id_lote_entrada in (90021, 90022, 90023)")
                .toString()
                .split(',');
        QCOMPARE(numeros.size(), 3);
        // Each label is made ready with its box, so it names the last
        // weighing of the order at that moment.
        QTRY_COMPARE(QString::fromLocal8Bit(impressora.recebido()),
                     QStringLiteral("LINHA %1\nLINHA %2\nLINHA %3\n").arg(numeros.at(0), numeros.at(1), numeros.at(2)));
        exec("update zorva_pcp.linha_producao set localiza_op_said_prod_codbarra = 0, id_layout_etq_entrada_desossa = 1");
    }

    void gancheiraRecusas_data()
    {
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("forma");
        QTest::addColumn<int>("tamanho");
        QTest::newRow("unknown") << "G99" << "A Etiqueta de Gancheira não Encontrada no Sistema! " << 2 << 20;
        QTest::newRow("not a number") << "G1'--" << "A Etiqueta de Gancheira não Encontrada no Sistema! " << 2 << 20;
        QTest::newRow("no box") << "G4" << "Nenhuma caixa está na Gancheira 4! " << 2 << 20;
        QTest::newRow("dismantled") << "G3" << "Etiqueta da Gancheira já foi desmontada em 01/12/2026 pelo usuário ANA! " << 2
                                    << 18;
        QTest::newRow("not reader") << "G1"
                                    << "É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! "
                                    << 3 << 20;
    }
    void gancheiraRecusas()
    {
        QFETCH(QString, etiqueta);
        QFETCH(QString, texto);
        QFETCH(int, forma);
        QFETCH(int, tamanho);
        exec("insert into zorva_pcp.gancheira (id_gancheira, data_desmontagem, usuario_desmontagem) "
             "values (3, timestamp '2026-12-01 10:00', 'ANA') on conflict do nothing");
        exec("insert into zorva_pcp.gancheira (id_gancheira) values (4) on conflict do nothing");
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        if (forma == 3)
            exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'A'");
        Estacao e(7001);
        QCOMPARE(e->cxRadioGroup1->ItemIndex(), forma);
        const int antes = totalPesagens();
        DialogScript script;
        script.ignore(e.tela.get());
        responde(script, texto, false, tamanho);
        le(e, etiqueta);
        VERIFY_SCRIPT(script);
        QCOMPARE(totalPesagens(), antes);
        QCOMPARE(e->Edit6->text(), QString());
    }
};

QTEST_MAIN(TestRastreabilidade)
#include "test_rastreabilidade.moc"

// Box labels read at the weighing screen against the real plant database:
// the check chain by itself (ValidacaoEtiqueta) as tables of cases on the
// demo's boxes, then the screen reading them from a serial reader on a
// pseudo-terminal and from the operator's typing: a valid box in "Leitor" is
// recorded at once with its own weight and consumed, in "Leitor e Balança"
// it waits for the scale; every refused label writes nothing.
//
// The demo's boxes (db/demo/070_leitura_etiquetas.sql): 00012001..00012006
// forequarters (product 101) in stock, 00012007 a hindquarter (102),
// 00012011 already weighed, 00012012 expired yesterday, 00012013 blocked,
// 00012014 in an open return; order 7001 takes the forequarters.

#include "test_pesagem_comum.h"
#include "razao_estoque.h"

#include "station/ControlesPesagem.h"
#include "station/ValidacaoEtiqueta.h"
#include "ui/framework/NumEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSerialPort>
#include <QSpinBox>
#include <QToolButton>

using namespace PesagemTeste;
using Contexto = ValidacaoEtiqueta::Contexto;
using Forma = RecusaEtiqueta::Forma;

namespace {

int caixasConsumidas()
{
    return valor("select count(*) from zorva_pcp.lote_entrada where cancelado = 1").toInt();
}

// Order 7001 of the demo as the screen sees it: the forequarter order of
// table 5001, line 1 refusing expired raw material.
Contexto contexto(int forma = ValidacaoEtiqueta::Leitor)
{
    Contexto c;
    c.forma = forma;
    c.codigoEmpresa = 1;
    c.idOrdemProducao = 7001;
    c.idTabelaPcp = 5001;
    c.loteIdOrdemProducao = 7001;
    c.loteIdTabelaPcp = 5001;
    c.situacaoLote = QStringLiteral("P");
    c.bloqueiaVencida = true;
    c.pecasMaximaGancheira = 5;
    c.codigoProduto = QStringLiteral("101");
    return c;
}

std::unique_ptr<Query> caixa(const QString &numero)
{
    auto q = std::make_unique<Query>();
    q->setSQL(ValidacaoEtiqueta::sqlLoteEntrada());
    q->setParam("NUMERO_CAIXA", numero);
    q->setParam("CODIGO_EMPRESA", 1);
    q->Open();
    return q;
}

// The whole chain a box label passes at reading, in its order; the first
// refusal answers.
ValidacaoEtiqueta::Resultado cadeia(const QString &numero, const Contexto &c)
{
    const auto q = caixa(numero);
    ValidacaoEtiqueta v(c);
    for (const auto &passo : {std::function<ValidacaoEtiqueta::Resultado()>([&] { return v.verificaLeitura(*q, false); }),
                              std::function<ValidacaoEtiqueta::Resultado()>([&] { return v.verificaOrdem(); }),
                              std::function<ValidacaoEtiqueta::Resultado()>([&] { return v.verificaDespacho(*q); }),
                              std::function<ValidacaoEtiqueta::Resultado()>([&] { return v.verificaProduto(*q); }),
                              std::function<ValidacaoEtiqueta::Resultado()>([&] { return v.verificaCaixa(*q, false); }),
                              std::function<ValidacaoEtiqueta::Resultado()>([&] { return v.verificaPeso(*q); }),
                              std::function<ValidacaoEtiqueta::Resultado()>([&] { return v.verificaPecas(*q); })}) {
        const ValidacaoEtiqueta::Resultado r = passo();
        if (!r.aceita())
            return r;
    }
    return {};
}

const QString ontem = QDate::currentDate().addDays(-1).toString("dd/MM/yyyy");

} // namespace

class TestLeituraEtiquetas : public QObject
{
    Q_OBJECT
private slots:
    // The books balance after everything the suite recorded and reversed,
    // but for what its fixtures break on purpose (boxes weighed on the
    // concluded order 7005 "by another station" and left in stock, a box
    // cancelled to be refused).
    void cleanupTestCase()
    {
        VERIFICA_RAZAO_ESTOQUE(QStringLiteral("v.regra = 'pesagem_caixa_em_estoque' and v.id_pesagem_desossa in (select p.id_pesagem_desossa "
                                                        "from zorva_pec.pesagem_desossa p where p.id_ordem_producao = 7005)"));
    }

    void initTestCase()
    {
        qputenv("ClientName", "DEMO");
        TestBench::synchronise();
    }

    void init()
    {
        plantaDeLeitura();
    }

    // ---- the check chain ---------------------------------------------------------------

    void cadeiaDasCaixas_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<bool>("paraGancheira");

        const int L = ValidacaoEtiqueta::Leitor, B = ValidacaoEtiqueta::Balanca;
        QTest::newRow("in stock") << "00012001" << L << "" << "" << int(Forma::Nenhuma) << false;
        QTest::newRow("weighed") << "00012011" << L << "alreadyWeighed" << "Etiqueta já lida na Desossa!" << int(Forma::Som) << true;
        QTest::newRow("expired") << "00012012" << L << "expiredAtLookup"
                                 << QStringLiteral("Operação não permitida! Produto com data validade vencida (%1)! Verifique!")
                                        .arg(ontem)
                                 << int(Forma::Campo) << false;
        QTest::newRow("blocked") << "00012013" << L << "blockedAtLookup"
                                 << "Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção! "
                                    "Motivo: AGUARDANDO ANÁLISE MICROBIOLÓGICA. Verifique!"
                                 << int(Forma::Campo) << false;
        QTest::newRow("in a return") << "00012014" << L << "returnNotReleasedAtEntry"
                                     << "Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a mesma "
                                        "encontra-se em aberto! É necessário concluir a Devolução para efetuar a saida desta "
                                        "etiqueta!"
                                     << int(Forma::Limpa) << false;
        QTest::newRow("other product") << "00012007" << L << "otherProduct"
                                       << "Etiqueta não pertence ao produto selecionado! Etiqueta do produto 102 - QUARTO "
                                          "TRASEIRO BOVINO"
                                       << int(Forma::Campo) << false;
        QTest::newRow("not in stock, reader") << "99999999" << L << "notInStock" << "Etiqueta não localizada no estoque!"
                                              << int(Forma::Campo) << false;
        // Outside the reader forms a missing box is told by the box path.
        QTest::newRow("not in stock, scale") << "99999999" << B << "missingBox" << "Etiqueta Inexistente!" << int(Forma::Som)
                                             << true;
    }

    void cadeiaDasCaixas()
    {
        QFETCH(QString, numero);
        QFETCH(int, forma);
        QFETCH(QString, id);
        QFETCH(QString, texto);
        QFETCH(int, refusal);
        QFETCH(bool, paraGancheira);
        const ValidacaoEtiqueta::Resultado r = cadeia(numero, contexto(forma));
        QCOMPARE(r.id, id);
        QCOMPARE(r.recusa.texto, texto);
        QCOMPARE(int(r.recusa.forma), refusal);
        QCOMPARE(r.recusa.paraGancheira, paraGancheira);
    }

    // Expiry counts only on a line that refuses expired raw material; a
    // reclassifying plant takes another product's box.
    void expiradaEReclassificacao()
    {
        Contexto c = contexto();
        c.bloqueiaVencida = false;
        QVERIFY(cadeia("00012012", c).aceita());
        c = contexto();
        c.reclassifica = true;
        QVERIFY(cadeia("00012007", c).aceita());
        // The check at recording leaves out expiry and block.
        const auto vencida = caixa("00012012");
        QVERIFY(ValidacaoEtiqueta(contexto()).verificaCaixa(*vencida, true).aceita());
        QCOMPARE(ValidacaoEtiqueta(contexto()).verificaCaixa(*vencida, false).id, QStringLiteral("expired"));
    }

    // The order's reading flag and its lot's state.
    void ordem()
    {
        Contexto c = contexto();
        c.ignoraLeituraEtiqueta = 1;
        ValidacaoEtiqueta::Resultado r = ValidacaoEtiqueta(c).verificaOrdem();
        QCOMPARE(r.id, QStringLiteral("readingOffForOrder"));
        QCOMPARE(r.recusa.texto, QStringLiteral("Leitura de Etiqueta desativada na Ordem de Produção (5001) para esta Matéria-Prima!"));
        QVERIFY(r.recusa.painel);
        QCOMPARE(r.recusa.tamanho, 14);
        c = contexto();
        c.situacaoLote = QStringLiteral("A");
        r = ValidacaoEtiqueta(c).verificaOrdem();
        QCOMPARE(r.id, QStringLiteral("lotClosed"));
        QCOMPARE(int(r.recusa.forma), int(Forma::Bloqueia));
        // Under yield control the lot's state is production control's.
        c.utilizaRendimento = 1;
        c.situacaoHistorico = QStringLiteral("E");
        QVERIFY(ValidacaoEtiqueta(c).verificaOrdem().aceita());
        c.situacaoHistorico = QStringLiteral("S");
        QCOMPARE(ValidacaoEtiqueta(c).verificaOrdem().id, QStringLiteral("orderNotStarted"));
    }

    // A box without traceability origin for an order that consumes one is
    // told so, a box of another origin that they differ.
    void rastreioDaOrdem()
    {
        exec("insert into zorva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao) values (9401, 1, 'E')");
        exec("insert into zorva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, "
             "numero_caixa, codigo_almoxarifado, peso, id_recepcao_item_rastreado) values "
             "(9411, 9401, 1, '00094011', 1, 25, 6)");
        Contexto c = contexto();
        c.idRecepcaoItemRastreado = 5;
        ValidacaoEtiqueta::Resultado r = cadeia("00012002", c);
        QCOMPARE(r.id, QStringLiteral("noTraceAtEntry"));
        QCOMPARE(r.recusa.texto, QStringLiteral("Operação não permitida! Etiqueta lida não possui o Rastreio informado !"));
        r = cadeia("00094011", c);
        QCOMPARE(r.id, QStringLiteral("traceDiffersAtEntry"));
        QCOMPARE(r.recusa.texto, QStringLiteral("Operação não permitida! Rastreio da Ordem de Produção esta divergente do "
                                                "rastreio da etiqueta Lida ( 6 ) !"));
        c.idRecepcaoItemRastreado = 6;
        // Same origin: the next refusal is the reception the order is on.
        c.idRecepcaoProduto = 9402;
        r = cadeia("00094011", c);
        QCOMPARE(r.id, QStringLiteral("reception"));
        QCOMPARE(r.recusa.texto, QStringLiteral("Esta etiqueta possui entrada de Recepção Física (9401) e a matéria-prima "
                                                "Informada está com à ( 9402) "));
        c.idRecepcaoProduto = 9401;
        QVERIFY(cadeia("00094011", c).aceita());
        exec("delete from zorva_ven.item_recepcao_produto where id_item_recepcao_produto = 9411");
        exec("delete from zorva_ven.recepcao_produto where id_recepcao_produto = 9401");
    }

    // The returns storehouse refuses only when flagged as one; a piece count
    // equal to the hook-rack limit passes, one more does not; a SIF other
    // than the order's is refused.
    void almoxarifadoPecasESif()
    {
        exec("update zorva_pcp.lote_entrada set codigo_almoxarifado = 2 where id_lote_entrada = 90003");
        exec("update zorva_mat.almoxarifado set devolucao = 0 where codigo_almoxarifado = 2");
        QVERIFY(cadeia("00012003", contexto()).aceita());
        exec("update zorva_mat.almoxarifado set devolucao = 1 where codigo_almoxarifado = 2");
        const ValidacaoEtiqueta::Resultado r = cadeia("00012003", contexto());
        QCOMPARE(r.id, QStringLiteral("inReturnsStorehouse"));
        QVERIFY2(r.recusa.texto.startsWith("Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: \""),
                 qPrintable(r.recusa.texto));
        QVERIFY(r.recusa.texto.contains("\".\n É Necessário Finalizar o Controle de Qualidade"));
        exec("update zorva_mat.almoxarifado set devolucao = 0 where codigo_almoxarifado = 2");
        exec("update zorva_pcp.lote_entrada set codigo_almoxarifado = 1 where id_lote_entrada = 90003");

        exec("update zorva_ven.produto set apuracao_quantidade_expedida = 1 where sequencial_produto = 1");
        exec("update zorva_pcp.lote_entrada set quantidade = 3 where id_lote_entrada = 90003");
        Contexto c = contexto();
        c.pecasMaximaGancheira = 3;
        QVERIFY(cadeia("00012003", c).aceita());
        c.pecasMaximaGancheira = 2;
        QCOMPARE(cadeia("00012003", c).id, QStringLiteral("tooManyPieces"));
        exec("update zorva_pcp.lote_entrada set quantidade = 1 where id_lote_entrada = 90003");
        exec("update zorva_ven.produto set apuracao_quantidade_expedida = 0 where sequencial_produto = 1");

        exec("update zorva_pcp.ordem_producao set sif = 4321 where id_ordem_producao = 7001");
        const ValidacaoEtiqueta::Resultado sif = cadeia("00012003", contexto());
        exec("update zorva_pcp.ordem_producao set sif = null where id_ordem_producao = 7001");
        QCOMPARE(sif.id, QStringLiteral("otherSif"));
        QCOMPARE(sif.recusa.texto, QStringLiteral("Não é permitido gravar o SIF 1234!\nO lote de Matéria-Prima 7001, da Ordem "
                                                  "de Produção 5001 pertence ao SIF 4321!"));
    }

    // The box number cut from a code; a layout with the factory code adds
    // its digits only when the company prints it.
    void numeroDaCaixa()
    {
        QCOMPARE(ValidacaoEtiqueta::numeroCaixa(" 00012001123 ", 1, 8), QStringLiteral("00012001"));
        QCOMPARE(ValidacaoEtiqueta::numeroCaixa("00012001123", 1, 11), QStringLiteral("00012001123"));
        QCOMPARE(ValidacaoEtiqueta::numeroCaixa("0001200", 1, 8), QStringLiteral("0001200"));
        QCOMPARE(ValidacaoEtiqueta::numeroCaixa("00012001", 0, 0), QString());
        QCOMPARE(ValidacaoEtiqueta::tipo("G1"), ValidacaoEtiqueta::Tipo::Gancheira);
        QCOMPARE(ValidacaoEtiqueta::tipo("P000123"), ValidacaoEtiqueta::Tipo::Pallet);
        QCOMPARE(ValidacaoEtiqueta::tipo("OP00000500100000101"), ValidacaoEtiqueta::Tipo::AgrupadoLote);
        QCOMPARE(ValidacaoEtiqueta::tipo("RP00000500100000101"), ValidacaoEtiqueta::Tipo::AgrupadoLote);
        QCOMPARE(ValidacaoEtiqueta::tipo("R0000000000101A1"), ValidacaoEtiqueta::Tipo::Rastreabilidade);
        QCOMPARE(ValidacaoEtiqueta::tipo("00012001"), ValidacaoEtiqueta::Tipo::Caixa);
    }

    // ---- the screen --------------------------------------------------------------------

    // A serial reader on a pseudo-terminal, mode "Leitor": the box is
    // recorded at once with its own weight and consumed; read again, it is
    // no longer in stock and nothing more is written.
    void leitorSerialGravaACaixa()
    {
        Pty leitor;
        QVERIFY(!leitor.path.isEmpty());
        exec("update zorva_pcp.parametro_balanca set tipo_leitor = 'S', porta_leitor = ?, string_inicio_leitor = null, "
             "string_fim_leitor = null where id_parametro_balanca = 1",
             {leitor.path});
        Estacao e(7001);
        QVERIFY(e->ComPortLeitor->isOpen());
        QCOMPARE(e->cxRadioGroup1->ItemIndex(), int(TF_PesagemDesossaDetalhe::FormaLeitor));
        const int antes = pesagens(7001);
        {
            DialogScript script; // no message
            script.ignore(e.tela.get());
            leitor.envia("00012001\r\n");
            QTRY_COMPARE(pesagensDaCaixa(90001), 1);
            VERIFY_SCRIPT(script);
        }
        QCOMPARE(pesagens(7001), antes + 1);
        QCOMPARE(cancelada(90001), 1);
        QCOMPARE(valor("select peso::text || '|' || forma_entrada || '|' || sequencial_produto from zorva_pec.pesagem_desossa "
                       "where id_lote_entrada = 90001")
                     .toString(),
                 QStringLiteral("96.250|L|1"));
        QCOMPARE(e->Edit6->text(), QString());
        QVERIFY(e->Edit6->isEnabled());

        // The same label once more: not in stock any more.
        DialogScript segunda;
        segunda.ignore(e.tela.get());
        responde(segunda, "Etiqueta não localizada no estoque!", false, 27);
        leitor.envia("00012001\r\n");
        QTRY_VERIFY(segunda.done());
        VERIFY_SCRIPT(segunda);
        QCOMPARE(pesagensDaCaixa(90001), 1);
        QCOMPARE(pesagens(7001), antes + 1);
        // The reader reads the next label after a refusal.
        DialogScript terceira;
        terceira.ignore(e.tela.get());
        leitor.envia("00012005\r\n");
        QTRY_COMPARE(pesagensDaCaixa(90005), 1);
        VERIFY_SCRIPT(terceira);

        // Typed with "F12 - Manual ": read when the field is left, and the
        // tick is taken off again afterwards.
        tecla(e, Qt::Key_F12);
        QVERIFY(e->CheckBox2->isChecked());
        DialogScript digitada;
        digitada.ignore(e.tela.get());
        e->Edit6->setText("00012006");
        e->Edit6Exit();
        VERIFY_SCRIPT(digitada);
        QCOMPARE(pesagensDaCaixa(90006), 1);
        QVERIFY(!e->CheckBox2->isChecked());
        QVERIFY(e->ComPortLeitor->isOpen());
    }

    // "Balança" closes the serial reader; the operator's switch to "Leitor e
    // Balança" opens it again, so the label read there opens the box's
    // weighing instead of going nowhere.
    void leitorSerialAbertoAoVoltarParaLeitorEBalanca()
    {
        exec("delete from zorva_pec.pesagem_desossa where id_lote_entrada = 90004");
        exec("update zorva_pcp.lote_entrada set cancelado = 0, data_cancelamento = null, usuario_cancelamento = null "
             "where id_lote_entrada = 90004");
        Pty leitor;
        QVERIFY(!leitor.path.isEmpty());
        exec("update zorva_pcp.parametro_balanca set tipo_leitor = 'S', porta_leitor = ?, string_inicio_leitor = null, "
             "string_fim_leitor = null where id_parametro_balanca = 1",
             {leitor.path});
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'B'");
        exec("update zorva_pcp.parametros set utiliza_quebra_frio_desossa = 1");
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        QCOMPARE(e->cxRadioGroup1->ItemIndex(), int(TF_PesagemDesossaDetalhe::FormaBalanca));
        QVERIFY(!e->ComPortLeitor->isOpen());
        auto *item = e->findChild<QAbstractButton *>(QStringLiteral("cxRadioGroup1_item3"));
        QVERIFY(item);
        item->click();
        QCOMPARE(e->cxRadioGroup1->ItemIndex(), int(TF_PesagemDesossaDetalhe::FormaLeitorBalanca));
        QVERIFY(e->ComPortLeitor->isOpen());
        DialogScript script; // no message
        script.ignore(e.tela.get());
        leitor.envia("00012004\r\n");
        QTRY_VERIFY(e->Pesando);
        VERIFY_SCRIPT(script);
        QCOMPARE(e->id_lote_entrada, 90004.0);
        QCOMPARE(pesagensDaCaixa(90004), 0);
    }

    // Stock-control version 2: the box's product chooses the order's line,
    // and the raw material must be of the kind the order asks for (leftover
    // or normal production).
    void versao2MateriaPrima()
    {
        exec("update zorva.config_zorva set versao_controle_estoque = 2");
        exec("update zorva_pcp.ordem_producao set ignora_pesagem_conferencia = 1, sobra = 1 where id_ordem_producao = 7001");
        {
            Estacao e(7001);
            QCOMPARE(e->cxRadioGroup1->ItemIndex(), int(TF_PesagemDesossaDetalhe::FormaLeitor));
            DialogScript script;
            script.ignore(e.tela.get());
            respondeMensagem(script, "Operação não permitida! Na OP 5001 foi indicado que a Materia-Prima 101QUARTO DIANTEIRO "
                                     "BOVINO precisa ser do tipo sobra de produção!");
            e->Edit6->setText("00012003");
            e->Edit6Exit();
            VERIFY_SCRIPT(script);
            QVERIFY(e->v_erro);
            QCOMPARE(pesagensDaCaixa(90003), 0);
        }
        exec("update zorva_pcp.ordem_producao set sobra = 0 where id_ordem_producao = 7001");
        {
            Estacao e(7001);
            DialogScript script;
            script.ignore(e.tela.get());
            e->Edit6->setText("00012003");
            e->Edit6Exit();
            VERIFY_SCRIPT(script);
            QCOMPARE(pesagensDaCaixa(90003), 1);
            QCOMPARE(cancelada(90003), 1);
        }
        exec("update zorva_pcp.ordem_producao set ignora_pesagem_conferencia = 0 where id_ordem_producao = 7001");
    }

    // Labels typed with "F12 - Manual " in "Leitor" that are refused: the
    // message of their check, no weighing, no box consumed, the label field
    // empty and open for the next one.
    void digitadasRecusadas_data()
    {
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("painel");
        QTest::addColumn<int>("tamanho");

        QTest::newRow("weighed") << "00012011" << "Etiqueta já lida na Desossa!" << true << 24;
        QTest::newRow("expired") << "00012012"
                                 << QStringLiteral("Operação não permitida! Produto com data validade vencida (%1)! Verifique!")
                                        .arg(ontem)
                                 << false << 20;
        QTest::newRow("blocked") << "00012013" << "Motivo: AGUARDANDO ANÁLISE MICROBIOLÓGICA. Verifique!" << false << 20;
        QTest::newRow("in a return") << "00012014" << "Esta etiqueta é de origem \"Devolução\" e a mesma encontra-se em aberto!"
                                     << false << 20;
        // The box's product is not a raw material of the order.
        QTest::newRow("other product") << "00012007" << "O Produto 102 não está cadastrado como Matéria-Prima na OP 5001!"
                                       << false << 20;
        // A box of a hook rack is read with the rack's label.
        QTest::newRow("box of a hook rack") << "00012021" << "Operação não permitida.\n A Etiqueta lida pertence à Gancheira 1 !"
                                            << true << 24;
        // A code of a length without a layout is no box number.
        QTest::newRow("malformed") << "0001200" << "Etiqueta não localizada no estoque!" << false << 27;
        QTest::newRow("malformed, quote") << "0001'; delete from zorva_pcp.lote_entrada; --"
                                          << "Etiqueta não localizada no estoque!" << false << 27;
        // A hook rack it does not know.
        QTest::newRow("hook rack unknown") << "G99" << "A Etiqueta de Gancheira não Encontrada no Sistema! " << false << 20;
        // A pallet without a box to weigh.
        QTest::newRow("pallet") << "P000123" << "Não foi encontrado o Pallet 123, verifique se o mesmo foi desmontado!" << false
                                << 16;
        // A piece's label whose quartering left no box in stock.
        QTest::newRow("traceability") << "R0000000000101A1" << "Etiqueta não localizada no estoque!" << false << 20;
        QTest::newRow("grouped lot, not reader and scale")
            << "OP00000500100000101"
            << "É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos Agrupados por Lote! "
            << false << 20;
    }

    void digitadasRecusadas()
    {
        QFETCH(QString, etiqueta);
        QFETCH(QString, texto);
        QFETCH(bool, painel);
        QFETCH(int, tamanho);
        const int pesagensAntes = totalPesagens();
        const int consumidasAntes = caixasConsumidas();
        const int caixasAntes = valor("select count(*) from zorva_pcp.lote_entrada").toInt();
        Estacao e(7001);
        // A keyboard reader types into the label field.
        QVERIFY(e->CheckBox2->isChecked());
        QVERIFY(e->Edit6->isEnabled());
        DialogScript script;
        script.ignore(e.tela.get());
        responde(script, texto, painel, tamanho);
        e->Edit6->setText(etiqueta);
        e->Edit6Exit();
        VERIFY_SCRIPT(script);
        QVERIFY(e->v_erro || e->Edit6->text().isEmpty());
        QCOMPARE(e->Edit6->text(), QString());
        QVERIFY(e->Edit6->isEnabled());
        QCOMPARE(e->id_lote_entrada, 0.0);
        QCOMPARE(totalPesagens(), pesagensAntes);
        QCOMPARE(caixasConsumidas(), consumidasAntes);
        QCOMPARE(valor("select count(*) from zorva_pcp.lote_entrada").toInt(), caixasAntes);
        // F5 afterwards records nothing either (no label, or no product).
        DialogScript f5;
        f5.ignore(e.tela.get());
        respondeMensagem(f5, QString());
        e->B_Confirma->setEnabled(true);
        e->B_ConfirmaClick(e->B_Confirma);
        VERIFY_SCRIPT(f5);
        QCOMPARE(totalPesagens(), pesagensAntes);
    }

    // Boxes read through kinds of reading this station does not do yet: a
    // composite product's box. Refused with a message saying so; nothing
    // written.
    void caixasDeLeiturasNaoFeitas()
    {
        exec("insert into zorva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao) values (9501, 1, 'E')");
        exec("insert into zorva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, "
             "numero_caixa, codigo_almoxarifado, peso, sequencial_produto_origem) values (9511, 9501, 1, '00095011', 1, 25, 3)");
        const int antes = totalPesagens();
        const int consumidas = caixasConsumidas();
        Estacao e(7001);
        DialogScript script;
        script.ignore(e.tela.get());
        responde(script, "Etiquetas de produto composto ainda não são lidas nesta estação.\nA etiqueta 00095011 não foi aceita.",
                 false, 20);
        e->Edit6->setText("00095011");
        e->Edit6Exit();
        VERIFY_SCRIPT(script);
        QVERIFY(e->v_erro);
        QCOMPARE(totalPesagens(), antes);
        QCOMPARE(caixasConsumidas(), consumidas);
    }

    // In "Leitor e Balança" the box opens a weighing and waits for the
    // scale: the weight recorded is the scale's, the box is consumed by it.
    void leitorEBalancaEsperaOPeso()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'A'");
        exec("update zorva_pcp.parametros set utiliza_quebra_frio_desossa = 1");
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        QCOMPARE(e->cxRadioGroup1->ItemIndex(), int(TF_PesagemDesossaDetalhe::FormaLeitorBalanca));
        {
            DialogScript script;
            script.ignore(e.tela.get());
            e->Edit6->setText("00012002");
            e->Edit6Exit();
            VERIFY_SCRIPT(script);
        }
        QCOMPARE(pesagensDaCaixa(90002), 0);
        QVERIFY(e->Pesando);
        QVERIFY(e->F1Encerrar());
        QCOMPARE(e->id_lote_entrada, 90002.0);
        QCOMPARE(e->Edit3->text(), QStringLiteral("101"));
        QVERIFY(balanca.conectada());
        balanca.envia(quadro(0.0, false));
        QTRY_VERIFY(e->Nova_Pesagem);
        balanca.envia(quadro(95.1));
        QTRY_VERIFY(e->B_Confirma->isEnabled());
        DialogScript grava;
        grava.ignore(e.tela.get());
        tecla(e, Qt::Key_F5);
        VERIFY_SCRIPT(grava);
        QCOMPARE(pesagensDaCaixa(90002), 1);
        QCOMPARE(cancelada(90002), 1);
        QCOMPARE(valor("select forma_entrada || '|' || peso::text from zorva_pec.pesagem_desossa where id_lote_entrada = 90002")
                     .toString(),
                 QStringLiteral("A|%1").arg(QString::number(95.1 - e->TaraTotal(), 'f', 3)));
    }

    // In "Leitor e Balança" a box accepted, then a label refused: what the
    // refused label left is nothing the scale's weight can be recorded
    // against, and neither is a label typed and never left.
    void recusadaNaoFicaParaAPesagem()
    {
        // Box 00012003 in stock again, whatever earlier cases did with it.
        exec("delete from zorva_pec.pesagem_desossa where id_lote_entrada = 90003");
        exec("update zorva_pcp.lote_entrada set cancelado = 0, data_cancelamento = null, usuario_cancelamento = null "
             "where id_lote_entrada = 90003");
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'A'");
        exec("update zorva_pcp.parametros set utiliza_quebra_frio_desossa = 1");
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        {
            DialogScript script;
            script.ignore(e.tela.get());
            e->Edit6->setText("00012003");
            e->Edit6Exit();
            VERIFY_SCRIPT(script);
        }
        QCOMPARE(e->id_lote_entrada, 90003.0);
        const int pesagensAntes = totalPesagens();
        {
            DialogScript script;
            script.ignore(e.tela.get());
            responde(script, "Etiqueta já lida na Desossa!", true, 24);
            e->Edit6->setText("00012011");
            e->Edit6Exit();
            VERIFY_SCRIPT(script);
        }
        QCOMPARE(e->id_lote_entrada, 0.0);
        QVERIFY(!e->Q_LoteEntrada->Active());
        QCOMPARE(e->Edit6->text(), QString());
        // The scale settles: the confirmation asks for a label.
        QTRY_VERIFY(balanca.conectada());
        balanca.envia(quadro(0.0, false));
        balanca.envia(quadro(95.1));
        QTest::qWait(300);
        {
            DialogScript f5;
            f5.ignore(e.tela.get());
            respondeMensagem(f5, "Realize a leitura da etiqueta antes de realizar a pesagem!");
            e->B_Confirma->setEnabled(true);
            e->B_ConfirmaClick(e->B_Confirma);
            VERIFY_SCRIPT(f5);
        }
        // A label typed into the field and never left is no label read.
        e->Edit6->setText("00012011");
        {
            DialogScript f5;
            f5.ignore(e.tela.get());
            respondeMensagem(f5, "Realize a leitura da etiqueta antes de realizar a pesagem!");
            e->B_Confirma->setEnabled(true);
            e->B_ConfirmaClick(e->B_Confirma);
            VERIFY_SCRIPT(f5);
        }
        QCOMPARE(totalPesagens(), pesagensAntes);
        QCOMPARE(pesagensDaCaixa(90011), 1); // its earlier weighing only
        QCOMPARE(pesagensDaCaixa(90003), 0);
    }

    // The box is checked again as its weighing is recorded: weighed by
    // another station meanwhile, it is refused and nothing is written.
    void pesadaEntreLeituraEGravacao()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'A'");
        exec("update zorva_pcp.parametros set utiliza_quebra_frio_desossa = 1");
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        {
            DialogScript script;
            script.ignore(e.tela.get());
            e->Edit6->setText("00012004");
            e->Edit6Exit();
            VERIFY_SCRIPT(script);
        }
        QCOMPARE(e->id_lote_entrada, 90004.0);
        exec("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, "
             "usuario, data_movimento, forma_entrada, id_lote_entrada, nome_terminal) "
             "values (nextval('zorva_pec.sq_pesagem_desossa'), 901, 95, 7005, 1, 'OUTRO', current_date, 'L', 90004, 'OUTRA')");
        const int antes = totalPesagens();
        DialogScript script;
        script.ignore(e.tela.get());
        responde(script, "Etiqueta já lida na Desossa!", true, 24);
        e->ChkPesagemManual->setChecked(true);
        e->Edit2->setValue(95);
        e->Nova_Pesagem = true;
        e->B_Confirma->setEnabled(true);
        e->B_ConfirmaClick(e->B_Confirma);
        VERIFY_SCRIPT(script);
        QVERIFY(e->v_erro);
        QCOMPARE(totalPesagens(), antes);
        QCOMPARE(cancelada(90004), 0);
    }
};

QTEST_MAIN(TestLeituraEtiquetas)
#include "test_leitura_etiquetas.moc"

// Pallets and grouped lots at the weighing screen, against the real plant
// database: the arithmetic of weighing a set of boxes as a whole, then the
// screen reading "P", "OP" and "RP" labels from the operator's typing (a
// keyboard reader) and recording them, in "Leitor" box by box with their own
// weights, in "Leitor e Balança" with the weight of a scale on a local TCP
// server or typed. Whatever is refused leaves every box of the set in stock,
// no weighing of it and its pallet as it was.
//
// The boxes are made by each case (numbers are their ids, 8 digits); the
// forequarter (product 101) comes from the hanging line, the hindquarter
// (102) does not (db/demo/094_pallets.sql).

#include "test_pesagem_comum.h"
#include "razao_estoque.h"

#include "station/ControlesPesagem.h"
#include "station/PalletPesagem.h"
#include "station/tasks/U_MensagensPesagemDesossa.h"
#include "station/tasks/U_PesagemQuarteioImpressora.h"
#include "ui/framework/NumEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>
#include <numeric>

using namespace PesagemTeste;
using namespace PalletPesagem;

namespace {

struct Caixa
{
    int id;
    double peso;
    int produto = 1;
    QString especie = {};
    int liberado = 1;
    int cancelado = 0;
    int expedido = 0;
    QVariant tabela = {};
    QVariant pallet = {};
};

QString numero(int id)
{
    return QString::number(id).rightJustified(8, QLatin1Char('0'));
}

// Boxes in stock of the demo's line and storehouse, on a pallet when given.
void caixas(const QList<Caixa> &lista)
{
    for (const Caixa &c : lista)
        exec("insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, "
             "codigo_sif, codigo_almoxarifado, id_endereco_almoxarifado, id_linha_producao, id_tabela_pcp, id_pallet, "
             "especie_movimento, liberado, cancelado, expedido, data_producao, data_validade) "
             "values (?, ?, ?, ?, 1, 1234, 1, 1, 1, ?, ?, ?, ?, ?, ?, current_date - 1, current_date + 5)",
             {c.id, numero(c.id), c.produto, c.peso, c.tabela, c.pallet, c.especie.isEmpty() ? QVariant() : c.especie,
              c.liberado, c.cancelado, c.expedido});
}

void pallet(int id, QList<Caixa> lista, int desmontarAutomatico = 0)
{
    exec("insert into zorva_pcp.pallet (id_pallet, numero_pallet, codigo_empresa, desmontar_automatico) values (?, ?, 1, ?)",
         {id, QStringLiteral("P%1").arg(id), desmontarAutomatico});
    for (Caixa &c : lista)
        c.pallet = id;
    caixas(lista);
}

// A weighing of another order that already consumed the box.
void pesada(int idLoteEntrada)
{
    exec("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, "
         "usuario, data_movimento, forma_entrada, id_lote_entrada, nome_terminal) values "
         "(nextval('zorva_pec.sq_pesagem_desossa'), 900, 1, 7005, 1, 'OUTRO', current_date, 'L', ?, 'OUTRA')",
         {idLoteEntrada});
}

int pesagensDe(const QString &ids)
{
    return valor(QStringLiteral("select count(*) from zorva_pec.pesagem_desossa where id_ordem_producao = 7001 "
                                "and id_lote_entrada in (%1)")
                     .arg(ids))
        .toInt();
}

// The weights recorded for the boxes (in their order) and the entry forms.
QString pesosGravados(const QString &ids)
{
    return valor(QStringLiteral("select string_agg(peso::text, ' ' order by id_lote_entrada) || '|' || "
                                "string_agg(distinct forma_entrada, ',') from zorva_pec.pesagem_desossa "
                                "where id_ordem_producao = 7001 and id_lote_entrada in (%1)")
                     .arg(ids))
        .toString();
}

int canceladas(const QString &ids)
{
    return valor(QStringLiteral("select count(*) from zorva_pcp.lote_entrada where cancelado = 1 and id_lote_entrada in (%1)")
                     .arg(ids))
        .toInt();
}

// The pallet taken apart, and how many boxes still say they lie on it.
QString estadoDoPallet(int id)
{
    return valor("select p.desmontado || '|' || (select count(*) from zorva_pcp.lote_entrada le where le.id_pallet = p.id_pallet) "
                 "from zorva_pcp.pallet p where p.id_pallet = ?",
                 {id})
        .toString();
}

// The line in "Leitor e Balança", the terminal's scale a local TCP server of
// the test's own.
void leitorEBalanca(BalancaTcp &balanca)
{
    exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'A'");
    umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
}

// The label typed into the label field and left, as a keyboard reader does.
void le(const Estacao &e, const QString &codigo)
{
    e->Edit6->setText(codigo);
    e->Edit6Exit();
}

// A weight typed with "Pesagem Manual" and confirmed.
void confirmaPeso(const Estacao &e, double peso)
{
    e->ChkPesagemManual->setChecked(true);
    e->Edit2->setValue(peso);
    e->Nova_Pesagem = true;
    e->B_Confirma->setEnabled(true);
    e->B_ConfirmaClick(e->B_Confirma);
}

QString grupo(const char *tipo, int chave, int produto = 101)
{
    return QString::fromLatin1(tipo) + QString::number(chave).rightJustified(9, QLatin1Char('0'))
           + QString::number(produto).rightJustified(8, QLatin1Char('0'));
}

} // namespace

Q_DECLARE_METATYPE(Caixa)
Q_DECLARE_METATYPE(PalletPesagem::CaixaAgrupada)

class TestPesagemPallet : public QObject
{
    Q_OBJECT
private slots:
    // The books balance after everything the suite recorded and reversed,
    // but for what its fixtures break on purpose (boxes weighed on the
    // concluded order 7005 "by another station" and left in stock, a box
    // cancelled to be refused).
    void cleanupTestCase()
    {
        VERIFICA_RAZAO_ESTOQUE(QStringLiteral("(v.regra = 'pesagem_caixa_em_estoque' and v.id_pesagem_desossa in (select p.id_pesagem_desossa "
                                                        "from zorva_pec.pesagem_desossa p where p.id_ordem_producao = 7005)) "
                                                        "or (v.regra = 'caixa_consumida_sem_pesagem' and v.id_lote_entrada = 98323)"));
    }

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
             "exige_produto_materia_prima_op = 1, utiliza_quebra_frio_desossa = 0, limite_peso_minimo = 50");
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'L', bloqueia_materia_prima_vencida = 1");
        exec("update zorva.config_zorva set versao_controle_estoque = 1, utiliza_rendimento = 0, gerar_estoque_abate = null");
        exec("update zorva_pcp.ordem_producao set id_recepcao_item_rastreado = null where id_ordem_producao = 7001");
    }

    // ---- the arithmetic ------------------------------------------------------------------

    void rateio_data()
    {
        QTest::addColumn<QList<qint64>>("pesos");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QList<qint64>>("partes");
        QTest::newRow("10, 20 and 30 kg at 59 kg") << QList<qint64>{10000, 20000, 30000} << qint64(59000)
                                                   << QList<qint64>{9833, 19667, 29500};
        QTest::newRow("thirds: the last takes the remainder") << QList<qint64>{5000, 5000, 5000} << qint64(1000)
                                                              << QList<qint64>{333, 333, 334};
        QTest::newRow("half a gram up to even") << QList<qint64>{1, 1} << qint64(3) << QList<qint64>{2, 1};
        QTest::newRow("half a gram down to even") << QList<qint64>{1, 1} << qint64(5) << QList<qint64>{2, 3};
        QTest::newRow("boxes weighing nothing") << QList<qint64>{0, 0} << qint64(5000) << QList<qint64>{};
    }

    void rateio()
    {
        QFETCH(QList<qint64>, pesos);
        QFETCH(qint64, total);
        QFETCH(QList<qint64>, partes);
        const QList<qint64> r = rateia(pesos, total);
        QCOMPARE(r, partes);
        if (!r.isEmpty())
            QCOMPARE(std::accumulate(r.begin(), r.end(), qint64(0)), total);
        QCOMPARE(gramas(59.0), qint64(59000));
        QCOMPARE(gramas(95.13), qint64(95130));
    }

    void selecaoAgrupada_data()
    {
        QTest::addColumn<QList<CaixaAgrupada>>("lista");
        QTest::addColumn<qint64>("peso");
        QTest::addColumn<bool>("exata");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QList<qint64>>("completos");
        // Pallet 7 holds boxes 1 and 3 (75 kg); box 2 lies on no pallet.
        const QList<CaixaAgrupada> lista{{1, 40000, 7, 75000}, {2, 30000, 0, 0}, {3, 35000, 7, 75000}};
        QTest::newRow("one box of exactly the weight") << lista << qint64(30000) << true << QList<qint64>{2} << QList<qint64>{};
        QTest::newRow("reached by the second box") << lista << qint64(60000) << false << QList<qint64>{1, 2} << QList<qint64>{};
        QTest::newRow("a pallet completed out of order") << lista << qint64(95130) << false << QList<qint64>{1, 2, 3}
                                                         << QList<qint64>{7};
        QTest::newRow("the whole group") << lista << qint64(105000) << false << QList<qint64>{1, 2, 3} << QList<qint64>{7};
    }

    void selecaoAgrupada()
    {
        QFETCH(QList<CaixaAgrupada>, lista);
        QFETCH(qint64, peso);
        QFETCH(bool, exata);
        QFETCH(QList<qint64>, ids);
        QFETCH(QList<qint64>, completos);
        const SelecaoAgrupada s = selecionaCaixas(lista, peso);
        QCOMPARE(s.exata, exata);
        QCOMPARE(s.ids, ids);
        QCOMPARE(s.palletsCompletos, completos);
    }

    // ---- reading a pallet label ----------------------------------------------------------------

    // A pallet all of whose boxes are weighed: in "Leitor" the box-by-box
    // run finds none; in "Leitor e Balança" the hanging-line list finds none
    // and then the pallet is refused for its entry form (stock-control
    // version 1) or the run finds none (version 2). Nothing is written.
    void palletSemCaixasPendentes_data()
    {
        QTest::addColumn<QString>("forma");
        QTest::addColumn<int>("versao");
        QTest::addColumn<QStringList>("mensagens");
        const QString naoEncontrado = QStringLiteral("Não foi encontrado o Pallet 9801, verifique se o mesmo foi desmontado!");
        QTest::newRow("Leitor") << "L" << 1 << QStringList{naoEncontrado};
        QTest::newRow("Leitor e Balança, version 1")
            << "A" << 1
            << QStringList{"Pallet não Encontrado!", "É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! "};
        QTest::newRow("Leitor e Balança, version 2") << "A" << 2 << QStringList{"Pallet não Encontrado!", naoEncontrado};
    }

    void palletSemCaixasPendentes()
    {
        QFETCH(QString, forma);
        QFETCH(int, versao);
        QFETCH(QStringList, mensagens);
        if (!valor("select 1 from zorva_pcp.pallet where id_pallet = 9801").isValid()) {
            pallet(9801, {{98011, 95.0}, {98012, 96.0}});
            pesada(98011);
            pesada(98012);
        }
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = ?", {forma});
        exec("update zorva.config_zorva set versao_controle_estoque = ?", {versao});
        const int antes = valor("select count(*) from zorva_pec.pesagem_desossa").toInt();
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        QCOMPARE(e->cxRadioGroup1->ItemIndex(),
                 forma == "L" ? int(TF_PesagemDesossaDetalhe::FormaLeitor) : int(TF_PesagemDesossaDetalhe::FormaLeitorBalanca));
        DialogScript script;
        script.ignore(e.tela.get());
        for (const QString &m : mensagens)
            responde(script, m, false, m.startsWith("Não foi") ? 16 : 20);
        le(e, "P9801");
        VERIFY_SCRIPT(script);
        QVERIFY(!e->vLendoPalletTendal);
        QCOMPARE(valor("select count(*) from zorva_pec.pesagem_desossa").toInt(), antes);
        QCOMPARE(estadoDoPallet(9801), QStringLiteral("0|2"));
    }

    // Hanging-line only when every box comes from the hanging line and none
    // is weighed: otherwise, in "Leitor e Balança" under stock-control
    // version 1, the pallet is refused for its entry form.
    void palletDeTendal_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QList<Caixa>>("lista");
        QTest::addColumn<int>("pesada");
        QTest::addColumn<bool>("tendal");
        QList<Caixa> dez;
        for (int i = 1; i <= 10; ++i)
            dez << Caixa{98100 + i, 90.0 + i, i == 10 ? 2 : 1};
        QTest::newRow("three forequarters") << 9811 << QList<Caixa>{{98111, 96.1}, {98112, 94.7}, {98113, 95.4}} << 0 << true;
        QTest::newRow("nine of ten boxes from the hanging line") << 9810 << dez << 0 << false;
        QTest::newRow("one of the boxes already weighed") << 9812 << QList<Caixa>{{98121, 96.1}, {98122, 94.7}, {98123, 95.4}}
                                                          << 98122 << false;
    }

    void palletDeTendal()
    {
        QFETCH(int, id);
        QFETCH(QList<Caixa>, lista);
        QFETCH(int, pesada);
        QFETCH(bool, tendal);
        pallet(id, lista);
        if (pesada)
            ::pesada(pesada);
        BalancaTcp balanca;
        leitorEBalanca(balanca);
        Estacao e(7001);
        DialogScript script;
        script.ignore(e.tela.get());
        if (!tendal)
            responde(script, "É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! ", false, 20);
        le(e, QStringLiteral("P%1").arg(id));
        VERIFY_SCRIPT(script);
        QCOMPARE(e->vLendoPalletTendal, tendal);
        QCOMPARE(e->cdsPalletTendal->rowCount(), tendal ? lista.size() : 0);
        QCOMPARE(e->Pesando, tendal);
        if (tendal) {
            QVERIFY(e->F1Encerrar());
            // The boxes wait for the scale, the label stays in its field.
            QCOMPARE(e->Edit6->text(), QStringLiteral("P%1").arg(id));
            QCOMPARE(e->Edit3->text(), QStringLiteral("101"));
            const QStandardItemModel *l = e->cdsPalletTendal;
            QCOMPARE(TF_PesagemDesossaDetalhe::ValorPallet(l, 1, "CODBAR_ETIQUETA").toString(), numero(lista.at(1).id));
            QCOMPARE(TF_PesagemDesossaDetalhe::ValorPallet(l, 1, "ID_ETIQUETA").toInt(), lista.at(1).id);
            QCOMPARE(TF_PesagemDesossaDetalhe::ValorPallet(l, 1, "PESO_LOTE_ENTRADA").toDouble(), lista.at(1).peso);
            QCOMPARE(TF_PesagemDesossaDetalhe::ValorPallet(l, 2, "PESO_TOTAL").toDouble(), 286.2);
            QCOMPARE(TF_PesagemDesossaDetalhe::ValorPallet(l, 0, "ID_PALLET").toInt(), id);
        }
        QCOMPARE(valor("select count(*) from zorva_pec.pesagem_desossa where id_ordem_producao = 7001 and id_lote_entrada in "
                       "(select id_lote_entrada from zorva_pcp.lote_entrada where id_pallet = ?)",
                       {id})
                     .toInt(),
                 0);
    }

    // An ordinary pallet in "Leitor": every box recorded with its own
    // weight in one go, its labels printed once the pallet is recorded, the
    // pallet taken apart.
    void palletComumGravaTodasAsCaixas()
    {
        pallet(9821, {{98211, 97.3}, {98212, 93.85}, {98213, 95.95}});
        exec("update zorva_pcp.linha_producao set localiza_op_said_prod_codbarra = 1 where id_linha_producao = 1");
        QTemporaryDir pasta;
        const QString porta = pasta.filePath("impressora");
        Estacao e(7001);
        e->F_PesagemQuarteioImpressora->ComboBox1->setCurrentText(porta);
        const int numero = e->Edit1->text().toInt();
        DialogScript script;
        script.ignore(e.tela.get());
        le(e, "P9821");
        VERIFY_SCRIPT(script);
        const QString ids = QStringLiteral("98211, 98212, 98213");
        QCOMPARE(pesosGravados(ids), QStringLiteral("97.300 93.850 95.950|L"));
        QCOMPARE(canceladas(ids), 3);
        QCOMPARE(estadoDoPallet(9821), QStringLiteral("1|0"));
        QCOMPARE(e->Edit1->text().toInt(), numero + 3);
        QCOMPARE(e->Edit6->text(), QString());
        QVERIFY(!e->lendo_pallet);
        QFile etiquetas(porta);
        QVERIFY(etiquetas.open(QIODevice::ReadOnly));
        QVERIFY(!etiquetas.readAll().isEmpty());
    }

    // An ordinary pallet whose third box is refused: the first two boxes'
    // weighings are undone with it, no label leaves, the pallet stays.
    void palletComumRecusado_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<Caixa>("terceira");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("painel");
        QTest::addColumn<int>("tamanho");
        QTest::newRow("in an open return") << 9831 << Caixa{98313, 95.0, 1, "DEV", 0}
                                           << "Esta etiqueta é de origem \"Devolução\" e a mesma encontra-se em aberto!"
                                           << false << 20;
        QTest::newRow("cancelled") << 9832 << Caixa{98323, 95.0, 1, {}, 1, 1} << "Etiqueta Inexistente!" << true << 24;
        QTest::newRow("shipped") << 9833 << Caixa{98333, 95.0, 1, {}, 1, 0, 1} << "Etiqueta Inexistente!" << true << 24;
    }

    void palletComumRecusado()
    {
        QFETCH(int, id);
        QFETCH(Caixa, terceira);
        QFETCH(QString, texto);
        QFETCH(bool, painel);
        QFETCH(int, tamanho);
        const int primeira = id * 10 + 1;
        pallet(id, {{primeira, 96.0}, {primeira + 1, 94.0}, terceira});
        exec("update zorva_pcp.linha_producao set localiza_op_said_prod_codbarra = 1 where id_linha_producao = 1");
        QTemporaryDir pasta;
        const QString porta = pasta.filePath("impressora");
        Estacao e(7001);
        e->F_PesagemQuarteioImpressora->ComboBox1->setCurrentText(porta);
        const QString numero = e->Edit1->text();
        const int antes = pesagens(7001);
        DialogScript script;
        script.ignore(e.tela.get());
        responde(script, texto, painel, tamanho);
        le(e, QStringLiteral("P%1").arg(id));
        VERIFY_SCRIPT(script);
        const QString ids = QStringLiteral("%1, %2, %3").arg(primeira).arg(primeira + 1).arg(terceira.id);
        QCOMPARE(pesagens(7001), antes);
        QCOMPARE(pesagensDe(ids), 0);
        QCOMPARE(canceladas(ids), terceira.cancelado);
        QCOMPARE(estadoDoPallet(id), QStringLiteral("0|3"));
        QCOMPARE(e->Edit1->text(), numero);
        QVERIFY(!e->lendo_pallet);
        QVERIFY(!QFile::exists(porta) || QFile(porta).size() == 0);
        // The screen records the next label as ever.
        caixas({{id * 10 + 9, 95.5}});
        DialogScript proxima;
        proxima.ignore(e.tela.get());
        le(e, ::numero(id * 10 + 9));
        VERIFY_SCRIPT(proxima);
        QCOMPARE(pesagensDe(QString::number(id * 10 + 9)), 1);
    }

    // A product outside the order's family (under yield control) refuses the
    // whole pallet before anything is written, and the order selected before
    // the reading stays.
    void palletForaDaFamilia()
    {
        pallet(9841, {{98411, 96.0}, {98412, 95.0}});
        Estacao e(7001);
        // Yield control as the pallet's statement sees it, with the
        // forequarter's material out of the family; the screen was opened
        // without, so that its own product rules let the forequarter in.
        exec("update zorva.config_zorva set utiliza_rendimento = 1");
        exec("delete from zorva_pcp.familia_materia_prima where id_familia = 1 and codigo_material = 1001");
        DialogScript script;
        script.ignore(e.tela.get());
        responde(script, "O(s) Produto(s) 101 não pertence à Família QUARTOS BOVINOS", false, 27);
        le(e, "P9841");
        VERIFY_SCRIPT(script);
        exec("insert into zorva_pcp.familia_materia_prima (id_familia, codigo_material) values (1, 1001)");
        exec("update zorva.config_zorva set utiliza_rendimento = 0");
        QVERIFY(e->v_erro);
        QVERIFY(!e->ValidandoPallet);
        QCOMPARE(e->cmbOrdemProducao->currentData().toInt(), 7001);
        QCOMPARE(pesagensDe("98411, 98412"), 0);
        QCOMPARE(estadoDoPallet(9841), QStringLiteral("0|2"));
    }

    // A box whose pallet is taken apart as its boxes are read: the box is
    // recorded and the pallet taken apart.
    void caixaDePalletDesmontadoAoLer()
    {
        pallet(9851, {{98511, 95.0}, {98512, 96.0}}, 1);
        Estacao e(7001);
        DialogScript script;
        script.ignore(e.tela.get());
        le(e, numero(98511));
        VERIFY_SCRIPT(script);
        QCOMPARE(pesagensDe("98511"), 1);
        QCOMPARE(estadoDoPallet(9851), QStringLiteral("1|0"));
    }

    // ---- reading a grouped-lot label ------------------------------------------------------------

    // "RP" groups a reception's boxes of the product: the reception stands
    // for the pallet. An order that consumes a traceability origin lists
    // only the boxes of that origin.
    void agrupadoPorRecepcaoEOrigem()
    {
        exec("insert into zorva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao) values "
             "(9861, 1, 'E'), (9862, 1, 'E')");
        exec("insert into zorva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, "
             "numero_caixa, codigo_almoxarifado, peso, data_validade, sif, id_recepcao_item_rastreado) values "
             "(98611, 9861, 1, '00098611', 1, 50, current_date + 5, 1234, 5), "
             "(98612, 9861, 1, '00098612', 1, 45, current_date + 5, 1234, 5), "
             "(98613, 9861, 1, '00098613', 1, 40, current_date + 5, 1234, 6), "
             "(98621, 9862, 1, '00098621', 1, 30, current_date + 5, 1234, 5)");
        for (int origem : {0, 5}) {
            exec("update zorva_pcp.ordem_producao set id_recepcao_item_rastreado = ? where id_ordem_producao = 7001",
                 {origem ? QVariant(origem) : QVariant()});
            BalancaTcp balanca;
            leitorEBalanca(balanca);
            Estacao e(7001);
            DialogScript script;
            script.ignore(e.tela.get());
            le(e, grupo("RP", 9861));
            VERIFY_SCRIPT(script);
            QVERIFY(e->vLendoPalletAgrupadoPorLote);
            QCOMPARE(e->vTipoEtqAgrupadaPorLote, QStringLiteral("RP"));
            QVERIFY(e->Pesando);
            const QStandardItemModel *l = e->cdsPalletAgrupadoPorLote;
            QStringList lidas;
            for (int r = 0; r < l->rowCount(); ++r) {
                lidas << TF_PesagemDesossaDetalhe::ValorPallet(l, r, "CODBAR_ETIQUETA").toString();
                QCOMPARE(TF_PesagemDesossaDetalhe::ValorPallet(l, r, "ID_PALLET").toInt(), 9861);
                QCOMPARE(TF_PesagemDesossaDetalhe::ValorPallet(l, r, "PESO_TOTAL_PALLET").toDouble(), origem ? 95.0 : 135.0);
                QCOMPARE(TF_PesagemDesossaDetalhe::ValorPallet(l, r, "PESO_TOTAL").toDouble(), origem ? 95.0 : 135.0);
            }
            lidas.sort();
            QCOMPARE(lidas, origem ? QStringList({"00098611", "00098612"})
                                   : QStringList({"00098611", "00098612", "00098613"}));
        }
    }

    void agrupadoRecusado_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("no box") << grupo("RP", 9871) << "Pallet não Encontrado!";
        QTest::newRow("boxes weighing nothing")
            << grupo("OP", 98720) << "Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!";
        QTest::newRow("not a number") << QStringLiteral("OP0000A500100000101") << "Código de Barras Inválido!";
    }

    void agrupadoRecusado()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, texto);
        if (!valor("select 1 from zorva_pcp.lote_entrada where id_lote_entrada = 98721").isValid())
            caixas({{98721, 0.0, 1, {}, 1, 0, 0, 98720}});
        BalancaTcp balanca;
        leitorEBalanca(balanca);
        Estacao e(7001);
        DialogScript script;
        script.ignore(e.tela.get());
        responde(script, texto, false, 20);
        le(e, codigo);
        VERIFY_SCRIPT(script);
        QVERIFY(!e->vLendoPalletAgrupadoPorLote);
        QCOMPARE(e->cdsPalletAgrupadoPorLote->rowCount(), 0);
    }

    // ---- recording a hanging-line pallet --------------------------------------------------------

    // Three boxes of 10, 20 and 30 kg weighed on the scale at 59 kg: shares
    // of 9.833, 19.667 and 29.500 kg, adding up to exactly 59 kg, every box
    // consumed and the pallet taken apart.
    void tendalRateiaOPesoDaBalanca()
    {
        pallet(9881, {{98811, 10.0}, {98812, 20.0}, {98813, 30.0}});
        exec("update zorva_pcp.parametros set limite_peso_minimo = 1");
        BalancaTcp balanca;
        leitorEBalanca(balanca);
        Estacao e(7001);
        {
            DialogScript script;
            script.ignore(e.tela.get());
            le(e, "P9881");
            VERIFY_SCRIPT(script);
        }
        QVERIFY(e->vLendoPalletTendal);
        QVERIFY(balanca.conectada());
        balanca.envia(quadro(0.0, false));
        QTRY_VERIFY(e->Nova_Pesagem);
        balanca.envia(quadro(59.0 + e->TaraTotal()));
        QTRY_VERIFY(e->B_Confirma->isEnabled());
        DialogScript grava;
        grava.ignore(e.tela.get());
        tecla(e, Qt::Key_F5);
        VERIFY_SCRIPT(grava);
        const QString ids = QStringLiteral("98811, 98812, 98813");
        QCOMPARE(pesosGravados(ids), QStringLiteral("9.833 19.667 29.500|A"));
        QCOMPARE(valor("select sum(peso)::text from zorva_pec.pesagem_desossa where id_lote_entrada in (98811, 98812, 98813)")
                     .toString(),
                 QStringLiteral("59.000"));
        QCOMPARE(canceladas(ids), 3);
        QCOMPARE(estadoDoPallet(9881), QStringLiteral("1|0"));
        QVERIFY(!e->vLendoPalletTendal);
        QCOMPARE(e->cdsPalletTendal->rowCount(), 0);
    }

    // A box weighed by another station between the reading and the
    // weighing, or a share outside the product's limits: no box of the
    // pallet is recorded, the pallet stays, and its list is done with.
    void tendalRecusado_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("outraEstacao");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("peso");
        QTest::newRow("a box weighed meanwhile") << 9891 << true << "Etiqueta já lida na Desossa!" << 60.0;
        QTest::newRow("a share under the minimum") << 9892 << false << "Peso Inválido !!! 10.00 abaixo do peso mínimo 47.50"
                                                   << 60.0;
        // No load at all: its shares are refused like any other, not passed
        // over in silence with the pallet left waiting.
        QTest::newRow("no load") << 9893 << false << "Peso Inválido !!! 0.00 abaixo do peso mínimo 47.50" << 0.0;
    }

    void tendalRecusado()
    {
        QFETCH(int, id);
        QFETCH(bool, outraEstacao);
        QFETCH(QString, texto);
        QFETCH(double, peso);
        const int primeira = id * 10 + 1;
        pallet(id, {{primeira, 10.0}, {primeira + 1, 20.0}, {primeira + 2, 30.0}});
        if (outraEstacao)
            exec("update zorva_pcp.parametros set limite_peso_minimo = 1");
        BalancaTcp balanca;
        leitorEBalanca(balanca);
        Estacao e(7001);
        {
            DialogScript script;
            script.ignore(e.tela.get());
            le(e, QStringLiteral("P%1").arg(id));
            VERIFY_SCRIPT(script);
        }
        QVERIFY(e->vLendoPalletTendal);
        if (outraEstacao)
            pesada(primeira + 1);
        const int antes = pesagens(7001);
        DialogScript script;
        script.ignore(e.tela.get());
        QString liberacao;
        if (outraEstacao) {
            responde(script, texto, true, 24);
        } else {
            script.expectWindow("F_MensagensPesagemDesossa", [&liberacao](QWidget *w) {
                auto *m = static_cast<TF_MensagensPesagemDesossa *>(w);
                liberacao = m->Label1->text();
                m->B_CancelarClick();
            });
        }
        confirmaPeso(e, peso);
        VERIFY_SCRIPT(script);
        if (!outraEstacao)
            QVERIFY2(liberacao.contains(texto), qPrintable(liberacao));
        QCOMPARE(pesagens(7001), antes);
        const QString ids = QStringLiteral("%1, %2, %3").arg(primeira).arg(primeira + 1).arg(primeira + 2);
        QCOMPARE(pesagensDe(ids), 0);
        QCOMPARE(canceladas(ids), 0);
        QCOMPARE(estadoDoPallet(id), QStringLiteral("0|3"));
        QVERIFY(!e->vLendoPalletTendal);
        QCOMPARE(e->cdsPalletTendal->rowCount(), 0);
    }

    // ---- recording a grouped lot ----------------------------------------------------------------

    // Weighed at exactly one box's weight: that box is consumed, nothing is
    // regrouped.
    void agrupadoPesoDeUmaCaixa()
    {
        caixas({{98901, 40.0, 1, {}, 1, 0, 0, 98900}, {98902, 35.0, 1, {}, 1, 0, 0, 98900}, {98903, 30.0, 1, {}, 1, 0, 0, 98900}});
        BalancaTcp balanca;
        leitorEBalanca(balanca);
        Estacao e(7001);
        DialogScript script;
        script.ignore(e.tela.get());
        le(e, grupo("OP", 98900));
        QVERIFY(e->vLendoPalletAgrupadoPorLote);
        confirmaPeso(e, 35.0);
        VERIFY_SCRIPT(script);
        QCOMPARE(pesosGravados("98901, 98902, 98903"), QStringLiteral("35.000|A"));
        QCOMPARE(pesagensDe("98902"), 1);
        QCOMPARE(valor("select string_agg(id_lote_entrada || ':' || cancelado, ' ' order by id_lote_entrada) "
                       "from zorva_pcp.lote_entrada where id_tabela_pcp = 98900")
                     .toString(),
                 QStringLiteral("98901:0 98902:1 98903:0"));
        QVERIFY(!e->vLendoPalletAgrupadoPorLote);
    }

    // Two orders of the same production table take its forequarters (two
    // stations of one line): the station on the second order reads the
    // table's grouped lot and weighs it on its own order, not on the
    // table's first one.
    void agrupadoNaPropriaOrdem()
    {
        exec("insert into zorva_pcp.ordem_producao select (jsonb_populate_record(null::zorva_pcp.ordem_producao, "
             "to_jsonb(o) || '{\"id_ordem_producao\": 7101}')).* from zorva_pcp.ordem_producao o "
             "where id_ordem_producao = 7001");
        caixas({{98911, 40.0, 1, {}, 1, 0, 0, 5001}, {98912, 35.0, 1, {}, 1, 0, 0, 5001}});
        BalancaTcp balanca;
        leitorEBalanca(balanca);
        Estacao e(7101);
        QCOMPARE(e->ordemAtual("ID_ORDEM_PRODUCAO").toInt(), 7101);
        DialogScript script;
        script.ignore(e.tela.get());
        le(e, grupo("OP", 5001));
        QVERIFY(e->vLendoPalletAgrupadoPorLote);
        QCOMPARE(e->ordemAtual("ID_ORDEM_PRODUCAO").toInt(), 7101);
        confirmaPeso(e, 35.0);
        VERIFY_SCRIPT(script);
        QCOMPARE(valor("select count(*) from zorva_pec.pesagem_desossa where id_ordem_producao = 7101").toInt(), 1);
        QCOMPARE(valor("select count(*) from zorva_pec.pesagem_desossa where id_ordem_producao = 7001 "
                       "and id_lote_entrada in (98911, 98912)")
                     .toInt(),
                 0);
    }

    // Weighed between the sums of its boxes: the boxes taken become one box
    // of exactly the weighed weight, consumed by the weighing, and one with
    // the rest, in stock; the pallet whose boxes were all taken is taken
    // apart. For a reception the same, with reception items.
    void agrupadoEntreSomas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("production table") << "OP";
        QTest::newRow("reception") << "RP";
    }

    void agrupadoEntreSomas()
    {
        QFETCH(QString, tipo);
        const bool recepcao = tipo == "RP";
        const int chave = recepcao ? 9895 : 98950;
        QString emEstoque;
        if (recepcao) {
            exec("insert into zorva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao) values "
                 "(9895, 1, 'E')");
            exec("insert into zorva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, "
                 "numero_caixa, codigo_almoxarifado, peso, data_validade, sif) values "
                 "(98951, 9895, 1, '00098951', 1, 40, current_date + 5, 1234), "
                 "(98952, 9895, 1, '00098952', 1, 35, current_date + 5, 1234), "
                 "(98953, 9895, 1, '00098953', 1, 30, current_date + 5, 1234)");
            emEstoque = QStringLiteral("select le.id_lote_entrada, le.peso, le.cancelado from zorva_pcp.lote_entrada le "
                                       "join zorva_ven.item_recepcao_produto i on i.id_item_recepcao_produto = "
                                       "le.id_item_recepcao_produto where i.id_recepcao_produto = 9895");
        } else {
            exec("insert into zorva_pcp.pallet (id_pallet, numero_pallet, codigo_empresa) values (9895, 'P9895', 1)");
            caixas({{98951, 40.0, 1, {}, 1, 0, 0, chave, 9895},
                    {98952, 35.0, 1, {}, 1, 0, 0, chave, 9895},
                    {98953, 30.0, 1, {}, 1, 0, 0, chave}});
            emEstoque = QStringLiteral("select id_lote_entrada, peso, cancelado from zorva_pcp.lote_entrada "
                                       "where id_tabela_pcp = 98950");
        }
        BalancaTcp balanca;
        leitorEBalanca(balanca);
        Estacao e(7001);
        DialogScript script;
        script.ignore(e.tela.get());
        le(e, grupo(tipo.toLatin1().constData(), chave));
        QCOMPARE(e->cdsPalletAgrupadoPorLote->rowCount(), 3);
        confirmaPeso(e, 95.13);
        VERIFY_SCRIPT(script);
        // Two boxes in place of the three: the weighed one consumed, the rest in stock.
        QCOMPARE(valor(QStringLiteral("select string_agg(peso::text || ':' || cancelado, ' ' order by peso desc) from (%1) x")
                           .arg(emEstoque))
                     .toString(),
                 QStringLiteral("95.130:1 9.870:0"));
        QCOMPARE(valor(QStringLiteral("select count(*) from (%1) x where id_lote_entrada in (98951, 98952, 98953)").arg(emEstoque))
                     .toInt(),
                 0);
        const QVariant nova = valor(QStringLiteral("select id_lote_entrada from (%1) x where cancelado = 1").arg(emEstoque));
        QCOMPARE(valor("select count(*) || '|' || max(peso)::text from zorva_pec.pesagem_desossa where id_lote_entrada = ?",
                       {nova})
                     .toString(),
                 QStringLiteral("1|95.130"));
        if (!recepcao)
            QCOMPARE(estadoDoPallet(9895), QStringLiteral("1|0"));
        QVERIFY(!e->vLendoPalletAgrupadoPorLote);
    }

    // A weight of 0, or above the group's: refused with its message, nothing
    // changes, and the group still waits for a weight.
    void agrupadoPesoRecusado_data()
    {
        QTest::addColumn<double>("peso");
        QTest::addColumn<QString>("texto");
        QTest::newRow("zero") << 0.0 << "O Peso deve ser maior que zero!";
        QTest::newRow("above the group")
            << 105.001 << "O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!";
    }

    void agrupadoPesoRecusado()
    {
        QFETCH(double, peso);
        QFETCH(QString, texto);
        if (!valor("select 1 from zorva_pcp.lote_entrada where id_lote_entrada = 98961").isValid())
            caixas({{98961, 40.0, 1, {}, 1, 0, 0, 98960}, {98962, 65.0, 1, {}, 1, 0, 0, 98960}});
        BalancaTcp balanca;
        leitorEBalanca(balanca);
        Estacao e(7001);
        DialogScript script;
        script.ignore(e.tela.get());
        responde(script, texto, true, 20);
        le(e, grupo("OP", 98960));
        const int antes = pesagens(7001);
        confirmaPeso(e, peso);
        VERIFY_SCRIPT(script);
        QVERIFY(e->v_erro);
        QCOMPARE(pesagens(7001), antes);
        QCOMPARE(valor("select string_agg(id_lote_entrada || ':' || peso::text || ':' || cancelado, ' ' order by id_lote_entrada) "
                       "from zorva_pcp.lote_entrada where id_tabela_pcp = 98960")
                     .toString(),
                 QStringLiteral("98961:40.000:0 98962:65.000:0"));
        QVERIFY(e->vLendoPalletAgrupadoPorLote);
        QCOMPARE(e->cdsPalletAgrupadoPorLote->rowCount(), 2);
    }
};

QTEST_MAIN(TestPesagemPallet)
#include "test_pesagem_pallet.moc"

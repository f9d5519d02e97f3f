// Order, product and lot on the weighing screen: which products each
// configuration accepts, the refusals, the entry form an order decides under
// stock-control version 2, the order a raw material decides, and the lookups
// label reading and the destination checks call.

#include "test_pesagem_comum.h"
#include "razao_estoque.h"

#include "station/ControlesPesagem.h"
#include "ui/framework/C_PesquisaGlobal5.h"
#include "ui/framework/NumEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

using namespace PesagemTeste;

namespace {

// The codes of the products a product statement of the screen lists.
QList<int> produtosAceitos(TF_PesagemDesossaDetalhe *t)
{
    const QString sql = t->sqlBuscaProduto(false);
    if (sql.isEmpty())
        return {};
    Query q(Database::DefaultConnection, sql);
    q.setParam("ID_TABELA_PCP", t->ordemAtual("ID_TABELA_PCP"));
    q.setParam("SEQUENCIAL_PRODUTO", t->ordemAtual("SEQUENCIAL_PRODUTO"));
    q.setParam("ID_FAMILIA", t->ordemEstacao("ID_FAMILIA"));
    q.Open();
    QList<int> codigos;
    for (int r = 0; r < q.RecordCount(); ++r)
        codigos << q.value(r, "codigo_produto").toInt();
    std::sort(codigos.begin(), codigos.end());
    return codigos;
}

} // namespace

class TestPesagemProduto : public QObject
{
    Q_OBJECT

    BalancaTcp balanca;

private slots:
    // The books balance after everything the suite recorded and reversed.
    void cleanupTestCase() { VERIFICA_RAZAO_ESTOQUE(); }

    void initTestCase()
    {
        qputenv("ClientName", "DEMO");
        TestBench::synchronise();
        // A product made of the hindquarter, a substitute of the forequarter's
        // material in the technical sheet of a product the table plans, and a
        // trimming product of another family.
        exec("insert into zorva_mat.material (codigo_material, descricao) values (1010, 'TRASEIRO RECLASSIFICADO'), "
             "(1011, 'DIANTEIRO IMPORTADO')");
        exec("insert into zorva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, peso_bruto) "
             "values (10, 110, 'TRASEIRO RECLASSIFICADO', 1010, 80), (11, 111, 'DIANTEIRO IMPORTADO', 1011, 90), "
             "(12, 112, 'PRODUTO ACABADO', 1004, 10)");
        exec("insert into zorva_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_composicao) "
             "values (1, 10, 2)");
        exec("insert into zorva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, quantidade) "
             "values (1, 5001, 12, 100)");
        exec("insert into zorva_pcp.ficha_tecnica (id_ficha_tecnica, sequencial_produto) values (1, 12)");
        exec("insert into zorva_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, codigo_material, "
             "alteracao_producao) values (1, 1, 1001, 1)");
        exec("insert into zorva_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item_sub, id_ficha_tecnica_item, codigo_material) "
             "values (1, 1, 1011)");
    }

    void init()
    {
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        leitorTeclado();
        permissoes(1, 0, 1, 1);
        exec("update zorva_pcp.parametros set utiliza_controle_paradas = 0, tara_fixa_desossa = 0, "
             "reclas_produtos_entr_desossa = 0, exige_produto_materia_prima_op = 1, localiza_materia_prima_desossa = 0");
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'B', permitir_subst_mp_ent_prod = 0");
        exec("update zorva.config_zorva set versao_controle_estoque = 1, utiliza_rendimento = 0");
    }

    void zeroNaoFazNada()
    {
        Estacao e(7001);
        e->DBGrid1->setFocus();
        e->v_erro = true;
        e->Label13->setText("antes");
        DialogScript script;
        e->Edit3->setText("0");
        e->Edit3Exit();
        QTest::qWait(50);
        VERIFY_SCRIPT(script);
        QVERIFY(e->v_erro);
        QCOMPARE(e->Label13->text(), QStringLiteral("antes"));
        QCOMPARE(e->NumEdit1->Value(), 3.3);
    }

    void produtoDaOrdemAceito()
    {
        Estacao e(7002);
        e->DBGrid1->setFocus();
        e->Edit3->setText("102");
        e->Edit3Exit();
        QVERIFY(!e->v_erro);
        QCOMPARE(e->Label13->text(), QStringLiteral("QUARTO TRASEIRO BOVINO"));
        QCOMPARE(e->PesoMedioProduto, 85.0);
        QCOMPARE(e->PesoMinimo, 42.5); // 50 % of 85 kg
        QCOMPARE(e->PesoMinimoBalanca, 42.5);
        QCOMPARE(e->NumEdit1->Value(), 3.5); // the product's trolley tare
        QCOMPARE(e->vTaraCarretilha, 3.5);
        QCOMPARE(e->vTaraBalancim, 0.8);
        QCOMPARE(e->tara_carretilha_produto, 3.5);
        QCOMPARE(e->Label19->text(), QStringLiteral("-3.500"));
        QCOMPARE(e->Edit2->Value(), -3.5); // nothing on the scale yet
        QVERIFY(!e->btnOp->isVisible());
        QCOMPARE(e->camposTotal.value("PESO_A_PRODUZIR_PRODUTO")->text(), QStringLiteral("3,600.00"));
    }

    void produtosRecusados_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("exige");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("not the order's raw material")
            << "101" << 1 << "O Produto 101 não está cadastrado como Matéria-Prima na OP 5001! Verifique!";
        QTest::newRow("no product set for the configuration")
            << "102" << 0 << "Este Produto não pertence à Família QUARTOS BOVINOS ou não é o produto selecionado na Ordem de Produção!";
    }
    void produtosRecusados()
    {
        QFETCH(QString, codigo);
        QFETCH(int, exige);
        QFETCH(QString, mensagem);
        exec("update zorva_pcp.parametros set exige_produto_materia_prima_op = ?", {exige});
        Estacao e(7002);
        e->DBGrid1->setFocus();
        e->Edit3->setText(codigo);
        DialogScript script;
        respondeMensagem(script, mensagem);
        e->Edit3Exit();
        VERIFY_SCRIPT(script);
        QVERIFY(e->v_erro);
        QVERIFY(!e->SpeedButton10->isEnabled() || exige == 1);
    }

    // Which products each configuration accepts for order 7001 (product 101
    // of table 5001, family 1).
    void produtosPorConfiguracao_data()
    {
        QTest::addColumn<int>("versao");
        QTest::addColumn<int>("rendimento");
        QTest::addColumn<int>("exige");
        QTest::addColumn<int>("reclassifica");
        QTest::addColumn<int>("substitui");
        QTest::addColumn<QList<int>>("codigos");
        QTest::newRow("v2: the table's products") << 2 << 0 << 1 << 0 << 0 << QList<int>{101, 102};
        QTest::newRow("v2, reclassification") << 2 << 0 << 1 << 1 << 0 << QList<int>{101, 102, 110};
        QTest::newRow("v1, the order's product") << 1 << 0 << 1 << 0 << 0 << QList<int>{101};
        QTest::newRow("v1, substitutes of the family") << 1 << 0 << 1 << 0 << 1 << QList<int>{101};
        QTest::newRow("yield: the family's products") << 1 << 1 << 0 << 0 << 0 << QList<int>{101, 102, 103};
        QTest::newRow("yield, the order's product") << 1 << 1 << 1 << 0 << 0 << QList<int>{101};
        QTest::newRow("yield, substitutes") << 1 << 1 << 1 << 0 << 1 << QList<int>{101, 111};
        QTest::newRow("yield, reclassification") << 1 << 1 << 0 << 1 << 0 << QList<int>{101, 102, 103, 110};
        QTest::newRow("nothing required") << 1 << 0 << 0 << 1 << 1 << QList<int>{};
    }
    void produtosPorConfiguracao()
    {
        QFETCH(int, versao);
        QFETCH(int, rendimento);
        QFETCH(int, exige);
        QFETCH(int, reclassifica);
        QFETCH(int, substitui);
        QFETCH(QList<int>, codigos);
        exec("update zorva.config_zorva set versao_controle_estoque = ?, utiliza_rendimento = ?", {versao, rendimento});
        exec("update zorva_pcp.parametros set exige_produto_materia_prima_op = ?, reclas_produtos_entr_desossa = ?",
             {exige, reclassifica});
        exec("update zorva_pcp.linha_producao set permitir_subst_mp_ent_prod = ?", {substitui});
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'B'");
        DialogScript script;
        Estacao e(7001);
        QCOMPARE(produtosAceitos(e.tela.get()), codigos);
        // The search lists the same products, under its own titles.
        const QString busca = e->sqlBuscaProduto(true);
        QCOMPARE(busca.isEmpty(), codigos.isEmpty());
        if (!busca.isEmpty())
            QVERIFY(busca.contains("CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\""));
    }

    void buscaDeProduto()
    {
        Estacao e(7002);
        e->DBGrid1->setFocus();
        DialogScript script;
        QStringList listados;
        script.expectWindow("F_PesquisaGlobal5", [&listados](QWidget *w) {
            auto *busca = static_cast<TF_PesquisaGlobal5 *>(w);
            for (int r = 0; r < busca->query()->RecordCount(); ++r)
                listados << busca->query()->value(r, 0).toString();
            busca->DBGrid1->selectRow(0);
            busca->accept();
        });
        e->SpeedButton1Click();
        VERIFY_SCRIPT(script);
        QCOMPARE(listados, QStringList{"102"});
        QCOMPARE(e->Edit3->text(), QStringLiteral("102"));
        QCOMPARE(e->Label13->text(), QStringLiteral("QUARTO TRASEIRO BOVINO"));
        QCOMPARE(e->NumEdit1->Value(), 3.5);
    }

    void trocaDeOrdem()
    {
        Estacao e(7001);
        QCOMPARE(e->Edit1->text(), QStringLiteral("4"));
        e->Edit3->setText("101");
        e->cmbOrdemProducao->setCurrentIndex(e->cmbOrdemProducao->findData(7002));
        e->cmbOrdemProducaoClick();
        QCOMPARE(e.lista->Q_PesagemDesossa->FieldByName("ID_ORDEM_PRODUCAO").toInt(), 7002);
        QCOMPARE(e->ordemAtual("ID_ORDEM_PRODUCAO").toInt(), 7002);
        QCOMPARE(e->Edit1->text(), QStringLiteral("1"));
        QVERIFY(e->Edit3->text().isEmpty());
        QCOMPARE(e->Q_Principal->RecordCount(), 0);
    }

    // Stock-control version 2: the order of the product decides the entry form.
    void versao2FormaDeEntradaPelaOrdem()
    {
        exec("update zorva.config_zorva set versao_controle_estoque = 2");
        Estacao e(7001);
        QVERIFY(!e->cxRadioGroup1->isVisible());
        QVERIFY(e->Edit3->isReadOnly()); // the product comes from the label
        QVERIFY(!e->SpeedButton1->isEnabled());
        e->DBGrid1->setFocus();
        // Product 101: neither flag: reader and scale, waiting for the weight.
        e->Edit3->setText("101");
        e->Edit3Exit();
        QCOMPARE(e->cxRadioGroup1->ItemIndex(), int(TF_PesagemDesossaDetalhe::FormaLeitorBalanca));
        QCOMPARE(e->lblMensagem->text(), QStringLiteral("Aguardando Pesagem"));
        QVERIFY(e->Panel_Etiqueta->isVisible());
        QVERIFY(e->B_ConfLeitor->isVisible());
        // Product 102: its order ignores the label: scale.
        e->Edit3->setText("102");
        e->Edit3Exit();
        QCOMPARE(e->ordemAtual("ID_ORDEM_PRODUCAO").toInt(), 7002); // the product's order of the table
        QCOMPARE(e->cxRadioGroup1->ItemIndex(), int(TF_PesagemDesossaDetalhe::FormaBalanca));
        QVERIFY(!e->B_ConfLeitor->isVisible());
        QVERIFY(e->lblMensagem->text().isEmpty());
        QVERIFY(!e->Panel_Etiqueta->isVisible());
    }

    void versao2SemPesagemDeConferencia()
    {
        exec("update zorva.config_zorva set versao_controle_estoque = 2");
        Estacao e(7003); // product 103, its order ignores the check weighing
        e->DBGrid1->setFocus();
        e->Edit3->setText("103");
        e->Edit3Exit();
        QCOMPARE(e->cxRadioGroup1->ItemIndex(), int(TF_PesagemDesossaDetalhe::FormaLeitor));
        // A product of another table is refused by the version 2 text.
        e->Edit3->setText("104");
        DialogScript script;
        respondeMensagem(script, "O Produto 104 não está cadastrado como Matéria-Prima na OP 5002! Verifique!");
        e->Edit3Exit();
        VERIFY_SCRIPT(script);
        QVERIFY(e->v_erro);
        QVERIFY(e->Edit3->text().isEmpty()); // read-only field: emptied
    }

    // With LOCALIZA_MATERIA_PRIMA_DESOSSA the raw material read decides the
    // order; two started orders of the day consuming it are refused.
    void ordemPelaMateriaPrima()
    {
        exec("update zorva_pcp.parametros set localiza_materia_prima_desossa = 1");
        {
            Estacao e(7001);
            e->DBGrid1->setFocus();
            e->LocalizaOrdemMateriaPrima(3); // only order 7003 consumes product 3
            QCOMPARE(e->ordemAtual("ID_ORDEM_PRODUCAO").toInt(), 7003);
            QCOMPARE(e->txtOrdemProducao->text(), QStringLiteral("5002"));
            QCOMPARE(e->Edit3->text(), QStringLiteral("103"));
            QCOMPARE(e->Label13->text(), QStringLiteral("PONTA DE AGULHA BOVINA"));
        }
        exec("insert into zorva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia, "
             "sequencial_produto, id_parametro_lote, data, quantidade, codigo_unidade_medida) "
             "values (7091, 5002, 1, 1, 1, 1, current_date, 500, 'KG')");
        {
            Estacao e(7001);
            e->DBGrid1->setFocus();
            QString texto;
            DialogScript script;
            respondeMensagem(script, "Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima ", &texto);
            e->LocalizaOrdemMateriaPrima(1);
            VERIFY_SCRIPT(script);
            QCOMPARE(texto, QStringLiteral("Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima "
                                           "O.P: 5001 - DESOSSA QUARTOS - TURNO 1, Matéria-Prima: QUARTO DIANTEIRO BOVINO,\n"
                                           "O.P: 5002 - DESOSSA PONTA DE AGULHA, Matéria-Prima: QUARTO DIANTEIRO BOVINO"));
            QVERIFY(e->v_erro);
            QCOMPARE(e->ordemAtual("ID_ORDEM_PRODUCAO").toInt(), 7001);
        }
        exec("delete from zorva_pcp.ordem_producao where id_ordem_producao = 7091");
    }

    void ordemPelaMateriaPrimaDesligada()
    {
        Estacao e(7001);
        e->LocalizaOrdemMateriaPrima(3);
        QCOMPARE(e->ordemAtual("ID_ORDEM_PRODUCAO").toInt(), 7001);
    }

    void loteDaFamilia()
    {
        exec("update zorva.config_zorva set utiliza_rendimento = 1");
        exec("insert into zorva_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao) "
             "values (9, 1, 9, 'LOTE SEM FAMÍLIA')");
        Estacao e(7001);
        QVERIFY(e->Edit4->isEnabled());
        QCOMPARE(e->Edit4->text(), QStringLiteral("1")); // the order's lot
        QCOMPARE(e->id_parametro_lote, 1.0);
        e->DBGrid1->setFocus();
        e->Edit4->setText("9");
        DialogScript script;
        script.expectMessage("Este Lote não pertence à Família QUARTOS BOVINOS!");
        e->Edit4Exit();
        VERIFY_SCRIPT(script);
        QCOMPARE(e->id_parametro_lote, 0.0);
        QVERIFY(!e->SpeedButton10->isEnabled());
        e->Edit4->setText("1");
        e->Edit4Exit();
        QCOMPARE(e->id_parametro_lote, 1.0);
        QCOMPARE(e->Label16->text(), QStringLiteral("LOTE PADRÃO DESOSSA"));
        QVERIFY(e->SpeedButton10->isEnabled());
        exec("delete from zorva_pcp.parametro_lote where id_parametro_lote = 9");
    }

    void procedenciasPermitidas()
    {
        Estacao e(7001);
        QCOMPARE(e->ProcedenciasPermitidas(7003), QStringLiteral("MI"));
        QCOMPARE(e->ProcedenciasPermitidas(7001),
                 QStringLiteral("Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique."));
    }

    void ordemTendal()
    {
        Estacao e(7001);
        e->id_tabela_pcp_tendal = 77;
        DialogScript script;
        QString texto;
        respondeMensagem(script, "Não é possível iniciar/estornar a pesagem! ", &texto);
        QVERIFY(!e->LocalizaOrdemTendal());
        VERIFY_SCRIPT(script);
        QCOMPARE(texto, QStringLiteral("Não é possível iniciar/estornar a pesagem! \n"
                                       "Não existe Ordem de Produção Tendal ativa  para a empresa 1 !"));
        QCOMPARE(e->id_tabela_pcp_tendal, 0.0);
        // An active hanging-line table of the company is found, the newest first.
        exec("insert into zorva_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, descricao, data_programacao, situacao, origem) "
             "values (5091, 1, 'TENDAL', current_date, 'A', 'T'), (5092, 1, 'TENDAL 2', current_date, 'A', 'T')");
        exec("insert into zorva_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio) "
             "values (5091, 'A', localtimestamp(0)), (5092, 'A', localtimestamp(0))");
        QVERIFY(e->LocalizaOrdemTendal());
        QCOMPARE(e->id_tabela_pcp_tendal, 5092.0);
    }

    void parametrosDoCodigoDeBarras()
    {
        Estacao e(7001);
        e->LocalizaParametros("NUMERO_CAIXA", 11);
        QCOMPARE(e->Q_ParametoCodigoBarras->RecordCount(), 1);
        QCOMPARE(e->Q_ParametoCodigoBarras->FieldByName("QTD_DIGITOS").toInt(), 8);
        e->LocalizaParametros(QString(), 11);
        QCOMPARE(e->Q_ParametoCodigoBarras->RecordCount(), 2);
        e->LocalizaParametros(QString(), 5);
        QCOMPARE(e->Q_ParametoCodigoBarras->RecordCount(), 0);
    }
};

QTEST_MAIN(TestPesagemProduto)
#include "test_pesagem_produto.moc"

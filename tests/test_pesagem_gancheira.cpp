// A hook rack whose pieces were read one by one ("Etiquetas Lidas") and
// weighed as a whole in "Leitor e Balança": each piece is recorded with its
// own label, carcass, side and share of the rack's tare, and a piece whose
// species the lot does not take aborts the whole rack (without holding up
// another station on the order while the operator reads why).

#include "test_pesagem_comum.h"
#include "razao_estoque.h"

#include "station/ControlesPesagem.h"
#include "station/tasks/U_PesagemDesossaLeituraEtiqueta.h"
#include "ui/framework/NumEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

using namespace PesagemTeste;

namespace {

const QString Etiqueta1 = QStringLiteral("R0000000090011A3");
const QString Etiqueta2 = QStringLiteral("R0000000090022B3");

// Two carcasses of the slaughter floor, of species 1 and 2.
void carcacas()
{
    exec("delete from zorva_pec.registro_abate where id_registro_abate in (9001, 9002)");
    exec("insert into zorva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, data_abate, id_especie) "
         "values (9001, 501, localtimestamp(0), 1), (9002, 502, localtimestamp(0), 2)");
}

// The rack of two pieces read into the batch screen, as label reading
// leaves it, and the scale open for the rack.
void leRack(Estacao &e, BalancaTcp &balanca, double taraGancheira)
{
    e->cxRadioGroup1->setItemIndex(TF_PesagemDesossaDetalhe::FormaLeitorBalanca);
    produto(e, "101");
    if (!e->cbGancheira->isChecked())
        tecla(e, Qt::Key_F8);
    e->SpinGancheira->setValue(2);
    e->edtTaraGancheira->setValue(taraGancheira);
    e->edtTaraGancheiraExit();
    const QVariant sequencial = TestBench::hostScalar("select sequencial_produto from zorva_ven.produto where codigo_produto = 101");
    TF_PesagemDesossaLeituraEtiqueta *lote = e->telaLeituraEtiquetas();
    lote->qtd_registros = 2;
    int n = 0;
    for (const QString &etiqueta : {Etiqueta1, Etiqueta2}) {
        ++n;
        lote->Append({{"ID_REGISTRO_ABATE", 9000 + n},
                      {"ID_ESPECIE", n},
                      {"CODBAR_ETIQUETA", etiqueta},
                      {"BANDA", n},
                      {"TIPO_PECA", 3},
                      {"ID_CARCACA_PESAGEM", 500 + n},
                      {"ID_ENDERECO_ALMOXARIFADO", 0},
                      {"SEQUENCIAL_PRODUTO", sequencial},
                      {"ID_ORDEM_PRODUCAO", 7001}});
    }
    e->LeuEtiquetaRastreabilidade = true;
    e->tipo_peca = 3;
    e->CodBarra = Etiqueta2;
    e->Edit6->setText(Etiqueta2);
    if (!e->Pesando)
        tecla(e, Qt::Key_F1);
    QVERIFY(e->Pesando);
    balanca.envia(quadro(0.0, false));
    QTRY_VERIFY(e->Nova_Pesagem);
    balanca.envia(quadro(60.0 + e->TaraTotal()));
    QTRY_VERIFY(e->B_Confirma->isEnabled());
}

} // namespace

class TestPesagemGancheira : public QObject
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
        exec("delete from zorva_pcp.parametro_lote where id_parametro_lote = 3");
        leitorTeclado();
        permissoes(1, 0, 1, 1);
        semEtiquetas();
        carcacas();
        exec("update zorva_pcp.parametros set utiliza_controle_paradas = 0, tara_fixa_desossa = 0, "
             "utiliza_quebra_frio_desossa = 0");
        exec("update zorva.config_zorva set versao_controle_estoque = 1, utiliza_rendimento = 0");
    }

    void cadaPecaComSuaEtiqueta()
    {
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        QVERIFY(balanca.conectada());
        leRack(e, balanca, 3.0);
        if (QTest::currentTestFailed())
            return;
        const int antes = pesagens(7001);
        tecla(e, Qt::Key_F5);
        QCOMPARE(pesagens(7001), antes + 2);
        const QString gravadas = TestBench::hostScalar(
            "select string_agg(concat_ws('|', id_registro_abate, banda, etiqueta_rastreabilidade, tara_gancheira, peso), "
            "' ; ' order by numero) from (select * from zorva_pec.pesagem_desossa where id_ordem_producao = 7001 "
            "order by numero desc limit 2) x").toString();
        QCOMPARE(gravadas, QStringLiteral("9001|1|%1|1.500|30.000 ; 9002|2|%2|1.500|30.000").arg(Etiqueta1, Etiqueta2));
        // The batch screen goes with the recorded rack.
        QTRY_VERIFY(!e->F_PesagemDesossaLeituraEtiqueta);
    }

    // Under yield control the lot is checked against each piece's species:
    // the second piece's species is not allowed, and nothing of the rack stays.
    void especieDeUmaPecaAbortaORack()
    {
        // The rack's pieces were weighed by the tests before: each piece is
        // weighed once, so those weighings go (their boxes back in stock).
        exec("update zorva_pcp.lote_entrada set cancelado = 0 where id_lote_entrada in (select id_lote_entrada "
             "from zorva_pec.pesagem_desossa where id_registro_abate in (9001, 9002))");
        exec("delete from zorva_pec.pesagem_desossa where id_registro_abate in (9001, 9002)");
        exec("update zorva.config_zorva set utiliza_rendimento = 1");
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        QVERIFY(balanca.conectada());
        // A lot of species 1 only.
        exec("delete from zorva_pcp.parametro_lote where id_parametro_lote = 3");
        exec("insert into zorva_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, "
             "operacao) values (3, 1, 3, 'LOTE SÓ BOVINOS', 'P', 'N')");
        exec("insert into zorva_pcp.parametro_lote_especie (id_parametro_lote, id_especie_gado) values (3, 1)");
        exec("insert into zorva_pcp.familia_lote (id_parametro_lote, id_familia) values (3, 1), (3, 2)");
        exec("insert into zorva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) "
             "select 3, usuario from zorva_pcp.parametro_lote_usuario where id_parametro_lote = 1");
        leRack(e, balanca, 0.0);
        if (QTest::currentTestFailed())
            return;
        e->Edit4->setText(QStringLiteral("3"));
        e->Edit4Exit();
        QCOMPARE(e->id_parametro_lote, 3.0);
        // No piece type: the family is checked against the order's (which takes the product).
        e->tipo_peca = 0;
        const int antes = pesagens(7001);
        DialogScript script;
        script.ignore(e.tela.get());
        // The rack's first piece is written when the refusal comes: the
        // message waits for the rollback, so another station recording on
        // the order meanwhile does not wait for this operator.
        QString outra = QStringLiteral("not run");
        respondeMensagem(script, QStringLiteral("Lote Informado não permitido para o usuário ou Espécie de Gado código 2."),
                         nullptr, [&] { outra = outraEstacaoGrava(7001); });
        script.expectMessage(QStringLiteral("Problemas ao confirmar processo. Processo cancelado!"));
        tecla(e, Qt::Key_F5);
        VERIFY_SCRIPT(script);
        QCOMPARE(outra, QString());
        QCOMPARE(pesagens(7001), antes + 1);
        QCOMPARE(TestBench::hostScalar("select count(*) from zorva_pec.pesagem_desossa where id_ordem_producao = 7001 "
                                       "and nome_terminal <> 'OUTRA'").toInt(),
                 antes);
    }
};

QTEST_MAIN(TestPesagemGancheira)
#include "test_pesagem_gancheira.moc"

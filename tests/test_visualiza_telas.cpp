// "Visualizar" on the printing screens: the second copy shows the box's
// label as the station would print it (neither printed nor counted), the
// graphic packages show their graphics.

#include "TestBench.h"
#include "entry/U_ZORVA.h"
#include "labels/U_VisualizaEtiqueta.h"
#include "station/tasks/U_Impressao2Via.h"
#include "station/tasks/U_ImpressaoEtiquetaInternaGRF.h"
#include "station/tasks/U_ImpressaoEtiquetaInternaGRF_Enviar.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

struct Visto
{
    int imagens = -1;
    QString notas;
    QSize primeira;
};

// Closes the preview after noting what it showed; its picture goes to the
// folder ZORVA_SCREENSHOTS names, when it names one, as foto.
std::function<void(QWidget *)> anota(Visto &visto, const QString &foto = QString())
{
    return [&visto, foto](QWidget *w) {
        auto *tela = static_cast<TF_VisualizaEtiqueta *>(w);
        const QString destino = qEnvironmentVariable("ZORVA_SCREENSHOTS");
        if (!foto.isEmpty() && !destino.isEmpty())
            tela->grab().save(destino + "/" + foto);
        visto.imagens = int(tela->imagens.size());
        visto.notas = tela->memNotas->toPlainText();
        if (!tela->imagens.isEmpty())
            visto.primeira = tela->imagens.first()->pixmap().size();
        tela->btnFechar->click();
    };
}

// Presses a screen's "Visualizar" and notes what the preview showed.
Visto visualiza(QWidget *tela, QAbstractButton *botao, const QString &foto = QString())
{
    Visto visto;
    DialogScript script;
    script.ignore(tela);
    script.expectWindow("F_VisualizaEtiqueta", anota(visto, foto));
    botao->click();
    [&] { VERIFY_SCRIPT(script); }();
    return visto;
}

qlonglong usos(int layout)
{
    return TestBench::hostScalar("select quantidade_utilizacao from zorva_ven.layout_exp where id_layout_exp = ?",
                                 {layout})
        .toLongLong();
}

} // namespace

class TestVisualizaTelas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestBench::synchronise();
        TestBench::hostExec(
            "insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, "
            "data_producao, data_validade) values (996001, '00996001', 2, 85.5, '2024-03-05', '2024-03-10')");
    }

    void segundaVia_data()
    {
        QTest::addColumn<double>("layout");
        QTest::addColumn<int>("usado");
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<QString>("notas");
        // The demo box label in ZPL, and the layout of the box's material
        // (a text layout that renders ZPL, its logo recalled from the
        // graphics of its package) when the caller names none.
        QTest::newRow("zpl") << 5.0 << 5 << QSize(800, 560) << QString();
        QTest::newRow("material") << 0.0 << 2 << QSize() << QString();
    }

    void segundaVia()
    {
        QFETCH(double, layout);
        QFETCH(int, usado);
        QFETCH(QSize, tamanho);
        QFETCH(QString, notas);
        TF_Impressao2Via tela;
        tela.idLoteEntrada = 996001;
        tela.idLayoutVisualizacao = layout;
        tela.show();
        const qlonglong antes = usos(usado);
        const Visto visto
            = visualiza(&tela, tela.btnVisualizar, layout == 5 ? "visualizar_etiqueta_pt.png" : QString());
        QCOMPARE(visto.imagens, 1);
        QCOMPARE(visto.notas, notas);
        if (tamanho.isValid())
            QCOMPARE(visto.primeira, tamanho);
        // A preview is no label printed.
        QCOMPARE(usos(usado), antes);
    }

    void pacotesGrf()
    {
        LimpaClausulaIn(99);
        TF_ImpressaoEtiquetaInternaGRF tela;
        tela.show();
        {
            DialogScript nada;
            nada.ignore(&tela);
            nada.expectMessage("Selecione ao menos um pacote para visualizar!");
            tela.btnVisualizar->click();
            VERIFY_SCRIPT(nada);
        }
        tela.setSelecionado(0, true); // LOGOTIPOS: LOGO.GRF and LOGO2.GRF
        const Visto visto = visualiza(&tela, tela.btnVisualizar);
        QCOMPARE(visto.imagens, 2);
        QCOMPARE(visto.notas, QString());
    }

    void arquivosGrf()
    {
        TF_ImpressaoEtiquetaInternaGRF_Enviar tela;
        tela.setArquivos("/dev/null", {{true, 1, "LOGO.GRF", "LOGOTIPOS", QString()},
                                       {false, 2, "LOGO2.GRF", "LOGOTIPOS", QString()},
                                       {true, 3, "SIF.GRF", "SELOS DE INSPEÇÃO", QString()}});
        tela.show();
        const Visto visto = visualiza(&tela, tela.btnVisualizar);
        QCOMPARE(visto.imagens, 2);
        QCOMPARE(visto.notas, QString());
        tela.setArquivos("/dev/null", {{false, 1, "LOGO.GRF", "LOGOTIPOS", QString()}});
        DialogScript nada;
        nada.ignore(&tela);
        nada.expectMessage("É Necessário selecionar ao menos um arquivo!");
        tela.btnVisualizar->click();
        VERIFY_SCRIPT(nada);
    }

    // Each file's graphics are drawn under its name; a file that downloads
    // nothing says so.
    void graficos()
    {
        const QList<TVisualizacaoZPL> v = VisualizaGraficos(
            {{"A.GRF", "~DGR:A.GRF,4,1,FF00FF00"}, {"NADA.GRF", "texto qualquer"}});
        QCOMPARE(v.size(), 2);
        QCOMPARE(v.at(0).elementos.size(), 2);
        QCOMPARE(v.at(0).elementos.at(1).tipo, TElementoZPL::Tipo::Grafico);
        QCOMPARE(v.at(0).elementos.at(1).area.size(), QSize(8, 4));
        QCOMPARE(v.at(1).elementos.at(1).dados, QString("(nenhum gráfico)"));
        QCOMPARE(v.at(0).elementos.at(0).dados, QString("A.GRF"));

        // A name with ZPL's command characters is shown as it is, and
        // starts no command of its own.
        const QList<TVisualizacaoZPL> nomes = VisualizaGraficos({{"X^FS^XZ~JA_1.GRF", "texto qualquer"}});
        QCOMPARE(nomes.size(), 1);
        QCOMPARE(nomes.at(0).elementos.size(), 2);
        QCOMPARE(nomes.at(0).elementos.at(0).dados, QString("X^FS^XZ~JA_1.GRF"));
        QVERIFY(nomes.at(0).desconhecidos.isEmpty());
    }
};

QTEST_MAIN(TestVisualizaTelas)
#include "test_visualiza_telas.moc"

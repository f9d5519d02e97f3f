// ZPL layouts with named parameters against the plant database: the
// resolution of the terminal, the placeholders, the parameter checks and
// bindings, one label per row and its use recorded, and the label worker's
// rendering of such a layout; printing to real files and FIFOs.

#include "LeitorFifo.h"
#include "TestBench.h"
#include "entry/U_ZORVA.h"
#include "labels/U_EtiquetaZPL.h"
#include "labels/U_ImprimirLayout.h"
#include "labels/U_VisualizaZPL.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char *Terminal = "TESTE_ZPL";

// A ZPL layout of the test's own, replacing any earlier one of that number.
void criaLayoutZPL(int id, const QString &sql, const QString &zpl203, const QString &zpl300 = QString(),
                   const QString &zpl600 = QString())
{
    const auto texto = [](const QString &t) { return t.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); };
    TestBench::hostExec("delete from zorva_ven.layout_exp where id_layout_exp = ?", {id});
    TestBench::hostExec("insert into zorva_ven.layout_exp (id_layout_exp, descricao, ativo, sql, novo_layout, "
                        "layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi) values (?, ?, 'S', ?, 1, ?, ?, ?)",
                        {id, QStringLiteral("ZPL TESTE %1").arg(id), texto(sql), texto(zpl203), texto(zpl300),
                         texto(zpl600)});
}

qlonglong usos(int id)
{
    return TestBench::hostScalar("select quantidade_utilizacao from zorva_ven.layout_exp where id_layout_exp = ?", {id})
        .toLongLong();
}

QByteArray conteudo(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The texts and bar codes the preview reads in a job, in the label's order;
// labels: how many labels the job holds.
QStringList campos(const QByteArray &job, int &labels, QStringList &naoEntendidos)
{
    TVisualizadorZPL visualizador;
    const QList<TVisualizacaoZPL> v = visualizador.Renderiza(job);
    labels = int(v.size());
    QStringList textos;
    for (const TVisualizacaoZPL &etiqueta : v) {
        naoEntendidos += etiqueta.desconhecidos + etiqueta.avisos;
        for (const TElementoZPL &e : etiqueta.elementos)
            textos << e.dados;
    }
    return textos;
}

// The error text ImprimirZPL raises ("" when it printed).
QString erroDe(TParametrosEtiquetaList &lista, const QString &porta, double layout, const QString &sqlFixa = QString())
{
    try {
        if (!lista.ImprimirZPL(porta, sqlFixa, QString(), layout))
            return QStringLiteral("<false>");
        return QString();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

} // namespace

class TestEtiquetaZPL : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString porta(const QString &nome) const { return m_dir.filePath(nome); }

private slots:
    void initTestCase()
    {
        qputenv("ClientName", Terminal);
        TestBench::synchronise();
        QVERIFY(m_dir.isValid());
        QCOMPARE(NomeTerminal(), QString(Terminal));
        TestBench::hostExec("delete from zorva_pcp.parametro_balanca where estacao = ?", {QString(Terminal)});
        criaLayoutZPL(9301, "select :NUMERO_CAIXA::text caixa", "^XA^FD203 <<CAIXA>>^FS^XZ",
                      "^XA^FD300 <<CAIXA>>^FS^XZ", "^XA^FD600 <<CAIXA>>^FS^XZ");
    }

    void listaDeParametros()
    {
        TParametrosEtiquetaList lista;
        QCOMPARE(lista.Add("Peso", TTipoDadosEtiqueta::Real, 1.5), 0);
        QCOMPARE(lista.Add("PESO", TTipoDadosEtiqueta::Real, 2.5), 1);
        QCOMPARE(lista.Add({"caixa", "77", TTipoDadosEtiqueta::Texto}), 2);
        QCOMPARE(lista.Count(), 3);
        QCOMPARE(lista.Get(1)->valor.toDouble(), 2.5);
        QCOMPARE(lista.GetParam("peso")->valor.toDouble(), 1.5);
        QCOMPARE(lista.GetParam("CAIXA")->valor.toString(), QString("77"));
        QVERIFY(lista.GetParam("LOTE") == nullptr);
        QVERIFY_THROWS_EXCEPTION(std::exception, lista.Get(3));
    }

    // The code of the terminal's resolution: 203 dpi without a device row or
    // without a value in it, 300 and 600 dpi by the row, the caller's choice
    // over the row; an unknown code prints nothing.
    void resolucao()
    {
        const auto imprime = [&](const QString &resolucao) {
            TParametrosEtiquetaList lista;
            lista.Add("NUMERO_CAIXA", TTipoDadosEtiqueta::Texto, "0042");
            QFile::remove(porta("resolucao.prn"));
            try {
                lista.ImprimirZPL(porta("resolucao.prn"), QString(), resolucao, 9301);
            } catch (const std::exception &e) {
                return QByteArray("erro: ") + e.what();
            }
            return conteudo(porta("resolucao.prn"));
        };
        QCOMPARE(imprime(QString()), QByteArray("^XA^FD203 0042^FS^XZ\n"));
        TestBench::hostExec("insert into zorva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, "
                            "resolucao_impressora_zebra) values (93001, 1, ?, null)",
                            {QString(Terminal)});
        QCOMPARE(imprime(QString()), QByteArray("^XA^FD203 0042^FS^XZ\n"));
        const QList<QPair<QString, QByteArray>> casos = {
            {"1", "^XA^FD203 0042^FS^XZ\n"}, {"2", "^XA^FD300 0042^FS^XZ\n"}, {"3", "^XA^FD600 0042^FS^XZ\n"}};
        for (const auto &caso : casos) {
            TestBench::hostExec("update zorva_pcp.parametro_balanca set resolucao_impressora_zebra = ? "
                                "where id_parametro_balanca = 93001",
                                {caso.first});
            QCOMPARE(imprime(QString()), caso.second);
        }
        // The caller's resolution wins over the row's ('3' now).
        QCOMPARE(imprime("2"), QByteArray("^XA^FD300 0042^FS^XZ\n"));
        // Another company's row is not this terminal's.
        TestBench::hostExec("update zorva_pcp.parametro_balanca set codigo_empresa = 2 where id_parametro_balanca = 93001");
        QCOMPARE(imprime(QString()), QByteArray("^XA^FD203 0042^FS^XZ\n"));
        TestBench::hostExec("update zorva_pcp.parametro_balanca set codigo_empresa = 1, "
                            "resolucao_impressora_zebra = '4' where id_parametro_balanca = 93001");
        const QByteArray erro = imprime(QString());
        QVERIFY2(erro.startsWith("erro: Resolução da impressora (4) do terminal TESTE_ZPL não prevista"), erro);
        TestBench::hostExec("delete from zorva_pcp.parametro_balanca where id_parametro_balanca = 93001");
    }

    void erros_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("zpl203");
        QTest::addColumn<QString>("erro");
        QTest::newRow("nao declarado") << "select :NUMERO_CAIXA::text caixa, :NAO_DECLARADO::text x"
                                       << "^XA^FD<<CAIXA>>^FS^XZ"
                                       << "Parâmetro (NAO_DECLARADO) informado no SQL do Layout de Etiqueta (9302) "
                                          "não previsto na Rotina de Impressão";
        QTest::newRow("sql vazio") << "  " << "^XA^XZ"
                                   << "O campo Comando SQL do Layout Etiqueta (9302) está vazio. Por favor verifique.";
        QTest::newRow("zpl vazio") << "select 1 a" << QString()
                                   << "O campo Código ZPL 203 dpi do Layout Etiqueta (9302) está vazio. Por favor "
                                      "verifique.";
        QTest::newRow("marcador sem coluna")
            << "select :NUMERO_CAIXA::text caixa" << "^XA^FD<<CAIXA>> <<PESO>> <<unicode NOME>>^FS^XZ"
            << "O Código ZPL do Layout Etiqueta (9302) usa <<PESO>>, <<unicode NOME>>, que o SQL do layout não "
               "retorna. Por favor verifique.";
        QTest::newRow("sem dados") << "select 1 a where :NUMERO_CAIXA = 'outra'" << "^XA^FD<<A>>^FS^XZ"
                                   << "Etiqueta não impressa: o SQL do Layout Etiqueta (9302) não retornou dados. Por "
                                      "favor verifique.";
    }

    // Every failure is raised before anything reaches the printer.
    void erros()
    {
        QFETCH(QString, sql);
        QFETCH(QString, zpl203);
        QFETCH(QString, erro);
        criaLayoutZPL(9302, sql, zpl203);
        const qlonglong antes = usos(9302);
        TParametrosEtiquetaList lista;
        lista.Add("NUMERO_CAIXA", TTipoDadosEtiqueta::Texto, "1");
        QFile::remove(porta("erros.prn"));
        QCOMPARE(erroDe(lista, porta("erros.prn"), 9302), erro);
        QVERIFY(!QFile::exists(porta("erros.prn")));
        QCOMPARE(usos(9302), antes);
    }

    void layoutInexistenteOuDeTexto()
    {
        TParametrosEtiquetaList lista;
        QCOMPARE(erroDe(lista, porta("x.prn"), 9399),
                 QString("Layout Etiqueta (9399) não localizado. Por favor verifique."));
        // A text layout is no ZPL layout.
        TestBench::hostExec("insert into zorva_ven.layout_exp (id_layout_exp, descricao, sql, novo_layout, "
                            "layout_etiqueta) values (9398, 'TEXTO', 'select 1 a', 0, '^XA^XZ')");
        QCOMPARE(erroDe(lista, porta("x.prn"), 9398),
                 QString("Layout Etiqueta (9398) não localizado. Por favor verifique."));
    }

    // A placeholder in upper and in lower case is filled in both places;
    // unicode placeholders are decoded; values are bound, not spliced, and
    // a value that looks like a placeholder stays as it is.
    void marcadores()
    {
        criaLayoutZPL(9303,
                      "select :PESO::numeric peso_liquido, :NUMERO_CAIXA::text caixa,"
                      " pkg_layout_exp.hex_utf16(:CODIGO_PRODUTO) nome",
                      "^XA^CI28^FD<<PESO_LIQUIDO>>|<<peso_liquido>>|<<Caixa>>|<<UNICODE NOME>>|<<unicode nome>>^FS^XZ");
        TParametrosEtiquetaList lista;
        lista.Add("PESO", TTipoDadosEtiqueta::Real, 12.5);
        lista.Add("NUMERO_CAIXA", TTipoDadosEtiqueta::Texto, "x' or '1'='1 <<PESO_LIQUIDO>>");
        lista.Add("CODIGO_PRODUTO", TTipoDadosEtiqueta::Texto, QString::fromUtf8("牛肉 ÇÃO"));
        QCOMPARE(erroDe(lista, porta("marcadores.prn"), 9303), QString());
        QCOMPARE(QString::fromUtf8(conteudo(porta("marcadores.prn"))),
                 QString::fromUtf8("^XA^CI28^FD12.5|12.5|x' or '1'='1 <<PESO_LIQUIDO>>|牛肉 ÇÃO|牛肉 ÇÃO^FS^XZ\n"));
    }

    // How a value is written into the template: unchanged when it holds
    // nothing the printer would read as a command; otherwise the field gets
    // a ^FH (and the template's own underscores in it are escaped) or uses
    // the template's own indicator; outside field data the command
    // characters are left out; characters outside ASCII go in the label's
    // code page unless it is UTF-8.
    void escritaDosValores_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QStringList>("valores"); // of the columns A and B
        QTest::addColumn<QString>("enviado");
        QTest::newRow("plain value") << "^XA^FD<<A>>^FS^XZ" << QStringList{"CX_01 A-B"} << "^XA^FDCX_01 A-B^FS^XZ";
        QTest::newRow("caret and tilde") << "^XA^FO1,1^FDLOTE_A <<A>> KG_^FS^FO2,2^FDX_Y^FS^XZ" << QStringList{"A^B~C_D"}
                                         << "^XA^FO1,1^FH^FDLOTE_5FA A_5EB_7EC_5FD KG_5F^FS^FO2,2^FDX_Y^FS^XZ";
        QTest::newRow("template's own indicator") << "^XA^FH\\^FD\\41<<A>>^FS^XZ" << QStringList{"\\^_"}
                                                  << "^XA^FH\\^FD\\41\\5C\\5E_^FS^XZ";
        QTest::newRow("earlier value of the field") << "^XA^FD<<A>>_<<B>>^FS^XZ" << QStringList{"1_2", "^"}
                                                    << "^XA^FH^FD1_5F2_5F_5E^FS^XZ";
        QTest::newRow("default code page") << "^XA^FD<<A>>^FS^XZ" << QStringList{"AÇÚ€"} << "^XA^FH^FDA_80_E9_3F^FS^XZ";
        QTest::newRow("windows-1252") << "^XA^CI27^FD<<A>>^FS^XZ" << QStringList{"AÇ€"} << "^XA^CI27^FH^FDA_C7_80^FS^XZ";
        QTest::newRow("utf-8 as it is") << "^XA^CI28^FD<<A>>^FS^XZ" << QStringList{"AÇ牛"} << "^XA^CI28^FDAÇ牛^FS^XZ";
        QTest::newRow("utf-8 with a caret") << "^XA^CI28^FD<<A>>^FS^XZ" << QStringList{"Ç^"}
                                            << "^XA^CI28^FH^FDÇ_5E^FS^XZ";
        QTest::newRow("bar code") << "^XA^BCN,50^FD<<A>>^FS^XZ" << QStringList{"78^XZ"} << "^XA^BCN,50^FH^FD78_5EXZ^FS^XZ";
        QTest::newRow("command parameter") << "^XA^FO<<A>>,10^FDX^FS^PQ<<A>>^XZ" << QStringList{"5^XZ~JA"}
                                           << "^XA^FO5XZJA,10^FDX^FS^PQ5XZJA^XZ";
        QTest::newRow("changed prefix") << "^XA^CC!!FD<<A>>!FS!XZ" << QStringList{"a^!"} << "^XA^CC!!FH!FDa^_21!FS!XZ";
    }
    void escritaDosValores()
    {
        QFETCH(QString, modelo);
        QFETCH(QStringList, valores);
        QFETCH(QString, enviado);
        QVariantList v;
        for (const QString &t : valores)
            v << t;
        QCOMPARE(PreencheEtiquetaZPL(modelo, {"A", "B"}, v), enviado);
    }

    // Data that holds printer commands, a queue cancel, escapes and accents:
    // one data row prints one label, and each field prints what was typed,
    // as the printer reads the job (the preview decodes it the same way),
    // in the default code page and in UTF-8.
    void dadosImpressosComoDigitados_data()
    {
        QTest::addColumn<QString>("codificacao");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("lote");
        QTest::addColumn<QString>("codigo");
        const QString falsa = "DIANTEIRO^FS^XZ^XA^FO0,0^FDETIQUETA FALSA^FS^XZ^XA^FD";
        for (const QString &ci : {QString(), QString("^CI28")}) {
            const QString nome = ci.isEmpty() ? "cp850 " : "utf-8 ";
            QTest::newRow(qPrintable(nome + "second label")) << ci << falsa << "L1" << "7891";
            QTest::newRow(qPrintable(nome + "queue cancel")) << ci << "PA ^XZ~JA^XA" << "L2~JA" << "78~JA^XZ";
            QTest::newRow(qPrintable(nome + "escapes")) << ci << "_41 _5E ^FH" << "_7E_" << "12_3";
            QTest::newRow(qPrintable(nome + "accents")) << ci << "AÇÚCAR ½ ÃO" << "Ñ°" << "0001";
        }
    }
    void dadosImpressosComoDigitados()
    {
        QFETCH(QString, codificacao);
        QFETCH(QString, descricao);
        QFETCH(QString, lote);
        QFETCH(QString, codigo);
        criaLayoutZPL(9309, "select :DESCRICAO::text descricao, :LOTE::text lote, :CODIGO::text codigo",
                      "^XA" + codificacao + "^FO10,10^A0N,30,30^FD<<DESCRICAO>>^FS"
                      "^FO10,50^A0N,30,30^FDLOTE_A <<LOTE>>^FS^FO10,90^BY2^BCN,60,N^FD<<CODIGO>>^FS^PQ1^XZ");
        TParametrosEtiquetaList lista;
        lista.Add("DESCRICAO", TTipoDadosEtiqueta::Texto, descricao);
        lista.Add("LOTE", TTipoDadosEtiqueta::Texto, lote);
        lista.Add("CODIGO", TTipoDadosEtiqueta::Texto, codigo);
        LeitorFifo impressora(porta("injecao.fifo"));
        QVERIFY(impressora.ok());
        const qlonglong antes = usos(9309);
        QCOMPARE(erroDe(lista, impressora.caminho(), 9309), QString());
        QTRY_VERIFY(impressora.recebido().endsWith("^XZ\n"));
        int labels = 0;
        QStringList naoEntendidos;
        QCOMPARE(campos(impressora.recebido(), labels, naoEntendidos),
                 (QStringList{descricao, "LOTE_A " + lote, codigo}));
        QCOMPARE(labels, 1);
        QCOMPARE(naoEntendidos, QStringList());
        // Never a command of the data's own on the wire.
        QVERIFY(!impressora.recebido().contains("~JA"));
        QCOMPARE(usos(9309), antes + 1);
    }

    // Values go in their declared types; the first of two equal names is
    // bound; a value that is not of its type is reported.
    void vinculos()
    {
        criaLayoutZPL(9304,
                      "select :caixa::text caixa, to_char(:DATA::timestamp, 'YYYY-MM-DD HH24:MI') data,"
                      " :QTD::integer + 1 qtd, :PESO::numeric * 2 peso",
                      "^XA^FD<<CAIXA>> <<DATA>> <<QTD>> <<PESO>>^FS^XZ");
        TParametrosEtiquetaList lista;
        lista.Add("CAIXA", TTipoDadosEtiqueta::Texto, "PRIMEIRA");
        lista.Add("caixa", TTipoDadosEtiqueta::Texto, "SEGUNDA");
        lista.Add("DATA", TTipoDadosEtiqueta::DataHora, "05/03/2024 14:30:00");
        lista.Add("QTD", TTipoDadosEtiqueta::Inteiro, 41.0);
        lista.Add("PESO", TTipoDadosEtiqueta::Real, "12,25");
        QCOMPARE(erroDe(lista, porta("vinculos.prn"), 9304), QString());
        QCOMPARE(conteudo(porta("vinculos.prn")), QByteArray("^XA^FDPRIMEIRA 2024-03-05 14:30 42 24.5^FS^XZ\n"));

        const QList<QPair<QString, QVariant>> ruins = {{"DATA", "31/02/2024"}, {"QTD", 2.5}, {"PESO", "abc"}};
        const QStringList esperados = {"Atenção Problemas no parâmetro DATA com valor 31/02/2024 e tipo de dados 11",
                                       "Atenção Problemas no parâmetro QTD com valor 2.5 e tipo de dados 3",
                                       "Atenção Problemas no parâmetro PESO com valor abc e tipo de dados 6"};
        for (int i = 0; i < ruins.size(); ++i) {
            TParametrosEtiquetaList l;
            l.Add("CAIXA", TTipoDadosEtiqueta::Texto, "X");
            l.Add("DATA", TTipoDadosEtiqueta::DataHora, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
            l.Add("QTD", TTipoDadosEtiqueta::Inteiro, 1);
            l.Add("PESO", TTipoDadosEtiqueta::Real, 1.0);
            l.GetParam(ruins.at(i).first)->valor = ruins.at(i).second;
            QCOMPARE(erroDe(l, porta("ruins.prn"), 9304), esperados.at(i));
        }
    }

    // A data query of three rows prints three labels and records three uses.
    void umaEtiquetaPorLinha()
    {
        LeitorFifo impressora(porta("tres.fifo"));
        QVERIFY(impressora.ok());
        criaLayoutZPL(9305, "select g n, :NUMERO_CAIXA::text caixa from generate_series(1, 3) g order by g",
                      "^XA^FD<<CAIXA>>-<<N>>^FS^XZ");
        const qlonglong antes = usos(9305);
        TParametrosEtiquetaList lista;
        lista.Add("NUMERO_CAIXA", TTipoDadosEtiqueta::Texto, "CX");
        QCOMPARE(erroDe(lista, impressora.caminho(), 9305), QString());
        QTRY_COMPARE(impressora.recebido(), QByteArray("^XA^FDCX-1^FS^XZ\n^XA^FDCX-2^FS^XZ\n^XA^FDCX-3^FS^XZ\n"));
        QCOMPARE(usos(9305), antes + 3);
        QVERIFY(!TestBench::hostScalar("select data_utilizacao from zorva_ven.layout_exp where id_layout_exp = 9305")
                     .isNull());
    }

    // The data query given by the caller replaces the layout's.
    void sqlFixa()
    {
        TParametrosEtiquetaList lista;
        lista.Add("NUMERO_CAIXA", TTipoDadosEtiqueta::Texto, "9");
        QCOMPARE(erroDe(lista, porta("fixa.prn"), 9301, "select 'FIXA ' || :NUMERO_CAIXA caixa"), QString());
        QCOMPARE(conteudo(porta("fixa.prn")), QByteArray("^XA^FD203 FIXA 9^FS^XZ\n"));
    }

    // The label worker prints a ZPL layout through the parameter list,
    // declaring what the record has; failures become its message.
    void peloTrabalhador()
    {
        criaLayoutZPL(9306,
                      "select :NUMERO_CAIXA::text caixa, :PESO_LIQUIDO::numeric peso, :BANDA::integer banda,"
                      " to_char(:DATA_VALIDADE::timestamp, 'DD/MM/YYYY') validade, :RASTREABILIDADE::text rastro,"
                      " :EXTRA::text extra",
                      "^XA^FD<<CAIXA>> <<PESO>> <<BANDA>> <<VALIDADE>> <<RASTRO>> <<EXTRA>>^FS^XZ");
        TImpressaoLayout impressao("data_base");
        QStringList mensagens;
        impressao.mensagem = [&](const QString &t, int fonte, bool som) {
            mensagens << QString::number(fonte) + (som ? ":som:" : ":") + t;
        };
        impressao.etiqueta.idLayoutImpressao = 9306;
        impressao.etiqueta.numeroCaixa = "00012345";
        impressao.etiqueta.pesoLiquido = 18.25;
        impressao.etiqueta.banda = 2;
        impressao.etiqueta.dataValidade = QDateTime(QDate(2024, 3, 8), QTime(0, 0));
        impressao.etiqueta.rastreabilidade = "LOTE 312";
        impressao.etiqueta.parametrosAdicionais = {{"EXTRA", "ADICIONAL"}, {"NUMERO_CAIXA", "NAO USADO"}};
        impressao.etiqueta.portaImpressora = porta("trabalhador.prn");
        const qlonglong antes = usos(9306);
        QVERIFY2(impressao.ImprimirLayout(false), qPrintable(mensagens.join('|')));
        QVERIFY(impressao.etiquetaImpressa);
        QCOMPARE(conteudo(porta("trabalhador.prn")),
                 QByteArray("^XA^FD00012345 18.25 2 08/03/2024 LOTE 312 ADICIONAL^FS^XZ\n"));
        QVERIFY(mensagens.isEmpty());
        QCOMPARE(usos(9306), antes + 1);

        // A parameter the worker does not know: its message, nothing printed.
        criaLayoutZPL(9307, "select :NUMERO_CAIXA::text caixa, :DESCONHECIDO::text d", "^XA^FD<<CAIXA>>^FS^XZ");
        impressao.etiqueta.idLayoutImpressao = 9307;
        impressao.etiqueta.portaImpressora = porta("trabalhador2.prn");
        QVERIFY(!impressao.ImprimirLayout(false));
        QVERIFY(!impressao.etiquetaImpressa);
        QCOMPARE(mensagens, QStringList{"20:som:Parâmetro (DESCONHECIDO) informado no SQL do Layout de Etiqueta (9307) "
                                        "não previsto na Rotina de Impressão"});
        QVERIFY(!QFile::exists(porta("trabalhador2.prn")));
        QCOMPARE(usos(9307), 0);

        // Internal-label parameters exist only for internal labels.
        criaLayoutZPL(9308, "select :QUANTIDADE_ETIQUETAS::integer q, :CODIGO_BARRA::text c",
                      "^XA^FD<<Q>> <<C>>^FS^XZ");
        mensagens.clear();
        impressao.etiqueta.idLayoutImpressao = 9308;
        impressao.etiqueta.portaImpressora = porta("interna.prn");
        impressao.etiqueta.quantidadeEtiquetasInternas = 4;
        impressao.etiqueta.codigoBarrasEtiquetaInterna = "789";
        QVERIFY(!impressao.ImprimirLayout(false));
        QVERIFY(mensagens.value(0).contains("Parâmetro (QUANTIDADE_ETIQUETAS)"));
        impressao.etiqueta.etiquetaInterna = true;
        QVERIFY(impressao.ImprimirLayout(false));
        QCOMPARE(conteudo(porta("interna.prn")), QByteArray("^XA^FD4 789^FS^XZ\n"));
    }
};

QTEST_MAIN(TestEtiquetaZPL)
#include "test_etiqueta_zpl.moc"

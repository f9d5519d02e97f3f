// Text label layouts against the plant database: the select items, the
// statement, the lines, the weighing screen's label routines and the label
// worker's rendering, printing to real files and FIFOs.

#include "TestBench.h"
#include "entry/Query.h"
#include "entry/U_ZORVA.h"
#include "labels/U_ImprimeEtiquetaPesagem.h"
#include "labels/U_ImprimirLayout.h"
#include "labels/U_LayoutEtiqueta.h"
#include "labels/U_VisualizaZPL.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <thread>

namespace {

struct Campo
{
    QString tipo;
    QString conteudo;
    QVariant tamanho = QVariant();
    QString formato = QString();
    int elimina = 0;
};
struct Registro
{
    int ordem;
    int fixo;
    QList<Campo> campos;
};

// A layout of the test's own, replacing any earlier one of that number.
void criaLayout(int id, const QString &sql, const QList<Registro> &registros, const QString &ativo = "S")
{
    TestBench::hostExec("delete from zorva_ven.layout_exp where id_layout_exp = ?", {id});
    TestBench::hostExec("insert into zorva_ven.layout_exp (id_layout_exp, descricao, ativo, sql, novo_layout) "
                        "values (?, ?, ?, ?, 0)",
                        {id, QStringLiteral("LAYOUT TESTE %1").arg(id), ativo, sql});
    for (const Registro &r : registros) {
        const int idRegistro
            = TestBench::hostScalar("insert into zorva_ven.layout_exp_registro (id_layout_exp, ordem, fixo) "
                                    "values (?, ?, ?) returning id_layout_exp_registro",
                                    {id, r.ordem, r.fixo})
                  .toInt();
        int ordem = 0;
        for (const Campo &c : r.campos)
            TestBench::hostExec(
                "insert into zorva_ven.layout_exp_campo (id_layout_exp_registro, ordem, tipo, formato, "
                "tamanho, conteudo, elimina_espaco_vazio) values (?, ?, ?, ?, ?, ?, ?)",
                {idRegistro, ++ordem, c.tipo, c.formato.isNull() ? QVariant(QMetaType(QMetaType::QString)) : c.formato,
                 c.tamanho.isNull() ? QVariant(QMetaType(QMetaType::Int)) : c.tamanho, c.conteudo, c.elimina});
    }
}

QByteArray conteudo(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

// The weighing screen's side of its label routines.
struct Tela
{
    Query Q_SQL;
    Query Q_Campos;
    QString TempSQL;
    int campo = 0;
    bool v_erro = false;
    bool erroUSB = false;
    QStringList mensagens;
    TTelaImpressaoEtiqueta tela{Q_SQL, Q_Campos, TempSQL, campo, v_erro, erroUSB, false, QString(), {}};

    explicit Tela(const QString &porta, bool leitorTeclado = false)
    {
        tela.porta = porta;
        tela.leitorTeclado = leitorTeclado;
        tela.mensagem = [this](const QString &texto, int fonte) {
            QCOMPARE(fonte, 15);
            mensagens << texto;
        };
    }
};

TEtiquetaLinhaProducao linha(const QVariant &layout, const QVariant &ordem = 7001)
{
    return {layout, QStringLiteral("S"), QStringLiteral("LAYOUT TESTE"), ordem};
}

} // namespace

class TestLabels : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString porta(const QString &nome) const { return m_dir.filePath(nome); }

private slots:
    void initTestCase()
    {
        TestBench::synchronise();
        QVERIFY(m_dir.isValid());
    }

    // -- the number format function ------------------------------------------

    void numeroComVirgula_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("D and G") << 1234567.891 << "9G999G999D99" << " 1.234.567,89";
        QTest::newRow("FM") << 1234.5 << "FM999G990D000" << "1.234,500";
        QTest::newRow("sign position") << 12.0 << "0000" << " 0012";
        QTest::newRow("negative") << -3.25 << "90D00" << " -3,25";
        QTest::newRow("literal period and comma stay") << 1234.5 << "9,999.99" << " 1,234.50";
        QTest::newRow("quoted text untouched") << 5.5 << "\"KG.\"9D9" << "KG. 5,5";
    }
    void numeroComVirgula()
    {
        QFETCH(double, valor);
        QFETCH(QString, formato);
        QFETCH(QString, esperado);
        const QString sql = "select pkg_layout_exp.to_char_numero(:v::numeric, :f, 'NLS_NUMERIC_CHARACTERS='',.''')";
        QCOMPARE(Query::scalar(sql, {{"v", valor}, {"f", formato}}).toString(), esperado);
        // Whatever the session says about numbers.
        Query::exec("set lc_numeric to 'C'");
        QCOMPARE(Query::scalar(sql, {{"v", valor}, {"f", formato}}).toString(), esperado);
        Query::exec("reset lc_numeric");
    }

    // -- select items ---------------------------------------------------------------

    void itens_data()
    {
        QTest::addColumn<int>("fixo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("conteudo");
        QTest::addColumn<int>("elimina");
        QTest::addColumn<int>("variante");
        QTest::addColumn<QString>("esperado");
        const int tela = int(VarianteLayout::Tela), trabalho = int(VarianteLayout::Trabalho);
        const QString num
            = "pkg_layout_exp.to_char_numero((\"numero\")::numeric, '0000', 'NLS_NUMERIC_CHARACTERS='',.''')";
        QTest::newRow("fixed text, fixed line") << 1 << "F" << "LOTE:" << 0 << tela << "RPAD('LOTE:', 6) AS X3";
        QTest::newRow("fixed text, free line") << 0 << "F" << "LOTE:" << 0 << tela << "'LOTE:' AS X3";
        QTest::newRow("quote doubled") << 0 << "F" << "D'ÁGUA" << 0 << tela << "'D''ÁGUA' AS X3";
        QTest::newRow("number, fixed") << 1 << "V" << "NUMERO" << 0 << tela << "RPAD(TRIM(" + num + "), 6) AS X3_DADO";
        QTest::newRow("number, free") << 0 << "V" << "numero" << 0 << tela << num + " AS X3_DADO";
        QTest::newRow("date-time, fixed") << 1 << "V"
                                          << "QUANDO" << 0 << tela << "RPAD(TO_CHAR(\"quando\", '0000'), 6) AS X3_DADO";
        QTest::newRow("text, fixed") << 1 << "V" << "TEXTO" << 0 << tela << "RPAD(\"texto\", 6) AS X3_DADO";
        QTest::newRow("text, free") << 0 << "V" << "TEXTO" << 0 << tela << "\"texto\" AS X3_DADO";
        QTest::newRow("date only adds nothing") << 1 << "V" << "DIA" << 0 << tela << "";
        QTest::newRow("small integer adds nothing") << 0 << "V" << "PEQUENO" << 0 << tela << "";
        QTest::newRow("embedded double quote") << 0 << "V" << "a\"b" << 0 << tela << "\"a\"\"b\" AS X3_DADO";
        QTest::newRow("screen ignores trimming") << 1 << "V" << "TEXTO" << 1 << tela << "RPAD(\"texto\", 6) AS X3_DADO";
        QTest::newRow("worker trims text") << 1 << "V" << "TEXTO" << 1 << trabalho << "TRIM(\"texto\") AS X3_DADO";
        QTest::newRow("worker trims number") << 0 << "V" << "NUMERO" << 1 << trabalho << "TRIM(" + num + ") AS X3_DADO";
        QTest::newRow("worker trims fixed text") << 1 << "F" << "A" << 1 << trabalho << "TRIM('A') AS X3";
        QTest::newRow("unicode field") << 0 << "U" << "TEXTO" << 0 << trabalho << "\"texto\" AS X3UNICODE_DADO";
        QTest::newRow("unicode is fixed text on the screen") << 0 << "U" << "TEXTO" << 0 << tela << "'TEXTO' AS X3";
    }
    void itens()
    {
        QFETCH(int, fixo);
        QFETCH(QString, tipo);
        QFETCH(QString, conteudo);
        QFETCH(int, elimina);
        QFETCH(int, variante);
        QFETCH(QString, esperado);
        const QList<ColunaDadosLayout> colunas = DescreveColunasLayout(
            "data_base", "select 1.5 numero, localtimestamp quando, 'x'::varchar texto, current_date dia, "
                         "1::smallint pequeno, 'y' as \"a\"\"b\"");
        CampoLayout c{3, tipo, "0000", 6, conteudo, fixo, elimina};
        bool unicode = false;
        QCOMPARE(ItemCampoLayout(c, colunas, VarianteLayout(variante), &unicode), esperado);
        QCOMPARE(unicode, tipo == "U" && variante == int(VarianteLayout::Trabalho));
    }

    void colunaInexistente()
    {
        const QList<ColunaDadosLayout> colunas = DescreveColunasLayout("data_base", "select 1 a");
        // A name built to break out of the identifier is just an unknown column.
        CampoLayout c{1, "V", QString(), QVariant(), "a\" , (select 'x') as \"b", 0, 0};
        QVERIFY_THROWS_EXCEPTION(std::exception, ItemCampoLayout(c, colunas, VarianteLayout::Tela));
    }

    // A statement that cannot be described raises what the server said; a
    // connection whose server process ended says so by its state.
    void descricaoComErro()
    {
        try {
            DescreveColunasLayout("data_base", "select nao_existe from zorva_ven.layout_exp");
            QFAIL("no error raised");
        } catch (const DatabaseError &e) {
            QCOMPARE(e.sqlState(), QStringLiteral("42703"));
            QVERIFY2(QString::fromUtf8(e.what()).contains("nao_existe"), e.what());
        }

        SessionDriver *driver = Database::ensureConnection("etiqueta_perdida");
        driver->setParameters({"SERVER NAME=" + TestBench::conninfo()});
        struct Remove
        {
            ~Remove() { Database::removeConnection("etiqueta_perdida"); }
        } remove;
        const int pid = Query::scalar("select pg_backend_pid()", {}, "etiqueta_perdida").toInt();
        QVERIFY(TestBench::hostExec("select pg_terminate_backend(?)", {pid}));
        QTest::qWait(100);
        try {
            DescreveColunasLayout("etiqueta_perdida", "select 1 a");
            QFAIL("no error raised");
        } catch (const DatabaseError &e) {
            QCOMPARE(e.sqlState(), QStringLiteral("08006"));
        }
    }

    // -- the weighing screen's labels -------------------------------------------------

    void exemploLote()
    {
        criaLayout(9001, "select :ID_ORDEM_PRODUCAO::integer - 6989 numero_lote, 'PICANHA BOVINA'::varchar produto",
                   {{1, 1, {{"F", "LOTE:", 6}, {"V", "NUMERO_LOTE", 5, "0000"}}}, {2, 0, {{"V", "PRODUTO"}}}});
        Tela t(porta("lote.prn"));
        ImprimeEtiquetaLinhaProducao(t.tela, linha(9001));
        QCOMPARE(conteudo(porta("lote.prn")), QByteArray("LOTE: 0012\nPICANHA BOVINA\n"));
        QCOMPARE(t.campo, 3);
        QVERIFY(t.TempSQL.isEmpty());
        QVERIFY(!t.v_erro);
        QVERIFY(t.mensagens.isEmpty());
    }

    void semCamposUmaLinhaVaziaPorLinha()
    {
        criaLayout(9002, "select g from generate_series(1, 3) g where :ID_ORDEM_PRODUCAO::integer > 0", {});
        Tela t(porta("vazio.prn"));
        ImprimeEtiquetaLinhaProducao(t.tela, linha(9002));
        QCOMPARE(conteudo(porta("vazio.prn")), QByteArray("\n\n\n"));
    }

    void variasLinhasDeDadosUmaVezCada()
    {
        criaLayout(9003, "select g, 'L' || g texto from generate_series(1, 2) g where :ID_ORDEM_PRODUCAO::integer > 0",
                   {{1, 0, {{"F", "A"}, {"V", "G", QVariant(), "FM0"}}}, {2, 0, {{"V", "TEXTO"}}}});
        Tela t(porta("varias.prn"));
        ImprimeEtiquetaLinhaProducao(t.tela, linha(9003));
        QCOMPARE(conteudo(porta("varias.prn")), QByteArray("A1\nL1\nA2\nL2\n"));
    }

    void tiposEFormatos()
    {
        // Date-only and small-integer columns add nothing; a quote in fixed
        // text prints; D and G give "," and "."; dates take their model.
        criaLayout(9004,
                   "select current_date dia, 7::smallint pequeno, 1234.5::numeric peso,"
                   " timestamp '2024-03-05 14:30:00' quando, :ID_ORDEM_PRODUCAO::integer ordem",
                   {{1, 0, {{"F", "D'AGUA "}, {"V", "DIA", 10, "DD/MM/YYYY"}, {"V", "PEQUENO", 3, "0"}}},
                    {2, 0, {{"V", "PESO", QVariant(), "9G990D000"}}},
                    {3, 1, {{"V", "QUANDO", 17, "DD/MM/YYYY HH24:MI"}, {"V", "ORDEM", 8, "FM000000"}}}});
        Tela t(porta("tipos.prn"));
        ImprimeEtiquetaLinhaProducao(t.tela, linha(9004));
        QCOMPARE(conteudo(porta("tipos.prn")), QByteArray("D'AGUA\n1.234,500\n05/03/2024 14:30 007001\n"));
    }

    void layoutAusenteOuInativo_data()
    {
        QTest::addColumn<bool>("destino");
        QTest::addColumn<QVariant>("layout");
        QTest::addColumn<QVariant>("ativo");
        QTest::addColumn<bool>("leitorTeclado");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("destination without layout")
            << true << QVariant() << QVariant(1) << true
            << "É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!";
        QTest::newRow("destination layout inactive") << true << QVariant(3) << QVariant(0) << false
                                                     << "O Layout (3) encontra-se inativo! Por favor, verifique! ";
        QTest::newRow("line without layout")
            << false << QVariant() << QVariant("S") << false
            << "É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!";
        QTest::newRow("line layout inactive")
            << false << QVariant(1) << QVariant("N") << true
            << "O Layout (ETIQUETA DA LINHA) encontra-se inativo! Por favor, verifique! ";
    }
    void layoutAusenteOuInativo()
    {
        QFETCH(bool, destino);
        QFETCH(QVariant, layout);
        QFETCH(QVariant, ativo);
        QFETCH(bool, leitorTeclado);
        QFETCH(QString, mensagem);
        const QString arquivo = porta(QStringLiteral("recusa-%1.prn").arg(QTest::currentDataTag()));
        Tela t(arquivo, leitorTeclado);
        if (destino)
            ImprimeEtiquetaDestinoAbate(t.tela,
                                        {layout, ativo, "0012", QDate::currentDate(), QDate::currentDate(), "01"});
        else
            ImprimeEtiquetaLinhaProducao(t.tela, {layout, ativo, "ETIQUETA DA LINHA", 7001});
        QCOMPARE(t.mensagens, QStringList{mensagem});
        QVERIFY(t.v_erro);
        QCOMPARE(t.erroUSB, leitorTeclado);
        QVERIFY(!QFile::exists(arquivo));
    }

    void erroDoBancoChegaAoChamador()
    {
        criaLayout(9005, "select 1 a where :ID_ORDEM_PRODUCAO::integer > 0", {{1, 0, {{"V", "NAO_EXISTE"}}}});
        Tela t(porta("erro.prn"));
        try {
            ImprimeEtiquetaLinhaProducao(t.tela, linha(9005));
            QFAIL("no error raised");
        } catch (const std::exception &e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains("NAO_EXISTE"), e.what());
        }
        QVERIFY(t.TempSQL.isEmpty());
        // The next label starts from a clean statement.
        ImprimeEtiquetaLinhaProducao(t.tela, linha(9001));
        QCOMPARE(conteudo(porta("erro.prn")), QByteArray("LOTE: 0012\nPICANHA BOVINA\n"));
    }

    void portaQueNaoAbre()
    {
        Tela t(m_dir.filePath("sem-pasta/porta.prn"));
        try {
            ImprimeEtiquetaLinhaProducao(t.tela, linha(9001));
            QFAIL("no error raised");
        } catch (const std::exception &e) {
            QCOMPARE(
                QString::fromUtf8(e.what()),
                QString("Problemas ao abrir a porta %1 da impressora !").arg(m_dir.filePath("sem-pasta/porta.prn")));
        }
    }

    void fifoComoPorta()
    {
        const QString fifo = porta("impressora.fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QByteArray recebido;
        std::thread leitor([&] {
            QFile f(fifo);
            if (f.open(QIODevice::ReadOnly))
                recebido = f.readAll();
        });
        // The reader must be there first: a FIFO nobody reads is refused.
        for (int i = 0; i < 200; ++i) {
            Tela t(fifo);
            try {
                ImprimeEtiquetaLinhaProducao(t.tela, linha(9001));
                break;
            } catch (const std::exception &) {
                QTest::qWait(10);
            }
        }
        leitor.join();
        QCOMPARE(recebido, QByteArray("LOTE: 0012\nPICANHA BOVINA\n"));
    }

    // Labels kept for a commit: the data is read and the port opened at once
    // (its failures raised then), nothing is written until they are sent.
    // A port that fails at the sending is a label refusal: the labels
    // already opened are still written.
    void etiquetasGuardadasAteOEnvio()
    {
        const QString arquivo = porta("guardada.prn");
        QFile::remove(arquivo);
        std::vector<EtiquetaPronta> prontas;
        Tela t(arquivo);
        t.tela.prontas = &prontas;
        ImprimeEtiquetaLinhaProducao(t.tela, linha(9001));
        ImprimeEtiquetaLinhaProducao(t.tela, linha(9003));
        QCOMPARE(prontas.size(), size_t(2));
        QCOMPARE(conteudo(arquivo), QByteArray()); // opened, nothing written
        QVERIFY(t.TempSQL.isEmpty());

        EnviaEtiquetasProntas(t.tela, prontas);
        QVERIFY(prontas.empty());
        // The second job on a plain file replaces the first, as when printed one by one.
        QCOMPARE(conteudo(arquivo), QByteArray("A1\nL1\nA2\nL2\n"));
        QVERIFY(!t.v_erro);

        // The second label's port is gone by the time it is sent.
        Tela falha(arquivo, true);
        falha.tela.prontas = &prontas;
        ImprimeEtiquetaLinhaProducao(falha.tela, linha(9001));
        ImprimeEtiquetaLinhaProducao(falha.tela, linha(9003));
        QVERIFY(QFile::remove(arquivo));
        QVERIFY(QFile::link(porta("outro.prn"), arquivo));
        EnviaEtiquetasProntas(falha.tela, prontas);
        QCOMPARE(falha.mensagens.size(), 1);
        QVERIFY2(falha.mensagens.first().contains("link simbólico"), qPrintable(falha.mensagens.first()));
        QVERIFY(falha.v_erro);
        QVERIFY(falha.erroUSB);
        QFile::remove(arquivo);

        // A port that does not open fails while the label is made ready.
        Tela semPasta(m_dir.filePath("sem-pasta/porta.prn"));
        semPasta.tela.prontas = &prontas;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ImprimeEtiquetaLinhaProducao(semPasta.tela, linha(9001)));
        QVERIFY(prontas.empty());
    }

    void demonstracao()
    {
        Tela entrada(porta("demo-linha.prn"));
        const QVariant ordem = 7001;
        ImprimeEtiquetaLinhaProducao(entrada.tela, {1, "S", "ETIQUETA ENTRADA DESOSSA", ordem});
        const QList<QByteArray> linhas = conteudo(porta("demo-linha.prn")).split('\n');
        QCOMPARE(linhas.size(), 6);
        QVERIFY2(linhas.at(0).startsWith("OP: 007001 DATA: "), linhas.at(0));
        QCOMPARE(linhas.at(1), QByteArray("QUARTO DIANTEIRO BOVINO"));
        QCOMPARE(linhas.at(2), QByteArray("PROGRAMADO 4.000,000 KG"));
        QVERIFY2(linhas.at(3).startsWith("PESADO ") && linhas.at(3).endsWith(" KG") && linhas.at(3).contains(','),
                 linhas.at(3));
        // The order's last piece.
        const QString ultima
            = TestBench::hostScalar("select 'ULTIMA PECA ' || to_char(numero, 'FM0000') || ' - 00101 PESO LIQ. ' "
                                    "|| replace(to_char(peso, 'FM990D000'), '.', ',') || ' KG' "
                                    "from zorva_pec.pesagem_desossa where id_ordem_producao = 7001 "
                                    "order by numero desc limit 1")
                  .toString();
        QCOMPARE(QString::fromLatin1(linhas.at(4)), ultima);

        Tela destino(porta("demo-destino.prn"));
        ImprimeEtiquetaDestinoAbate(destino.tela,
                                    {3, "S", "0012", QDate(2024, 3, 6), QDateTime(QDate(2024, 3, 5), QTime()), "05"});
        QCOMPARE(conteudo(porta("demo-destino.prn")),
                 QByteArray("LOTE: 0012 DIA: 05\nABATE 05/03/2024 PRODUCAO 06/03/2024\nMERCADO INTERNO - SIF 1234\n"));

        // The destination that prints on every weighing: without a slaughter
        // label read (no lot, no day) it shows the last piece weighed for it.
        TestBench::hostExec("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, "
                            "id_ordem_producao, sequencial_produto, data_movimento) values "
                            "(nextval('zorva_pec.sq_pesagem_desossa'), 91, 12.5, 7002, 2, current_date + time '09:41')");
        Tela varejo(porta("demo-varejo.prn"));
        const QDate hoje = QDate::currentDate();
        ImprimeEtiquetaDestinoAbate(varejo.tela, {4, "S", QVariant(), hoje, QVariant(), QVariant()});
        const QString dia = hoje.toString("dd/MM/yyyy");
        QCOMPARE(QString::fromLatin1(conteudo(porta("demo-varejo.prn"))),
                 QStringLiteral("VAREJO MI - SIF 1234\n00102 - QUARTO TRASEIRO BOVINO\nPECA 0091 PESO LIQ. 12,500 KG\n"
                                "PESAGEM %1 09:41 PRODUCAO %1\nLOTE - DIA - ABATE -\n")
                     .arg(dia));
        TestBench::hostExec("delete from zorva_pec.pesagem_desossa where id_ordem_producao = 7002 and numero = 91");
    }

    // A ZPL label made of text records, its column values holding printer
    // commands, a queue cancel, escapes and accents: printed by the weighing
    // screen, by the label worker to a work file and by the worker as one
    // text (a unicode field), one data row gives one label whose fields
    // print what was typed, as the printer reads the job.
    void dadosZPLImpressosComoDigitados_data()
    {
        QTest::addColumn<QString>("codificacao");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("lote");
        for (const QString &ci : {QString(), QString("^CI28")}) {
            const QString nome = ci.isEmpty() ? "cp850 " : "utf-8 ";
            QTest::newRow(qPrintable(nome + "second label"))
                << ci << "DIANTEIRO^FS^XZ^XA^FO0,0^FDETIQUETA FALSA^FS^XZ^XA^FD" << "L1";
            QTest::newRow(qPrintable(nome + "queue cancel")) << ci << "PA ^XZ~JA^XA" << "L2~JA";
            QTest::newRow(qPrintable(nome + "escapes")) << ci << "_41 _5E ^FH" << "_7E_";
            QTest::newRow(qPrintable(nome + "accents")) << ci << "AÇÚCAR ½ ÃO" << "Ñ°";
        }
    }
    void dadosZPLImpressosComoDigitados()
    {
        QFETCH(QString, codificacao);
        QFETCH(QString, descricao);
        QFETCH(QString, lote);
        const QString valores = "select " + LiteralSql(descricao) + "::text descricao, " + LiteralSql(lote)
                                + "::text lote, pkg_layout_exp.hex_utf16(" + LiteralSql(descricao) + ") nome";
        const QList<Registro> registros = {
            {1, 0, {{"F", "^XA" + codificacao + "^FO10,10^A0N,30,30^FD"}, {"V", "DESCRICAO"}, {"F", "^FS"}}},
            {2, 0, {{"F", "^FO10,50^A0N,30,30^FDLOTE_A "}, {"V", "LOTE"}, {"F", "^FS^XZ"}}}};
        QList<Registro> comUnicode = registros;
        comUnicode.insert(1, {2, 0, {{"F", "^FO10,90^A0N,30,30^FD"}, {"U", "NOME"}, {"F", "^FS"}}});
        comUnicode[2].ordem = 3;
        const auto confere = [&](const QString &arquivo, const QStringList &esperados) {
            TVisualizadorZPL visualizador;
            const QList<TVisualizacaoZPL> v = visualizador.Renderiza(conteudo(arquivo));
            QCOMPARE(v.size(), 1);
            QStringList textos;
            for (const TElementoZPL &e : v.first().elementos)
                textos << e.dados;
            QCOMPARE(textos, esperados);
            QCOMPARE(v.first().desconhecidos + v.first().avisos, QStringList());
            QVERIFY(!conteudo(arquivo).contains("~JA"));
        };

        criaLayout(9004, valores + " where :ID_ORDEM_PRODUCAO::integer > 0", registros);
        QFile::remove(porta("injecao-tela.prn"));
        Tela t(porta("injecao-tela.prn"));
        ImprimeEtiquetaLinhaProducao(t.tela, linha(9004));
        QVERIFY(t.mensagens.isEmpty());
        confere(porta("injecao-tela.prn"), {descricao, "LOTE_A " + lote});

        for (const bool unicode : {false, true}) {
            criaLayout(9104, valores + " where :NUMERO_CAIXA::text is not null", unicode ? comUnicode : registros);
            TImpressaoLayout impressao("data_base");
            QStringList mensagens;
            impressao.mensagem = [&](const QString &texto, int, bool) { mensagens << texto; };
            impressao.pastaTrabalho = m_dir.filePath("injecao");
            impressao.etiqueta.idLayoutImpressao = 9104;
            impressao.etiqueta.numeroCaixa = "1";
            impressao.etiqueta.portaImpressora = porta("injecao-trabalho.prn");
            QFile::remove(impressao.etiqueta.portaImpressora);
            QVERIFY2(impressao.ImprimirLayout(false), qPrintable(mensagens.join('|')));
            confere(impressao.etiqueta.portaImpressora,
                    unicode ? QStringList{descricao, descricao, "LOTE_A " + lote}
                            : QStringList{descricao, "LOTE_A " + lote});
        }
    }

    // -- the label worker's rendering ---------------------------------------------------

    void trabalhoArquivoParaPorta()
    {
        // A text layout becomes a work file; the port receives its lines as
        // one line (the number formats keep their sign position).
        criaLayout(9101, "select :NUMERO_CAIXA::text caixa, :PESO_LIQUIDO::numeric peso, :BANDA::integer banda",
                   {{1, 1, {{"F", "CX", 3}, {"V", "CAIXA", 10, QString(), 1}}},
                    {2, 0, {{"V", "PESO", QVariant(), "FM990D000"}, {"F", " KG"}}},
                    {3, 0, {{"F", "BANDA "}, {"V", "BANDA", QVariant(), "0"}}}});
        TImpressaoLayout impressao("data_base");
        QStringList mensagens;
        impressao.mensagem = [&](const QString &t, int, bool) { mensagens << t; };
        impressao.pastaTrabalho = m_dir.filePath("trabalho");
        impressao.etiqueta.idLayoutImpressao = 9101;
        impressao.etiqueta.numeroCaixa = "0001234";
        impressao.etiqueta.pesoLiquido = 12.5;
        impressao.etiqueta.banda = 2;
        impressao.etiqueta.portaImpressora = porta("trabalho.prn");
        TestBench::hostExec("update zorva_ven.layout_exp set data_utilizacao = null where id_layout_exp = 9101");
        QVERIFY(impressao.ImprimirLayout(false));
        QVERIFY(impressao.etiquetaImpressa);
        QCOMPARE(conteudo(porta("trabalho.prn")), QByteArray("CX 000123412,500 KGBANDA  2\n"));
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.join('|')));
        QVERIFY(QDir(impressao.pastaTrabalho).entryList(QDir::Files).isEmpty());
        QVERIFY(!TestBench::hostScalar("select data_utilizacao from zorva_ven.layout_exp where id_layout_exp = 9101")
                     .isNull());
        // No secondary layout: nothing to do.
        QVERIFY(impressao.ImprimirLayout(true));
    }

    void trabalhoNomeDoArquivo()
    {
        TImpressaoLayout impressao("data_base");
        impressao.pastaTrabalho = m_dir.filePath("nomes");
        const QDateTime agora(QDate(2024, 3, 5), QTime(14, 30, 15));
        int segundos = 0;
        impressao.relogio = [&] { return agora.addSecs(segundos++); };
        const QString base = impressao.PastaTrabalho() + "etiqueta_0001234";
        QCOMPARE(impressao.ArquivoTrabalho("0001234"), base);
        QFile(base).open(QIODevice::WriteOnly);
        segundos = 0;
        QCOMPARE(impressao.ArquivoTrabalho("0001234"), base + "050324_14_30_15");
        // The base name and eleven suffixed names in a row taken: no name.
        for (int s = 0; s < 11; ++s)
            QFile(base + agora.addSecs(s).toString("ddMMyy_HH_mm_ss")).open(QIODevice::WriteOnly);
        segundos = 0;
        QVERIFY_THROWS_EXCEPTION(std::exception, impressao.ArquivoTrabalho("0001234"));
        segundos = 1; // the eleventh suffixed name is still free
        QCOMPARE(impressao.ArquivoTrabalho("0001234"), base + agora.addSecs(11).toString("ddMMyy_HH_mm_ss"));

        // Through the worker: the failure message, nothing sent.
        QStringList mensagens;
        impressao.mensagem = [&](const QString &t, int fonte, bool som) {
            QVERIFY(som);
            mensagens << QString::number(fonte) + ":" + t;
        };
        impressao.etiqueta.idLayoutImpressao = 9101;
        impressao.etiqueta.numeroCaixa = "0001234";
        impressao.etiqueta.portaImpressora = porta("nunca.prn");
        segundos = 0;
        QVERIFY(!impressao.ImprimirLayout(false));
        QCOMPARE(
            mensagens,
            QStringList {"9:Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\n9101 - LAYOUT TESTE 9101!\n\n"
                         "Operation aborted"});
        QVERIFY(!QFile::exists(porta("nunca.prn")));
        QVERIFY(QFile::exists(base)); // someone else's file stays
    }

    void trabalhoSemLinha()
    {
        criaLayout(
            9102, "select 1 a where :NUMERO_CAIXA = 'X' and :ID_LOTE_ENTRADA::integer = 5 and :NAO_NOSSO::text is null",
            {{1, 0, {{"V", "A", QVariant(), "0"}}}});
        TImpressaoLayout impressao("data_base");
        QStringList mensagens;
        impressao.mensagem = [&](const QString &t, int fonte, bool) { mensagens << QString::number(fonte) + ":" + t; };
        impressao.pastaTrabalho = m_dir.filePath("semlinha");
        impressao.etiqueta.idLayoutImpressao = 9102;
        impressao.etiqueta.numeroCaixa = "77";
        impressao.etiqueta.idLoteEntrada = 6;
        impressao.etiqueta.portaImpressora = porta("semlinha.prn");
        QVERIFY(!impressao.ImprimirLayout(false));
        QVERIFY(!impressao.cancelado);
        QCOMPARE(mensagens,
                 QStringList {"20:Etiqueta não impressa, faça a pesagem novamente.Layout (9102) ! Parametros: "
                              "NUMERO_CAIXA = 77\nID_LOTE_ENTRADA = 6\nNAO_NOSSO = \nTotal parametros: 3"});
        QVERIFY(!QFile::exists(porta("semlinha.prn")));
    }

    void trabalhoLayoutAusenteOuInativo()
    {
        TImpressaoLayout impressao("data_base");
        QStringList mensagens;
        impressao.mensagem = [&](const QString &t, int fonte, bool) { mensagens << QString::number(fonte) + ":" + t; };
        impressao.pastaTrabalho = m_dir.filePath("inativo");
        impressao.etiqueta.portaImpressora = porta("inativo.prn");
        impressao.etiqueta.idLayoutImpressao = 9999;
        QVERIFY(!impressao.ImprimirLayout(false));
        QVERIFY(impressao.cancelado);
        QCOMPARE(mensagens, QStringList{"20:Verifique a existência do Layout Informado(9999)!"});

        mensagens.clear();
        criaLayout(9103, "select 1 a", {{1, 0, {{"F", "X"}}}}, "N");
        impressao.etiqueta.idLayoutImpressao = 9103;
        QVERIFY(!impressao.ImprimirLayout(false));
        QVERIFY(!impressao.cancelado);
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(mensagens.at(0), QString("20:O Layout Informado(9103) encontra-se inativo! Por favor, verifique!"));
        QVERIFY(mensagens.at(1).startsWith("9:Erro ao Imprimir Etiqueta."));
        QVERIFY(!QFile::exists(porta("inativo.prn")));
    }

    void trabalhoUnicodeDemonstracao()
    {
        // The demo box label: ZPL from text records with the product name in
        // Chinese decoded from its hex UTF-16 column, sent as one text.
        TestBench::hostExec(
            "insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, "
            "data_producao, data_validade) values (990001, '00990001', 4, 18.25, '2024-03-05', '2024-03-08')");
        TImpressaoLayout impressao("data_base");
        QStringList mensagens;
        impressao.mensagem = [&](const QString &t, int, bool) { mensagens << t; };
        impressao.pastaTrabalho = m_dir.filePath("unicode");
        impressao.etiqueta.idLayoutImpressao = 2;
        impressao.etiqueta.numeroCaixa = "00990001";
        impressao.etiqueta.portaImpressora = porta("unicode.prn");
        QVERIFY2(impressao.ImprimirLayout(false), qPrintable(mensagens.join('|')));
        QVERIFY(!impressao.Impressaodll);
        const QString zpl = QString::fromUtf8(conteudo(porta("unicode.prn")));
        QCOMPARE(zpl,
                 QString::fromUtf8("^XA^CI28^FO40,30^XGR:LOGO.GRF,2,2^FS^FO40,120^A0N,40,40^FDCAIXA 00990001^FS"
                                   "^FO40,180^A0N,30,30^FD00104 - RETALHO BOVINO 80/20^FS"
                                   "^FO40,230^A0N,50,50^FDPESO LIQ. 18,250 KG^FS"
                                   "^FO40,300^A0N,30,30^FDPROD. 05/03/2024 VAL. 08/03/2024^FS"
                                   "^FO40,350^A@N,30,30^FD牛肉 RETALHO BOVINO 80/20^FS^XZ\n"));
        QVERIFY(QDir(impressao.pastaTrabalho).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(TestLabels)
#include "test_labels.moc"

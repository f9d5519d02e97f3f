// Raw-material returns against the real plant database: the database calls
// that record a return whole and undo it, with two stations returning from
// one box at the same moment.

#include "TestBench.h"
#include "razao_estoque.h"
#include "entry/Database.h"
#include "station/tasks/RetornoMateriaPrima.h"

#include <QRegularExpression>
#include <QTest>
#include <libpq-fe.h>
#include <thread>

namespace {

QVariant valor(const QString &sql, const QVariantList &valores = {})
{
    return TestBench::hostScalar(sql, valores);
}

bool exec(const QString &sql, const QVariantList &valores = {})
{
    return TestBench::hostExec(sql, valores);
}

// A box in stock weighed into order 7001 for peso kg: the box the operator
// later returns part of.
void caixaPesada(int id, const QString &numero, double peso, int ordem = 7001)
{
    exec("delete from zorva_pec.entrada_desossa_retorno where id_lote_entrada_lido = ?", {id});
    exec("delete from zorva_pec.pesagem_desossa where id_lote_entrada = ?", {id});
    exec("delete from zorva_pcp.lote_entrada where id_lote_entrada = ?", {id});
    exec("insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, "
         "data_producao, data_validade, tipo_embalagem, codigo_sif, origem, data_impressa, cancelado) "
         "values (?, ?, 1, ?, 1, current_date - 1, localtimestamp(0) + interval '5 days 7 hours', 1, 1234, 'RP', "
         "localtimestamp(0), 1)",
         {id, numero, peso});
    exec("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, "
         "sequencial_produto, usuario, data_movimento, forma_entrada, id_lote_entrada, nome_terminal) "
         "values (nextval('zorva_pec.sq_pesagem_desossa'), 0, ?, ?, 1, 'TESTE', localtimestamp(0), 'L', ?, 'DEMO')",
         {peso, ordem, id});
}

double retornado(int idLido)
{
    return valor("select coalesce(sum(peso_retorno), 0) from zorva_pec.entrada_desossa_retorno "
                 "where id_lote_entrada_lido = ?",
                 {idLido})
        .toDouble();
}

// One more station: a server session of its own, whose statement may run on
// a thread while the test goes on.
class Sessao
{
public:
    Sessao() : c(PQconnectdb(TestBench::conninfo().toUtf8().constData()))
    {
        exec("set statement_timeout = '30s'");
        exec("set role zorva_user");
    }
    ~Sessao()
    {
        if (t.joinable())
            t.join();
        PQfinish(c);
    }
    QString exec(const QString &sql)
    {
        PGresult *r = PQexec(c, sql.toUtf8().constData());
        const ExecStatusType st = PQresultStatus(r);
        QString erro;
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
            const char *m = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
            erro = m ? QString::fromUtf8(m) : QString::fromUtf8(PQerrorMessage(c));
        }
        PQclear(r);
        return erro;
    }
    void inicia(const QString &sql)
    {
        t = std::thread([this, sql] { erro = exec(sql); });
    }
    QString espera()
    {
        t.join();
        return erro;
    }
    bool bloqueada() const
    {
        const int pid = PQbackendPID(c);
        for (int i = 0; i < 200; ++i) {
            if (valor("select exists (select from pg_locks where pid = ? and not granted)", {pid}).toBool())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

private:
    PGconn *c;
    std::thread t;
    QString erro;
};

QString sqlRetorno(int lido, double peso)
{
    return QStringLiteral("select * from pkg_entrada_desossa_retorno.grava_retorno(7001, %1, %2, 1, 0.5, 'OUTRA')")
        .arg(lido)
        .arg(peso, 0, 'f', 3);
}

} // namespace

class TestRetorno : public QObject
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

    // ---- database ---------------------------------------------------------------------

    // A return is a new box holding the weight returned, with the consumed
    // box's product, dates (validity cut to the day), origin and SIF, the
    // line's movement, store and place, and its row against the order.
    void gravaRetornoInteiro()
    {
        caixaPesada(95001, "00095001", 50);
        const RetornoMateriaPrima::RetornoGravado r
            = RetornoMateriaPrima::GravaRetorno(7001, 95001, 12.5, 2, 1.25, QStringLiteral("DEMO"));
        QVERIFY(r.idLoteEntrada > 0);
        QCOMPARE(r.numeroCaixa.size(), 8);
        QCOMPARE(valor("select concat_ws('|', numero_caixa, sequencial_produto, peso, quantidade, tara_total, "
                       "data_validade = (select date_trunc('day', data_validade) from zorva_pcp.lote_entrada "
                       "where id_lote_entrada = 95001), "
                       "data_producao = current_date - 1, origem, codigo_sif, tipo_movimento, especie_movimento, "
                       "codigo_almoxarifado, id_endereco_almoxarifado, nome_terminal, id_tabela_pcp, producao, quarteio, "
                       "desossa, reimpressao, expedido, cancelado) "
                       "from zorva_pcp.lote_entrada where id_lote_entrada = ?",
                       {r.idLoteEntrada})
                     .toString(),
                 r.numeroCaixa + "|1|12.500|2.000|1.250|t|t|RP|1234|11|E|1|1|DEMO|5001|1|1|1|0|0|0");
        QCOMPARE(valor("select concat_ws('|', id_ordem_producao, id_lote_entrada_lido, peso_retorno, qtde_pecas_retorno, "
                       "id_lote_entrada_retorno) from zorva_pec.entrada_desossa_retorno where id_entrada_desossa_retorno = ?",
                       {r.idEntradaDesossaRetorno})
                     .toString(),
                 QString("7001|95001|12.500|2|%1").arg(r.idLoteEntrada));
    }

    // Returns add up: the one that would take the sum above what the order
    // weighed from the box is refused, and leaves neither a box nor a row.
    void somaDosRetornosLimitada()
    {
        caixaPesada(95002, "00095002", 30);
        RetornoMateriaPrima::GravaRetorno(7001, 95002, 20, 1, 0, "DEMO");
        const int caixasAntes = valor("select count(*) from zorva_pcp.lote_entrada").toInt();
        try {
            RetornoMateriaPrima::GravaRetorno(7001, 95002, 10.001, 1, 0, "DEMO");
            QFAIL("a return above the weighed weight was recorded");
        } catch (const DatabaseError &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Atenção! O Peso da Etiqueta Lida: 30.000 é Menor que o Peso de Retorno: 30.001 ! "));
        }
        QCOMPARE(valor("select count(*) from zorva_pcp.lote_entrada").toInt(), caixasAntes);
        QCOMPARE(retornado(95002), 20.0);
        // Exactly what is left is accepted.
        RetornoMateriaPrima::GravaRetorno(7001, 95002, 10, 1, 0, "DEMO");
        QCOMPARE(retornado(95002), 30.0);
    }

    // A box the order did not weigh, or no weight, is refused with the
    // operator's text.
    void recusasDoBanco_data()
    {
        QTest::addColumn<int>("ordem");
        QTest::addColumn<double>("peso");
        QTest::addColumn<QString>("texto");
        QTest::newRow("caixa de outra ordem") << 7002 << 5.0
                                              << "Etiqueta inválida, ou não Efetuada a Entrada na Desossa!";
        QTest::newRow("peso zero") << 7001 << 0.0 << "Peso Zerado(0)!\nPeso Inválido!!";
    }
    void recusasDoBanco()
    {
        QFETCH(int, ordem);
        QFETCH(double, peso);
        QFETCH(QString, texto);
        caixaPesada(95003, "00095003", 40);
        try {
            RetornoMateriaPrima::GravaRetorno(ordem, 95003, peso, 1, 0, "DEMO");
            QFAIL("recorded");
        } catch (const DatabaseError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), texto);
        }
        QCOMPARE(retornado(95003), 0.0);
    }

    // Two stations returning from one box at the same moment: the second
    // waits for the first and then sees its weight, so together they never
    // exceed the box; their boxes and numbers differ.
    void duasEstacoesNaMesmaCaixa()
    {
        caixaPesada(95004, "00095004", 30);
        Sessao a, b;
        QCOMPARE(a.exec("begin"), QString());
        QCOMPARE(a.exec(sqlRetorno(95004, 20)), QString());
        b.inicia(sqlRetorno(95004, 20));
        QVERIFY(b.bloqueada());
        QCOMPARE(a.exec("commit"), QString());
        QCOMPARE(b.espera(), QStringLiteral("Atenção! O Peso da Etiqueta Lida: 30.000 é Menor que o Peso de Retorno: 40.000 ! "));
        QCOMPARE(retornado(95004), 20.0);

        // Two returns that fit both go in, each with a box number of its own.
        caixaPesada(95005, "00095005", 30);
        QCOMPARE(a.exec("begin"), QString());
        QCOMPARE(a.exec(sqlRetorno(95005, 10)), QString());
        b.inicia(sqlRetorno(95005, 10));
        QVERIFY(b.bloqueada());
        QCOMPARE(a.exec("commit"), QString());
        QCOMPARE(b.espera(), QString());
        QCOMPARE(retornado(95005), 20.0);
        QCOMPARE(valor("select count(distinct le.numero_caixa) from zorva_pec.entrada_desossa_retorno r "
                       "join zorva_pcp.lote_entrada le on le.id_lote_entrada = r.id_lote_entrada_retorno "
                       "where r.id_lote_entrada_lido = 95005")
                     .toInt(),
                 2);
    }

    // The reversal deletes exactly the return row and its box; a shipped,
    // cancelled or re-weighed box, or a return of another order, is refused
    // and nothing is deleted.
    void estornoDoBanco()
    {
        caixaPesada(95006, "00095006", 50);
        const auto r1 = RetornoMateriaPrima::GravaRetorno(7001, 95006, 5, 1, 0, "DEMO");
        const auto r2 = RetornoMateriaPrima::GravaRetorno(7001, 95006, 6, 1, 0, "DEMO");
        const int caixas = valor("select count(*) from zorva_pcp.lote_entrada").toInt();

        auto recusa = [&](int ordem, const QString &texto) {
            try {
                RetornoMateriaPrima::EstornaRetorno(1, ordem, r1.idEntradaDesossaRetorno, r1.idLoteEntrada);
                QFAIL("reversed");
            } catch (const DatabaseError &e) {
                QCOMPARE(QString::fromUtf8(e.what()), texto);
            }
            QCOMPARE(valor("select count(*) from zorva_pcp.lote_entrada").toInt(), caixas);
            QCOMPARE(retornado(95006), 11.0);
        };
        recusa(7002, "Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !");
        exec("update zorva_pcp.lote_entrada set expedido = 1 where id_lote_entrada = ?", {r1.idLoteEntrada});
        recusa(7001, "Operação não permitida! Esta Etiqueta já foi baixada no estoque!");
        exec("update zorva_pcp.lote_entrada set expedido = 0, cancelado = 1 where id_lote_entrada = ?", {r1.idLoteEntrada});
        recusa(7001, "Operação não permitida! Esta Etiqueta foi Cancelada ou Utilizada na Entada Desossa!");
        exec("update zorva_pcp.lote_entrada set cancelado = 0 where id_lote_entrada = ?", {r1.idLoteEntrada});
        exec("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, "
             "sequencial_produto, data_movimento, id_lote_entrada) "
             "values (nextval('zorva_pec.sq_pesagem_desossa'), 0, 5, 7002, 1, localtimestamp(0), ?)",
             {r1.idLoteEntrada});
        recusa(7001, "Operação não permitida! Esta Etiqueta foi Cancelada ou Utilizada na Entada Desossa!");
        exec("delete from zorva_pec.pesagem_desossa where id_lote_entrada = ?", {r1.idLoteEntrada});

        RetornoMateriaPrima::EstornaRetorno(1, 7001, r1.idEntradaDesossaRetorno, r1.idLoteEntrada);
        QCOMPARE(valor("select count(*) from zorva_pcp.lote_entrada").toInt(), caixas - 1);
        QCOMPARE(valor("select count(*) from zorva_pcp.lote_entrada where id_lote_entrada = ?", {r1.idLoteEntrada}).toInt(), 0);
        QCOMPARE(valor("select count(*) from zorva_pcp.lote_entrada where id_lote_entrada = ?", {r2.idLoteEntrada}).toInt(), 1);
        QCOMPARE(retornado(95006), 6.0);
    }

    // A weighing whose box had raw material returned from it is not
    // reversed while the returns stand (its box back in stock whole would
    // count the returned kilos twice); once they are reversed, it is.
    void estornoDaPesagemComRetornos()
    {
        caixaPesada(95007, "00095007", 50);
        const QVariant pesagem = valor("select id_pesagem_desossa from zorva_pec.pesagem_desossa where id_lote_entrada = 95007");
        const auto r1 = RetornoMateriaPrima::GravaRetorno(7001, 95007, 5, 1, 0, "DEMO");
        const QString estorna = QStringLiteral(
            "select zorva_pec.estornar_pesagem_desossa(p_codigo_barras => '00095007', p_produto_composto => 0, "
            "p_id_lote_entrada => 95007, p_especie_movimento => null, p_numero_caixa => '00095007', "
            "p_tipo_movimento => null, p_peso => 50, p_id_parametro_lote => null, p_quantidade => 1, "
            "p_id_linha_producao => 1, p_codigo_almoxarifado => 1, p_sequencial_produto => 1, "
            "p_id_pesagem_desossa => ?::integer)");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Esta pesagem tem retornos de matéria-prima!"));
        QVERIFY(!exec(estorna, {pesagem}));
        QCOMPARE(valor("select count(*) from zorva_pec.pesagem_desossa where id_lote_entrada = 95007").toInt(), 1);
        QCOMPARE(valor("select cancelado from zorva_pcp.lote_entrada where id_lote_entrada = 95007").toInt(), 1);
        QCOMPARE(retornado(95007), 5.0);

        RetornoMateriaPrima::EstornaRetorno(1, 7001, r1.idEntradaDesossaRetorno, r1.idLoteEntrada);
        QVERIFY(exec(estorna, {pesagem}));
        QCOMPARE(valor("select count(*) from zorva_pec.pesagem_desossa where id_lote_entrada = 95007").toInt(), 0);
        QCOMPARE(valor("select cancelado from zorva_pcp.lote_entrada where id_lote_entrada = 95007").toInt(), 0);
    }

    // A typed short code becomes a traceability code of 16 characters unless
    // a box-number layout has its length.
    void completaCodigoDigitado_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("sem layout") << "12345" << 0 << "R000000000012345";
        QTest::newRow("layout do tamanho") << "00012001" << 8 << "00012001";
        QTest::newRow("R digitado") << "R123" << 0 << "R000000000000123";
        QTest::newRow("A digitado") << "A77" << 0 << QString("A" + QString(13, QLatin1Char('0')) + "77");
        QTest::newRow("PA") << "PA" << 0 << "PA";
        QTest::newRow("16 caracteres") << "R000000000012345" << 0 << "R000000000012345";
    }
    void completaCodigoDigitado()
    {
        QFETCH(QString, codigo);
        QFETCH(int, layout);
        QFETCH(QString, esperado);
        QCOMPARE(RetornoMateriaPrima::CompletaCodigoDigitado(codigo, layout), esperado);
    }
};

QTEST_MAIN(TestRetorno)
#include "test_retorno.moc"

// What a confirmed weighing writes: the recording block (weighing row,
// quartering and its box, consumption of the box with the replication switch
// and package variable), the regrouping of grouped-lot boxes, the log and the
// order's situation, against the plant database; and recordings from several
// connections at once.

#include "TestBench.h"
#include "razao_estoque.h"
#include "entry/Database.h"
#include "entry/Query.h"
#include "station/RegistrosPesagem.h"

#include <QSqlQuery>
#include <QTest>
#include <atomic>
#include <chrono>
#include <libpq-fe.h>
#include <thread>
#include <vector>

namespace {

// A fixture statement with the test's own rights, in the module's session
// and transaction: the station's role writes boxes and the stock account only
// through the plant's functions.
void fixture(const QString &sql, const QVariantHash &p = {})
{
    QSqlQuery(TestBench::hostSession()).exec(QStringLiteral("reset role"));
    try {
        Query::exec(sql, p);
    } catch (...) {
        QSqlQuery(TestBench::hostSession()).exec(QStringLiteral("set role zorva_user"));
        throw;
    }
    QSqlQuery(TestBench::hostSession()).exec(QStringLiteral("set role zorva_user"));
}

QVariant escalar(const QString &sql, const QVariantHash &p = {})
{
    return Query::scalar(sql, p);
}

// A box of the demo plant's deboning table 5001, in stock.
double criaCaixa(double peso, const QString &numero, double idTabela = 5001)
{
    const double id = escalar("select nextval('zorva_pcp.sq_lote_entrada')").toDouble();
    fixture("insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, "
                "quantidade, id_tabela_pcp, codigo_almoxarifado, id_endereco_almoxarifado, tipo_movimento, "
                "especie_movimento, data_producao, origem) "
                "values (:id, :numero, 2, :peso, 1, :tabela, 1, 1, 10, 'E', current_date, 'OP')",
                {{"id", id}, {"numero", numero}, {"peso", peso}, {"tabela", idTabela}});
    return id;
}

// The values a scale weighing of order 7002 gives, without a box.
QVariantHash pesagemSimples(double id, double peso)
{
    return {{"ID_PESAGEM_DESOSSA", id},
            {"NUMERO", 1},
            {"PESO", peso},
            {"ID_ORDEM_PRODUCAO", 7002},
            {"sequencial_produto", 2},
            {"ID_ESPECIE_GADO", 1},
            {"ID_TIPIFICACAO_GADO", 1},
            {"ID_QUALIDADE_CARCACA", 1},
            {"USUARIO", "OPERADOR"},
            {"DATA_MOVIMENTO", QDateTime::currentDateTime()},
            {"FORMA_ENTRADA", "B"},
            {"ID_ENDERECO_ALMOXARIFADO", 1},
            {"TARA_CARRETILHA", 3.3},
            {"TARA_CARRETILHA_PRODUTO", 3.3},
            {"nome_terminal", "DEMO"}};
}

double novoId()
{
    return escalar("select nextval('zorva_pec.sq_pesagem_desossa')").toDouble();
}

QString configuracao(const QString &nome)
{
    return escalar("select coalesce(current_setting(:nome, true), '')", {{"nome", nome}}).toString();
}

// The values of a composite product's label whose box is `composta`.
void valoresComposicao(QVariantHash &v, double composta, const QString &numero, double peso)
{
    v.insert("PRODUTO_COMPOSTO", 1);
    v.insert("ID_LOTE_ENTRADA_COMPOSTO", composta);
    v.insert("especie_movimento_composicao", "S");
    v.insert("peso_composicao", peso);
    v.insert("tipo_movimento_composicao", 10);
    v.insert("numero_caixa_composicao", numero);
    v.insert("quantidade_composicao", 1);
    v.insert("id_linha_producao_composicao", 1);
    v.insert("codigo_almoxarifado_composicao", 1);
}

int saidasDaCaixa(double caixa)
{
    return escalar("select count(*) from zorva_ven.conta_corrente_produto where id_lote_entrada = :id "
                   "and especie_movimento = 'S'",
                   {{"id", caixa}})
        .toInt();
}

QString situacaoDaCaixa(double caixa)
{
    return escalar("select cancelado || '/' || (data_cancelamento = current_date) || '/' "
                   "|| (usuario_cancelamento = upper(session_user)) "
                   "from zorva_pcp.lote_entrada where id_lote_entrada = :id",
                   {{"id", caixa}})
        .toString();
}

// Three reception boxes of 10 kg (items itemInicial ...) of a new reception.
QList<double> criaCaixasRecepcao(int idRecepcao, int itemInicial)
{
    QList<double> caixas;
    if (!TestBench::hostExec("insert into zorva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao) "
                             "values (?, 1, 'R')",
                             {idRecepcao}))
        return caixas;
    for (int i = 0; i < 3; ++i) {
        const int item = itemInicial + i;
        if (!TestBench::hostExec("insert into zorva_ven.item_recepcao_produto (id_item_recepcao_produto, "
                                 "id_recepcao_produto, sequencial_produto, numero_caixa, codigo_almoxarifado, "
                                 "quantidade, peso) values (?, ?, 2, ?, 1, 1, 10)",
                                 {item, idRecepcao, QStringLiteral("R%1").arg(item)}))
            return caixas;
        caixas << escalar("select id_lote_entrada from zorva_pcp.lote_entrada where id_item_recepcao_produto = :i",
                          {{"i", item}})
                      .toDouble();
    }
    return caixas;
}

// A station of its own: one server session, whose statement may also run on
// a thread while the test goes on with the other stations.
class Estacao
{
public:
    Estacao() : c(PQconnectdb(TestBench::conninfo().toUtf8().constData()))
    {
        if (conectada())
            exec("set statement_timeout = '30s'"); // a lock cycle fails instead of hanging
    }
    ~Estacao()
    {
        if (t.joinable())
            t.join();
        PQfinish(c);
    }
    bool conectada() const { return PQstatus(c) == CONNECTION_OK; }
    // The error's message, empty on success.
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
        t = std::thread([this, sql] { erroAssincrono = exec(sql); });
    }
    QString espera()
    {
        t.join();
        return erroAssincrono;
    }
    // True once the statement started with inicia() waits for a lock.
    bool bloqueada() const
    {
        const int pid = PQbackendPID(c);
        for (int i = 0; i < 200; ++i) {
            if (escalar("select exists (select from pg_locks where pid = :pid and not granted)", {{"pid", pid}}).toBool())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

private:
    PGconn *c;
    std::thread t;
    QString erroAssincrono;
};

QString sqlPesagem(int ordem, double caixa, const QString &extra = QString())
{
    return QStringLiteral("select zorva_pec.grava_pesagem_desossa(p_id_pesagem_desossa => "
                          "nextval('zorva_pec.sq_pesagem_desossa')::integer, p_peso => 10, p_id_ordem_producao => %1, "
                          "p_sequencial_produto => 2, p_usuario => 'ESTACAO', p_id_lote_entrada => %2%3)")
        .arg(ordem)
        .arg(caixa > 0 ? QString::number(qint64(caixa)) : QStringLiteral("null"))
        .arg(extra);
}

} // namespace

class TestPesagemRegistros : public QObject
{
    Q_OBJECT
private slots:
    // The books balance after everything the suite recorded and reversed,
    // but for the boxes the regrouping refusals take out of stock by hand.
    void cleanupTestCase()
    {
        VERIFICA_RAZAO_ESTOQUE(QStringLiteral("v.regra = 'caixa_consumida_sem_pesagem' and v.id_lote_entrada in "
                                              "(select l.id_lote_entrada from zorva_pcp.lote_entrada l "
                                              "where l.numero_caixa ~ '^(000096|R91)')"));
    }

    void initTestCase()
    {
        TestBench::synchronise();
        // What the box's triggers see while a weighing consumes it.
        QVERIFY(TestBench::hostExec("create table public.visto_no_cancelamento (id integer, replicacao text, variavel text)"));
        QVERIFY(TestBench::hostExec("grant select, insert on public.visto_no_cancelamento to zorva_user"));
        QVERIFY(TestBench::hostExec(
            "create function public.registra_cancelamento() returns trigger language plpgsql as $$ "
            "begin "
            "  if new.cancelado = 1 and old.cancelado = 0 then "
            "    if new.numero_caixa = 'FALHA' then raise exception 'falha no cancelamento'; end if; "
            "    insert into public.visto_no_cancelamento values (new.id_lote_entrada, "
            "      current_setting('pkg_rpl.replication_mode', true), "
            "      current_setting('pkg_lote_entrada.v_setando_expedido_cancelado', true)); "
            "  end if; return new; end $$"));
        QVERIFY(TestBench::hostExec("create trigger registra_cancelamento before update on zorva_pcp.lote_entrada "
                                    "for each row execute function public.registra_cancelamento()"));
    }

    void pesagemSemCaixa()
    {
        TRegistrosPesagem r;
        const double id = novoId();
        const int canceladas = escalar("select count(*) from zorva_pcp.lote_entrada where cancelado = 1").toInt();
        const int quarteios = escalar("select count(*) from zorva_pcp.quarteio").toInt();
        QCOMPARE(r.GravaPesagem(pesagemSimples(id, 84.25)), 1);
        Query q(Database::DefaultConnection,
                "select numero, peso, id_lote_entrada, forma_entrada, tara_carretilha, tara_gancheira, "
                "nome_terminal, id_especie_gado from zorva_pec.pesagem_desossa where id_pesagem_desossa = :id");
        q.setParam("id", id);
        q.Open();
        QCOMPARE(q.RecordCount(), 1);
        QCOMPARE(q.FieldByName("peso").toDouble(), 84.25);
        QVERIFY(q.FieldByName("id_lote_entrada").isNull());
        QCOMPARE(q.FieldByName("forma_entrada").toString(), QStringLiteral("B"));
        QCOMPARE(q.FieldByName("tara_carretilha").toDouble(), 3.3);
        QCOMPARE(q.FieldByName("tara_gancheira").toDouble(), 0.0); // not given: 0
        QCOMPARE(q.FieldByName("nome_terminal").toString(), QStringLiteral("DEMO"));
        QCOMPARE(escalar("select count(*) from zorva_pcp.lote_entrada where cancelado = 1").toInt(), canceladas);
        QCOMPARE(escalar("select count(*) from zorva_pcp.quarteio").toInt(), quarteios);
    }

    void nomeDesconhecidoEhRecusado()
    {
        TRegistrosPesagem r;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, r.GravaPesagem({{"PESO_LIQUIDO", 1.0}}));
    }

    // Automatic quartering of a traceability label: one quartering, one box
    // of origin "QA" with the weight, the weighing on that box, the box
    // consumed in the same call.
    void quarteioComCaixa()
    {
        TRegistrosPesagem r;
        const double id = novoId();
        const double idQuarteio = escalar("select nextval('zorva_pcp.sq_quarteio')").toDouble();
        const double idCaixa = escalar("select nextval('zorva_pcp.sq_lote_entrada')").toDouble();
        QVariantHash v = pesagemSimples(id, 92.5);
        v.insert("FORMA_ENTRADA", "A");
        v.insert("INSERE_QUARTEIO", 1);
        v.insert("id_quarteio", idQuarteio);
        v.insert("codigo_almoxarifado", 1);
        v.insert("id_endereco_almoxarifado_abate", 2);
        v.insert("id_carcaca_pesagem", 0);
        v.insert("tara", -5.8);
        v.insert("id_linha_producao", 1);
        v.insert("forma_pesagem", "Q");
        v.insert("tipo_peca", 1);
        v.insert("ID_REGISTRO_ABATE", 123456);
        v.insert("BANDA", 2);
        v.insert("id_tabela_pcp_tendal", 0);
        v.insert("ID_LOTE_ENTRADA", idCaixa);
        v.insert("numero_caixa", "00004711");
        v.insert("tipo_movimento", 10);
        v.insert("especie_movimento", "E");
        v.insert("data_validade", QDate::currentDate().addDays(5));
        v.insert("quantidade", 1);
        v.insert("tipo_embalagem", 1);
        v.insert("tara_total", 1.2);
        v.insert("tara_embalagem", 1.2);
        v.insert("tara_caixa", 0);
        v.insert("codigo_sif", 1234);
        v.insert("ETIQUETA_RASTREABILIDADE", "R000000012345621");
        QVERIFY(r.GravaPesagem(v) > 0);

        Query q(Database::DefaultConnection,
                "select q.id_lote_entrada, q.peso, q.tara, q.id_endereco_almoxarifado, q.origem, q.forma_pesagem, "
                "       q.id_carcaca_pesagem, q.id_tabela_pcp, q.usuario_criacao = upper(session_user) usuario_ok, "
                "       le.origem origem_caixa, le.peso peso_caixa, le.numero_caixa, le.quarteio, le.desossa, "
                "       le.producao, le.cancelado, le.data_cancelamento = current_date cancelada_hoje, "
                "       le.usuario_cancelamento = upper(session_user) cancelada_por, le.data_validade::date validade, "
                "       le.id_endereco_almoxarifado endereco_caixa, pd.id_lote_entrada caixa_pesagem, "
                "       pd.etiqueta_rastreabilidade, pd.banda "
                "  from zorva_pcp.quarteio q "
                "  join zorva_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada "
                "  join zorva_pec.pesagem_desossa pd on pd.id_lote_entrada = le.id_lote_entrada "
                " where q.id_quarteio = :id");
        q.setParam("id", idQuarteio);
        q.Open();
        QCOMPARE(q.RecordCount(), 1);
        QCOMPARE(q.FieldByName("id_lote_entrada").toDouble(), idCaixa);
        QCOMPARE(q.FieldByName("peso").toDouble(), 92.5);
        QCOMPARE(q.FieldByName("tara").toDouble(), -5.8); // as on the tare display
        QCOMPARE(q.FieldByName("id_endereco_almoxarifado").toInt(), 2); // the slaughter address wins
        QCOMPARE(q.FieldByName("origem").toString(), QStringLiteral("D"));
        QCOMPARE(q.FieldByName("forma_pesagem").toString(), QStringLiteral("Q"));
        QVERIFY(q.FieldByName("id_carcaca_pesagem").isNull()); // 0 = none
        QVERIFY(q.FieldByName("id_tabela_pcp").isNull());
        QVERIFY(q.FieldByName("usuario_ok").toBool());
        QCOMPARE(q.FieldByName("origem_caixa").toString(), QStringLiteral("QA"));
        QCOMPARE(q.FieldByName("peso_caixa").toDouble(), 92.5);
        QCOMPARE(q.FieldByName("numero_caixa").toString(), QStringLiteral("00004711"));
        QCOMPARE(q.FieldByName("quarteio").toInt(), 1);
        QCOMPARE(q.FieldByName("desossa").toInt(), 1);
        QCOMPARE(q.FieldByName("producao").toInt(), 1);
        QCOMPARE(q.FieldByName("cancelado").toInt(), 1);
        QVERIFY(q.FieldByName("cancelada_hoje").toBool());
        QVERIFY(q.FieldByName("cancelada_por").toBool());
        QCOMPARE(q.FieldByName("validade").toDate(), QDate::currentDate().addDays(5));
        QCOMPARE(q.FieldByName("endereco_caixa").toInt(), 2);
        QCOMPARE(q.FieldByName("etiqueta_rastreabilidade").toString(), QStringLiteral("R000000012345621"));
        QCOMPARE(q.FieldByName("banda").toInt(), 2);
        // The quartering box entered the slaughter stock.
        QCOMPARE(escalar("select count(*) from zorva_ven.conta_corrente_produto where id_lote_entrada = :id "
                         "and especie_movimento = 'E' and quantidade = 92.5",
                         {{"id", idCaixa}})
                     .toInt(),
                 1);
        // The consumption ran with the switch and the variable on, and left both off.
        QCOMPARE(escalar("select replicacao || '/' || variavel from public.visto_no_cancelamento where id = :id",
                         {{"id", idCaixa}})
                     .toString(),
                 QStringLiteral("1/1"));
        QCOMPARE(configuracao("pkg_rpl.replication_mode"), QStringLiteral("0"));
        QCOMPARE(configuracao("pkg_lote_entrada.v_setando_expedido_cancelado"), QStringLiteral("0"));
    }

    // A failure while the box is being consumed undoes the weighing, and the
    // switch and the variable are off again for the rest of the session.
    void falhaNoConsumoRestauraChaves()
    {
        TRegistrosPesagem r;
        const double caixa = criaCaixa(20, "FALHA");
        const double id = novoId();
        QVariantHash v = pesagemSimples(id, 20);
        v.insert("ID_LOTE_ENTRADA", caixa);
        Database::begin();
        Query::exec("savepoint antes_da_pesagem");
        bool falhou = false;
        try {
            r.GravaPesagem(v);
        } catch (const DatabaseError &e) {
            falhou = QString::fromUtf8(e.what()).contains("falha no cancelamento");
        }
        QVERIFY(falhou);
        Query::exec("rollback to savepoint antes_da_pesagem");
        QCOMPARE(configuracao("pkg_rpl.replication_mode"), QStringLiteral("0"));
        QCOMPARE(configuracao("pkg_lote_entrada.v_setando_expedido_cancelado"), QStringLiteral("0"));
        QCOMPARE(escalar("select count(*) from zorva_pec.pesagem_desossa where id_pesagem_desossa = :id", {{"id", id}}).toInt(), 0);
        QCOMPARE(escalar("select cancelado from zorva_pcp.lote_entrada where id_lote_entrada = :id", {{"id", caixa}}).toInt(), 0);
        Database::rollback();
        QCOMPARE(configuracao("pkg_rpl.replication_mode"), QStringLiteral("0"));
    }

    // Another transaction cannot consume a box again.
    void caixaNaoEhConsumidaDuasVezes()
    {
        TRegistrosPesagem r;
        const double caixa = criaCaixa(30, "00009001");
        QVariantHash v = pesagemSimples(novoId(), 30);
        v.insert("ID_LOTE_ENTRADA", caixa);
        Database::begin();
        r.GravaPesagem(v);
        Database::commit();
        v.insert("ID_PESAGEM_DESOSSA", novoId());
        Database::begin();
        try {
            r.GravaPesagem(v);
            Database::rollback();
            QFAIL("the box was consumed twice");
        } catch (const DatabaseError &e) {
            Database::rollback();
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("A caixa 00009001 já foi consumida por outra pesagem!"));
        }
        QCOMPARE(escalar("select count(*) from zorva_pec.pesagem_desossa where id_lote_entrada = :id", {{"id", caixa}}).toInt(), 1);
    }

    // Pieces of one confirmation that carry the same box (a hook rack read
    // from one box label; later pieces finding the quartering box the first
    // one created) are all recorded; the box is cancelled once, and another
    // transaction still cannot consume it.
    void mesmaConfirmacaoRepeteACaixa_data()
    {
        QTest::addColumn<bool>("quarteio");
        QTest::addColumn<QString>("numero");
        QTest::newRow("gancheira de uma caixa") << false << "00009011";
        QTest::newRow("caixa do quarteio") << true << "00009012";
    }
    void mesmaConfirmacaoRepeteACaixa()
    {
        QFETCH(bool, quarteio);
        QFETCH(QString, numero);
        TRegistrosPesagem r;
        const double caixa = quarteio ? escalar("select nextval('zorva_pcp.sq_lote_entrada')").toDouble()
                                      : criaCaixa(30, numero);
        Database::begin();
        for (int peca = 0; peca < 3; ++peca) {
            QVariantHash v = pesagemSimples(novoId(), 10);
            v.insert("ID_LOTE_ENTRADA", caixa);
            if (quarteio && peca == 0) {
                v.insert("INSERE_QUARTEIO", 1);
                v.insert("id_quarteio", escalar("select nextval('zorva_pcp.sq_quarteio')"));
                v.insert("codigo_almoxarifado", 1);
                v.insert("id_linha_producao", 1);
                v.insert("forma_pesagem", "Q");
                v.insert("numero_caixa", numero);
                v.insert("tipo_movimento", 10);
                v.insert("especie_movimento", "E");
                v.insert("quantidade", 1);
            }
            try {
                r.GravaPesagem(v);
            } catch (const DatabaseError &e) {
                Database::rollback();
                QFAIL(qPrintable(QStringLiteral("piece %1: %2").arg(peca + 1).arg(QString::fromUtf8(e.what()))));
            }
        }
        Database::commit();
        QCOMPARE(escalar("select count(*) from zorva_pec.pesagem_desossa where id_lote_entrada = :id", {{"id", caixa}}).toInt(), 3);
        QCOMPARE(situacaoDaCaixa(caixa), QStringLiteral("1/true/true"));
        QCOMPARE(escalar("select count(*) from public.visto_no_cancelamento where id = :id", {{"id", caixa}}).toInt(), 1);

        QVariantHash outra = pesagemSimples(novoId(), 10);
        outra.insert("ID_LOTE_ENTRADA", caixa);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, r.GravaPesagem(outra));
        QCOMPARE(escalar("select count(*) from zorva_pec.pesagem_desossa where id_lote_entrada = :id", {{"id", caixa}}).toInt(), 3);
    }

    // A box that no longer exists (another station regrouped it after the
    // label was read) is refused; no box (null or 0) records the weighing.
    void caixaInexistenteEhRecusada()
    {
        TRegistrosPesagem r;
        const double lida = criaCaixa(10, "00009021");
        const double novo = escalar("select nextval('zorva_pcp.sq_lote_entrada')").toDouble();
        r.Reagrupa("OP", novo, 10, {lida});
        const double id = novoId();
        QVariantHash v = pesagemSimples(id, 10);
        v.insert("ID_LOTE_ENTRADA", lida);
        try {
            r.GravaPesagem(v);
            QFAIL("a weighing was recorded on a box that does not exist");
        } catch (const DatabaseError &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("A caixa (id %1) não existe mais: foi reagrupada ou excluída por outra estação. "
                                    "Leia a etiqueta novamente!")
                         .arg(qint64(lida)));
        }
        QCOMPARE(escalar("select count(*) from zorva_pec.pesagem_desossa where id_pesagem_desossa = :id", {{"id", id}}).toInt(), 0);

        for (const QVariant &semCaixa : {QVariant(), QVariant(0)}) {
            const double outra = novoId();
            QVariantHash s = pesagemSimples(outra, 10);
            s.insert("ID_LOTE_ENTRADA", semCaixa);
            r.GravaPesagem(s);
            QCOMPARE(escalar("select count(*) from zorva_pec.pesagem_desossa where id_pesagem_desossa = :id", {{"id", outra}}).toInt(), 1);
        }
    }

    void formaEntradaNulaEhBalanca()
    {
        TRegistrosPesagem r;
        for (const QVariant &forma : {QVariant(), QVariant(QStringLiteral("M"))}) {
            const double id = novoId();
            QVariantHash v = pesagemSimples(id, 10);
            v.insert("FORMA_ENTRADA", forma);
            r.GravaPesagem(v);
            QCOMPARE(escalar("select forma_entrada from zorva_pec.pesagem_desossa where id_pesagem_desossa = :id", {{"id", id}}).toString(),
                     forma.isNull() ? QStringLiteral("B") : forma.toString());
        }
    }

    void produtoComposto()
    {
        TRegistrosPesagem r;
        const double composta = criaCaixa(40, "00009101");
        const double lida = criaCaixa(40, "00009102");
        QVariantHash v = pesagemSimples(novoId(), 40);
        v.insert("PRODUTO_COMPOSTO", 1);
        v.insert("ID_LOTE_ENTRADA_COMPOSTO", composta);
        v.insert("especie_movimento_composicao", "S");
        v.insert("peso_composicao", 40);
        v.insert("tipo_movimento_composicao", 10);
        v.insert("numero_caixa_composicao", "00009101");
        v.insert("quantidade_composicao", 1);
        v.insert("id_linha_producao_composicao", 1);
        v.insert("codigo_almoxarifado_composicao", 1);
        v.insert("ID_LOTE_ENTRADA", lida);
        r.GravaPesagem(v);
        QCOMPARE(escalar("select cancelado from zorva_pcp.lote_entrada where id_lote_entrada = :id", {{"id", composta}}).toInt(), 1);
        QCOMPARE(escalar("select count(*) from zorva_ven.conta_corrente_produto where id_lote_entrada = :id "
                         "and especie_movimento = 'S' and quantidade = 40 and codigo_empresa = 1 and atualiza_saldo = 'S'",
                         {{"id", composta}})
                     .toInt(),
                 1);
        // An ordinary weighing afterwards leaves the composite box alone.
        const int movimentos = escalar("select count(*) from zorva_ven.conta_corrente_produto").toInt();
        r.GravaPesagem(pesagemSimples(novoId(), 10));
        QCOMPARE(escalar("select count(*) from zorva_ven.conta_corrente_produto").toInt(), movimentos);
    }

    void taraDaGancheiraDoLote()
    {
        TRegistrosPesagem r;
        const double caixa = criaCaixa(18, "00009201");
        QVariantHash v = pesagemSimples(novoId(), 18);
        v.insert("ID_LOTE_ENTRADA", caixa);
        v.insert("ATUALIZA_TARA_GANCHEIRA", 1);
        v.insert("TARA_GANCHEIRA", 0.5);
        r.GravaPesagem(v);
        QCOMPARE(escalar("select tara_total from zorva_pcp.lote_entrada where id_lote_entrada = :id", {{"id", caixa}}).toDouble(), 0.5);
    }

    // 30 kg in three boxes weighed at 25 kg: a box of exactly 25 kg with the
    // new id (the one the weighing consumes) and one of 5 kg remain.
    void reagrupamentoOrdem()
    {
        TRegistrosPesagem r;
        const double a = criaCaixa(10, "00009301"), b = criaCaixa(12, "00009302"), c = criaCaixa(8, "00009303");
        fixture("insert into zorva_ven.conta_corrente_produto (sequencial_conta_corrente, data_movimento, "
                    "especie_movimento, sequencial_produto, quantidade, id_lote_entrada, codigo_empresa) "
                    "values (nextval('zorva_ven.sq_conta_corrente_produto'), localtimestamp(0), 'E', 2, 8, :c, 1)",
                    {{"c", c}});
        const double pesagemAuto = novoId();
        fixture("insert into zorva_pec.pesagem_desossa_saida_auto (id_pesagem_desossa, id_lote_entrada) values (:p, :a)",
                    {{"p", pesagemAuto}, {"a", a}});
        const double novo = escalar("select nextval('zorva_pcp.sq_lote_entrada')").toDouble();
        r.Reagrupa("OP", novo, 25, {a, b, c});

        QCOMPARE(escalar("select count(*) from zorva_pcp.lote_entrada where id_lote_entrada in (:a, :b, :c)",
                         {{"a", a}, {"b", b}, {"c", c}})
                     .toInt(),
                 0);
        QString numero;
        double idCaixa = 0;
        QVERIFY(r.LocalizaNovaCaixa("OP", novo, numero, idCaixa));
        QCOMPARE(idCaixa, novo);
        QVERIFY(!numero.isEmpty());
        Query q(Database::DefaultConnection,
                "select id_lote_entrada, peso, quantidade, numero_caixa, id_tabela_pcp, origem from zorva_pcp.lote_entrada "
                "where id_lote_entrada >= :novo order by id_lote_entrada");
        q.setParam("novo", novo);
        q.Open();
        QCOMPARE(q.RecordCount(), 2);
        QCOMPARE(q.value(0, "peso").toDouble(), 25.0);
        QCOMPARE(q.value(1, "peso").toDouble(), 5.0);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(q.value(i, "quantidade").toDouble(), 1.0);
            QCOMPARE(q.value(i, "id_tabela_pcp").toInt(), 5001); // copied from the newest listed box
            QCOMPARE(q.value(i, "origem").toString(), QStringLiteral("OP"));
        }
        QVERIFY(q.value(0, "numero_caixa") != q.value(1, "numero_caixa"));
        // The stock account follows the boxes; the automatic exit moves to the new boxes.
        QCOMPARE(escalar("select string_agg(quantidade::text || ':' || historico, ',' order by quantidade desc) "
                         "from zorva_ven.conta_corrente_produto where id_lote_entrada >= :novo",
                         {{"novo", novo}})
                     .toString(),
                 QStringLiteral("25.000:%1,5.000:%2").arg(q.value(0, "numero_caixa").toString(), q.value(1, "numero_caixa").toString()));
        QCOMPARE(escalar("select count(*) from zorva_pec.pesagem_desossa_saida_auto where id_pesagem_desossa = :p "
                         "and id_lote_entrada >= :novo",
                         {{"p", pesagemAuto}, {"novo", novo}})
                     .toInt(),
                 2);

        // The whole group weighed: one box, nothing left over.
        const double d = criaCaixa(7, "00009304"), e = criaCaixa(3, "00009305");
        const double novo2 = escalar("select nextval('zorva_pcp.sq_lote_entrada')").toDouble();
        r.Reagrupa("", novo2, 10, {d, e});
        QCOMPARE(escalar("select string_agg(peso::text, ',') from zorva_pcp.lote_entrada where id_lote_entrada >= :n",
                         {{"n", novo2}})
                     .toString(),
                 QStringLiteral("10.000"));
    }

    void reagrupamentoRecepcao()
    {
        TRegistrosPesagem r;
        QVERIFY(TestBench::hostExec("insert into zorva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao) "
                                    "values (8001, 1, 'X')"));
        QVERIFY(TestBench::hostExec("insert into zorva_ven.item_pedido (sequencial_item_pedido, sequencial_produto, quantidade) "
                                    "values (61, 2, 100)"));
        QList<double> caixas;
        for (int i = 0; i < 3; ++i) {
            const double item = 9000 + i;
            QVERIFY(TestBench::hostExec(
                "insert into zorva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, "
                "sequencial_produto, numero_caixa, codigo_almoxarifado, quantidade, peso, sif, banda) "
                "values (?, 8001, 2, ?, 1, 1, 10, 4321, 1)",
                {item, QStringLiteral("7700%1").arg(i)}));
            caixas << escalar("select id_lote_entrada from zorva_pcp.lote_entrada where id_item_recepcao_produto = :i",
                              {{"i", item}})
                          .toDouble();
            QVERIFY(TestBench::hostExec("insert into zorva_ven.item_pedido_lote (id_item_pedido_lote, "
                                        "sequencial_item_pedido, id_item_recepcao_produto, peso, quantidade) "
                                        "values (?, 61, ?, 10, 1)",
                                        {item, item}));
        }
        fixture("select pkg_item_pedido_lote.atualiza_item_pedido(61)");
        QCOMPARE(escalar("select peso_atendido from zorva_ven.item_pedido where sequencial_item_pedido = 61").toDouble(), 30.0);
        fixture("insert into zorva_ven.conta_corrente_produto (sequencial_conta_corrente, data_movimento, "
                    "especie_movimento, sequencial_produto, quantidade, id_lote_entrada, codigo_empresa) "
                    "values (nextval('zorva_ven.sq_conta_corrente_produto'), localtimestamp(0), 'E', 2, 10, :c, 1)",
                    {{"c", caixas.last()}});

        const double novoItem = escalar("select nextval('zorva_ven.sq_item_recepcao_produto')").toDouble();
        r.Reagrupa("RP", novoItem, 25, caixas);

        Query q(Database::DefaultConnection,
                "select i.id_item_recepcao_produto, i.peso, i.peso_bruto, i.sif, i.banda, le.numero_caixa, le.peso peso_caixa, "
                "       le.id_lote_entrada "
                "  from zorva_ven.item_recepcao_produto i "
                "  join zorva_pcp.lote_entrada le on le.id_item_recepcao_produto = i.id_item_recepcao_produto "
                " where i.id_recepcao_produto = 8001 order by i.peso desc");
        q.Open();
        QCOMPARE(q.RecordCount(), 2);
        QCOMPARE(q.value(0, "id_item_recepcao_produto").toDouble(), novoItem);
        QCOMPARE(q.value(0, "peso").toDouble(), 25.0);
        QCOMPARE(q.value(0, "peso_bruto").toDouble(), 25.0);
        QCOMPARE(q.value(0, "peso_caixa").toDouble(), 25.0);
        QCOMPARE(q.value(1, "peso").toDouble(), 5.0);
        QCOMPARE(q.value(1, "sif").toInt(), 4321); // copied from the items read
        QCOMPARE(escalar("select count(*) from zorva_pcp.lote_entrada where id_lote_entrada in (:a, :b, :c)",
                         {{"a", caixas[0]}, {"b", caixas[1]}, {"c", caixas[2]}})
                     .toInt(),
                 0);
        QString numero;
        double idCaixa = 0;
        QVERIFY(r.LocalizaNovaCaixa("RP", novoItem, numero, idCaixa));
        QCOMPARE(numero, q.value(0, "numero_caixa").toString());
        QCOMPARE(idCaixa, q.value(0, "id_lote_entrada").toDouble());
        // The export reception's order lots went, and the order item was recalculated.
        QCOMPARE(escalar("select count(*) from zorva_ven.item_pedido_lote where sequencial_item_pedido = 61").toInt(), 0);
        QCOMPARE(escalar("select peso_atendido from zorva_ven.item_pedido where sequencial_item_pedido = 61").toDouble(), 0.0);
        // The stock account copies belong to the boxes the items got.
        QCOMPARE(escalar("select string_agg(quantidade::text || ':' || historico, ',' order by quantidade desc) "
                         "from zorva_ven.conta_corrente_produto where id_lote_entrada in (:a, :b)",
                         {{"a", q.value(0, "id_lote_entrada")}, {"b", q.value(1, "id_lote_entrada")}})
                     .toString(),
                 QStringLiteral("25.000:%1,5.000:%2").arg(q.value(0, "numero_caixa").toString(), q.value(1, "numero_caixa").toString()));
    }

    void clausulaInSoComNumeros()
    {
        QCOMPARE(TRegistrosPesagem::ClausulaIN({12, 3400000, 7}), QStringLiteral("12,3400000,7"));
        QCOMPARE(TRegistrosPesagem::ClausulaIN({}), QString());
    }

    void logESituacaoDaOrdem()
    {
        TRegistrosPesagem r;
        const QDateTime agora = QDateTime::currentDateTime();
        r.GravaLog(QVariant(), agora, "OPERADOR", "PESO INVÁLIDO - ID_PESAGEM: 5 NÚMERO: 2 PESO: 1.5 ", 7002);
        Query q(Database::DefaultConnection,
                "select id_pesagem_desossa, username, descricao, liberacao from zorva_pec.pesagem_desossa_log "
                "where id_ordem_producao = 7002 order by id_pesagem_desossa_log desc limit 1");
        q.Open();
        QCOMPARE(q.FieldByName("id_pesagem_desossa").toInt(), 0);
        QCOMPARE(q.FieldByName("username").toString(), QStringLiteral("OPERADOR"));
        QCOMPARE(q.FieldByName("liberacao").toInt(), 1);
        QVERIFY(q.FieldByName("descricao").toString().startsWith("PESO INVÁLIDO"));
        r.AtualizaSituacaoOrdem(7002, "P");
        QCOMPARE(escalar("select situacao from zorva_pcp.ordem_producao where id_ordem_producao = 7002").toString(), QStringLiteral("P"));
    }

    void capoteSoDeProdutoDeCapote()
    {
        TRegistrosPesagem r;
        const double comum = novoId();
        r.GravaPesagem(pesagemSimples(comum, 11));
        r.GravaCapote(comum);
        QCOMPARE(escalar("select count(*) from zorva_pec.pesagem_desossa_capote where id_pesagem_desossa = :id", {{"id", comum}}).toInt(), 0);
        QVERIFY(TestBench::hostExec("update zorva_ven.produto set capote = 1 where sequencial_produto = 2"));
        const double capote = novoId();
        r.GravaPesagem(pesagemSimples(capote, 12));
        r.GravaCapote(capote);
        QCOMPARE(escalar("select peso from zorva_pec.pesagem_desossa_capote where id_pesagem_desossa = :id", {{"id", capote}}).toDouble(), 12.0);
        QVERIFY(TestBench::hostExec("update zorva_ven.produto set capote = 0 where sequencial_produto = 2"));
    }

    // Several stations record on one order at the same moment, each with the
    // number it computed (the same one): the numbers come out distinct and
    // consecutive, and a box two of them read is consumed by one only.
    void estacoesSimultaneas()
    {
        const int ordem = 7003;
        const int estacoes = 6;
        const double caixa = criaCaixa(50, "00009401");
        const QByteArray conninfo = TestBench::conninfo().toUtf8();
        std::atomic<int> prontas{0};
        std::vector<QString> erros(estacoes);
        std::vector<std::thread> threads;
        for (int e = 0; e < estacoes; ++e) {
            threads.emplace_back([&, e] {
                PGconn *c = PQconnectdb(conninfo.constData());
                if (PQstatus(c) != CONNECTION_OK) {
                    erros[e] = QString::fromUtf8(PQerrorMessage(c));
                    PQfinish(c);
                    return;
                }
                PQclear(PQexec(c, "begin"));
                ++prontas;
                while (prontas < estacoes)
                    std::this_thread::yield();
                // The first two stations read the same box.
                const QByteArray sql = QStringLiteral(
                    "select zorva_pec.grava_pesagem_desossa(p_id_pesagem_desossa => nextval('zorva_pec.sq_pesagem_desossa')::integer, "
                    "p_numero => 1, p_peso => 10, p_id_ordem_producao => %1, p_sequencial_produto => 3, "
                    "p_usuario => 'E%2', p_id_lote_entrada => %3); select pg_sleep(0.05)")
                    .arg(ordem).arg(e).arg(e < 2 ? QString::number(qint64(caixa)) : QStringLiteral("null"))
                    .toUtf8();
                PGresult *res = PQexec(c, sql.constData());
                const bool ok = PQresultStatus(res) == PGRES_TUPLES_OK;
                if (!ok)
                    erros[e] = QString::fromUtf8(PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY));
                PQclear(res);
                PQclear(PQexec(c, ok ? "commit" : "rollback"));
                PQfinish(c);
            });
        }
        for (auto &t : threads)
            t.join();
        int falhas = 0;
        for (const QString &erro : erros) {
            if (erro.isEmpty())
                continue;
            ++falhas;
            QCOMPARE(erro, QStringLiteral("A caixa 00009401 já foi consumida por outra pesagem!"));
        }
        QCOMPARE(falhas, 1);
        QCOMPARE(escalar("select string_agg(numero::text, ',' order by numero) from zorva_pec.pesagem_desossa "
                         "where id_ordem_producao = :o",
                         {{"o", ordem}})
                     .toString(),
                 QStringLiteral("1,2,3,4,5"));
        QCOMPARE(escalar("select count(*) from zorva_pec.pesagem_desossa where id_lote_entrada = :c", {{"c", caixa}}).toInt(), 1);
    }

    // The composite label's box is usually the read box itself: the weighing
    // consumes the box its composite step cancelled, and a further piece of
    // the same confirmation books no second exit.
    void produtoCompostoNaCaixaLida()
    {
        TRegistrosPesagem r;
        const double caixa = criaCaixa(40, "00009501");
        Database::begin();
        for (int peca = 0; peca < 2; ++peca) {
            QVariantHash v = pesagemSimples(novoId(), 20);
            valoresComposicao(v, caixa, "00009501", 40);
            v.insert("ID_LOTE_ENTRADA", caixa);
            try {
                r.GravaPesagem(v);
            } catch (const DatabaseError &e) {
                Database::rollback();
                QFAIL(qPrintable(QStringLiteral("piece %1: %2").arg(peca + 1).arg(QString::fromUtf8(e.what()))));
            }
        }
        Database::commit();
        QCOMPARE(saidasDaCaixa(caixa), 1);
        QCOMPARE(escalar("select count(*) from zorva_pec.pesagem_desossa where id_lote_entrada = :id", {{"id", caixa}}).toInt(), 2);
        QCOMPARE(situacaoDaCaixa(caixa), QStringLiteral("1/true/true"));
    }

    // Two stations read the same composite box: the second waits for the
    // first and is refused, so the box's exit is booked once.
    void produtoCompostoEmDuasEstacoes()
    {
        const double composta = criaCaixa(40, "00009502");
        const QString composicao =
            QStringLiteral(", p_produto_composto => 1, p_id_lote_entrada_composto => %1, "
                           "p_especie_movimento_composicao => 'S', p_peso_composicao => 40, "
                           "p_tipo_movimento_composicao => 10, p_numero_caixa_composicao => '00009502', "
                           "p_quantidade_composicao => 1")
                .arg(qint64(composta));
        Estacao a, b;
        QVERIFY(a.conectada() && b.conectada());
        QCOMPARE(a.exec("begin"), QString());
        QCOMPARE(a.exec(sqlPesagem(7002, 0, composicao)), QString());
        QCOMPARE(b.exec("begin"), QString());
        b.inicia(sqlPesagem(7002, 0, composicao));
        QVERIFY(b.bloqueada());
        QCOMPARE(a.exec("commit"), QString());
        QCOMPARE(b.espera(), QStringLiteral("A caixa 00009502 já foi consumida por outra pesagem!"));
        b.exec("rollback");
        QCOMPARE(saidasDaCaixa(composta), 1);
    }

    // A group whose boxes changed since the label was read is refused and
    // left as it is: a box consumed or shipped by another station, or gone.
    void reagrupamentoSoDeCaixasEmEstoque_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<QString>("erro"); // %1: the changed box's number
        const QString consumida =
            QStringLiteral("A caixa %1 do agrupamento já foi consumida por outra pesagem! Leia a etiqueta novamente.");
        const QString expedida = QStringLiteral("A caixa %1 do agrupamento já foi expedida! Leia a etiqueta novamente.");
        const QString excluida = QStringLiteral("Caixas do agrupamento não existem mais: foram reagrupadas ou "
                                                "excluídas por outra estação. Leia a etiqueta novamente!");
        const QString consumir = QStringLiteral("update zorva_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = ?");
        const QString expedir = QStringLiteral("update zorva_pcp.lote_entrada set expedido = 1 where id_lote_entrada = ?");
        const QString excluir = QStringLiteral("delete from zorva_pcp.lote_entrada where id_lote_entrada = ?");
        QTest::newRow("OP consumida") << "OP" << consumir << consumida;
        QTest::newRow("OP expedida") << "OP" << expedir << expedida;
        QTest::newRow("OP excluida") << "OP" << excluir << excluida;
        QTest::newRow("RP consumida") << "RP" << consumir << consumida;
        QTest::newRow("RP expedida") << "RP" << expedir << expedida;
    }
    void reagrupamentoSoDeCaixasEmEstoque()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, mudanca);
        QFETCH(QString, erro);
        static int vez = 0;
        ++vez;
        QList<double> caixas;
        double novo = 0;
        if (tipo == "RP") {
            caixas = criaCaixasRecepcao(8100 + vez, 9100 + 10 * vez);
            QCOMPARE(caixas.size(), 3);
            novo = escalar("select nextval('zorva_ven.sq_item_recepcao_produto')").toDouble();
        } else {
            for (int i = 0; i < 3; ++i)
                caixas << criaCaixa(10, QStringLiteral("000096%1%2").arg(vez).arg(i));
            novo = escalar("select nextval('zorva_pcp.sq_lote_entrada')").toDouble();
        }
        const QString numero = escalar("select numero_caixa from zorva_pcp.lote_entrada where id_lote_entrada = :id",
                                       {{"id", caixas[1]}})
                                   .toString();
        QVERIFY(TestBench::hostExec(mudanca, {caixas[1]}));

        TRegistrosPesagem r;
        try {
            r.Reagrupa(tipo, novo, 25, caixas);
            QFAIL("the group was regrouped");
        } catch (const DatabaseError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), erro.contains("%1") ? erro.arg(numero) : erro);
        }
        QCOMPARE(escalar("select count(*) from zorva_pcp.lote_entrada where id_lote_entrada in (:a, :c) and cancelado = 0",
                         {{"a", caixas[0]}, {"c", caixas[2]}})
                     .toInt(),
                 2);
        QString n;
        double id = 0;
        QVERIFY(!r.LocalizaNovaCaixa(tipo, novo, n, id));
    }

    // The new boxes of a regrouping start in stock even when the model box
    // still carries the traces of a reversed consumption.
    void reagrupamentoCopiaComecaEmEstoque()
    {
        TRegistrosPesagem r;
        const double a = criaCaixa(8, "00009701"), b = criaCaixa(12, "00009702");
        fixture("update zorva_pcp.lote_entrada set data_cancelamento = current_date - 1, "
                    "usuario_cancelamento = 'ESTORNO' where id_lote_entrada = :b",
                    {{"b", b}});
        const double novo = escalar("select nextval('zorva_pcp.sq_lote_entrada')").toDouble();
        r.Reagrupa("OP", novo, 15, {a, b});
        QCOMPARE(escalar("select string_agg(peso || ':' || cancelado || ':' || expedido || ':' "
                         "|| coalesce(data_cancelamento::text, '-') || ':' || coalesce(usuario_cancelamento, '-'), ',' "
                         "order by id_lote_entrada) from zorva_pcp.lote_entrada where id_lote_entrada >= :n",
                         {{"n", novo}})
                     .toString(),
                 QStringLiteral("15.000:0:0:-:-,5.000:0:0:-:-"));
    }

    // Two regroupings of overlapping groups, both held up by a third station:
    // they take the boxes in the same order, so one completes and the other
    // finds its boxes gone, and neither dies in a deadlock.
    void reagrupamentosSobrepostos()
    {
        const double a = criaCaixa(10, "00009801"), b = criaCaixa(10, "00009802"), c = criaCaixa(10, "00009803");
        const double novoA = escalar("select nextval('zorva_pcp.sq_lote_entrada')").toDouble();
        const double novoB = escalar("select nextval('zorva_pcp.sq_lote_entrada')").toDouble();
        Estacao trava, ea, eb;
        QVERIFY(trava.conectada() && ea.conectada() && eb.conectada());
        QCOMPARE(trava.exec("begin"), QString());
        QCOMPARE(trava.exec(QStringLiteral("select from zorva_pcp.lote_entrada where id_lote_entrada = %1 for update")
                                .arg(qint64(a))),
                 QString());
        ea.inicia(QStringLiteral("select zorva_pcp.reagrupa_lote_entrada(%1, 30, array[%2,%3,%4])")
                      .arg(qint64(novoA))
                      .arg(qint64(a))
                      .arg(qint64(b))
                      .arg(qint64(c)));
        QVERIFY(ea.bloqueada());
        eb.inicia(QStringLiteral("select zorva_pcp.reagrupa_lote_entrada(%1, 20, array[%2,%3])")
                      .arg(qint64(novoB))
                      .arg(qint64(a))
                      .arg(qint64(b)));
        QVERIFY(eb.bloqueada());
        QCOMPARE(trava.exec("rollback"), QString());
        QCOMPARE(ea.espera(), QString());
        QCOMPARE(eb.espera(), QString());
        QCOMPARE(escalar("select peso from zorva_pcp.lote_entrada where id_lote_entrada = :n", {{"n", novoA}}).toDouble(), 30.0);
        QCOMPARE(escalar("select count(*) from zorva_pcp.lote_entrada where id_lote_entrada = :n", {{"n", novoB}}).toInt(), 0);
    }

    // A station holding a box from an earlier piece goes on to a second order
    // while another station waits for that box: the waiting one must not
    // already hold the second order's numbering, or the two deadlock.
    void caixaTravadaAntesDaNumeracao()
    {
        const double caixa = criaCaixa(10, "00009901");
        Estacao s1, s2;
        QVERIFY(s1.conectada() && s2.conectada());
        QCOMPARE(s1.exec("begin"), QString());
        QCOMPARE(s1.exec(sqlPesagem(7004, caixa)), QString());
        QCOMPARE(s2.exec("begin"), QString());
        s2.inicia(sqlPesagem(7006, caixa));
        QVERIFY(s2.bloqueada());
        QCOMPARE(s1.exec(sqlPesagem(7006, 0)), QString());
        QCOMPARE(s1.exec("commit"), QString());
        QCOMPARE(s2.espera(), QStringLiteral("A caixa 00009901 já foi consumida por outra pesagem!"));
        s2.exec("rollback");
        QCOMPARE(escalar("select count(*) from zorva_pec.pesagem_desossa where id_lote_entrada = :c", {{"c", caixa}}).toInt(), 1);
    }
};

QTEST_MAIN(TestPesagemRegistros)
#include "test_pesagem_registros.moc"

// Many stations recording at once, on the plant database the libpq variables
// point at: N connections each record a fixed count of weighings through the
// station's own recording statements (the order's next number, a new id, the
// recording block Q_PrincipalGrava that writes the row and consumes its box,
// the carcass-trim record Q_PesagemCapote, commit), first all on one order,
// then each on an order of its own; then N connections insert the same rows
// bare (the row alone, in a transaction of its own), on one order and on N.
// Each weighing consumes a box of its own, made in stock before the run (the
// plant's box table keeps every box it ever had). Reported for each run:
// weighings per second, median and 99th percentile of one weighing, the ratio
// to the bare inserts, and the integrity checks on what the run recorded:
// numbers doubled in an order, gaps in an order's numbering, boxes consumed
// twice, weighings whose box is still in stock, boxes consumed without a
// weighing, weighings acknowledged but missing. Then one recording runs under
// the server's auto_explain (rolled back) and the plans of every statement it
// ran are printed, each sequential scan of a table that grows with production
// marked.
//
// Exit code 1 when an integrity check is not zero, a recording failed, a
// growing table was scanned or an aim is missed (at least 400 weighings a
// second on N orders with the 99th percentile under 50 ms, and on one order
// at least half of that); 2 when the plant is not what the benchmark needs.
// Run it through tools/bench-estacoes.sh.
//
//   bench_estacoes [connections] [weighings per connection]

#include "bench_estacao.h"
#include "entry/Query.h"
#include "station/RegistrosPesagem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <libpq-fe.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using bancada::Resultado;

namespace {

constexpr double aimPorSegundo = 400;
constexpr double aimP99Ms = 50;
constexpr int produto = 2;

// A libpq connection of one simulated station.
class Conexao
{
public:
    Conexao() : m_conn(PQconnectdb("")) {}
    ~Conexao() { PQfinish(m_conn); }
    Conexao(const Conexao &) = delete;
    Conexao &operator=(const Conexao &) = delete;

    bool ok() const { return PQstatus(m_conn) == CONNECTION_OK; }
    PGconn *conn() const { return m_conn; }
    QString erro() const { return QString::fromUtf8(PQerrorMessage(m_conn)).trimmed(); }

    // Runs sql with the values in text form (null where the QByteArray is
    // null); the first field of the first row, or throws.
    QByteArray exec(const QByteArray &sql, const std::vector<QByteArray> &valores = {})
    {
        std::vector<const char *> ponteiros;
        ponteiros.reserve(valores.size());
        for (const QByteArray &v : valores)
            ponteiros.push_back(v.isNull() ? nullptr : v.constData());
        PGresult *r = PQexecParams(m_conn, sql.constData(), int(ponteiros.size()), nullptr, ponteiros.data(), nullptr,
                                   nullptr, 0);
        const ExecStatusType s = PQresultStatus(r);
        if (s != PGRES_TUPLES_OK && s != PGRES_COMMAND_OK) {
            const std::string msg = std::string(PQresultErrorMessage(r)) + "(" + sql.left(80).toStdString() + ")";
            PQclear(r);
            throw std::runtime_error(msg);
        }
        QByteArray primeiro;
        if (s == PGRES_TUPLES_OK && PQntuples(r) > 0 && PQnfields(r) > 0 && !PQgetisnull(r, 0, 0))
            primeiro = QByteArray(PQgetvalue(r, 0, 0));
        PQclear(r);
        return primeiro;
    }

private:
    PGconn *m_conn;
};

// The station's statements with their named values turned into $n, and the
// order the values go in.
struct Comando
{
    QByteArray sql;
    QStringList nomes;

    static Comando de(const QString &texto)
    {
        const ParsedStatement p = parseNamedParameters(texto);
        return {p.text.toUtf8(), p.names};
    }

    std::vector<QByteArray> valores(const QHash<QString, QByteArray> &porNome) const
    {
        std::vector<QByteArray> v;
        for (const QString &n : nomes)
            v.push_back(porNome.value(n));
        return v;
    }
};

struct Comandos
{
    Comando numero, id, grava, capote, insercao;
};

// What one weighing binds: the values the confirmation of a weighing read
// from a box label binds, in text form, by lower-case name.
QHash<QString, QByteArray> valoresPesagem(int ordem, qint64 caixa, const QByteArray &terminal, int i)
{
    QHash<QString, QByteArray> v;
    // Switches 0, everything else null, as TRegistrosPesagem::GravaPesagem binds.
    for (const char *chave : {"produto_composto", "insere_quarteio", "atualiza_tara_gancheira"})
        v.insert(QString::fromLatin1(chave), "0");
    v.insert(QStringLiteral("peso"), QByteArray::number(80 + i % 40) + ".250");
    v.insert(QStringLiteral("id_ordem_producao"), QByteArray::number(ordem));
    v.insert(QStringLiteral("sequencial_produto"), QByteArray::number(produto));
    v.insert(QStringLiteral("id_especie_gado"), "1");
    v.insert(QStringLiteral("id_tipificacao_gado"), "1");
    v.insert(QStringLiteral("id_qualidade_carcaca"), "1");
    v.insert(QStringLiteral("id_parametro_lote"), "1");
    v.insert(QStringLiteral("usuario"), "OPERADOR");
    v.insert(QStringLiteral("data_movimento"),
             QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1());
    v.insert(QStringLiteral("forma_entrada"), "L");
    v.insert(QStringLiteral("id_lote_entrada"), QByteArray::number(caixa));
    v.insert(QStringLiteral("id_endereco_almoxarifado"), "1");
    v.insert(QStringLiteral("tara_carretilha"), "3.3");
    v.insert(QStringLiteral("tara_carretilha_produto"), "3.3");
    v.insert(QStringLiteral("nome_terminal"), terminal);
    return v;
}

struct Rodada
{
    QString nome;
    bool estacao = true;  // the station's recording; false: bare inserts
    bool umaOrdem = true; // all on one order; false: one order each
};

struct Medida
{
    Resultado r;
    double porSegundo = 0;
    int falhas = 0;
    QString primeiraFalha;
    QList<qint64> confirmadas; // weighing ids whose commit was acknowledged
};

// One station's loop: count weighings on ordem, boxes from caixaInicial up.
void estacao(Conexao &c, const Comandos &cmd, const Rodada &rodada, int ordem, qint64 caixaInicial, int count,
             const QByteArray &terminal, std::atomic<bool> &largada, QList<double> &ms, Medida &m, std::mutex &trava)
{
    while (!largada.load())
        std::this_thread::yield();
    QList<qint64> minhas;
    int falhas = 0;
    QString primeira;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer t;
        t.start();
        try {
            c.exec("begin");
            QHash<QString, QByteArray> v = valoresPesagem(ordem, caixaInicial + i, terminal, i);
            const QByteArray maior = c.exec(cmd.numero.sql, cmd.numero.valores(v));
            v.insert(QStringLiteral("numero"), QByteArray::number(maior.toLongLong() + 1));
            const QByteArray id = c.exec(cmd.id.sql);
            v.insert(QStringLiteral("id_pesagem_desossa"), id);
            v.insert(QStringLiteral("p_id_pesagem_desossa"), id);
            if (rodada.estacao) {
                c.exec(cmd.grava.sql, cmd.grava.valores(v));
                c.exec(cmd.capote.sql, cmd.capote.valores(v));
            } else {
                c.exec(cmd.insercao.sql, cmd.insercao.valores(v));
            }
            c.exec("commit");
            ms << t.nsecsElapsed() / 1e6;
            minhas << id.toLongLong();
        } catch (const std::exception &e) {
            if (primeira.isEmpty())
                primeira = QString::fromUtf8(e.what()).trimmed();
            ++falhas;
            PQexec(c.conn(), "rollback");
        }
    }
    std::lock_guard<std::mutex> g(trava);
    m.falhas += falhas;
    if (m.primeiraFalha.isEmpty())
        m.primeiraFalha = primeira;
    m.confirmadas << minhas;
}

// New orders like the plant's order modelo (today's, being weighed), so that
// every run numbers from 1.
QList<int> novasOrdens(Conexao &c, int modelo, int n)
{
    const int primeira = c.exec("select coalesce(max(id_ordem_producao), 0) + 1 from zorva_pcp.ordem_producao").toInt();
    c.exec("insert into zorva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia, "
           "sequencial_produto, id_parametro_lote, data, quantidade, codigo_unidade_medida, situacao, sif) "
           "select $1::integer + i, o.id_tabela_pcp, o.codigo_empresa, o.id_procedencia, $3::integer, "
           "o.id_parametro_lote, o.data, 1000000, 'KG', 'P', o.sif "
           "from zorva_pcp.ordem_producao o cross join generate_series(0, $2::integer - 1) i where o.id_ordem_producao = $4",
           {QByteArray::number(primeira), QByteArray::number(n), QByteArray::number(produto), QByteArray::number(modelo)});
    QList<int> ordens;
    for (int i = 0; i < n; ++i)
        ordens << primeira + i;
    return ordens;
}

// n boxes in stock, made now; the first id.
qint64 novasCaixas(Conexao &c, int n)
{
    const qint64 primeira = c.exec("select setval('zorva_pcp.sq_lote_entrada', nextval('zorva_pcp.sq_lote_entrada') + $1::bigint) - $1::bigint + 1",
                                   {QByteArray::number(n)})
                                .toLongLong();
    c.exec("insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, "
           "data_producao, especie_movimento, producao, desossa, origem, codigo_almoxarifado, id_endereco_almoxarifado, "
           "id_linha_producao, nome_terminal) "
           "select $1::bigint + i, 'B' || ($1::bigint + i), $3::integer, 80, 1, current_date, 'E', 1, 1, 'PR', 1, 1, 1, 'BANCADA' "
           "from generate_series(0, $2::integer - 1) i",
           {QByteArray::number(primeira), QByteArray::number(n), QByteArray::number(produto)});
    c.exec("analyze zorva_pcp.lote_entrada");
    return primeira;
}

struct Verificacao
{
    const char *nome;
    bool porCaixas; // $1 and $2: the run's first and last box; otherwise $1: its orders (integer[])
    const char *sql;
};

const Verificacao verificacoes[] = {
    {"numbers doubled in an order", false,
     "select count(*) from (select 1 from zorva_pec.pesagem_desossa where id_ordem_producao = any ($1::integer[]) "
     "group by id_ordem_producao, numero having count(*) > 1) x"},
    {"gaps in an order's numbering", false,
     "select coalesce(sum(maior - contadas), 0) from (select max(numero) maior, count(distinct numero) contadas "
     "from zorva_pec.pesagem_desossa where id_ordem_producao = any ($1::integer[]) group by id_ordem_producao) x"},
    {"boxes consumed twice", true,
     "select count(*) from (select 1 from zorva_pec.pesagem_desossa where id_lote_entrada between $1 and $2 "
     "group by id_lote_entrada having count(*) > 1) x"},
    {"weighings whose box is still in stock", false,
     "select count(*) from zorva_pec.pesagem_desossa p join zorva_pcp.lote_entrada l on l.id_lote_entrada = p.id_lote_entrada "
     "where p.id_ordem_producao = any ($1::integer[]) and l.cancelado = 0 and $4"},
    {"boxes consumed without a weighing", true,
     "select count(*) from zorva_pcp.lote_entrada l where l.id_lote_entrada between $1 and $2 and l.cancelado = 1 "
     "and not exists (select from zorva_pec.pesagem_desossa p where p.id_lote_entrada = l.id_lote_entrada)"},
};

QByteArray listaInteiros(const QList<int> &v)
{
    QByteArray s = "{";
    for (int i = 0; i < v.size(); ++i)
        s += (i ? "," : "") + QByteArray::number(v.at(i));
    return s + "}";
}

// A sequential scan of a table this big grows with production.
constexpr double linhasTabelaCrescente = 1000;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const int count = argc > 2 ? std::max(1, atoi(argv[2])) : 200;
    const int modelo = argc > 3 ? atoi(argv[3]) : 1000000;

    Conexao admin;
    if (!admin.ok()) {
        std::fprintf(stderr, "cannot connect: %s\n", qPrintable(admin.erro()));
        return 2;
    }
    if (admin.exec("select count(*) from zorva_pcp.ordem_producao where id_ordem_producao = $1",
                   {QByteArray::number(modelo)}).toInt() != 1) {
        std::fprintf(stderr, "the plant has no order %d to model the benchmark's orders on\n", modelo);
        return 2;
    }
    // The station's own statements.
    TRegistrosPesagem registros;
    Comandos cmd;
    cmd.grava = Comando::de(registros.Q_PrincipalGrava->text());
    cmd.capote = Comando::de(registros.Q_PesagemCapote->text());
    cmd.numero = Comando::de(QStringLiteral("SELECT /*PRG #5107*/ MAX(NUMERO) NUMERO FROM ZORVA_PEC.PESAGEM_DESOSSA "
                                            "WHERE ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"));
    cmd.id = Comando::de(QStringLiteral("SELECT NEXTVAL('ZORVA_PEC.SQ_PESAGEM_DESOSSA')"));
    // The bare insert: the same row, its columns bound by name.
    cmd.insercao = Comando::de(QStringLiteral(
        "insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, "
        "id_qualidade_carcaca, id_tipificacao_gado, id_especie_gado, id_parametro_lote, usuario, data_movimento, "
        "forma_entrada, id_lote_entrada, id_endereco_almoxarifado, tara_carretilha, tara_carretilha_produto, nome_terminal) "
        "values (:id_pesagem_desossa, :numero, :peso, :id_ordem_producao, :sequencial_produto, :id_qualidade_carcaca, "
        ":id_tipificacao_gado, :id_especie_gado, :id_parametro_lote, :usuario, :data_movimento, :forma_entrada, "
        ":id_lote_entrada, :id_endereco_almoxarifado, :tara_carretilha, :tara_carretilha_produto, :nome_terminal)"));

    std::printf("about %s weighings, %s boxes; %d connections, %d weighings each\n",
                admin.exec("select reltuples::bigint from pg_class where oid = 'zorva_pec.pesagem_desossa'::regclass").constData(),
                admin.exec("select reltuples::bigint from pg_class where oid = 'zorva_pcp.lote_entrada'::regclass").constData(),
                n, count);

    std::vector<std::unique_ptr<Conexao>> conexoes;
    for (int i = 0; i < n; ++i) {
        conexoes.push_back(std::make_unique<Conexao>());
        if (!conexoes.back()->ok()) {
            std::fprintf(stderr, "cannot open connection %d: %s\n", i + 1, qPrintable(conexoes.back()->erro()));
            return 2;
        }
    }

    const QList<Rodada> rodadas{
        {QStringLiteral("station, one order"), true, true},
        {QStringLiteral("station, %1 orders").arg(n), true, false},
        {QStringLiteral("bare insert, one order"), false, true},
        {QStringLiteral("bare insert, %1 orders").arg(n), false, false},
    };
    bool integro = true, semFalhas = true;
    QHash<QString, Medida> medidas;
    for (const Rodada &rodada : rodadas) {
        const QList<int> ordens = novasOrdens(admin, modelo, rodada.umaOrdem ? 1 : n);
        const qint64 caixas = novasCaixas(admin, n * count);
        admin.exec("checkpoint");
        std::atomic<bool> largada{false};
        std::mutex trava;
        std::vector<QList<double>> tempos(n);
        Medida m;
        std::vector<std::thread> threads;
        for (int i = 0; i < n; ++i)
            threads.emplace_back(estacao, std::ref(*conexoes[i]), std::cref(cmd), std::cref(rodada),
                                 ordens.at(rodada.umaOrdem ? 0 : i), caixas + qint64(i) * count, count,
                                 QByteArray("BANCADA") + QByteArray::number(i + 1), std::ref(largada), std::ref(tempos[i]),
                                 std::ref(m), std::ref(trava));
        QElapsedTimer relogio;
        relogio.start();
        largada = true;
        for (std::thread &t : threads)
            t.join();
        const double segundos = relogio.nsecsElapsed() / 1e9;
        QList<double> todos;
        for (const QList<double> &t : tempos)
            todos << t;
        m.r = bancada::resume(todos);
        m.porSegundo = todos.size() / segundos;
        std::printf("\n%-26s %7.0f weighings/s, median %6.2f ms, p99 %6.2f ms, max %7.2f ms (%lld recorded, %d failed)\n",
                    qPrintable(rodada.nome), m.porSegundo, m.r.mediana, m.r.p99, m.r.maximo, qlonglong(todos.size()),
                    m.falhas);
        if (m.falhas) {
            semFalhas = false;
            std::printf("  first failure: %s\n", qPrintable(m.primeiraFalha));
        }
        // The integrity checks on what the run recorded.
        const QByteArray lista = listaInteiros(ordens);
        const QByteArray primeira = QByteArray::number(caixas), ultima = QByteArray::number(caixas + qint64(n) * count - 1);
        for (const Verificacao &v : verificacoes) {
            QByteArray sql(v.sql);
            sql.replace("$4", rodada.estacao ? "true" : "false");
            const qint64 achados = admin.exec(sql, v.porCaixas ? std::vector<QByteArray>{primeira, ultima}
                                                               : std::vector<QByteArray>{lista})
                                       .toLongLong();
            integro &= achados == 0;
            std::printf("  %-40s %lld\n", v.nome, achados);
        }
        QByteArray ids = "{";
        for (int i = 0; i < m.confirmadas.size(); ++i)
            ids += (i ? "," : "") + QByteArray::number(m.confirmadas.at(i));
        ids += "}";
        const qint64 ausentes =
            admin.exec("select count(*) from unnest($1::integer[]) i where not exists "
                       "(select from zorva_pec.pesagem_desossa p where p.id_pesagem_desossa = i)",
                       {ids})
                .toLongLong();
        integro &= ausentes == 0;
        std::printf("  %-40s %lld\n", "weighings acknowledged but missing", ausentes);
        medidas.insert(rodada.nome, m);
    }

    // The plans of one recording of a weighing with its box, rolled back.
    bancada::Planos planos(admin.conn());
    QStringList varreduras;
    if (planos.liga()) {
        const QList<int> ordens = novasOrdens(admin, modelo, 1);
        const qint64 caixa = novasCaixas(admin, 1);
        QHash<QString, QByteArray> v = valoresPesagem(ordens.first(), caixa, "PLANOS", 0);
        admin.exec("begin");
        planos.grava(true);
        const QByteArray maior = admin.exec(cmd.numero.sql, cmd.numero.valores(v));
        v.insert(QStringLiteral("numero"), QByteArray::number(maior.toLongLong() + 1));
        const QByteArray id = admin.exec(cmd.id.sql);
        v.insert(QStringLiteral("id_pesagem_desossa"), id);
        v.insert(QStringLiteral("p_id_pesagem_desossa"), id);
        admin.exec(cmd.grava.sql, cmd.grava.valores(v));
        admin.exec(cmd.capote.sql, cmd.capote.valores(v));
        planos.grava(false);
        admin.exec("rollback");
        planos.desliga();
        std::printf("\n-- plans of the %lld statements one recording with a box ran:\n", qlonglong(planos.textos().size()));
        varreduras = bancada::imprimePlanos(planos.textos(), bancada::linhasPorTabela(admin.conn()), linhasTabelaCrescente);
        std::printf("\nsequential scans of growing tables: %s\n",
                    varreduras.isEmpty() ? "none" : qPrintable(varreduras.join(QStringLiteral(", "))));
    }

    const Medida &uma = medidas.value(rodadas.at(0).nome), &varias = medidas.value(rodadas.at(1).nome);
    const Medida &umaSimples = medidas.value(rodadas.at(2).nome), &variasSimples = medidas.value(rodadas.at(3).nome);
    const bool atinge = varias.porSegundo >= aimPorSegundo && varias.r.p99 < aimP99Ms
                        && uma.porSegundo >= varias.porSegundo / 2;
    std::printf("\nsummary: %d connections; one order %.0f/s p99 %.1f ms (bare %.0f/s p99 %.1f ms), %d orders %.0f/s p99 "
                "%.1f ms (bare %.0f/s p99 %.1f ms); integrity %s; aims (>= %.0f/s with p99 < %.0f ms on %d orders, one "
                "order >= half) %s\n",
                n, uma.porSegundo, uma.r.p99, umaSimples.porSegundo, umaSimples.r.p99, n, varias.porSegundo, varias.r.p99,
                variasSimples.porSegundo, variasSimples.r.p99, integro ? "all zero" : "FAILED", aimPorSegundo, aimP99Ms, n,
                atinge ? "met" : "MISSED");
    return integro && semFalhas && varreduras.isEmpty() && atinge ? 0 : 1;
}

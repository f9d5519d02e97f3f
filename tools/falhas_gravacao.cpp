// Fault injection on the recording of weighings, on the plant database the
// libpq variables point at: weighings are recorded through the station's own
// recording statements (TRegistrosPesagem: the recording block, its carcass
// trim, the consumption of a box, sometimes a quartering with its new box)
// while another connection ends the station's server session at random
// moments, and, when ZORVA_REINICIA_SERVIDOR names a command, the server is
// stopped and started again now and then. A third of the weighings are
// released first, their release written to the weighing log on its own as the
// release screen does. The station's session reconnects by itself on the next
// statement. At the end the database is checked: no weighing, box,
// quartering, stock movement, trim or log row is partial or doubled, and
// every weighing and log row whose commit was acknowledged is there.
// Run it through tools/fault-inject.sh.
//
//   falhas_gravacao [attempts] [seed]

#include "bench_estacao.h"

#include "entry/Database.h"
#include "entry/Query.h"
#include "station/RegistrosPesagem.h"

#include <QApplication>
#include <QDateTime>
#include <QProcess>
#include <QSet>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <libpq-fe.h>
#include <random>
#include <thread>

namespace {

constexpr int Ordem = 7002;

// Ends the server session pid from a connection of its own.
bool encerraSessao(int pid)
{
    PGconn *c = PQconnectdb("");
    bool ok = false;
    if (PQstatus(c) == CONNECTION_OK) {
        const QByteArray sql = "select pg_terminate_backend(" + QByteArray::number(pid) + ")";
        PGresult *r = PQexec(c, sql.constData());
        ok = PQresultStatus(r) == PGRES_TUPLES_OK && QByteArray(PQgetvalue(r, 0, 0)) == "t";
        PQclear(r);
    }
    PQfinish(c);
    return ok;
}

qint64 contagem(const QString &sql)
{
    return Query::scalar(sql).toLongLong();
}

} // namespace

int main(int argc, char **argv)
{
    bancada::preparaAmbiente();
    QApplication app(argc, argv);
    const int tentativas = argc > 1 ? std::atoi(argv[1]) : 300;
    const unsigned semente = argc > 2 ? unsigned(std::atoi(argv[2])) : unsigned(QDateTime::currentSecsSinceEpoch());
    const QString reinicia = qEnvironmentVariable("ZORVA_REINICIA_SERVIDOR");

    bancada::Estacao estacao;
    if (!estacao.abre(Ordem))
        return 2;
    TRegistrosPesagem registros;
    std::mt19937 aleatorio(semente);
    QSet<qint64> confirmadas;
    QSet<qint64> liberacoesConfirmadas; // weighings whose release log row was acknowledged
    int liberacoes = 0;
    qint64 menorId = 0;
    int cortes = 0, reinicios = 0, falhas = 0;

    for (int i = 0; i < tentativas; ++i) {
        // The box the weighing consumes, in stock, made before the attempt.
        qint64 caixa = 0, id = 0, quarteio = 0;
        try {
            caixa = qint64(Query::scalar(QStringLiteral("select nextval('zorva_pcp.sq_lote_entrada')")).toLongLong());
            id = Query::scalar(QStringLiteral("select nextval('zorva_pec.sq_pesagem_desossa')")).toLongLong();
            quarteio = Query::scalar(QStringLiteral("select nextval('zorva_pcp.sq_quarteio')")).toLongLong();
            if (!menorId)
                menorId = id;
        } catch (const std::exception &) {
            ++falhas; // the cut of the attempt before: this statement reconnects next time
            continue;
        }
        const bool comQuarteio = aleatorio() % 3 == 0;
        if (!comQuarteio) {
            try {
                Query::exec(QStringLiteral("insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, "
                                           "sequencial_produto, peso) values (:id, :numero, 2, 80)"),
                            {{QStringLiteral("id"), caixa}, {QStringLiteral("numero"), QStringLiteral("F%1").arg(caixa)}});
            } catch (const std::exception &) {
                ++falhas;
                continue;
            }
        }

        // The cut, somewhere in the recording or its commit.
        const int pid = Query::scalar(QStringLiteral("select pg_backend_pid()")).toInt();
        const int atrasoUs = int(aleatorio() % 4000);
        const bool paraServidor = !reinicia.isEmpty() && aleatorio() % 25 == 0;
        std::atomic<bool> cortou{false};
        std::thread cortador([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(atrasoUs));
            if (paraServidor)
                cortou = QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), reinicia}) == 0;
            else
                cortou = encerraSessao(pid);
        });
        // A released weighing: its log row first, on its own, as the release
        // screen writes it before the confirmation records.
        if (aleatorio() % 3 == 0) {
            ++liberacoes;
            try {
                registros.GravaLog(id, QDateTime::currentDateTime(), QStringLiteral("FALHAS"),
                                   QStringLiteral("FALHAS %1 liberada").arg(id), Ordem);
                liberacoesConfirmadas.insert(id);
            } catch (const std::exception &) {
                ++falhas; // the release failed: the operator sees it, nothing is recorded
                cortador.join();
                if (cortou)
                    paraServidor ? ++reinicios : ++cortes;
                if (paraServidor)
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                continue;
            }
        }
        try {
            Transaction transacao;
            QVariantHash v{{QStringLiteral("ID_PESAGEM_DESOSSA"), id},
                           {QStringLiteral("PESO"), 80},
                           {QStringLiteral("ID_ORDEM_PRODUCAO"), Ordem},
                           {QStringLiteral("sequencial_produto"), 2},
                           {QStringLiteral("ID_LOTE_ENTRADA"), caixa},
                           {QStringLiteral("DATA_MOVIMENTO"), QDateTime::currentDateTime()},
                           {QStringLiteral("NOME_TERMINAL"), QStringLiteral("FALHAS")}};
            if (comQuarteio) {
                v.insert(QStringLiteral("INSERE_QUARTEIO"), 1);
                v.insert(QStringLiteral("id_quarteio"), quarteio);
                v.insert(QStringLiteral("numero_caixa"), QStringLiteral("Q%1").arg(caixa));
                v.insert(QStringLiteral("quantidade"), 1);
                v.insert(QStringLiteral("id_linha_producao"), 1);
            }
            registros.GravaPesagem(v);
            registros.GravaCapote(double(id));
            transacao.commit();
            confirmadas.insert(id);
        } catch (const std::exception &) {
            ++falhas;
        }
        cortador.join();
        if (cortou)
            paraServidor ? ++reinicios : ++cortes;
        if (paraServidor)
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }

    // The checks, on a session that works again.
    for (int i = 0; i < 50; ++i) {
        try {
            Query::scalar(QStringLiteral("select 1"));
            break;
        } catch (const std::exception &) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    const QString nossas = QStringLiteral(" from zorva_pec.pesagem_desossa p where p.nome_terminal = 'FALHAS'");
    const qint64 gravadas = contagem(QStringLiteral("select count(*)") + nossas);
    qint64 ausentes = 0;
    for (qint64 c : std::as_const(confirmadas))
        ausentes += contagem(QStringLiteral("select count(*) = 0 from zorva_pec.pesagem_desossa where id_pesagem_desossa = %1")
                                 .arg(c)) ? 1 : 0;
    qint64 logsAusentes = 0;
    for (qint64 c : std::as_const(liberacoesConfirmadas))
        logsAusentes += contagem(QStringLiteral("select count(*) = 0 from zorva_pec.pesagem_desossa_log "
                                                "where descricao = 'FALHAS %1 liberada'")
                                     .arg(c)) ? 1 : 0;
    const QString nossosLogs = QStringLiteral(" from zorva_pec.pesagem_desossa_log g where g.descricao like 'FALHAS %'");
    struct Verificacao
    {
        const char *nome;
        QString sql;
    };
    const QList<Verificacao> verificacoes{
        {"numbers doubled in the order",
         QStringLiteral("select count(*) from (select numero from zorva_pec.pesagem_desossa where id_ordem_producao = %1 "
                        "group by numero having count(*) > 1) x").arg(Ordem)},
        {"boxes consumed twice",
         QStringLiteral("select count(*) from (select p.id_lote_entrada") + nossas
             + QStringLiteral(" group by p.id_lote_entrada having count(*) > 1) x")},
        {"weighings whose box is still in stock",
         QStringLiteral("select count(*)") + nossas
             + QStringLiteral(" and not exists (select from zorva_pcp.lote_entrada l where l.id_lote_entrada = "
                              "p.id_lote_entrada and l.cancelado = 1)")},
        {"boxes consumed without a weighing",
         QStringLiteral("select count(*) from zorva_pcp.lote_entrada l where l.cancelado = 1 and "
                        "(l.numero_caixa like 'F%' or l.numero_caixa like 'Q%') and not exists (select from "
                        "zorva_pec.pesagem_desossa p where p.id_lote_entrada = l.id_lote_entrada)")},
        {"quarterings without their weighing",
         QStringLiteral("select count(*) from zorva_pcp.quarteio q where q.nome_terminal is null and q.id_lote_entrada in "
                        "(select id_lote_entrada from zorva_pcp.lote_entrada where numero_caixa like 'Q%') and not exists "
                        "(select from zorva_pec.pesagem_desossa p where p.id_lote_entrada = q.id_lote_entrada)")},
        {"quarterings recorded twice",
         QStringLiteral("select count(*) from (select q.id_lote_entrada from zorva_pcp.quarteio q join "
                        "zorva_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada where l.numero_caixa like 'Q%' "
                        "group by q.id_lote_entrada having count(*) > 1) x")},
        {"stock movements of boxes never weighed",
         QStringLiteral("select count(*) from zorva_ven.conta_corrente_produto c join zorva_pcp.lote_entrada l on "
                        "l.id_lote_entrada = c.id_lote_entrada where (l.numero_caixa like 'F%' or l.numero_caixa like 'Q%') "
                        "and not exists (select from zorva_pec.pesagem_desossa p where p.id_lote_entrada = l.id_lote_entrada)")},
        {"trims without their weighing",
         QStringLiteral("select count(*) from zorva_pec.pesagem_desossa_capote c where c.id_pesagem_desossa >= %1 and not "
                        "exists (select from zorva_pec.pesagem_desossa p where p.id_pesagem_desossa = c.id_pesagem_desossa)")
             .arg(menorId)},
        {"log rows written twice",
         QStringLiteral("select count(*) from (select g.descricao") + nossosLogs
             + QStringLiteral(" group by g.descricao having count(*) > 1) x")},
        {"log rows not of their weighing",
         QStringLiteral("select count(*)") + nossosLogs
             + QStringLiteral(" and (g.descricao <> 'FALHAS ' || g.id_pesagem_desossa || ' liberada' "
                              "or g.id_ordem_producao is distinct from %1 or g.username <> 'FALHAS')").arg(Ordem)},
    };
    qint64 parciais = 0;
    std::printf("seed %u: %d attempts, %d sessions ended, %d server restarts, %d attempts failed, %lld recorded, "
                "%lld acknowledged; %d released, %lld release log rows acknowledged, %lld log rows\n",
                semente, tentativas, cortes, reinicios, falhas, gravadas, qint64(confirmadas.size()), liberacoes,
                qint64(liberacoesConfirmadas.size()), contagem(QStringLiteral("select count(*)") + nossosLogs));
    for (const Verificacao &v : verificacoes) {
        const qint64 n = contagem(v.sql);
        parciais += n;
        std::printf("  %-42s %lld\n", v.nome, n);
    }
    std::printf("  %-42s %lld\n", "acknowledged weighings missing", ausentes);
    std::printf("  %-42s %lld\n", "acknowledged log rows missing", logsAusentes);
    const bool ok = parciais == 0 && ausentes == 0 && logsAusentes == 0;
    std::printf("%s\n", ok ? "integrity: nothing partial, doubled or lost" : "integrity: FAILED");
    return ok ? 0 : 1;
}

// Times, on the plant database the libpq variables point at, what a station
// does over and over during a shift:
//   - the station list's refresh (the order list, the company parameters and
//     the terminal's scale row);
//   - for each order given: opening the weighing screen for it from the list,
//     with where the opening's time goes (creating the widgets, the show
//     sequence and its statements, the first layout and paint) and the
//     statements it spent longest on, and the screen's totals and weighings
//     grid refresh (AtualizaGrids), with the heap memory the open screen
//     holds and what is left of it after the openings and closings;
//   - one recorded weighing of the first order: the next number, a new id and
//     the recording block, in a transaction that is rolled back afterwards so
//     every run sees the same data.
// Each is run N times and reported with its median, 99th percentile and
// maximum; then the plans of one list refresh, one opening and one grid
// refresh of the last order are printed (auto_explain), each sequential scan
// of a table that grows with production marked. The exit code is 1 when a
// 99th percentile reaches its limit (50 ms for what repeats with every
// weighing or list refresh, 100 ms for opening the screen), when a growing
// table was scanned, or when the screen showed a message (its time would not
// be the screen's).
// Run it through tools/bench-lista.sh, which fills a throwaway plant first.
// The terminal DEMO is pointed at a local scale server and a keyboard reader,
// so that no device wait is timed.
//
//   bench_lista [runs] [order ...]     (default orders 1000000 and 1000001)

#include "bench_estacao.h"
#include "bench_tempo_banco.h"
#include "entry/Database.h"
#include "entry/Query.h"
#include "station/RegistrosPesagem.h"
#include "station/U_PesagemDesossa.h"
#include "station/U_PesagemDesossaDetalhe.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPixmapCache>
#include <malloc.h>
#include <algorithm>
#include <cstdio>
#include <memory>

using bancada::mede;
using bancada::Resultado;
using bancada::tempoBanco;

namespace {

constexpr double limiteMs = 50;
constexpr double limiteAberturaMs = 100;
constexpr double linhasTabelaCrescente = 1000;

bool relata(const QString &nome, const Resultado &r, int runs, double limite = limiteMs)
{
    std::printf("%-34s median %7.2f ms, p99 %7.2f ms, max %7.2f ms (%d runs)%s\n", qPrintable(nome), r.mediana, r.p99,
                r.maximo, runs, r.p99 < limite ? "" : "  <-- too slow");
    return r.p99 < limite;
}

// The heap memory the process has in use, in kilobytes: what the open
// screen holds is the difference while it is open (the resident size would
// hide it behind memory freed earlier and reused).
double memoriaKb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / 1024;
}

void nada() {}

// Where an opening's time goes, run by run: creating the screen's widgets,
// its show sequence (the set-up's statements and filling its controls) and
// the first layout and paint (the grid's columns sized to what it shows),
// each with the time it waited for the database.
struct Etapas
{
    QList<double> criacao, mostra, pintura, bancoCriacao, bancoMostra, bancoPintura;
    int comandos = 0;
};

void relataEtapas(const Etapas &e, int runs)
{
    const auto mediana = [](const QList<double> &v) { return bancada::resume(v).mediana; };
    const auto p99 = [](const QList<double> &v) { return bancada::resume(v).p99; };
    std::printf("%34s widgets %.2f ms (database %.2f), show sequence %.2f ms (database %.2f), "
                "first layout and paint %.2f ms (database %.2f); medians, %d statements an opening\n",
                "", mediana(e.criacao), mediana(e.bancoCriacao), mediana(e.mostra), mediana(e.bancoMostra),
                mediana(e.pintura), mediana(e.bancoPintura), runs ? e.comandos / runs : 0);
    std::printf("%34s p99: widgets %.2f ms, show sequence %.2f ms (database %.2f), first layout and paint %.2f ms\n", "",
                p99(e.criacao), p99(e.mostra), p99(e.bancoMostra), p99(e.pintura));
}

// The statements an opening spent longest on (median time of one round trip,
// times sent per opening), the slowest first.
void relataComandos(int runs, int quantos)
{
    QList<QPair<double, QByteArray>> porTempo;
    for (const QByteArray &sql : std::as_const(tempoBanco.ordem)) {
        const QList<double> &tempos = tempoBanco.porComando.value(sql);
        double soma = 0;
        for (double t : tempos)
            soma += t;
        porTempo << qMakePair(soma / runs, sql);
    }
    std::sort(porTempo.begin(), porTempo.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int i = 0; i < porTempo.size() && i < quantos; ++i) {
        const QList<double> &tempos = tempoBanco.porComando.value(porTempo.at(i).second);
        std::printf("%34s %6.2f ms an opening: %5.2f ms x%-3lld %s\n", "", porTempo.at(i).first,
                    bancada::resume(tempos).mediana, qlonglong(tempos.size() / runs),
                    qPrintable(bancada::umaLinha(QString::fromUtf8(porTempo.at(i).second)).left(100)));
    }
    tempoBanco.porComando.clear();
    tempoBanco.ordem.clear();
}

} // namespace

int main(int argc, char **argv)
{
    bancada::preparaAmbiente();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    QList<int> ordens;
    for (int i = 2; i < argc; ++i)
        ordens << atoi(argv[i]);
    if (ordens.isEmpty())
        ordens = {1000000, 1000001};
    const int primeira = ordens.first();

    bancada::Estacao estacao;
    if (!estacao.abre(primeira))
        return 2;
    for (int ordem : std::as_const(ordens))
        Query::exec(QStringLiteral("update zorva_pcp.ordem_producao set situacao = 'P' where id_ordem_producao = :ordem"),
                    {{QStringLiteral("ordem"), ordem}});

    const double pesagens = Query::scalar(QStringLiteral("select reltuples from pg_class "
                                                         "where oid = 'zorva_pec.pesagem_desossa'::regclass")).toDouble();
    std::printf("about %.0f weighings\n", pesagens);

    TF_PesagemDesossa lista;
    F_PesagemDesossa = &lista;
    lista.ensureCreated();
    lista.show();
    app.processEvents();

    bool rapido = true;
    const Resultado rLista = mede(runs, nada, [&] { lista.B_LocalizaClick(); }, nada);
    rapido &= relata(QStringLiteral("list refresh"), rLista, runs);
    std::printf("%34s %d orders listed\n", "", lista.Q_PesagemDesossa->RecordCount());

    std::unique_ptr<TF_PesagemDesossaDetalhe> tela;
    Etapas *etapas = nullptr;
    const auto abre = [&] {
        QElapsedTimer t;
        t.start();
        tempoBanco.ns = 0;
        tempoBanco.comandos = 0;
        tempoBanco.contando = etapas != nullptr;
        const auto etapa = [&](QList<double> &tempo, QList<double> &banco) {
            if (!etapas)
                return;
            tempo << t.nsecsElapsed() / 1e6;
            banco << tempoBanco.ns / 1e6;
            etapas->comandos += tempoBanco.comandos;
            tempoBanco.ns = 0;
            tempoBanco.comandos = 0;
            t.restart();
        };
        tela = std::make_unique<TF_PesagemDesossaDetalhe>();
        if (etapas)
            etapa(etapas->criacao, etapas->bancoCriacao);
        tela->show();
        if (etapas)
            etapa(etapas->mostra, etapas->bancoMostra);
        app.processEvents();
        if (etapas)
            etapa(etapas->pintura, etapas->bancoPintura);
        tempoBanco.contando = false;
    };
    const auto fecha = [&] {
        tela->hide();
        tela.reset();
        app.processEvents();
        // What the screen left to be deleted later goes now, as the host's
        // event loop would do it (this program runs none).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (int ordem : std::as_const(ordens)) {
        if (!lista.Q_PesagemDesossa->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem)) {
            std::fprintf(stderr, "order %d is not on the station list\n", ordem);
            return 2;
        }
        const int daOrdem = Query::scalar(QStringLiteral("select count(*) from zorva_pec.pesagem_desossa "
                                                         "where id_ordem_producao = :ordem"),
                                          {{QStringLiteral("ordem"), ordem}}).toInt();
        std::printf("order %d, %d weighings:\n", ordem, daOrdem);
        // Qt's pixmap cache (bounded, a few megabytes) fills as screens are
        // painted; emptied before each figure, it does not count as the screen's.
        QPixmapCache::clear();
        const double antes = memoriaKb();
        abre();
        const double memoria = memoriaKb() - antes;
        fecha();
        Etapas porEtapa;
        etapas = &porEtapa;
        tempoBanco.detalha = true;
        const Resultado rAbre = mede(runs, nada, abre, fecha);
        tempoBanco.detalha = false;
        etapas = nullptr;
        QPixmapCache::clear();
        const double depoisDasAberturas = memoriaKb() - antes;
        rapido &= relata(QStringLiteral("  weighing screen open"), rAbre, runs, limiteAberturaMs);
        relataEtapas(porEtapa, runs);
        std::printf("%34s heap in use after the %d openings and closings: %+.0f KB\n", "", runs, depoisDasAberturas);
        relataComandos(runs, 8);
        abre();
        if (tela->ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt() != ordem) {
            std::fprintf(stderr, "the weighing screen did not open order %d\n", ordem);
            return 2;
        }
        const Resultado rGrades = mede(runs, nada, [&] { tela->AtualizaGrids(); }, nada);
        rapido &= relata(QStringLiteral("  grids refresh"), rGrades, runs);
        std::printf("%34s %d weighings read into the grid; the open screen took %.0f KB\n", "",
                    tela->Q_Principal->RecordCount(), memoria);
        if (ordem != ordens.last())
            fecha();
    }

    // The weighing as the confirmation records it: the next number of the
    // order, a new id, the recording block; rolled back so that the order
    // keeps its weighings.
    int numeroGravado = 0;
    const Resultado rGrava = mede(
        runs, [] { Database::begin(); },
        [&] {
            tela->AtualizaNumeroCarcaca();
            const QVariant id = Query::scalar(QStringLiteral("select nextval('zorva_pec.sq_pesagem_desossa')"));
            numeroGravado = tela->Registros->GravaPesagem({
                {QStringLiteral("ID_PESAGEM_DESOSSA"), id},
                {QStringLiteral("NUMERO"), tela->numero_carcaca},
                {QStringLiteral("PESO"), 84.25},
                {QStringLiteral("ID_ORDEM_PRODUCAO"), ordens.last()},
                {QStringLiteral("sequencial_produto"), 1},
                {QStringLiteral("ID_ESPECIE_GADO"), 1},
                {QStringLiteral("ID_TIPIFICACAO_GADO"), 1},
                {QStringLiteral("ID_QUALIDADE_CARCACA"), 1},
                {QStringLiteral("USUARIO"), QStringLiteral("OPERADOR")},
                {QStringLiteral("DATA_MOVIMENTO"), QDateTime::currentDateTime()},
                {QStringLiteral("FORMA_ENTRADA"), QStringLiteral("B")},
                {QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), 1},
                {QStringLiteral("TARA_CARRETILHA"), 3.3},
                {QStringLiteral("TARA_CARRETILHA_PRODUTO"), 3.3},
                {QStringLiteral("nome_terminal"), QStringLiteral("DEMO")},
            });
        },
        [] { Database::rollback(); });
    rapido &= relata(QStringLiteral("weighing recording"), rGrava, runs);
    const int esperado = Query::scalar(QStringLiteral("select max(numero) + 1 from zorva_pec.pesagem_desossa "
                                                      "where id_ordem_producao = :ordem"),
                                       {{QStringLiteral("ordem"), ordens.last()}})
                             .toInt();
    std::printf("%34s recorded as number %d (next free: %d)\n", "", numeroGravado, esperado);

    // The plans of a list refresh, an opening and a grid refresh.
    bancada::Planos planos(Database::sessionHandle(Database::DefaultConnection));
    QStringList varreduras;
    if (planos.liga()) {
        fecha();
        planos.grava(true);
        lista.B_LocalizaClick();
        lista.Q_PesagemDesossa->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordens.last());
        abre();
        tela->AtualizaGrids();
        planos.grava(false);
        planos.desliga();
        std::printf("\n-- plans of the %lld statements of a list refresh, an opening and a grid refresh:\n",
                    qlonglong(planos.textos().size()));
        varreduras = bancada::imprimePlanos(planos.textos(), bancada::linhasPorTabela(Database::sessionHandle(Database::DefaultConnection)),
                                            linhasTabelaCrescente);
        std::printf("\nsequential scans of growing tables: %s\n",
                    varreduras.isEmpty() ? "none" : qPrintable(varreduras.join(QStringLiteral(", "))));
    }

    tela->hide();
    tela.reset();
    lista.hide();
    F_PesagemDesossa = nullptr;
    if (numeroGravado != esperado) {
        std::fprintf(stderr, "the recording got number %d instead of %d\n", numeroGravado, esperado);
        return 1;
    }
    if (bancada::mensagens()) {
        std::fprintf(stderr, "%d message(s) shown during the runs: the times above are not the station's\n",
                     bancada::mensagens());
        return 1;
    }
    return rapido && varreduras.isEmpty() ? 0 : 1;
}

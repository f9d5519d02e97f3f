// Times, on the plant database the libpq variables point at, what a station
// does over and over during a shift:
//   - the station list's refresh (the order list, the company parameters and
//     the terminal's scale row);
//   - for each order given: opening the weighing screen for it from the list,
//     and the screen's totals and weighings grid refresh (AtualizaGrids), with
//     the memory the open screen takes;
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
#include "entry/Database.h"
#include "entry/Query.h"
#include "station/RegistrosPesagem.h"
#include "station/U_PesagemDesossa.h"
#include "station/U_PesagemDesossaDetalhe.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <memory>

using bancada::mede;
using bancada::Resultado;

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

// The process's resident memory, in kilobytes.
double memoriaKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 1, 1).toDouble() * 4;
}

void nada() {}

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
    const auto abre = [&] {
        tela = std::make_unique<TF_PesagemDesossaDetalhe>();
        tela->show();
        app.processEvents();
    };
    const auto fecha = [&] {
        tela->hide();
        tela.reset();
        app.processEvents();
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
        const double antes = memoriaKb();
        abre();
        const double memoria = memoriaKb() - antes;
        fecha();
        const Resultado rAbre = mede(runs, nada, abre, fecha);
        rapido &= relata(QStringLiteral("  weighing screen open"), rAbre, runs, limiteAberturaMs);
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

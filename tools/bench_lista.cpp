// Times, on the plant database the libpq variables point at, what a station
// does over and over during a shift:
//   - the station list's refresh (the order list, the company parameters and
//     the terminal's scale row);
//   - opening the weighing screen for the busy order 7001 from the list;
//   - the screen's totals and weighings grid refresh (AtualizaGrids);
//   - one recorded weighing of order 7001: the next number, a new id and the
//     recording block, in a transaction that is rolled back afterwards so
//     every run sees the same data.
// Each is run N times and reported with its median, 95th percentile and
// maximum; the exit code is 1 when a 95th percentile reaches its limit
// (50 ms for what repeats with every weighing or list refresh, 300 ms for
// opening the screen, which happens once per order), or when the screen
// showed a message (its time would not be the screen's).
// Run it through tools/bench-lista.sh, which fills a throwaway plant with a
// million weighings first. The terminal DEMO is pointed at a local scale
// server and a keyboard reader, so that no device wait is timed.
//
//   bench_lista [runs]

#include "bench_estacao.h"
#include "entry/Database.h"
#include "entry/Query.h"
#include "station/RegistrosPesagem.h"
#include "station/U_PesagemDesossa.h"
#include "station/U_PesagemDesossaDetalhe.h"

#include <QApplication>
#include <QDateTime>
#include <algorithm>
#include <cstdio>
#include <memory>

using bancada::mede;
using bancada::Resultado;

namespace {

constexpr double limiteMs = 50;
constexpr double limiteAberturaMs = 300;
constexpr int ordemMovimentada = 7001;

bool relata(const char *nome, const Resultado &r, int runs, double limite = limiteMs)
{
    std::printf("%-22s median %7.2f ms, p95 %7.2f ms, max %7.2f ms (%d runs)%s\n", nome, r.mediana, r.p95, r.maximo,
                runs, r.p95 < limite ? "" : "  <-- too slow");
    return r.p95 < limite;
}

void nada() {}

} // namespace

int main(int argc, char **argv)
{
    bancada::preparaAmbiente();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 50;

    bancada::Estacao estacao;
    if (!estacao.abre(ordemMovimentada))
        return 2;

    const double pesagens = Query::scalar(QStringLiteral("select count(*) from zorva_pec.pesagem_desossa")).toDouble();
    const int daOrdem = Query::scalar(QStringLiteral("select count(*) from zorva_pec.pesagem_desossa "
                                                     "where id_ordem_producao = :ordem"),
                                      {{QStringLiteral("ordem"), ordemMovimentada}})
                            .toInt();

    TF_PesagemDesossa lista;
    F_PesagemDesossa = &lista;
    lista.ensureCreated();
    lista.show();
    app.processEvents();

    bool rapido = true;
    std::printf("%.0f weighings, %d of them on order %d\n", pesagens, daOrdem, ordemMovimentada);

    const Resultado rLista = mede(runs, nada, [&] { lista.B_LocalizaClick(); }, nada);
    rapido &= relata("list refresh", rLista, runs);
    std::printf("%22s %d orders listed\n", "", lista.Q_PesagemDesossa->RecordCount());

    if (!lista.Q_PesagemDesossa->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemMovimentada)) {
        std::fprintf(stderr, "order %d is not on the station list\n", ordemMovimentada);
        return 2;
    }

    std::unique_ptr<TF_PesagemDesossaDetalhe> tela;
    const Resultado rAbre = mede(
        runs, nada,
        [&] {
            tela = std::make_unique<TF_PesagemDesossaDetalhe>();
            tela->show();
            app.processEvents();
        },
        [&] {
            tela->hide();
            tela.reset();
            app.processEvents();
        });
    rapido &= relata("weighing screen open", rAbre, runs, limiteAberturaMs);

    tela = std::make_unique<TF_PesagemDesossaDetalhe>();
    tela->show();
    app.processEvents();
    if (tela->ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt() != ordemMovimentada) {
        std::fprintf(stderr, "the weighing screen did not open order %d\n", ordemMovimentada);
        return 2;
    }

    const Resultado rGrades = mede(runs, nada, [&] { tela->AtualizaGrids(); }, nada);
    rapido &= relata("grids refresh", rGrades, runs);
    std::printf("%22s %d weighings in the grid\n", "", tela->Q_Principal->RecordCount());

    // The weighing as the confirmation records it: the next number of the
    // order, a new id, the recording block; rolled back so that the order
    // keeps its 5000 weighings.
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
                {QStringLiteral("ID_ORDEM_PRODUCAO"), ordemMovimentada},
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
    rapido &= relata("weighing recording", rGrava, runs);
    const int esperado = Query::scalar(QStringLiteral("select max(numero) + 1 from zorva_pec.pesagem_desossa "
                                                      "where id_ordem_producao = :ordem"),
                                       {{QStringLiteral("ordem"), ordemMovimentada}})
                             .toInt();
    std::printf("%22s recorded as number %d (next free: %d)\n", "", numeroGravado, esperado);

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
    return rapido ? 0 : 1;
}

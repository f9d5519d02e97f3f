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

#include "entry/Database.h"
#include "entry/Modulo.h"
#include "entry/Query.h"
#include "entry/U_Datamodule_Library.h"
#include "station/RegistrosPesagem.h"
#include "station/U_PesagemDesossa.h"
#include "station/U_PesagemDesossaDetalhe.h"
#include "ui/framework/EventGuard.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr double limiteMs = 50;
constexpr double limiteAberturaMs = 300;
constexpr int ordemMovimentada = 7001;

// What the station showed instead of working silently: a modal message
// would stall the run, so it is closed and counted as a failure.
int mensagens = 0;

void fechaMensagens()
{
    QWidget *w = QApplication::activeModalWidget();
    if (!w)
        return;
    QStringList textos;
    if (auto *m = qobject_cast<QMessageBox *>(w))
        textos << m->text();
    else
        for (QLabel *l : w->findChildren<QLabel *>())
            if (l->isVisible() && !l->text().isEmpty())
                textos << l->text();
    std::fprintf(stderr, "message shown (%s): %s\n", qPrintable(w->objectName()), qPrintable(textos.join(" | ")));
    ++mensagens;
    if (auto *d = qobject_cast<QDialog *>(w))
        d->reject();
    else
        w->close();
}

struct Resultado
{
    double mediana = 0, p95 = 0, maximo = 0;
};

Resultado mede(int runs, const std::function<void()> &antes, const std::function<void()> &medido,
               const std::function<void()> &depois)
{
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        antes();
        QElapsedTimer t;
        t.start();
        medido();
        ms << t.nsecsElapsed() / 1e6;
        depois();
    }
    std::sort(ms.begin(), ms.end());
    Resultado r;
    r.mediana = ms.at(ms.size() / 2);
    r.p95 = ms.at(std::min<qsizetype>(ms.size() - 1, qsizetype(ms.size() * 0.95)));
    r.maximo = ms.last();
    return r;
}

bool relata(const char *nome, const Resultado &r, int runs, double limite = limiteMs)
{
    std::printf("%-22s median %7.2f ms, p95 %7.2f ms, max %7.2f ms (%d runs)%s\n", nome, r.mediana, r.p95, r.maximo,
                runs, r.p95 < limite ? "" : "  <-- too slow");
    return r.p95 < limite;
}

void nada() {}

// The offscreen platform warns on every window shown; that says nothing
// about the station.
QtMessageHandler avisoPadrao = nullptr;

void filtraAvisos(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    if (texto.contains(QLatin1String("propagateSizeHints")))
        return;
    avisoPadrao(tipo, contexto, texto);
}

// The terminal DEMO as a station in use: one scale on the network (the local
// server), a keyboard reader, the operator allowed to weigh by scale.
void preparaTerminal(quint16 portaBalanca)
{
    Query::exec(QStringLiteral("delete from zorva_pcp.parametro_balanca_item where id_parametro_balanca = 1"));
    Query::exec(QStringLiteral(
                    "insert into zorva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, "
                    "id_balanca, descricao_balanca, padrao, comunicacao, ip, ip_porta, porta, detectar_porta_serial, "
                    "protocolo_captura_peso) values (11, 1, 1, 'BALANÇA DE TESTE', 1, 'I', '127.0.0.1', :porta, null, 0, 0)"),
                {{QStringLiteral("porta"), portaBalanca}});
    Query::exec(QStringLiteral(
        "update zorva_pcp.parametro_balanca set tipo_leitor = 'L', porta_leitor = null where id_parametro_balanca = 1"));
    Query::exec(QStringLiteral("update zorva_rh.funcionario set permite_pesagem_desossa_manual = 1, "
                               "permitir_pesagem_desossa_aut = 0, pesagem_desossa_manual = 1, pesagem_desossa_leitor = 1 "
                               "where username = upper(current_user)"));
    Query::exec(QStringLiteral("update zorva_pcp.parametros set utiliza_controle_paradas = 0"));
    Query::exec(QStringLiteral("update zorva_pcp.ordem_producao set situacao = 'P' where id_ordem_producao = :ordem"),
                {{QStringLiteral("ordem"), ordemMovimentada}});
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ClientName", "DEMO");
    avisoPadrao = qInstallMessageHandler(filtraAvisos);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 50;

    QSqlDatabase host = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench_host"));
    if (!host.open()) {
        std::fprintf(stderr, "cannot connect: %s\n", qPrintable(host.lastError().text()));
        return 2;
    }
    Modulo::carregar();
    DataModule_Library->Database1->attach(host.driver());
    Query::exec(QStringLiteral("select zorva.set_nls_parameters()"));
    Query::exec(QStringLiteral("select pkg_zorva.set_empresa(1)"));
    setFailureHandler([](const std::exception &e) {
        std::fprintf(stderr, "failure: %s\n", e.what());
        ++mensagens;
    });
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, &vigia, fechaMensagens);
    vigia.start(20);

    QTcpServer balanca;
    if (!balanca.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "cannot listen for the scale: %s\n", qPrintable(balanca.errorString()));
        return 2;
    }
    QObject::connect(&balanca, &QTcpServer::newConnection, &balanca, [&] {
        while (QTcpSocket *s = balanca.nextPendingConnection())
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    });
    preparaTerminal(balanca.serverPort());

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
    if (mensagens) {
        std::fprintf(stderr, "%d message(s) shown during the runs: the times above are not the station's\n", mensagens);
        return 1;
    }
    return rapido ? 0 : 1;
}

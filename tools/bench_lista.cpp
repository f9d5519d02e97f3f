// Times the station list's refresh (the order list, the company parameters
// and the terminal's scale row) on the plant database the libpq variables
// point at. Run it through tools/bench-lista.sh, which fills a throwaway
// plant with a million weighings first.
//
//   bench_lista [runs]

#include "entry/Modulo.h"
#include "entry/Query.h"
#include "entry/U_Datamodule_Library.h"
#include "station/U_PesagemDesossa.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ClientName", "DEMO");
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

    TF_PesagemDesossa lista;
    F_PesagemDesossa = &lista;
    lista.show();
    app.processEvents();

    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        lista.B_LocalizaClick();
        ms << t.nsecsElapsed() / 1e6;
    }
    std::sort(ms.begin(), ms.end());
    const double mediana = ms.at(ms.size() / 2);
    const double p95 = ms.at(std::min<qsizetype>(ms.size() - 1, qsizetype(ms.size() * 0.95)));
    const double pesagens = Query::scalar(QStringLiteral("select count(*) from zorva_pec.pesagem_desossa")).toDouble();
    std::printf("list refresh over %.0f weighings, %d orders listed: median %.2f ms, p95 %.2f ms, max %.2f ms (%d runs)\n",
                pesagens, lista.Q_PesagemDesossa->RecordCount(), mediana, p95, ms.last(), runs);
    lista.hide();
    F_PesagemDesossa = nullptr;
    return p95 < 50 ? 0 : 1;
}

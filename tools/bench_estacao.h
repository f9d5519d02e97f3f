#pragma once
// What the station benchmarks share: the module on the benchmark's own
// session, the terminal DEMO pointed at a local scale server and a keyboard
// reader (so that no device wait is timed), a watch that closes any message
// the station shows (a modal message would stall the run; it is counted as a
// failure, since the time would not be the station's), and the figures of a
// series of timed runs.

#include <QList>
#include <QSqlDatabase>
#include <QTcpServer>
#include <QTimer>
#include <functional>

namespace bancada {

// Messages and failures the station showed since the start.
int mensagens();

// Offscreen platform, terminal DEMO, and the offscreen warnings that say
// nothing about the station filtered out. Call before creating the
// application.
void preparaAmbiente();

// A station in use on the benchmark's own session: connected through the
// libpq variables, the module loaded on that session for company 1, the watch
// over messages running, and the terminal DEMO set up as one in use: one
// scale on the network (a local server that accepts and ignores), a keyboard
// reader, the operator allowed to weigh by hand and by scale, no
// production-stop control, and the order being weighed.
struct Estacao
{
    QSqlDatabase host;
    QTimer vigia;
    QTcpServer balanca;

    // False (having said why) when the database cannot be reached or the
    // scale server cannot listen.
    bool abre(int ordem);
};

struct Resultado
{
    double mediana = 0, p95 = 0, p99 = 0, maximo = 0;
};

Resultado resume(QList<double> ms);

// Times medido over the runs, with antes and depois around each (not timed).
Resultado mede(int runs, const std::function<void()> &antes, const std::function<void()> &medido,
               const std::function<void()> &depois);

} // namespace bancada

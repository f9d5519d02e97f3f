#pragma once
// Time a benchmark's process spends in the database: every statement the
// module sends passes through libpq's PQexec or PQexecParams, which the
// program linking bench_tempo_banco.cpp wraps to time them (the statements'
// round trips and the server's work; the rest is the station's own work).

#include <QByteArray>
#include <QHash>
#include <QList>

namespace bancada {

// Counts while contando; while detalha, also keeps each statement's times
// (by its text, in the order first sent). Read and reset from the thread
// that sends the statements.
struct TempoBanco
{
    bool contando = false;
    bool detalha = false;
    qint64 ns = 0;
    int comandos = 0;
    QHash<QByteArray, QList<double>> porComando;
    QList<QByteArray> ordem;

    void conta(const char *sql, qint64 decorrido);
    // Each kept statement, in the order first sent: the median time of one
    // round trip and how many times a run sent it.
    void imprime(int runs) const;
};

extern TempoBanco tempoBanco;

} // namespace bancada

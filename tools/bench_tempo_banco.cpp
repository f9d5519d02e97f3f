/*
 * Adds up the time spent inside libpq calls in one shared tempoBanco object. Each wrapper forwards
 * its call to libpq, then hands the statement text and elapsed nanoseconds to conta, which totals
 * them and, with detalha set, files them per statement for imprime.
 */
#include "bench_tempo_banco.h"
#include "bench_estacao.h"

#include <QElapsedTimer>
#include <cstdio>
#include <dlfcn.h>
#include <libpq-fe.h>

namespace bancada {

TempoBanco tempoBanco;

void TempoBanco::conta(const char *sql, qint64 decorrido)
{
    if (!contando)
        return;
    ns += decorrido;
    ++comandos;
    if (detalha) {
        QList<double> &tempos = porComando[QByteArray(sql)];
        // An empty list means this text is new; porComando has no order, so ordem keeps it.
        if (tempos.isEmpty())
            ordem << QByteArray(sql);
        tempos << decorrido / 1e6;
    }
}

void TempoBanco::imprime(int runs) const
{
    for (const QByteArray &sql : ordem) {
        const QList<double> &tempos = porComando.value(sql);
        // Integer division: 45 sendings over 20 runs print x2, and fewer sendings than runs print
        // x0. runs must not be zero.
        std::printf("%7.2f ms  x%-3lld %s\n", resume(tempos).mediana, qlonglong(tempos.size() / runs),
                    qPrintable(umaLinha(QString::fromUtf8(sql))));
    }
}

} // namespace bancada

namespace {

template <typename F>
F funcaoLibpq(const char *nome)
{
    // RTLD_NEXT skips this program's own definition; a default lookup would find the wrapper again
    // and recurse endlessly.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nome));
}

} // namespace

// The module's statements reach libpq through these two functions; defined
// in the program, they take the place of libpq's for the module linked into
// it, time the call and hand it on to libpq's own.
extern "C" PGresult *PQexec(PGconn *conn, const char *query)
{
    static const auto libpq = funcaoLibpq<PGresult *(*)(PGconn *, const char *)>("PQexec");
    QElapsedTimer t;
    t.start();
    PGresult *r = libpq(conn, query);
    bancada::tempoBanco.conta(query, t.nsecsElapsed());
    return r;
}

extern "C" PGresult *PQexecParams(PGconn *conn, const char *command, int nParams, const Oid *paramTypes,
                                  const char *const *paramValues, const int *paramLengths, const int *paramFormats,
                                  int resultFormat)
{
    static const auto libpq = funcaoLibpq<PGresult *(*)(PGconn *, const char *, int, const Oid *, const char *const *,
                                                        const int *, const int *, int)>("PQexecParams");
    QElapsedTimer t;
    t.start();
    PGresult *r = libpq(conn, command, nParams, paramTypes, paramValues, paramLengths, paramFormats, resultFormat);
    // The clock is read before conta runs, so its bookkeeping isn't timed; failed statements count
    // too.
    bancada::tempoBanco.conta(command, t.nsecsElapsed());
    return r;
}

#pragma once
// What the station benchmarks share: the module on the benchmark's own
// session, the terminal DEMO pointed at a local scale server and a keyboard
// reader (so that no device wait is timed), a watch that closes any message
// the station shows (a modal message would stall the run; it is counted as a
// failure, since the time would not be the station's), and the figures of a
// series of timed runs.

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>
#include <functional>
#include <libpq-fe.h>
#include <memory>

class TF_PesagemDesossa;
class TF_PesagemDesossaDetalhe;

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

// The order's label printing off, as the screen benchmarks time no printer:
// false (having said why) when a destination of its table prints labels;
// otherwise its line no longer looks up an exit order by bar code.
bool semImpressao(int ordem);

// The weighing screen opened on the order from the station list (shown, as
// the list's "Iniciar" opens it; F_PesagemDesossa points at the list). Null,
// having said why, when the order is not on the list or the screen did not
// open it.
std::unique_ptr<TF_PesagemDesossaDetalhe> abreTelaPesagem(TF_PesagemDesossa &lista, int ordem);

// How many weighings the order has.
int contaPesagens(int ordem);

// The machine's load average: the machine is shared, and it says how far
// the figures are the station's alone.
QString cargaMaquina();

struct Resultado
{
    double mediana = 0, p95 = 0, p99 = 0, maximo = 0;
};

Resultado resume(QList<double> ms);

// Times medido over the runs, with antes and depois around each (not timed).
Resultado mede(int runs, const std::function<void()> &antes, const std::function<void()> &medido,
               const std::function<void()> &depois);

// The plans auto_explain sends to a session while it is switched on: every
// statement's, those inside the database's functions and triggers included.
class Planos
{
public:
    explicit Planos(PGconn *conn) : m_conn(conn) {}

    // Loads auto_explain on the session and starts receiving its plans; false
    // (having said why) when it cannot be loaded.
    bool liga();
    // Plans of the statements that run between grava(true) and grava(false).
    void grava(bool sim);
    void desliga();

    const QStringList &textos() const { return m_textos; }

private:
    static void recebe(void *arg, const PGresult *res);
    bool exec(const char *sql);

    PGconn *m_conn;
    void (*m_anterior)(void *, const PGresult *) = nullptr;
    QStringList m_textos;
};

// The rows of each table of the plant, by name, as the planner knows them.
QHash<QString, double> linhasPorTabela(PGconn *conn);

// Prints each plan under a one-line form of its statement and returns the
// sequential scans it found of tables of at least linhasCrescente rows.
QStringList imprimePlanos(const QStringList &planos, const QHash<QString, double> &linhasPorTabela,
                          double linhasCrescente);

// A statement on one line of at most 160 characters.
QString umaLinha(const QString &sql);

} // namespace bancada

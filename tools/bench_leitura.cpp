// Times, on the plant database the libpq variables point at, a box label read
// at the weighing screen, from the reader event on:
//   - "Leitor e Balança": from the reader event (DataPacketLeitorPacket, as
//     the serial reader's packet splitter delivers a label) until the box is
//     found in stock, checked and the weighing opened for the scale's weight
//     (Pesando, SpeedButton10 "F1-E&ncerrar"), pending events included. The
//     weighing is closed again after each run (not timed); the box stays in
//     stock.
//   - "Leitor": from the reader event until the box's weighing is recorded
//     with the box's own weight and committed, the box consumed and the
//     screen reset.
// The screen is open on the order from the station list, its reader a serial
// port on a pseudo-terminal of this program's (so the reading suspends and
// resumes a real port) and its scale a local server that sends nothing. Each
// run reads another box of the order's product, taken at random among the
// boxes in stock, after a few warm-up readings. Reported: median, 99th
// percentile and maximum of each, how much of it was spent waiting for the
// database and in how many statements (every statement the module sends
// passes through libpq's PQexec or PQexecParams, which this program wraps to
// time them), each statement's median time; then one more reading of each
// kind runs under the server's auto_explain and the plans of every statement
// it ran (those inside the database's functions and triggers included) are
// printed, each sequential scan of a table that grows with production marked.
//
// Exit code 1 when the aim is missed (a 99th percentile of the opened weighing
// of 50 ms or more; the recorded weighing, which also runs a confirmation, is
// reported without an aim of its own), when a growing table was scanned, when a reading did not do what it should (the
// weighing opened for that box; one committed row of the box's weight against
// it and the box consumed), or when the station showed a message (its time
// would not be the station's); 2 when the plant is not what the benchmark
// needs.
// Run it through tools/bench-leitura.sh, which fills a throwaway plant first.
//
//   bench_leitura [runs] [order]

#include "bench_estacao.h"
#include "bench_tempo_banco.h"
#include "entry/Database.h"
#include "entry/Query.h"
#include "devices/PacketSplitter.h"
#include "station/ControlesPesagem.h"
#include "station/U_PesagemDesossa.h"
#include "station/U_PesagemDesossaDetalhe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSerialPort>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

using bancada::Resultado;
using bancada::contaPesagens;
using bancada::tempoBanco;

namespace {

// The aim for the opened weighing's 99th percentile.
constexpr double limiteP99Ms = 50;
constexpr int aquecimento = 3;
// Tables with at least this many rows grow with production.
constexpr double linhasTabelaCrescente = 1000;

struct Caixa
{
    int id = 0;
    QString numero;
    double peso = 0;
};

// Boxes of the order's product that the reading accepts, in a random order:
// in the company's stock, not weighed, not blocked, within their validity, not
// in a return, a hook rack or a pallet, numbered with the plant's nine digits.
QList<Caixa> caixasEmEstoque(int ordem, int quantas)
{
    Query q;
    q.SQL() << QStringLiteral("select le.id_lote_entrada, le.numero_caixa, le.peso")
            << QStringLiteral("  from zorva_pcp.lote_entrada le")
            << QStringLiteral("  join zorva_pcp.ordem_producao o on o.sequencial_produto = le.sequencial_produto")
            << QStringLiteral("  join zorva_mat.almoxarifado a on a.codigo_almoxarifado = le.codigo_almoxarifado")
            << QStringLiteral(" where o.id_ordem_producao = :ordem and a.codigo_empresa = o.codigo_empresa")
            << QStringLiteral("   and le.cancelado = 0 and le.expedido = 0 and le.id_item_pedido_lote is null")
            << QStringLiteral("   and coalesce(le.bloqueado, 0) = 0 and le.data_validade >= current_date")
            << QStringLiteral("   and coalesce(le.especie_movimento, '') <> 'DEV'")
            << QStringLiteral("   and le.id_gancheira is null and le.id_pallet is null and length(le.numero_caixa) = 9")
            << QStringLiteral("   and not exists (select from zorva_pec.pesagem_desossa p where p.id_lote_entrada = le.id_lote_entrada)")
            << QStringLiteral(" order by md5(le.id_lote_entrada::text)")
            << QStringLiteral(" limit :quantas");
    q.setParam(QStringLiteral("ordem"), ordem);
    q.setParam(QStringLiteral("quantas"), quantas);
    q.Open();
    QList<Caixa> caixas;
    for (int r = 0; r < q.RecordCount(); ++r)
        caixas.append({q.value(r, QStringLiteral("ID_LOTE_ENTRADA")).toInt(), q.value(r, QStringLiteral("NUMERO_CAIXA")).toString(),
                       q.value(r, QStringLiteral("PESO")).toDouble()});
    return caixas;
}

// The weighing rows of a box, as "weight|entry form", and whether it is
// cancelled (consumed).
QString pesagemDaCaixa(int idLoteEntrada)
{
    return Query::scalar(QStringLiteral("select string_agg(peso::text || '|' || forma_entrada, ',') "
                                        "from zorva_pec.pesagem_desossa where id_lote_entrada = :id"),
                         {{QStringLiteral("id"), idLoteEntrada}})
        .toString();
}

bool consumida(int idLoteEntrada)
{
    return Query::scalar(QStringLiteral("select cancelado from zorva_pcp.lote_entrada where id_lote_entrada = :id"),
                         {{QStringLiteral("id"), idLoteEntrada}})
               .toInt()
           == 1;
}

// The serial reader the screen opens: a pseudo-terminal kept open here.
struct Leitor
{
    int mestre = -1, escravo = -1;
    QString caminho;

    bool abre()
    {
        char nome[128] = {};
        if (openpty(&mestre, &escravo, nome, nullptr, nullptr) != 0) {
            std::perror("openpty");
            return false;
        }
        termios t{};
        tcgetattr(escravo, &t);
        cfmakeraw(&t);
        tcsetattr(escravo, TCSANOW, &t);
        caminho = QString::fromLocal8Bit(nome);
        return true;
    }
    ~Leitor()
    {
        if (mestre >= 0)
            close(mestre);
        if (escravo >= 0)
            close(escravo);
    }
};

// What the timed runs of one kind took: in all, in the database, and how
// many statements they sent; each statement's times by its text.
struct Medidas
{
    QList<double> ms, banco, comandos;
};

void relata(const char *nome, const Medidas &m)
{
    const Resultado r = bancada::resume(m.ms);
    const Resultado b = bancada::resume(m.banco);
    std::printf("%-38s median %7.2f ms, p99 %7.2f ms, max %7.2f ms (%lld runs)\n", nome, r.mediana, r.p99, r.maximo,
                qlonglong(m.ms.size()));
    std::printf("%-38s median %7.2f ms, p99 %7.2f ms (%.0f statements)\n", "  of which in the database", b.mediana, b.p99,
                bancada::resume(m.comandos).mediana);
}

void relataComandos(const char *nome, int runs)
{
    std::printf("\n-- %s: its statements (median time of one round trip, times sent per reading):\n", nome);
    tempoBanco.imprime(runs);
    tempoBanco.porComando.clear();
    tempoBanco.ordem.clear();
}

} // namespace

int main(int argc, char **argv)
{
    bancada::preparaAmbiente();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    const int ordem = argc > 2 ? atoi(argv[2]) : 1000000;

    bancada::Estacao estacao;
    if (!estacao.abre(ordem))
        return 2;
    Leitor leitor;
    if (!leitor.abre())
        return 2;
    // A serial reader on the pseudo-terminal; the plant reads box labels in
    // "Leitor e Balança".
    Query::exec(QStringLiteral("update zorva_pcp.parametro_balanca set tipo_leitor = 'S', porta_leitor = :porta "
                               "where id_parametro_balanca = 1"),
                {{QStringLiteral("porta"), leitor.caminho}});
    Query::exec(QStringLiteral("update zorva_pcp.parametros set utiliza_quebra_frio_desossa = 1"));
    // No printing: no printing destination on the order's table, and its
    // line looks up no exit order by bar code.
    if (!bancada::semImpressao(ordem))
        return 2;

    const QHash<QString, double> linhasPorTabela = bancada::linhasPorTabela(Database::sessionHandle(Database::DefaultConnection));
    const int emEstoque = Query::scalar(QStringLiteral("select count(*) from zorva_pcp.lote_entrada "
                                                       "where cancelado = 0 and expedido = 0 and id_item_pedido_lote is null"))
                              .toInt();
    std::printf("about %.0f weighings, %.0f boxes, %d in stock; order %d with %d weighings\n",
                linhasPorTabela.value(QStringLiteral("pesagem_desossa")), linhasPorTabela.value(QStringLiteral("lote_entrada")),
                emEstoque, ordem, contaPesagens(ordem));
    // The two kinds read boxes of their own, and one more each under the plans.
    const int porTipo = aquecimento + runs + 1;
    const QList<Caixa> caixas = caixasEmEstoque(ordem, 2 * porTipo);
    if (caixas.size() < 2 * porTipo) {
        std::fprintf(stderr, "only %lld boxes of order %d's product in stock that a reading accepts, %d needed\n",
                     qlonglong(caixas.size()), ordem, 2 * porTipo);
        return 2;
    }

    TF_PesagemDesossa lista;
    auto tela = bancada::abreTelaPesagem(lista, ordem);
    if (!tela)
        return 2;
    const auto formaEntrada = [&](int forma) {
        tela->cxRadioGroup1->setItemIndex(forma);
        tela->cxRadioGroup1Click();
        app.processEvents();
        if (tela->cxRadioGroup1->ItemIndex() != forma || !tela->ComPortLeitor->isOpen()) {
            std::fprintf(stderr, "the weighing screen is not on entry form %d with its reader open\n", forma);
            return false;
        }
        return true;
    };

    // Times one reading, counting the database calls it makes; with planos,
    // the plans of what it ran are kept.
    const auto le = [&](const Caixa &caixa, Medidas *m, bancada::Planos *planos) {
        tempoBanco.contando = true;
        tempoBanco.ns = 0;
        tempoBanco.comandos = 0;
        if (planos)
            planos->grava(true);
        QElapsedTimer t;
        t.start();
        tela->DataPacketLeitorPacket(tela->DataPacketLeitor, caixa.numero);
        app.processEvents();
        const double decorrido = t.nsecsElapsed() / 1e6;
        if (planos)
            planos->grava(false);
        tempoBanco.contando = false;
        if (m) {
            m->ms << decorrido;
            m->banco << tempoBanco.ns / 1e6;
            m->comandos << tempoBanco.comandos;
        }
    };

    // "Leitor e Balança": the weighing opened for that box, nothing recorded.
    QString falha;
    const auto abre = [&](const Caixa &caixa, Medidas *m, bancada::Planos *planos = nullptr) {
        const int antes = contaPesagens(ordem);
        const int mensagensAntes = bancada::mensagens();
        le(caixa, m, planos);
        if (!tela->Pesando || !tela->F1Encerrar())
            falha = QStringLiteral("box %1: no weighing opened").arg(caixa.numero);
        else if (tela->id_lote_entrada != caixa.id)
            falha = QStringLiteral("box %1: the weighing was opened for box id %2").arg(caixa.numero).arg(tela->id_lote_entrada);
        else if (contaPesagens(ordem) != antes)
            falha = QStringLiteral("box %1: a weighing was recorded before the scale's weight").arg(caixa.numero);
        else if (bancada::mensagens() != mensagensAntes)
            falha = QStringLiteral("box %1: the screen showed a message").arg(caixa.numero);
        // The weighing is closed again; the box stays in stock.
        tela->SpeedButton10Click();
        app.processEvents();
        return falha.isEmpty();
    };
    // "Leitor": one committed row of the box's weight, the box consumed.
    const auto grava = [&](const Caixa &caixa, Medidas *m, bancada::Planos *planos = nullptr) {
        const int antes = contaPesagens(ordem);
        const int mensagensAntes = bancada::mensagens();
        le(caixa, m, planos);
        const QString esperado = QStringLiteral("%1|L").arg(caixa.peso, 0, 'f', 3);
        if (Database::inTransaction())
            falha = QStringLiteral("box %1: the reading left its transaction open").arg(caixa.numero);
        else if (contaPesagens(ordem) != antes + 1)
            falha = QStringLiteral("box %1: %2 row(s) recorded instead of one").arg(caixa.numero).arg(contaPesagens(ordem) - antes);
        else if (pesagemDaCaixa(caixa.id) != esperado)
            falha = QStringLiteral("box %1: recorded \"%2\", not \"%3\"").arg(caixa.numero, pesagemDaCaixa(caixa.id), esperado);
        else if (!consumida(caixa.id))
            falha = QStringLiteral("box %1: not consumed").arg(caixa.numero);
        else if (bancada::mensagens() != mensagensAntes)
            falha = QStringLiteral("box %1: the screen showed a message").arg(caixa.numero);
        return falha.isEmpty();
    };

    struct Tipo
    {
        const char *nome;
        int forma;
        std::function<bool(const Caixa &, Medidas *, bancada::Planos *)> run;
        double limite; // the aim of its 99th percentile; 0: none
        Medidas medidas;
        QStringList varreduras;
        bool ok = true;
    };
    Tipo tipos[] = {
        {"label -> weighing opened (Leitor e Balança)", TF_PesagemDesossaDetalhe::FormaLeitorBalanca, abre, limiteP99Ms, {}, {}},
        {"label -> weighing recorded (Leitor)", TF_PesagemDesossaDetalhe::FormaLeitor, grava, 0, {}, {}},
    };
    if (bancada::mensagens()) {
        std::fprintf(stderr, "the weighing screen refused the set-up\n");
        return 2;
    }

    bancada::Planos planos(Database::sessionHandle(Database::DefaultConnection));
    bool atinge = true;
    qsizetype proxima = 0;
    for (Tipo &tipo : tipos) {
        if (!formaEntrada(tipo.forma))
            return 2;
        falha.clear();
        for (int i = 0; i < aquecimento + runs && tipo.ok; ++i) {
            tempoBanco.detalha = i >= aquecimento;
            tipo.ok = tipo.run(caixas.at(proxima++), i < aquecimento ? nullptr : &tipo.medidas, nullptr);
            tempoBanco.detalha = false;
        }
        std::printf("\n");
        if (!tipo.ok) {
            std::fprintf(stderr, "%s: %s\n", tipo.nome, qPrintable(falha));
            atinge = false;
            continue;
        }
        relata(tipo.nome, tipo.medidas);
        relataComandos(tipo.nome, runs);
        if (planos.liga()) {
            const bool ok = tipo.run(caixas.at(proxima++), nullptr, &planos);
            planos.desliga();
            std::printf("\n-- %s: plans of the %lld statements one reading ran%s:\n", tipo.nome,
                        qlonglong(planos.textos().size()), ok ? "" : " (it failed)");
            tipo.varreduras = bancada::imprimePlanos(planos.textos(), linhasPorTabela, linhasTabelaCrescente);
            std::printf("\nsequential scans of growing tables: %s\n",
                        tipo.varreduras.isEmpty() ? "none" : qPrintable(tipo.varreduras.join(QStringLiteral(", "))));
            if (!ok)
                std::fprintf(stderr, "%s\n", qPrintable(falha));
            tipo.ok = ok;
            planos = bancada::Planos(Database::sessionHandle(Database::DefaultConnection));
        }
        atinge = atinge && tipo.ok && tipo.varreduras.isEmpty()
                 && (tipo.limite <= 0 || bancada::resume(tipo.medidas.ms).p99 < tipo.limite);
    }
    std::printf("load average of the machine: %s\n", qPrintable(bancada::cargaMaquina()));

    QStringList resumo;
    for (const Tipo &tipo : tipos) {
        const Resultado r = bancada::resume(tipo.medidas.ms);
        resumo << (tipo.ok ? QStringLiteral("%1 median %2 / p99 %3 ms")
                                 .arg(QString::fromUtf8(tipo.nome))
                                 .arg(r.mediana, 0, 'f', 2)
                                 .arg(r.p99, 0, 'f', 2)
                           : QStringLiteral("%1 failed").arg(QString::fromUtf8(tipo.nome)));
    }
    std::printf("\nsummary: %d boxes in stock; %s; aims (opened weighing p99 < %.0f ms, no growing table scanned) %s\n",
                emEstoque,
                qPrintable(resumo.join(QStringLiteral("; "))), limiteP99Ms, atinge ? "met" : "MISSED");

    tela->hide();
    tela.reset();
    lista.hide();
    F_PesagemDesossa = nullptr;
    if (bancada::mensagens()) {
        std::fprintf(stderr, "%d message(s) shown during the runs: the times above are not the station's\n",
                     bancada::mensagens());
        return 1;
    }
    return atinge ? 0 : 1;
}

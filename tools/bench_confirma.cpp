// Times, on the plant database the libpq variables point at, the confirmation
// of a weighing at the weighing screen, against a bare insert of the same
// weighing row in the same run:
//   - the confirmation: the screen open on the order from the station list,
//     on the entry form "Manual" with product 101; each run types a weight
//     and confirms (B_ConfirmaClick), from the trigger until the row is
//     committed and the screen reset (grid and totals), pending events
//     included. No label is printed (the order's table has no printing
//     destination and its line looks up no exit order by bar code) and no
//     scale is waited for.
//   - the bare insert: the row that confirmation recorded, inserted again
//     with a new id and the next number, in a transaction of its own,
//     committed.
// The two alternate run by run, after a few warm-up runs of each. Reported:
// median, 99th percentile and maximum of each, the ratio of the 99th
// percentiles, and how much of a confirmation was spent waiting for the
// database (every statement the module sends passes through libpq's PQexec
// or PQexecParams, which this program wraps to time them; the rest is the
// screen's own work). Then one more confirmation runs under the server's
// auto_explain and the plans of every statement it ran (those inside the
// database's functions and triggers included) are printed, each sequential
// scan of a table that grows with production marked.
//
// Exit code 1 when an aim is missed (a 99th percentile of the confirmation of
// 20 ms or more, or 3 or more times the bare insert's), when a growing table
// was scanned, when a confirmation did not record exactly one committed row
// with the grid showing it, or when the station showed a message (its time
// would not be the station's); 2 when the plant is not what the benchmark
// needs.
// Run it through tools/bench-confirma.sh, which fills a throwaway plant first.
//
//   bench_confirma [runs] [order]

#include "bench_estacao.h"
#include "bench_tempo_banco.h"
#include "entry/Database.h"
#include "entry/Query.h"
#include "station/ControlesPesagem.h"
#include "station/U_PesagemDesossa.h"
#include "station/U_PesagemDesossaDetalhe.h"
#include "ui/framework/NumEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using bancada::Resultado;
using bancada::contaPesagens;

using bancada::tempoBanco;

namespace {

constexpr double limiteP99Ms = 20;
constexpr double limiteRazao = 3;
constexpr int aquecimento = 3;
// Tables with at least this many rows grow with production.
constexpr double linhasTabelaCrescente = 1000;

const QString produtoDigitado = QStringLiteral("101");

// The order's newest weighing row, by column.
QVariantHash ultimaPesagem(int ordem)
{
    Query q;
    q.setSQL(QStringLiteral("select * from zorva_pec.pesagem_desossa where id_ordem_producao = :ordem "
                            "order by numero desc limit 1"));
    q.setParam(QStringLiteral("ordem"), ordem);
    q.Open();
    QVariantHash linha;
    if (!q.IsEmpty())
        for (const QString &campo : q.FieldNames())
            linha.insert(campo, q.FieldByName(campo));
    return linha;
}

// A plain insert of a weighing row: every column bound by name, a new id.
class InsercaoSimples
{
public:
    explicit InsercaoSimples(const QStringList &colunas)
    {
        QStringList valores;
        for (const QString &c : colunas) {
            if (c == QLatin1String("id_pesagem_desossa"))
                continue;
            m_colunas << c;
            valores << QLatin1Char(':') + c;
        }
        m_sql = QStringLiteral("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, %1) "
                               "values (nextval('zorva_pec.sq_pesagem_desossa'), %2)")
                    .arg(m_colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
    }

    // The row's values under the next number of its order (untimed).
    void prepara(const QVariantHash &linha)
    {
        m_valores.clear();
        for (const QString &c : std::as_const(m_colunas))
            m_valores.insert(c, linha.value(c));
        m_valores.insert(QStringLiteral("numero"), linha.value(QStringLiteral("numero")).toInt() + 1);
    }

    // The timed part: the insert in a transaction of its own, committed.
    void grava() const
    {
        Transaction tx;
        Query::exec(m_sql, m_valores);
        tx.commit();
    }

private:
    QStringList m_colunas;
    QString m_sql;
    QVariantHash m_valores;
};

void relata(const char *nome, const Resultado &r, int runs)
{
    std::printf("%-30s median %7.2f ms, p99 %7.2f ms, max %7.2f ms (%d runs)\n", nome, r.mediana, r.p99, r.maximo, runs);
}

void relataBanco(const Resultado &r, const QList<double> &comandos)
{
    std::printf("%-30s median %7.2f ms, p99 %7.2f ms (%.0f statements)\n", "  of which in the database", r.mediana, r.p99,
                bancada::resume(comandos).mediana);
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

    // No printing: no printing destination on the order's table, and its
    // line looks up no exit order by bar code.
    if (!bancada::semImpressao(ordem))
        return 2;

    const QHash<QString, double> linhasPorTabela = bancada::linhasPorTabela(Database::sessionHandle(Database::DefaultConnection));
    std::printf("about %.0f weighings, %.0f boxes; order %d with %d weighings\n", linhasPorTabela.value(QStringLiteral("pesagem_desossa")),
                linhasPorTabela.value(QStringLiteral("lote_entrada")), ordem, contaPesagens(ordem));

    TF_PesagemDesossa lista;
    auto tela = bancada::abreTelaPesagem(lista, ordem);
    if (!tela)
        return 2;
    tela->cxRadioGroup1->setItemIndex(TF_PesagemDesossaDetalhe::FormaManual);
    tela->cxRadioGroup1Click();
    tela->Edit3->setText(produtoDigitado);
    tela->Edit3Exit();
    app.processEvents();
    if (tela->cxRadioGroup1->ItemIndex() != TF_PesagemDesossaDetalhe::FormaManual) {
        std::fprintf(stderr, "the weighing screen left the entry form \"Manual\" for %d\n", tela->cxRadioGroup1->ItemIndex());
        return 2;
    }
    if (bancada::mensagens()) {
        std::fprintf(stderr, "the weighing screen refused the set-up\n");
        return 2;
    }

    // What the timed runs of one kind took: in all, in the database, and
    // how many statements they sent.
    struct Medidas
    {
        QList<double> ms, banco, comandos;
    };
    // Times f, counting the database calls it makes.
    const auto cronometra = [](Medidas *m, const std::function<void()> &f) {
        tempoBanco.contando = true;
        tempoBanco.ns = 0;
        tempoBanco.comandos = 0;
        QElapsedTimer t;
        t.start();
        f();
        const double decorrido = t.nsecsElapsed() / 1e6;
        tempoBanco.contando = false;
        if (m) {
            m->ms << decorrido;
            m->banco << tempoBanco.ns / 1e6;
            m->comandos << tempoBanco.comandos;
        }
    };

    // One confirmation of a weight: true when it committed exactly one row
    // and the grid shows it first. With planos, the plans of what it
    // ran are kept.
    int pecas = 0;
    QString falha;
    const auto confirma = [&](Medidas *m, bancada::Planos *planos = nullptr) {
        const int antes = contaPesagens(ordem);
        const int mensagensAntes = bancada::mensagens();
        tela->Edit2->setValue(90 + (pecas++ % 21) * 0.5);
        if (planos)
            planos->grava(true);
        try {
            cronometra(m, [&] {
                tela->B_ConfirmaClick(tela.get());
                app.processEvents();
            });
        } catch (const std::exception &e) {
            falha = QStringLiteral("the confirmation failed: %1").arg(QString::fromUtf8(e.what()));
        }
        if (planos)
            planos->grava(false);
        if (!falha.isEmpty())
            return false;
        const int depois = contaPesagens(ordem);
        if (Database::inTransaction())
            falha = QStringLiteral("the confirmation left its transaction open");
        else if (depois != antes + 1)
            falha = QStringLiteral("the confirmation recorded %1 row(s) instead of one").arg(depois - antes);
        else if (tela->Q_Principal->value(0, QStringLiteral("NUMERO")).toInt() != ultimaPesagem(ordem).value(QStringLiteral("numero")).toInt())
            falha = QStringLiteral("the grid does not show the newest weighing first");
        else if (bancada::mensagens() != mensagensAntes)
            falha = QStringLiteral("the screen showed a message");
        return falha.isEmpty();
    };

    std::unique_ptr<InsercaoSimples> insercao;
    const auto insereSimples = [&](Medidas *m) {
        const QVariantHash linha = ultimaPesagem(ordem);
        if (!insercao)
            insercao = std::make_unique<InsercaoSimples>(linha.keys());
        insercao->prepara(linha);
        cronometra(m, [&] { insercao->grava(); });
    };

    Medidas mConfirma, mInsercao;
    bool confirmou = true;
    for (int i = 0; i < aquecimento + runs && confirmou; ++i) {
        tempoBanco.detalha = i >= aquecimento;
        confirmou = confirma(i < aquecimento ? nullptr : &mConfirma);
        tempoBanco.detalha = false;
        insereSimples(i < aquecimento ? nullptr : &mInsercao);
    }
    if (!confirmou) {
        // The bare inserts still give the server's figure.
        std::fprintf(stderr, "%s\n", qPrintable(falha));
        mInsercao = {};
        for (int i = 0; i < aquecimento + runs; ++i)
            insereSimples(i < aquecimento ? nullptr : &mInsercao);
    }

    const Resultado rConfirma = bancada::resume(mConfirma.ms);
    const Resultado rInsercao = bancada::resume(mInsercao.ms);
    std::printf("\n");
    if (confirmou) {
        relata("confirmation at the screen", rConfirma, runs);
        relataBanco(bancada::resume(mConfirma.banco), mConfirma.comandos);
    }
    relata("bare insert of the same row", rInsercao, int(mInsercao.ms.size()));
    relataBanco(bancada::resume(mInsercao.banco), mInsercao.comandos);
    const double razao = rInsercao.p99 > 0 ? rConfirma.p99 / rInsercao.p99 : 0;
    bool atinge = confirmou && rConfirma.p99 < limiteP99Ms && razao < limiteRazao;
    if (confirmou) {
        std::printf("%-30s %.1f at the 99th percentile, %.1f at the median\n", "confirmation / bare insert", razao,
                    rInsercao.mediana > 0 ? rConfirma.mediana / rInsercao.mediana : 0);
        std::printf("\n-- a confirmation's statements (median time of one round trip, times sent per confirmation):\n");
        tempoBanco.imprime(runs);
    }
    std::printf("load average of the machine: %s\n", qPrintable(bancada::cargaMaquina()));

    // The plans of one more confirmation.
    bancada::Planos planos(Database::sessionHandle(Database::DefaultConnection));
    QStringList varreduras;
    if (confirmou && planos.liga()) {
        const bool ok = confirma(nullptr, &planos);
        planos.desliga();
        std::printf("\n-- plans of the %lld statements one confirmation ran%s:\n", qlonglong(planos.textos().size()),
                    ok ? "" : " (it failed)");
        varreduras = bancada::imprimePlanos(planos.textos(), linhasPorTabela, linhasTabelaCrescente);
        std::printf("\nsequential scans of growing tables: %s\n",
                    varreduras.isEmpty() ? "none" : qPrintable(varreduras.join(QStringLiteral(", "))));
        if (!ok)
            std::fprintf(stderr, "%s\n", qPrintable(falha));
        atinge = atinge && ok;
    }
    atinge = atinge && varreduras.isEmpty();

    if (confirmou)
        std::printf("\nsummary: confirmation median %.2f / p99 %.2f ms, bare insert median %.2f / p99 %.2f ms, "
                    "ratio %.1f (p99); aims (p99 < %.0f ms and < %.0f x bare insert) %s\n",
                    rConfirma.mediana, rConfirma.p99, rInsercao.mediana, rInsercao.p99, razao, limiteP99Ms, limiteRazao,
                    atinge ? "met" : "MISSED");
    else
        std::printf("\nsummary: no confirmation recorded (%s); bare insert median %.2f / p99 %.2f ms\n",
                    qPrintable(falha), rInsercao.mediana, rInsercao.p99);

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

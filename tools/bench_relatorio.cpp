// Times, on the plant database the libpq variables point at, the station's
// analytic weighing report of one order rendered to a PDF file: the report
// query, the weights of each row and the totals, the bands, and the pages
// painted and written. Reports the median, 95th percentile and maximum over
// the runs, the database's and the painting's shares, the pages and the
// file's size. Exits 1 when the median reaches one second.
// Run it through tools/bench-relatorio.sh, which fills a throwaway plant first.
//
//   bench_relatorio [runs] [order] [pdf file to keep]   (default 20 runs, order 1000000)

#include "bench_estacao.h"
#include "entry/FormatoNumero.h"
#include "entry/Query.h"
#include "station/tasks/RelatorioPesagemDesossa.h"
#include "ui/framework/RelatorioBandas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

using bancada::Resultado;

int main(int argc, char **argv)
{
    bancada::preparaAmbiente();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const int ordem = argc > 2 ? atoi(argv[2]) : 1000000;
    const QString guardar = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();

    bancada::Estacao estacao;
    if (!estacao.abre(ordem))
        return 2;
    FormatoNumero::setSeparators(QLatin1Char('.'), QLatin1Char(','));
    Query q(QString(Database::DefaultConnection),
            QStringLiteral("select codigo_empresa, data::date data, (select count(*) from zorva_pec.pesagem_desossa p "
                           "where p.id_ordem_producao = o.id_ordem_producao) pesagens "
                           "from zorva_pcp.ordem_producao o where id_ordem_producao = :ordem"));
    q.setParam(QStringLiteral("ordem"), ordem);
    q.Open();
    if (q.IsEmpty()) {
        std::fprintf(stderr, "no order %d\n", ordem);
        return 2;
    }
    RelatorioPesagemDesossa::Parametros p;
    p.codigoEmpresa = q.FieldByName(QStringLiteral("codigo_empresa"));
    p.ordemProducao = ordem;
    p.dataDesossa = q.FieldByName(QStringLiteral("data")).toDate();
    p.quebraQualidade = true;

    QTemporaryDir pasta;
    const QString arquivo = guardar.isEmpty() ? pasta.filePath(QStringLiteral("analitico.pdf")) : guardar;
    QList<double> total, banco, pintura;
    int paginas = 0;
    for (int i = 0; i < runs + 1; ++i) {
        QElapsedTimer t;
        t.start();
        RelatorioPesagemDesossa relatorio;
        if (!relatorio.Abre(RelatorioPesagemDesossa::Analitico, p)) {
            std::fprintf(stderr, "nothing to print for order %d\n", ordem);
            return 2;
        }
        RelatorioBandas bandas = relatorio.Monta(RelatorioPesagemDesossa::Analitico);
        const double dados = t.nsecsElapsed() / 1e6;
        {
            QPdfWriter pdf(arquivo);
            RelatorioBandas::preparaPagina(&pdf);
            paginas = bandas.imprime(&pdf);
        }
        const double tudo = t.nsecsElapsed() / 1e6;
        if (i == 0)
            continue; // the first run warms the caches and loads the fonts
        total << tudo;
        banco << dados;
        pintura << tudo - dados;
    }
    const Resultado r = bancada::resume(total), b = bancada::resume(banco), d = bancada::resume(pintura);
    std::printf("analytic report of order %d (%lld weighings) to PDF: %d pages, %lld bytes\n", ordem,
                q.FieldByName(QStringLiteral("pesagens")).toLongLong(), paginas, QFileInfo(arquivo).size());
    std::printf("  whole        median %8.1f ms, p95 %8.1f ms, max %8.1f ms (%d runs)\n", r.mediana, r.p95, r.maximo, runs);
    std::printf("  data, bands  median %8.1f ms, p95 %8.1f ms\n", b.mediana, b.p95);
    std::printf("  painting     median %8.1f ms, p95 %8.1f ms\n", d.mediana, d.p95);
    if (bancada::mensagens() > 0)
        return 1;
    return r.mediana < 1000 ? 0 : 1;
}

// Benchmark of label printing and of the label preview: ZPL labels rendered
// from the demo box layout and sent by ImprimirZPL to a port that is a file
// (database statements, placeholders, sending and the use count of every
// label), and previews of the same label (drawing and bar codes). Run
// tools/bench-etiquetas.sh, or on a demo plant the libpq variables point at:
//
//   bench_etiquetas [labels] [previews]

#include "entry/Modulo.h"
#include "entry/Query.h"
#include "entry/U_Datamodule_Library.h"
#include "labels/U_EtiquetaZPL.h"
#include "labels/U_VisualizaZPL.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ClientName", "BENCH");
    QApplication app(argc, argv);
    const int etiquetas = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int visualizacoes = argc > 2 ? std::atoi(argv[2]) : 200;

    QSqlDatabase host = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench_host"));
    if (!host.open()) {
        std::fprintf(stderr, "cannot connect: %s\n", qPrintable(host.lastError().text()));
        return 1;
    }
    Modulo::carregar();
    DataModule_Library->Database1->attach(host.driver());
    Query::exec(QStringLiteral("select pkg_zorva.set_empresa(1)"));
    Query::exec(QStringLiteral("insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto,"
                               " peso, data_producao, data_validade) values (997001, '00997001', 2, 85.5,"
                               " localtimestamp(0), localtimestamp(0) + interval '5 days') on conflict do nothing"));

    QTemporaryDir pasta;
    const QString porta = pasta.filePath(QStringLiteral("impressora.prn"));
    TParametrosEtiquetaList lista;
    lista.Add(QStringLiteral("NUMERO_CAIXA"), TTipoDadosEtiqueta::Texto, QStringLiteral("00997001"));
    lista.Add(QStringLiteral("EMPRESA_CONECTADA"), TTipoDadosEtiqueta::Real, 1.0);
    lista.Add(QStringLiteral("DATA_IMPRESSA"), TTipoDadosEtiqueta::DataHora, QDateTime::currentDateTime());

    QElapsedTimer relogio;
    relogio.start();
    for (int i = 0; i < etiquetas; ++i)
        lista.ImprimirZPL(porta, QString(), QStringLiteral("1"), 5);
    const double sImpressao = relogio.nsecsElapsed() / 1e9;

    // The same labels built without sending them or counting their use.
    relogio.restart();
    for (int i = 0; i < etiquetas; ++i)
        lista.MontaEtiquetasZPL(QString(), QStringLiteral("1"), 5);
    const double sMontagem = relogio.nsecsElapsed() / 1e9;

    const QByteArray zpl = lista.MontaEtiquetasZPL(QString(), QStringLiteral("1"), 5).etiquetas.first().toUtf8();
    TVisualizadorZPL visualizador(8);
    visualizador.Renderiza("~DGR:LOGO.GRF,00032,004,FFFFFFFF80000001BFFFFFFDA000000580000001BFFFFFFDFFFFFFFF00000000");
    relogio.restart();
    int desenhadas = 0;
    for (int i = 0; i < visualizacoes; ++i)
        desenhadas += int(visualizador.Renderiza(zpl).size());
    const double sVisualizacao = relogio.nsecsElapsed() / 1e9;

    std::printf("ImprimirZPL to a file port: %d labels in %.2f s = %.0f labels/s (%.2f ms each)\n", etiquetas,
                sImpressao, etiquetas / sImpressao, 1000 * sImpressao / etiquetas);
    std::printf("the same labels built only (no sending, no use count): %.0f labels/s (%.2f ms each)\n",
                etiquetas / sMontagem, 1000 * sMontagem / etiquetas);
    std::printf("preview at 203 dpi: %d labels in %.2f s = %.0f previews/s (%.2f ms each)\n", desenhadas,
                sVisualizacao, desenhadas / sVisualizacao, 1000 * sVisualizacao / desenhadas);
    const int usos = Query::scalar(QStringLiteral("select quantidade_utilizacao from zorva_ven.layout_exp"
                                                  " where id_layout_exp = 5"))
                         .toInt();
    if (usos < etiquetas) {
        std::fprintf(stderr, "only %d uses recorded for %d labels\n", usos, etiquetas);
        return 1;
    }
    return 0;
}

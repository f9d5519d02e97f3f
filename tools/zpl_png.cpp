// Turns a captured label printer job (ZPL) into PNG pictures, one per label,
// with the label preview of the station.
//
//   zpl_png [--dpi 203|300|600] [--grf FILE]... JOB [OUT]
//
// OUT is the base name of the pictures (default: JOB without its extension):
// OUT.png for a job of one label, OUT-1.png, OUT-2.png ... for several. --grf
// names files whose graphics (~DG) the printer already holds, as a printer
// keeps the graphics sent before a label. The files written are printed one a
// line; commands the preview does not know and what it could not draw are
// listed on the standard error (and under each picture). Exit status: 0 when
// every label was written, 1 otherwise, 2 on a usage error.

#include "labels/U_VisualizaZPL.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream erro(stderr);
    QTextStream saida(stdout);

    int pontosPorMm = 8;
    QStringList graficos;
    QStringList posicionais;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--dpi") && i + 1 < args.size()) {
            const int dpi = args.at(++i).toInt();
            pontosPorMm = dpi >= 600 ? 24 : dpi >= 300 ? 12 : 8;
        } else if (a == QLatin1String("--grf") && i + 1 < args.size()) {
            graficos << args.at(++i);
        } else if (a == QLatin1String("-h") || a == QLatin1String("--help") || a.startsWith(QLatin1String("--"))) {
            erro << "usage: zpl_png [--dpi 203|300|600] [--grf FILE]... JOB [OUT]\n";
            return 2;
        } else {
            posicionais << a;
        }
    }
    if (posicionais.isEmpty() || posicionais.size() > 2) {
        erro << "usage: zpl_png [--dpi 203|300|600] [--grf FILE]... JOB [OUT]\n";
        return 2;
    }
    const auto le = [&](const QString &nome, QByteArray &dados) {
        QFile f(nome);
        if (!f.open(QIODevice::ReadOnly)) {
            erro << nome << ": " << f.errorString() << "\n";
            return false;
        }
        dados = f.readAll();
        return true;
    };

    TVisualizadorZPL visualizador(pontosPorMm);
    for (const QString &g : std::as_const(graficos)) {
        QByteArray dados;
        if (!le(g, dados))
            return 1;
        visualizador.Renderiza(dados);
    }
    QByteArray job;
    if (!le(posicionais.at(0), job))
        return 1;
    const QFileInfo info(posicionais.at(0));
    const QString base = posicionais.size() > 1 ? posicionais.at(1) : info.dir().filePath(info.completeBaseName());
    const QList<TVisualizacaoZPL> etiquetas = visualizador.Renderiza(job);
    if (etiquetas.isEmpty()) {
        erro << posicionais.at(0) << ": no label (^XA ... ^XZ) in the job\n";
        return 1;
    }
    for (int i = 0; i < etiquetas.size(); ++i) {
        for (const QString &c : etiquetas.at(i).desconhecidos)
            erro << "label " << i + 1 << ": unknown command " << c << "\n";
        for (const QString &a : etiquetas.at(i).avisos)
            erro << "label " << i + 1 << ": " << a << "\n";
    }
    const QStringList arquivos = SalvaVisualizacoesPNG(etiquetas, base);
    for (const QString &a : arquivos)
        saida << a << "\n";
    return arquivos.size() == etiquetas.size() ? 0 : 1;
}

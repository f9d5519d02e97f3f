// The interface thread's event-loop latency while labels time out on a
// printer that stopped reading (a FIFO whose reader reads nothing): a 5 ms
// timer probes the loop while the labels go through a PortaImpressora.
//
//   bench_impressora [labels] [time limit ms]

#include "labels/PortaImpressora.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int etiquetas = argc > 1 ? std::max(1, atoi(argv[1])) : 8;
    const QByteArray prazo = argc > 2 ? QByteArray(argv[2]) : QByteArray("2000");
    qputenv("ZORVA_PRAZO_IMPRESSORA_MS", prazo);
    QTemporaryDir dir;
    const QString caminho = dir.filePath("impressora");
    if (::mkfifo(QFile::encodeName(caminho).constData(), 0600) != 0)
        return 1;
    const int leitor = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (leitor < 0)
        return 1;

    PortaImpressora porta;
    int impressos = 0;
    int falhas = 0;
    QObject::connect(&porta, &PortaImpressora::impresso, [&] { ++impressos; });
    QObject::connect(&porta, &PortaImpressora::falhou, [&] { ++falhas; });
    QElapsedTimer relogio;
    relogio.start();
    std::vector<qint64> intervalos;
    qint64 ultimo = 0;
    QTimer sonda;
    sonda.setInterval(5);
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        const qint64 agora = relogio.nsecsElapsed();
        intervalos.push_back(agora - ultimo);
        ultimo = agora;
        if (impressos + falhas == etiquetas)
            app.quit();
    });
    sonda.start();
    for (int i = 0; i < etiquetas; ++i)
        porta.envia({caminho, QStringLiteral("label %1").arg(i + 1), {QString(16384, QLatin1Char('Z'))}, {}});
    app.exec();
    ::close(leitor);
    std::sort(intervalos.begin(), intervalos.end());
    const auto ms = [](qint64 ns) { return ns / 1e6; };
    std::printf("%d labels of 16 KiB to a FIFO that stopped reading, time limit %s ms: %d printed, %d timed out in "
                "%.1f s\n",
                etiquetas, prazo.constData(), impressos, falhas, relogio.elapsed() / 1000.0);
    std::printf("event loop probe (5 ms timer, %zu ticks): median %.1f ms, p99 %.1f ms, max %.1f ms\n", intervalos.size(),
                ms(intervalos[intervalos.size() / 2]), ms(intervalos[intervalos.size() * 99 / 100]),
                ms(intervalos.back()));
    return intervalos.back() < 100'000'000 ? 0 : 1;
}

#pragma once
// A device simulator (tools/device_sim.py) running for one test; its "ready"
// line, which names the devices it made, is kept.

#include <QProcess>
#include <QString>
#include <QStringList>

struct Simulador
{
    QProcess processo;
    QString pronto;

    static QString programa()
    {
        return QStringLiteral(ZORVA_DEVICE_SIM);
    }

    bool inicia(const QStringList &argumentos)
    {
        processo.setProgram(QStringLiteral("python3"));
        processo.setArguments(QStringList{programa()} + argumentos);
        processo.setProcessChannelMode(QProcess::SeparateChannels);
        processo.start();
        if (!processo.waitForStarted(5000))
            return false;
        for (int i = 0; i < 100 && !processo.canReadLine(); ++i)
            processo.waitForReadyRead(100);
        pronto = QString::fromUtf8(processo.readLine()).trimmed();
        return pronto.startsWith(QLatin1String("ready"));
    }
    // A value of the "ready" line, e.g. valor("tcp") or valor("link").
    QString valor(const QString &chave) const
    {
        for (const QString &parte : pronto.split(QLatin1Char(' ')))
            if (parte.startsWith(chave + QLatin1Char('=')))
                return parte.mid(chave.size() + 1);
        return {};
    }
    void comando(const QByteArray &linha) { processo.write(linha + '\n'); }
    ~Simulador()
    {
        if (processo.state() != QProcess::NotRunning) {
            processo.terminate();
            if (!processo.waitForFinished(3000))
                processo.kill();
            processo.waitForFinished(1000);
        }
    }
};

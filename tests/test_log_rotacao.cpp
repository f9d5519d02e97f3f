// The station log's lines for plant IT: each carries the terminal, the
// operator and the process; the toolkit's window-system chatter stays out;
// two processes writing one log and rotating it lose, double or cut no line.

#include "entry/StationLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcQpaTeste, "qt.qpa.xcb")

namespace {

constexpr int LinhasPorProcesso = 3000;
constexpr qint64 Limite = 64 * 1024;
constexpr int Guardados = 60;

// The writer process: ZORVA_LOG_WRITER names it; it writes its lines and ends.
int escritor(const QString &nome)
{
    StationLog::setRotation(Limite, Guardados);
    StationLog::start();
    StationLog::setTerminal(nome);
    for (int i = 0; i < LinhasPorProcesso; ++i)
        qCInfo(lcLabels, "writer %s line %d %s", qPrintable(nome), i, QByteArray(40, 'x').constData());
    StationLog::stop();
    return 0;
}

QStringList linhasDe(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestLogRotacao : public QObject
{
    Q_OBJECT

private slots:
    void camposEBarulho()
    {
        QTemporaryDir pasta;
        qputenv("ZORVA_LOG_DIR", pasta.path().toUtf8());
        StationLog::setRotation(2 * 1024 * 1024, 5);
        StationLog::start();
        StationLog::setTerminal(QStringLiteral("DESOSSA 02\x1b"));
        StationLog::setOperator(QStringLiteral("JOAO"));
        qCInfo(lcConfirmation, "weighing recorded: order 7001");
        qWarning("This plugin does not support propagateSizeHints()");
        qCWarning(lcQpaTeste, "XCB error: 3 (BadWindow)");
        qWarning("a warning of the station's own code");
        StationLog::stop();
        const QStringList linhas = linhasDe(QDir(pasta.path()).filePath(QStringLiteral("estacao.log")));
        QCOMPARE(linhas.size(), 2);
        const QString campos = QStringLiteral(" [terminal=DESOSSA_02\\x1b user=JOAO pid=%1]").arg(::getpid());
        QVERIFY2(linhas.at(0).endsWith(QStringLiteral(" info zorva.confirmation: weighing recorded: order 7001") + campos),
                 qPrintable(linhas.at(0)));
        QVERIFY2(linhas.at(1).endsWith(QStringLiteral("a warning of the station's own code") + campos), qPrintable(linhas.at(1)));
        QVERIFY(StationLog::toolkitNoise("default", QStringLiteral("This plugin does not support propagateSizeHints()")));
        QVERIFY(!StationLog::toolkitNoise("zorva.devices", QStringLiteral("This plugin does not support propagateSizeHints()")));
    }

    // A symbolic link at the log's path is not followed: whatever it points
    // at stays as it was.
    void linkNaoSeguido()
    {
        QTemporaryDir pasta;
        const QString alvo = QDir(pasta.path()).filePath(QStringLiteral("outro_arquivo"));
        {
            QFile f(alvo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("intacto\n");
        }
        QVERIFY(QFile::link(alvo, QDir(pasta.path()).filePath(QStringLiteral("estacao.log"))));
        qputenv("ZORVA_LOG_DIR", pasta.path().toUtf8());
        StationLog::start();
        qWarning("a line that must not reach the link's target");
        StationLog::stop();
        QCOMPARE(linhasDe(alvo), QStringList{QStringLiteral("intacto")});
    }

    // Two processes write 3000 lines each into one log that rotates every
    // 64 KiB: every line is there once, whole, in each process's order
    // from the oldest file to the newest, and no file passes the limit.
    void rotacaoComDoisProcessos()
    {
        QTemporaryDir pasta;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZORVA_LOG_DIR"), pasta.path());
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zorva.*=true;zorva.*.debug=false"));
        QProcess a, b;
        for (QProcess *p : {&a, &b}) {
            env.insert(QStringLiteral("ZORVA_LOG_WRITER"), p == &a ? QStringLiteral("A") : QStringLiteral("B"));
            p->setProcessEnvironment(env);
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->setStandardErrorFile(QProcess::nullDevice());
            p->start(QCoreApplication::applicationFilePath(), {});
        }
        for (QProcess *p : {&a, &b}) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
        }
        const QString base = QDir(pasta.path()).filePath(QStringLiteral("estacao.log"));
        QStringList arquivos;
        for (int i = Guardados; i >= 1; --i)
            if (QFile::exists(base + QLatin1Char('.') + QString::number(i)))
                arquivos << base + QLatin1Char('.') + QString::number(i);
        arquivos << base;
        QVERIFY2(arquivos.size() > 5, "the log did not rotate");
        QVERIFY(!QFile::exists(base + QLatin1Char('.') + QString::number(Guardados))); // nothing was dropped
        static const QRegularExpression linha(QStringLiteral(
            "^\\S+ \\S+ info zorva.labels: writer ([AB]) line (\\d+) x{40} \\[terminal=\\1 user=- pid=\\d+\\]$"));
        QHash<QString, int> ultima{{QStringLiteral("A"), -1}, {QStringLiteral("B"), -1}};
        for (const QString &arquivo : arquivos) {
            QVERIFY2(QFileInfo(arquivo).size() <= Limite, qPrintable(arquivo));
            for (const QString &l : linhasDe(arquivo)) {
                const QRegularExpressionMatch m = linha.match(l);
                QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("%1: a line cut or mixed: %2").arg(arquivo, l)));
                const int n = m.captured(2).toInt();
                QVERIFY2(n == ultima[m.captured(1)] + 1,
                         qPrintable(QStringLiteral("%1: writer %2 line %3 after %4").arg(arquivo, m.captured(1)).arg(n).arg(ultima[m.captured(1)])));
                ultima[m.captured(1)] = n;
            }
        }
        QCOMPARE(ultima.value(QStringLiteral("A")), LinhasPorProcesso - 1);
        QCOMPARE(ultima.value(QStringLiteral("B")), LinhasPorProcesso - 1);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString nome = qEnvironmentVariable("ZORVA_LOG_WRITER");
    if (!nome.isEmpty())
        return escritor(nome);
    TestLogRotacao t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_log_rotacao.moc"

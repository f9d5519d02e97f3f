// The printer port of the screens: labels leave from a writer thread within
// the printer's time limit, over real FIFOs (one whose reader stops reading,
// one that goes away), port paths that are not there and a private CUPS
// server whose queue accepts or rejects jobs.

#include "TestBench.h"
#include "labels/PortaImpressora.h"
#include "labels/U_ArquivoPorta.h"
#include "labels/U_Impressora.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A FIFO with a reader that reads nothing until told to: a jammed printer.
class FifoParada
{
public:
    explicit FifoParada(const QString &caminho) : m_caminho(caminho)
    {
        if (::mkfifo(QFile::encodeName(caminho).constData(), 0600) == 0)
            m_fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~FifoParada()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ok() const { return m_fd >= 0; }
    QByteArray esvazia()
    {
        QByteArray lido;
        char bloco[65536];
        ssize_t n;
        while ((n = ::read(m_fd, bloco, sizeof bloco)) > 0)
            lido.append(bloco, n);
        return lido;
    }

private:
    QString m_caminho;
    int m_fd = -1;
};

// The longest gap between two ticks of a 5 ms timer of the calling thread's
// event loop while it waits for espera.
struct SondaLatencia
{
    QTimer timer;
    QElapsedTimer relogio;
    qint64 ultimo = 0;
    qint64 maior = 0;
    SondaLatencia()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 agora = relogio.elapsed();
            maior = std::max(maior, agora - ultimo);
            ultimo = agora;
        });
        relogio.start();
        timer.start();
    }
};

TrabalhoImpressao trabalho(const QString &porta, const QString &descricao, int bytes = 8)
{
    return {porta, descricao, {QString(bytes, QLatin1Char('Z'))}, {}};
}

QByteArray conteudo(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestPortaImpressora : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_cups;
    QString m_motivo;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // No folder of the suite but the configuration folder takes new
        // port files here.
        qputenv("ZORVA_PASTAS_ARQUIVO_IMPRESSORA", "");
        qputenv("ZORVA_PRAZO_IMPRESSORA_MS", "1500");
        QProcess p;
        p.start("bash", {QFINDTESTDATA("cups_queue.sh"), "start", m_dir.filePath("cups")});
        QVERIFY(p.waitForFinished(300000));
        const QString saida = QString::fromUtf8(p.readAllStandardOutput());
        if (p.exitCode() == 0 && saida.contains("CUPS_SERVER=")) {
            m_cups = m_dir.filePath("cups");
            qputenv("CUPS_SERVER", saida.section("CUPS_SERVER=", 1).trimmed().toUtf8());
        } else {
            QVERIFY2(p.exitCode() == 77, qPrintable(QString::fromUtf8(p.readAllStandardError())));
            m_motivo = QString::fromUtf8(p.readAllStandardError()).trimmed();
        }
    }

    void cleanupTestCase()
    {
        if (!m_cups.isEmpty())
            QProcess::execute("bash", {QFINDTESTDATA("cups_queue.sh"), "stop", m_cups});
    }

    // A printer that stops reading: the labels that fit leave, the next one
    // fails when the time limit passes, the event loop keeps ticking all the
    // while, and the failed label prints once the printer reads again.
    void impressoraQueParaDeLer()
    {
        const QString caminho = m_dir.filePath("travada");
        FifoParada fifo(caminho);
        QVERIFY(fifo.ok());
        PortaImpressora porta;
        QSignalSpy impressos(&porta, &PortaImpressora::impresso);
        QSignalSpy falhas(&porta, &PortaImpressora::falhou);
        SondaLatencia sonda;
        QElapsedTimer relogio;
        relogio.start();
        // 16 KiB labels: four fill the pipe, the fifth finds it full.
        for (int i = 1; i <= 6; ++i)
            porta.envia(trabalho(caminho, QStringLiteral("etiqueta %1").arg(i), 16384));
        QVERIFY(falhas.wait(10000));
        const qint64 ateFalha = relogio.elapsed();
        QTRY_COMPARE_WITH_TIMEOUT(porta.emAndamento(), 0, 10000);
        QVERIFY2(sonda.maior < 500, qPrintable(QStringLiteral("event loop stalled %1 ms").arg(sonda.maior)));
        QVERIFY2(ateFalha >= 1400 && ateFalha < 6000, qPrintable(QString::number(ateFalha)));
        QCOMPARE(impressos.size() + falhas.size(), 6);
        QVERIFY(impressos.size() >= 3);
        QCOMPARE(falhas.first().at(1).toString(), QStringLiteral("etiqueta %1").arg(impressos.size() + 1));
        QVERIFY2(falhas.first().at(2).toString().contains("1.5 s"), qPrintable(falhas.first().at(2).toString()));
        QCOMPARE(porta.pendentes(), int(falhas.size()));

        // The printer reads again: the labels not printed go out on request.
        const QByteArray antes = fifo.esvazia();
        QVERIFY(antes.size() >= impressos.size() * 16385);
        impressos.clear();
        const int pendentes = porta.pendentes();
        QCOMPARE(porta.reenviaPendentes(), pendentes);
        QByteArray depois;
        QTRY_VERIFY_WITH_TIMEOUT((depois += fifo.esvazia(), impressos.size() == pendentes), 10000);
        QCOMPARE(porta.pendentes(), 0);
    }

    // Paths that are not there: no file is created where a printer was or
    // where the station does not keep files of its own.
    void portasQueNaoEstao_data()
    {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<bool>("criado");
        QTest::newRow("missing in a folder not the station's") << m_dir.filePath("nao-existe.prn") << false;
        QTest::newRow("missing device") << QStringLiteral("/dev/zorva-impressora-que-nao-ha") << false;
        QTest::newRow("missing in the configuration folder")
            << QDir(PastaConfiguracaoEstacao()).filePath("etiquetas-teste.prn") << true;
    }
    void portasQueNaoEstao()
    {
        QFETCH(QString, caminho);
        QFETCH(bool, criado);
        QFile::remove(caminho);
        PortaImpressora porta;
        QSignalSpy impressos(&porta, &PortaImpressora::impresso);
        QSignalSpy falhas(&porta, &PortaImpressora::falhou);
        porta.envia(trabalho(caminho, "etiqueta"));
        QTRY_COMPARE(impressos.size() + falhas.size(), 1);
        QCOMPARE(impressos.size(), criado ? 1 : 0);
        QCOMPARE(QFile::exists(caminho), criado);
        if (criado) {
            QCOMPARE(conteudo(caminho), QByteArray("ZZZZZZZZ\n"));
            QFile::remove(caminho);
        } else {
            QCOMPARE(falhas.first().at(2).toString(), MensagemAberturaPorta(caminho));
        }
    }

    // A plain file that exists is rewritten wherever it is; a printer FIFO
    // that goes away is a fault, even in a folder that takes new files.
    void fifoQueSome()
    {
        const QString arquivo = m_dir.filePath("existente.prn");
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        qputenv("ZORVA_PASTAS_ARQUIVO_IMPRESSORA", QFile::encodeName(m_dir.path()));
        const QString caminho = m_dir.filePath("some");
        PortaImpressora porta;
        QSignalSpy impressos(&porta, &PortaImpressora::impresso);
        QSignalSpy falhas(&porta, &PortaImpressora::falhou);
        {
            FifoParada fifo(caminho);
            QVERIFY(fifo.ok());
            porta.envia(trabalho(caminho, "antes"));
            porta.envia(trabalho(arquivo, "arquivo"));
            QTRY_COMPARE(impressos.size(), 2);
            QCOMPARE(fifo.esvazia(), QByteArray("ZZZZZZZZ\n"));
        }
        QVERIFY(QFile::remove(caminho));
        porta.envia(trabalho(caminho, "depois"));
        QTRY_COMPARE(falhas.size(), 1);
        qputenv("ZORVA_PASTAS_ARQUIVO_IMPRESSORA", "");
        QCOMPARE(falhas.first().at(1).toString(), QStringLiteral("depois"));
        QVERIFY(!QFileInfo::exists(caminho));
        QCOMPARE(conteudo(arquivo), QByteArray("ZZZZZZZZ\n"));
    }

    // The default printer's text output ("TSPRN") is printed only when the
    // spooler took the job.
    void filaQueRecusa()
    {
        if (m_cups.isEmpty())
            QSKIP(qPrintable("CUPS cannot run on this machine: " + m_motivo));
        const QString jobs = QDir(m_cups).filePath("jobs/ESCRITORIO_TESTE");
        PortaImpressora porta;
        QSignalSpy impressos(&porta, &PortaImpressora::impresso);
        QSignalSpy falhas(&porta, &PortaImpressora::falhou);
        porta.envia(trabalho("TSPRN", "aceita"));
        QTRY_COMPARE_WITH_TIMEOUT(impressos.size() + falhas.size(), 1, 20000);
        QCOMPARE(impressos.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(QDir(jobs).entryList({"job-*"}, QDir::Files).size(), 1, 20000);

        QCOMPARE(QProcess::execute("cupsreject", {"ESCRITORIO_TESTE"}), 0);
        porta.envia(trabalho("TSPRN", "recusada"));
        QTRY_COMPARE_WITH_TIMEOUT(falhas.size(), 1, 20000);
        QCOMPARE(QProcess::execute("cupsaccept", {"ESCRITORIO_TESTE"}), 0);
        QCOMPARE(impressos.size(), 1);
        QCOMPARE(falhas.first().at(1).toString(), QStringLiteral("recusada"));
        QVERIFY2(falhas.first().at(2).toString().contains("ESCRITORIO_TESTE"), qPrintable(falhas.first().at(2).toString()));
        QCOMPARE(porta.pendentes(), 1);
        QCOMPARE(porta.reenviaPendentes(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(impressos.size(), 2, 20000);
    }
};

QTEST_MAIN(TestPortaImpressora)
#include "test_porta_impressora.moc"

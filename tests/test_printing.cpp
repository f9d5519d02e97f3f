// Printer output: ports that are real files and FIFOs, and a private CUPS
// server (tests/cups_queue.sh) whose queues write every job to a file, for
// the default printer, the spooler and raw jobs.

#include "TestBench.h"
#include "labels/U_Impressora.h"
#include "labels/U_ImprimirLayout.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray conteudo(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void grava(const QString &arquivo, const QByteArray &dados)
{
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados);
}

struct Mensagens
{
    QStringList lista;
    MensagemImpressao funcao()
    {
        return [this](const QString &texto, int fonte, bool som) {
            lista << QString::number(fonte) + (som ? ":som:" : ":") + texto;
        };
    }
};

// Layout id: one line "CAIXA " + the box number.
void layoutCaixa(int id)
{
    TestBench::hostExec("delete from zorva_ven.layout_exp where id_layout_exp = ?", {id});
    TestBench::hostExec("insert into zorva_ven.layout_exp (id_layout_exp, descricao, ativo, sql) values "
                        "(?, 'CAIXA', 'S', 'select :NUMERO_CAIXA::text caixa')",
                        {id});
    const int r = TestBench::hostScalar("insert into zorva_ven.layout_exp_registro (id_layout_exp, ordem, fixo) "
                                        "values (?, 1, 0) returning id_layout_exp_registro",
                                        {id})
                      .toInt();
    TestBench::hostExec("insert into zorva_ven.layout_exp_campo (id_layout_exp_registro, ordem, tipo, conteudo) "
                        "values (?, 1, 'F', 'CAIXA '), (?, 2, 'V', 'CAIXA')",
                        {r, r});
}

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_cups; // the private server's folder; empty when CUPS cannot run
    QString m_motivo;

    QString porta(const QString &nome) const { return m_dir.filePath(nome); }

    QString filaJobs(const QString &fila) const { return m_cups + "/jobs/" + fila; }

    // The jobs a queue has finished so far.
    QStringList jobs(const QString &fila) const
    {
        return QDir(filaJobs(fila)).entryList({"job-*"}, QDir::Files, QDir::Name);
    }

    // Waits for the queue's next job after the ones in antes; its content.
    QByteArray proximoJob(const QString &fila, const QStringList &antes) const
    {
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < 15000) {
            for (const QString &j : jobs(fila))
                if (!j.endsWith(".part") && !antes.contains(j))
                    return conteudo(filaJobs(fila) + "/" + j);
            QTest::qWait(50);
        }
        return QByteArray("<no job>");
    }

    void precisaCups()
    {
        if (m_cups.isEmpty())
            QSKIP(qPrintable("CUPS cannot run on this machine: " + m_motivo));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString script = QFINDTESTDATA("cups_queue.sh");
        QVERIFY(!script.isEmpty());
        const QString pasta = m_dir.filePath("cups");
        QProcess p;
        p.start("bash", {script, "start", pasta});
        QVERIFY(p.waitForFinished(300000));
        const QString saida = QString::fromUtf8(p.readAllStandardOutput());
        if (p.exitCode() == 0 && saida.contains("CUPS_SERVER=")) {
            m_cups = pasta;
            qputenv("CUPS_SERVER", saida.section("CUPS_SERVER=", 1).trimmed().toUtf8());
        } else {
            QVERIFY2(p.exitCode() == 77, qPrintable(QString::fromUtf8(p.readAllStandardError())));
            m_motivo = QString::fromUtf8(p.readAllStandardError()).trimmed();
        }
        TestBench::synchronise();
    }

    void cleanupTestCase()
    {
        if (!m_cups.isEmpty())
            QProcess::execute("bash", {QFINDTESTDATA("cups_queue.sh"), "stop", m_cups});
    }

    // -- ports written as files -------------------------------------------------

    void textoParaArquivo()
    {
        EnviaTextoImpressora(QString::fromUtf8("^XA^FDAÇÃO 牛^FS^XZ"), porta("texto.prn"));
        QCOMPARE(conteudo(porta("texto.prn")), QByteArray("^XA^FDAÇÃO 牛^FS^XZ\n"));
        // Rewritten, not appended.
        EnviaTextoImpressora("^XA^XZ", porta("texto.prn"));
        QCOMPARE(conteudo(porta("texto.prn")), QByteArray("^XA^XZ\n"));
        EnviaTextoImpressora("  \n ", porta("branco.prn"));
        QVERIFY(!QFile::exists(porta("branco.prn")));
    }

    void portasQueNaoAbrem_data()
    {
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("caminho");
        QTest::newRow("LPT1 is the parallel device") << "LPT1" << "/dev/lp0";
        QTest::newRow("com2 is the second serial port") << "com2" << "/dev/ttyS1";
        QTest::newRow("missing folder") << m_dir.filePath("nada/porta") << m_dir.filePath("nada/porta");
    }
    void portasQueNaoAbrem()
    {
        QFETCH(QString, porta);
        QFETCH(QString, caminho);
        QCOMPARE(CaminhoPortaImpressora(porta), caminho);
        if (QFile::exists(caminho))
            QSKIP("this machine has the device");
        try {
            EnviaTextoImpressora("^XA^XZ", porta);
            QFAIL("no error raised");
        } catch (const std::exception &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QString("Problemas ao abrir a porta %1 da impressora !").arg(porta));
        }
        QVERIFY(!QFile::exists(porta)); // no stray file named after the port
    }

    void fifo()
    {
        const QString fifo = porta("impressora.fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Nobody reading: refused at once instead of hanging the station.
        Mensagens m;
        grava(porta("tres-linhas.txt"), "^XA\r\n^FO10,10^FDUM^FS\n^XZ\n");
        QVERIFY(EnviaArquivoPorta(porta("tres-linhas.txt"), fifo, m.funcao()));
        QCOMPARE(m.lista, QStringList{"20:som:Problemas ao abrir a porta " + fifo + " da impressora !"});

        QProcess leitor;
        leitor.start("cat", {fifo});
        QVERIFY(leitor.waitForStarted());
        m.lista.clear();
        bool falhou = true;
        for (int i = 0; i < 200 && falhou; ++i) {
            falhou = EnviaArquivoPorta(porta("tres-linhas.txt"), fifo, {});
            if (falhou)
                QTest::qWait(10);
        }
        QVERIFY(!falhou);
        QVERIFY(leitor.waitForFinished(5000));
        QCOMPARE(leitor.readAllStandardOutput(), QByteArray("^XA^FO10,10^FDUM^FS^XZ\n"));
    }

    // A port path in a folder others can write: a link there is refused,
    // never followed, and a file that is not the station's own is not
    // emptied. Whatever was there stays as it was.
    void portasRecusadas_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("motivo");
        const QString link = "A porta %1 da impressora é um link simbólico e não foi usada: informe o caminho do "
                             "próprio dispositivo ou arquivo.";
        const QString alheio = "O arquivo %1 da porta da impressora pertence a outro usuário ou tem outros nomes e "
                               "não foi reescrito.";
        QTest::newRow("link to another file") << "link" << link;
        QTest::newRow("link to nowhere") << "link-solto" << link;
        QTest::newRow("link to a FIFO with a reader") << "link-fifo" << link;
        QTest::newRow("file with a second name") << "hardlink" << alheio;
        QTest::newRow("file of another user") << "outro-usuario" << alheio;
    }
    void portasRecusadas()
    {
        QFETCH(QString, caso);
        QFETCH(QString, motivo);
        QTemporaryDir pasta;
        const QString alvo = pasta.filePath("alvo.txt");
        const QString fifo = pasta.filePath("fifo");
        const QString saida = pasta.filePath("porta.prn");
        grava(alvo, "ORIGINAL\n");
        QProcess leitor; // keeps the FIFO's reader waiting: a write would reach it
        if (caso == "link") {
            QVERIFY(QFile::link(alvo, saida));
        } else if (caso == "link-solto") {
            QVERIFY(QFile::link(pasta.filePath("criado.txt"), saida));
        } else if (caso == "link-fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            leitor.start("cat", {fifo});
            QVERIFY(leitor.waitForStarted());
            QVERIFY(QFile::link(fifo, saida));
        } else if (caso == "hardlink") {
            QVERIFY(::link(QFile::encodeName(alvo).constData(), QFile::encodeName(saida).constData()) == 0);
        } else {
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            grava(saida, "ORIGINAL\n");
            QCOMPARE(::chown(QFile::encodeName(saida).constData(), 65534, 65534), 0);
        }
        const QString esperado = "Problemas ao abrir a porta " + saida + " da impressora !\n" + motivo.arg(saida);
        try {
            EnviaTextoImpressora("^XA^FDINTRUSO^FS^XZ", saida);
            QFAIL("no error raised");
        } catch (const std::exception &e) {
            QCOMPARE(QString::fromUtf8(e.what()), esperado);
        }
        Mensagens m;
        grava(pasta.filePath("etiqueta.txt"), "^XA\n^FDINTRUSO^FS\n^XZ\n");
        QVERIFY(EnviaArquivoPorta(pasta.filePath("etiqueta.txt"), saida, m.funcao()));
        QCOMPARE(m.lista, QStringList{"20:som:" + esperado});

        QCOMPARE(conteudo(alvo), QByteArray("ORIGINAL\n"));
        QVERIFY(!QFile::exists(pasta.filePath("criado.txt")));
        if (caso == "outro-usuario")
            QCOMPARE(conteudo(saida), QByteArray("ORIGINAL\n"));
        if (leitor.state() != QProcess::NotRunning) {
            QTest::qWait(100);
            QVERIFY(leitor.readAllStandardOutput().isEmpty());
            leitor.kill();
            leitor.waitForFinished();
        }
    }

    // A character device is a port like any printer's device.
    void dispositivo()
    {
        EnviaTextoImpressora("^XA^XZ", "/dev/null");
    }

    // The rendered label's work file is never written through a link placed
    // at its name: another name is taken and the link's target stays as it was.
    void arquivoDeTrabalhoNaoSegueLink()
    {
        layoutCaixa(9202);
        QTemporaryDir pasta;
        const QString trabalho = pasta.filePath("trabalho");
        QVERIFY(QDir().mkpath(trabalho));
        const QString alvo = pasta.filePath("alvo.txt");
        grava(alvo, "ORIGINAL\n");
        QVERIFY(QFile::link(alvo, trabalho + "/etiqueta_7788"));
        QVERIFY(QFile::link(pasta.filePath("criado.txt"), trabalho + "/etiqueta_7789"));
        for (const QString caixa : {"7788", "7789"}) {
            TImpressaoLayout impressao("data_base");
            Mensagens m;
            impressao.mensagem = m.funcao();
            impressao.pastaTrabalho = trabalho;
            impressao.etiqueta.idLayoutImpressao = 9202;
            impressao.etiqueta.numeroCaixa = caixa;
            impressao.etiqueta.portaImpressora = pasta.filePath("porta.prn");
            QVERIFY2(impressao.ImprimirLayout(false), qPrintable(m.lista.join('|')));
            QCOMPARE(conteudo(pasta.filePath("porta.prn")), "CAIXA " + caixa.toLatin1() + "\n");
        }
        QCOMPARE(conteudo(alvo), QByteArray("ORIGINAL\n"));
        QVERIFY(!QFile::exists(pasta.filePath("criado.txt")));
    }

    void arquivoParaPorta()
    {
        Mensagens m;
        grava(porta("etiqueta.txt"), "LINHA 1\nLINHA 2\nLINHA 3\n");
        QVERIFY(!EnviaArquivoPorta(porta("etiqueta.txt"), porta("saida.prn"), m.funcao()));
        QCOMPARE(conteudo(porta("saida.prn")), QByteArray("LINHA 1LINHA 2LINHA 3\n"));
        // Missing file: failure without a message; empty file: nothing to send.
        QVERIFY(EnviaArquivoPorta(porta("nao-existe.txt"), porta("saida2.prn"), m.funcao()));
        grava(porta("vazio.txt"), "\n\n");
        QVERIFY(!EnviaArquivoPorta(porta("vazio.txt"), porta("saida2.prn"), m.funcao()));
        QVERIFY(!QFile::exists(porta("saida2.prn")));
        QVERIFY(m.lista.isEmpty());
    }

    // -- CUPS ------------------------------------------------------------------------

    void impressorasInstaladas()
    {
        precisaCups();
        QCOMPARE(ImpressorasInstaladas(), (QStringList{"ESCRITORIO_TESTE", "ZEBRA_GENERIC_TESTE"}));
        QCOMPARE(ImpressoraPadrao(), QString("ESCRITORIO_TESTE"));
    }

    void genericEmQualquerCaixa()
    {
        precisaCups();
        QStringList antes = jobs("ZEBRA_GENERIC_TESTE");
        EnviaTextoImpressora("^XA^FDgeneric^FS^XZ", "generic");
        QCOMPARE(proximoJob("ZEBRA_GENERIC_TESTE", antes), QByteArray("^XA^FDgeneric^FS^XZ"));

        antes = jobs("ZEBRA_GENERIC_TESTE");
        grava(porta("generic.txt"), "^XA\n^FDARQUIVO^FS\n^XZ\n");
        QVERIFY(!EnviaArquivoPorta(porta("generic.txt"), "GeNeRiC", {}));
        QCOMPARE(proximoJob("ZEBRA_GENERIC_TESTE", antes), QByteArray("^XA^FDARQUIVO^FS^XZ"));

        // No printer of that name: the default printer gets the job.
        antes = jobs("ESCRITORIO_TESTE");
        QVERIFY(EnviaRawSpooler("NENHUMA_COM_ESTE_NOME", "^XA^XZ"));
        QCOMPARE(proximoJob("ESCRITORIO_TESTE", antes), QByteArray("^XA^XZ"));
    }

    void spooler()
    {
        precisaCups();
        Mensagens m;
        grava(porta("spool.txt"), "^XA\n^FDSPOOL^FS\n^XZ\n");
        const QStringList antes = jobs("ESCRITORIO_TESTE");
        QCOMPARE(EnviaArquivoSpooler(porta("spool.txt"), QString(), m.funcao()), 0);
        QCOMPARE(proximoJob("ESCRITORIO_TESTE", antes), QByteArray("^XA\n^FDSPOOL^FS\n^XZ\n"));
        QVERIFY(m.lista.isEmpty());

        QVERIFY(EnviaArquivoSpooler(porta("spool.txt"), "NAO_INSTALADA", m.funcao()) != 0);
        QCOMPARE(m.lista,
                 QStringList{"9:som:Impressora Padrão não localizada !\nCaso não exista impressora Padrão Instale uma "
                              "ou use impressão diretamente para porta da Impressora selecionando por exemplo a "
                              "porta \"LPT1\"!"});
    }

    void impressoraPadrao()
    {
        precisaCups();
        // TSPRN (and PRN for rendered files) print the text on the default printer.
        QStringList antes = jobs("ESCRITORIO_TESTE");
        EnviaTextoImpressora("LOTE: 0012\nPICANHA", "tsprn");
        QVERIFY(proximoJob("ESCRITORIO_TESTE", antes).startsWith("%PDF"));
        antes = jobs("ESCRITORIO_TESTE");
        grava(porta("prn.txt"), "LINHA\n");
        QVERIFY(!EnviaArquivoPorta(porta("prn.txt"), "PRN", {}));
        QVERIFY(proximoJob("ESCRITORIO_TESTE", antes).startsWith("%PDF"));
        QVERIFY(!QFile::exists("PRN"));
    }

    void trabalhoPeloSpooler()
    {
        precisaCups();
        layoutCaixa(9201);
        TImpressaoLayout impressao("data_base");
        Mensagens m;
        impressao.mensagem = m.funcao();
        impressao.pastaTrabalho = m_dir.filePath("trabalho");
        impressao.etiqueta.idLayoutImpressao = 9201;
        impressao.etiqueta.numeroCaixa = "4455";
        impressao.etiqueta.usaSpoolImpressora = true;
        const QStringList antes = jobs("ESCRITORIO_TESTE");
        QVERIFY2(impressao.ImprimirLayout(false), qPrintable(m.lista.join('|')));
        QCOMPARE(proximoJob("ESCRITORIO_TESTE", antes), QByteArray("CAIXA 4455\n"));
        QVERIFY(QDir(impressao.pastaTrabalho).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"

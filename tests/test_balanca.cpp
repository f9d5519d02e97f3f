// Scale text decoding: TBalanca's weight, stability and framing rules, the
// packet splitter, and real frames from the scale simulator.

#include "Simulador.h"
#include "devices/PacketSplitter.h"
#include "devices/Rotinas.h"
#include "devices/U_RotinaBalanca.h"
#include "entry/FormatoNumero.h"

#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QChar STX(2);

// The demo terminal's generic frame: STX, stability character at 2, weight
// from 3, three decimals, CR.
TBalanca balancaGenerica(int tamanho = 6)
{
    TBalanca b;
    b.setPosicaoCaracterEstabilizacao(2);
    b.setCaracterPesoEstavel(QStringLiteral("E"));
    b.setPosicaoInicioPeso(3);
    b.setTamanhoPeso(qint16(tamanho));
    b.setCasasDecimaisPeso(3);
    b.setUtilizaEstabilizacaoBalanca(1);
    b.setQuantidadeVerificacoesPeso(0);
    return b;
}

QString quadro(const QString &estab, const QString &campo)
{
    return STX + estab + campo + QLatin1Char('\r');
}

} // namespace

class TestBalanca : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AjustaSeparadores(); }

    void campoDoPeso_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<double>("peso");
        QTest::addColumn<bool>("estavel");
        // The previous weight, before each row, is 5.000 (stable).
        QTest::newRow("digits") << quadro("E", "012345") << 6 << 12.345 << true;
        QTest::newRow("point removed") << quadro("E", "01.234") << 6 << 1.234 << true;
        QTest::newRow("comma and first point removed") << quadro("E", "1,2.34") << 6 << 1.234 << true;
        QTest::newRow("three points") << quadro("E", "1.2.3.4") << 7 << 5.0 << true;
        QTest::newRow("minus sign") << quadro("E", "-01234") << 6 << 5.0 << true;
        QTest::newRow("letters") << quadro("E", "01A345") << 6 << 5.0 << true;
        QTest::newRow("empty field") << quadro("E", "") << 6 << 5.0 << true;
        QTest::newRow("leading blank") << quadro("E", " 12345") << 6 << 12.345 << true;
        QTest::newRow("inner blank") << quadro("E", "12 345") << 6 << 5.0 << true;
        QTest::newRow("in motion") << quadro("O", "012345") << 6 << 12.345 << false;
        // Weight positions count without CR/LF, the stability one with them.
        QTest::newRow("line break before the weight") << QString(STX + QStringLiteral("E\r\n012345")) << 6 << 12.345
                                                      << true;
        QTest::newRow("line break before the stability character")
            << QString(QStringLiteral("\r") + STX + QStringLiteral("E012345")) << 6 << 12.345 << false;
        QTest::newRow("text shorter than the stability position") << QStringLiteral("E") << 6 << 5.0 << false;
    }
    void campoDoPeso()
    {
        QFETCH(QString, texto);
        QFETCH(int, tamanho);
        QFETCH(double, peso);
        QFETCH(bool, estavel);
        TBalanca b = balancaGenerica(tamanho);
        b.processarString(quadro("E", QStringLiteral("005000").left(tamanho).rightJustified(tamanho, '0')));
        QCOMPARE(b.Peso(), 5.0);
        b.processarString(texto);
        QCOMPARE(b.Peso(), peso);
        QCOMPARE(b.PesoEstavel(), estavel);
        QVERIFY(b.StringProcessada());
    }

    void protocoloPrt1TornaTudoEstavel()
    {
        TBalanca b = balancaGenerica();
        b.setUtilizaProtocoloPrt1(true);
        b.processarString(quadro("O", "007500"));
        QVERIFY(b.PesoEstavel());
        QCOMPARE(b.Peso(), 7.5);
        b.setUtilizaEstabilizacaoBalanca(0); // no source of stability at all
        b.processarString(quadro("O", "007600"));
        QVERIFY(b.PesoEstavel());
    }

    void leiturasRepetidas()
    {
        TBalanca b = balancaGenerica();
        b.setUtilizaEstabilizacaoBalanca(0);
        b.setQuantidadeVerificacoesPeso(3);
        const QString dez = quadro("O", "010000");
        QList<bool> visto;
        for (int i = 0; i < 5; ++i) {
            b.processarString(dez);
            visto << b.PesoEstavel();
        }
        // Stable on the fourth equal text: three repetitions after the first.
        QCOMPARE(visto, (QList<bool>{false, false, false, true, true}));

        b.processarString(quadro("O", "010010"));
        QVERIFY(!b.PesoEstavel());
        QCOMPARE(b.Peso(), 10.01);
    }

    void textosIlegiveisNaoEstabilizamOPesoAnterior()
    {
        // The load came off while the scale sent garbage: the last weight
        // stays shown but must not become settled.
        TBalanca b = balancaGenerica();
        b.setUtilizaEstabilizacaoBalanca(0);
        b.setQuantidadeVerificacoesPeso(3);
        b.processarString(quadro("O", "010000"));
        for (int i = 0; i < 6; ++i) {
            b.processarString(quadro("O", "--ERR-"));
            QCOMPARE(b.Peso(), 10.0);
            QVERIFY2(!b.PesoEstavel(), qPrintable(QStringLiteral("garbage %1").arg(i)));
        }
        // Readable again: counting starts over, with this text as the first.
        for (int i = 0; i < 3; ++i) {
            b.processarString(quadro("O", "010000"));
            QVERIFY(!b.PesoEstavel());
        }
        b.processarString(quadro("O", "010000"));
        QVERIFY(b.PesoEstavel());
    }

    void semFonteDeEstabilidadeNuncaEstavel()
    {
        TBalanca b = balancaGenerica();
        b.setUtilizaEstabilizacaoBalanca(0);
        b.setQuantidadeVerificacoesPeso(0);
        for (int i = 0; i < 10; ++i) {
            b.processarString(quadro("E", "003000"));
            QVERIFY(!b.PesoEstavel());
        }
        QCOMPARE(b.Peso(), 3.0);
    }

    void tamanhoDoTexto()
    {
        TBalanca b = balancaGenerica();
        b.processarString(quadro("E", "004000"));
        b.setTamanhoBuffer(9);
        b.processarString(quadro("O", "0123456")); // ten characters
        QVERIFY(!b.StringProcessada());
        QCOMPARE(b.Peso(), 4.0);
        QVERIFY(b.PesoEstavel());
        b.processarString(quadro("E", "012345"));
        QVERIFY(b.StringProcessada());
        QCOMPARE(b.Peso(), 12.345);
    }

    void sequenciaDePesagem()
    {
        // "NNN WWWWWW": a weighing number, a blank, the weight.
        TBalanca b;
        b.setFormaEnvioPeso(1);
        b.setUtilizaEstabilizacaoBalanca(1);
        b.setPosicaoInicioIndicadorPesagem(1);
        b.setTamanhoPeso(6);
        b.setCasasDecimaisPeso(3);
        b.processarString(QStringLiteral("001 012345"));
        QCOMPARE(b.Peso(), 0.0); // a new weighing starts from zero
        QVERIFY(b.PesoEstavel() && b.StringProcessada());
        QCOMPARE(b.TamanhoIndicadorPesagem(), qint16(4));
        QCOMPARE(b.PosicaoInicioPeso(), qint16(5));
        b.processarString(QStringLiteral("001 012345"));
        QCOMPARE(b.Peso(), 12.345);
        QVERIFY(b.PesoEstavel());
        b.processarString(QStringLiteral("002 000500"));
        QCOMPARE(b.Peso(), 0.0);
    }

    void protocoloColchetes_data()
    {
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<double>("peso");
        QTest::addColumn<bool>("estavel");
        QTest::addColumn<bool>("processada");
        QTest::newRow("third equal reading accepted") << QStringList{"[0012.5]", "[0012.5]", "[0012.5]"} << 12.5
                                                      << true << true;
        QTest::newRow("two readings are not enough") << QStringList{"[0012.5]", "[0012.5]"} << 0.0 << true << false;
        QTest::newRow("U marks motion") << QStringList{"[U012.5]", "[U012.5]", "[U012.5]"} << 12.5 << false << true;
        QTest::newRow("negative is readable") << QStringList{"[-001.5]", "[-001.5]", "[-001.5]"} << -1.5 << true
                                              << true;
        QTest::newRow("two brackets") << QStringList{"[0012.5]", "[0012.5]", "[0012.5]", "[0012.5]", "[[012.5]"} << 12.5 << true
                                      << false;
        QTest::newRow("two points") << QStringList{"[0012.5]", "[0012.5]", "[0012.5]", "[0012.5]", "[01.2.5]"} << 12.5 << true
                                    << false;
        QTest::newRow("U inside") << QStringList{"[0012.5]", "[0012.5]", "[0012.5]", "[0012.5]", "[01U2.5]"} << 12.5 << true
                                  << false;
    }
    void protocoloColchetes()
    {
        QFETCH(QStringList, textos);
        QFETCH(double, peso);
        QFETCH(bool, estavel);
        QFETCH(bool, processada);
        TBalanca b;
        b.setProtocoloCapturaPeso(2);
        b.setUtilizaEstabilizacaoBalanca(1);
        for (const QString &t : textos)
            b.processarString(t);
        QCOMPARE(b.Peso(), peso);
        QCOMPARE(b.PesoEstavel(), estavel);
        QCOMPARE(b.StringProcessada(), processada);
    }

    void geraStringLeitura()
    {
        TBalanca b;
        b.setCaracterInicioString(2);
        QString leitura = QStringLiteral("untouched");
        b.geraStringLeitura(QStringLiteral("ab"), leitura);
        QCOMPARE(leitura, QStringLiteral("untouched")); // too little yet
        const QString corpo = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0"); // 27 characters
        b.geraStringLeitura(STX + corpo.left(24), leitura);
        QCOMPARE(leitura, QString()); // 24 of 25 after the start: wait
        QCOMPARE(b.textoAcumulado(), STX + corpo.left(24)); // the noise before STX is gone
        b.geraStringLeitura(corpo.mid(24), leitura);
        QCOMPARE(leitura, corpo.left(25));
        QCOMPARE(b.textoAcumulado(), corpo.right(2));

        // Without a start character the accumulator keeps only its last 200.
        TBalanca c;
        c.setCaracterInicioString(2);
        QString l2;
        c.geraStringLeitura(QString(300, QLatin1Char('x')), l2);
        QCOMPARE(l2, QString());
        QCOMPARE(c.textoAcumulado().size(), 200);
    }

    void extraiPacote_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("pacote");
        QTest::newRow("one frame") << "<12,5E>" << "12,5E";
        QTest::newRow("last of two frames") << "<1,0E><2,0E>" << "2,0E";
        QTest::newRow("end before start") << "0E><3,0E>" << "3,0E";
        QTest::newRow("unfinished last frame") << "<4,0E><5,0" << "4,0E";
        QTest::newRow("no frame") << "4,0E" << "";
        QTest::newRow("empty frame") << "<>" << "";
    }
    void extraiPacote()
    {
        QFETCH(QString, texto);
        QFETCH(QString, pacote);
        QString r = QStringLiteral("x");
        ExtraiPacote(QStringLiteral("<"), QStringLiteral(">"), texto, r);
        QCOMPARE(r, pacote);
        // The same text starting and ending a frame never loops.
        ExtraiPacote(QStringLiteral("|"), QStringLiteral("|"), QStringLiteral("|a|b|"), r);
        QCOMPARE(r, QString());
    }

    void testaReal_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("numero");
        QTest::newRow("decimal point") << "12.345" << true;
        QTest::newRow("blanks around") << "  12 " << true;
        QTest::newRow("negative") << "-0.5" << true;
        QTest::newRow("thousands separator") << "1,234.5" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("sign only") << "-" << false;
        QTest::newRow("letters") << "12a" << false;
        QTest::newRow("infinity") << "1e999" << false;
    }
    void testaReal()
    {
        QFETCH(QString, texto);
        QFETCH(bool, numero);
        QCOMPARE(TestaReal(texto), numero);
    }

    void divisorDePacotes_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<bool>("inclui");
        QTest::addColumn<QStringList>("pedacos");
        QTest::addColumn<QStringList>("pacotes");
        const QString s = STX;
        QTest::newRow("split across reads")
            << s << "\r" << true << QStringList{"xx" + s + "E01", "2345\r" + s + "E0", "12346\r"}
            << QStringList{s + "E012345\r", s + "E012346\r"};
        QTest::newRow("several frames in one read")
            << s << "\r" << false << QStringList{s + "A\r" + s + "B\r" + s + "C\r" + s + "D"}
            << QStringList{"A", "B", "C"};
        QTest::newRow("cut-short frame dropped")
            << s << "\r" << true << QStringList{s + "E01" + s + "E000200\r"} << QStringList{s + "E000200\r"};
        QTest::newRow("multi-character texts split inside them")
            << "<<" << "\r\n" << false << QStringList{"noise<", "<ABC123\r", "\n<<X\r\n"} << QStringList{"ABC123", "X"};
        QTest::newRow("stop only") << "" << "\r" << false << QStringList{"A\rB", "\r"} << QStringList{"A", "B"};
        QTest::newRow("start only") << s << "" << true << QStringList{s + "A" + s + "B", s}
                                    << QStringList{s + "A", s + "B"};
        QTest::newRow("neither: every read") << "" << "" << false << QStringList{"ab", "c"} << QStringList{"ab", "c"};
    }
    void divisorDePacotes()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(bool, inclui);
        QFETCH(QStringList, pedacos);
        QFETCH(QStringList, pacotes);
        PacketSplitter d;
        d.setStartString(inicio);
        d.setStopString(fim);
        d.setIncludeStrings(inclui);
        QStringList recebidos;
        connect(&d, &PacketSplitter::Packet, this, [&](const QString &p) { recebidos << p; });
        for (const QString &p : pedacos)
            d.feed(BytesDeTexto(p));
        QCOMPARE(recebidos, pacotes);
    }

    void divisorLimitaOBuffer()
    {
        PacketSplitter d;
        d.setStartString(STX);
        d.setStopString(QStringLiteral("\r"));
        d.setMaxBufferSize(64);
        d.feedText(STX + QString(1000, QLatin1Char('9')));
        QVERIFY(d.pendingText().size() <= 64);
        d.setDiscarding(true);
        QSignalSpy spy(&d, &PacketSplitter::Packet);
        d.feedText(STX + QStringLiteral("E1\r"));
        QCOMPARE(spy.count(), 0);
    }

    // Real Toledo-style frames from the simulator over a pseudo-terminal: the
    // stability character is status word B (third character; its motion bit
    // makes it '8'), the weight the six digits from the fifth.
    void quadrosToledoReais()
    {
        QTemporaryDir dir;
        Simulador sim;
        const QString link = dir.filePath(QStringLiteral("balanca"));
        QVERIFY2(sim.inicia({"scale", "--pty", link, "--format", "toledo", "--checksum", "--decimals", "3",
                             "--weight", "12.345", "--interval", "0.02"}),
                 qPrintable(sim.pronto + sim.processo.readAllStandardError()));

        QSerialPort porta(link);
        QVERIFY(porta.open(QIODevice::ReadWrite));
        porta.clear();
        PacketSplitter d;
        d.setComPort(&porta);
        d.setStartString(STX);
        d.setStopString(QStringLiteral("\r"));
        d.setIncludeStrings(true);
        TBalanca b;
        b.setPosicaoCaracterEstabilizacao(3);
        b.setCaracterPesoEstavel(QStringLiteral("0"));
        b.setPosicaoInicioPeso(5);
        b.setTamanhoPeso(6);
        b.setCasasDecimaisPeso(3);
        b.setUtilizaEstabilizacaoBalanca(1);
        QStringList pacotes;
        bool viuMovimento = false;
        connect(&d, &PacketSplitter::Packet, this, [&](const QString &p) {
            pacotes << p;
            b.processarString(p);
            if (!b.PesoEstavel())
                viuMovimento = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(pacotes.size() >= 3, 3000);
        QCOMPARE(b.Peso(), 12.345);
        QVERIFY(b.PesoEstavel());
        for (const QString &p : std::as_const(pacotes))
            QCOMPARE(p.size(), 17); // STX, three status words, 6 + 6 digits, CR

        sim.comando("place 20.5 0.6");
        QTRY_VERIFY_WITH_TIMEOUT(viuMovimento, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(b.PesoEstavel() && b.Peso() == 20.5, 4000);
        porta.close();
    }

    // A scale sending finished weighings answers the read command with the
    // next settled load, once.
    void pesagensFinalizadasPrix()
    {
        Simulador sim;
        QVERIFY2(sim.inicia({"scale", "--tcp", "127.0.0.1:0", "--format", "prix", "--interval", "0.02"}),
                 qPrintable(sim.pronto));
        const QString endereco = sim.valor(QStringLiteral("tcp"));
        QTcpSocket s;
        s.connectToHost(QStringLiteral("127.0.0.1"), quint16(endereco.section(':', 1).toUInt()));
        QVERIFY(s.waitForConnected(3000));
        PacketSplitter d;
        d.setComPort(&s);
        d.setStartString(STX);
        d.setStopString(QStringLiteral("\r"));
        d.setIncludeStrings(true);
        TBalanca b = balancaGenerica();
        b.setUtilizaProtocoloPrt1(true);
        QStringList pacotes;
        connect(&d, &PacketSplitter::Packet, this, [&](const QString &p) {
            pacotes << p;
            b.processarString(p);
        });
        sim.comando("place 7.25 0.2");
        QTRY_COMPARE_WITH_TIMEOUT(pacotes.size(), 1, 3000);
        QCOMPARE(b.Peso(), 7.25);
        QVERIFY(b.PesoEstavel());
        // Not asked for: no further weighing, even for a new load.
        sim.comando("place 8 0");
        QTest::qWait(300);
        QCOMPARE(pacotes.size(), 1);
        s.write(QByteArray(1, char(5)));
        QTRY_COMPARE_WITH_TIMEOUT(pacotes.size(), 2, 3000);
        QCOMPARE(b.Peso(), 8.0);
    }
};

QTEST_MAIN(TestBalanca)
#include "test_balanca.moc"

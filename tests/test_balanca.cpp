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
        QTest::newRow("digits") << quadro("E", "012345") << 6 << 12.345 << true;
        QTest::newRow("point removed") << quadro("E", "01.234") << 6 << 1.234 << true;
        QTest::newRow("comma and first point removed") << quadro("E", "1,2.34") << 6 << 1.234 << true;
        QTest::newRow("leading blank") << quadro("E", " 12345") << 6 << 12.345 << true;
        QTest::newRow("in motion") << quadro("O", "012345") << 6 << 12.345 << false;
        // Weight positions count without CR/LF, the stability one with them.
        QTest::newRow("line break before the weight") << QString(STX + QStringLiteral("E\r\n012345")) << 6 << 12.345
                                                      << true;
    }
    void campoDoPeso()
    {
        QFETCH(QString, texto);
        QFETCH(int, tamanho);
        QFETCH(double, peso);
        QFETCH(bool, estavel);
        TBalanca b = balancaGenerica(tamanho);
        b.processarString(texto);
        QCOMPARE(b.Peso(), peso);
        QCOMPARE(b.PesoEstavel(), estavel);
        QVERIFY(b.StringProcessada());
        QCOMPARE(b.QuadrosDescartados(), 0);
    }

    // Texts that do not match the layout (STX, stability character, six
    // digits, CR; 'E' settled, 'O' in motion) are not weights: after a
    // settled 5.000 each is discarded and counted, the weight stays the last
    // readable one and nothing is stable.
    void quadrosHostis_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("tamanhoQuadro"); // the item's frame length (0: not set)
        QTest::newRow("one digit short") << QStringLiteral("\x02" "E11843\r") << 0;
        QTest::newRow("one digit") << QStringLiteral("\x02" "E1\r") << 0;
        QTest::newRow("no digits") << QStringLiteral("\x02" "E\r") << 0;
        QTest::newRow("one digit more than the frame length") << QStringLiteral("\x02" "E0123456\r") << 9;
        // The layout's own length when the item sets none: a digit more would
        // otherwise read its first six as the weight (21.700).
        QTest::newRow("one digit long") << QStringLiteral("\x02" "E0217001\r") << 0;
        QTest::newRow("two digits long") << QStringLiteral("\x02" "E02170011\r") << 0;
        QTest::newRow("letter") << quadro("E", "01A345") << 0;
        QTest::newRow("minus sign") << quadro("E", "-01234") << 0;
        QTest::newRow("plus sign") << quadro("E", "+01234") << 0;
        QTest::newRow("exponent") << quadro("E", "1e3000") << 0;
        QTest::newRow("inner blank") << quadro("E", "12 345") << 0;
        QTest::newRow("blanks only") << quadro("E", "      ") << 0;
        QTest::newRow("second point") << quadro("E", "1.2.34") << 0;
        QTest::newRow("NUL bytes") << QString(STX + QStringLiteral("E") + QString(6, QChar(0)) + QStringLiteral("\r")) << 0;
        QTest::newRow("unknown stability character") << quadro("X", "012345") << 0;
        QTest::newRow("control character for stability") << quadro(QString(QChar(1)), "012345") << 0;
        QTest::newRow("shorter than the stability position") << QStringLiteral("E") << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void quadrosHostis()
    {
        QFETCH(QString, texto);
        QFETCH(int, tamanhoQuadro);
        TBalanca b = balancaGenerica();
        b.setCaracterPesoOscilando(QStringLiteral("O"));
        b.setTamanhoBuffer(qint16(tamanhoQuadro));
        b.processarString(quadro("E", "005000"));
        QVERIFY(b.PesoEstavel() && b.StringProcessada());
        b.processarString(texto);
        QCOMPARE(b.Peso(), 5.0);
        QVERIFY(!b.PesoEstavel());
        QVERIFY(!b.StringProcessada());
        QCOMPARE(b.QuadrosDescartados(), 1);
        // The same layout with every reading stable (a Prix scale): still no weight.
        b.setUtilizaProtocoloPrt1(true);
        b.processarString(texto);
        QVERIFY(!b.PesoEstavel());
        QCOMPARE(b.Peso(), 5.0);
        QCOMPARE(b.QuadrosDescartados(), 2);
    }

    // A load swinging around 25 kg, then one unreadable text marked settled:
    // the moving weight must not become a settled one.
    void lixoMarcadoEstavelAposMovimento()
    {
        TBalanca b = balancaGenerica();
        b.setCaracterPesoOscilando(QStringLiteral("O"));
        b.processarString(quadro("O", "021700"));
        QCOMPARE(b.Peso(), 21.7);
        QVERIFY(!b.PesoEstavel());
        for (const QString &lixo : {quadro("E", "2?.7!!"), QStringLiteral("\x02" "E2170\r"), quadro("E", "")}) {
            b.processarString(lixo);
            QVERIFY2(!b.PesoEstavel(), qPrintable(lixo));
            QCOMPARE(b.Peso(), 21.7);
        }
        b.processarString(quadro("E", "025000"));
        QVERIFY(b.PesoEstavel());
        QCOMPARE(b.Peso(), 25.0);
    }

    // The device record's settings reach the parser: the motion character
    // and the item's frame length make texts unknown or too long.
    void configuradoPeloRegistro()
    {
        TParametrizacaoPeriferico r;
        r.PosicoesInicioEstab = 2;
        r.CaracterEstab = QStringLiteral("E");
        r.CaracterOsc = QStringLiteral("O");
        r.PosicoesInicioPeso = 3;
        r.TamanhoString = 6;
        r.NumeroDecimais = 3;
        r.UtilizaEstabilizacaoBalanca = 1;
        r.TamanhoBuffer = 9;
        TBalanca b;
        b.configurar(r);
        b.processarString(quadro("E", "012345"));
        QVERIFY(b.PesoEstavel());
        b.processarString(quadro("O", "012345"));
        QVERIFY(b.StringProcessada() && !b.PesoEstavel());
        b.processarString(quadro("?", "012345"));
        QVERIFY(!b.StringProcessada());
        b.processarString(QStringLiteral("\x02" "E0123456\r"));
        QVERIFY(!b.StringProcessada());
        QCOMPARE(b.QuadrosDescartados(), 2);
        QCOMPARE(b.Peso(), 12.345);
    }

    // The length a frame must have when the item sets none comes from the
    // layout: start character, stability character and weight field, then
    // the end character; line ends do not count, and a tare field of the
    // weight's width may follow the weight. peso -1: discarded.
    void tamanhoDoLayout_data()
    {
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("fim");
        QTest::addColumn<int>("posEstab");
        QTest::addColumn<int>("posPeso");
        QTest::addColumn<int>("tamanhoBuffer");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("peso");
        QTest::newRow("demo frame") << 2 << 13 << 2 << 3 << 0 << QStringLiteral("\x02" "E012345\r") << 12.345;
        QTest::newRow("end character, then CR LF") << 2 << 3 << 2 << 3 << 0 << QStringLiteral("\x02" "E012345\x03\r\n")
                                                   << 12.345;
        QTest::newRow("CR before the end LF") << 2 << 10 << 2 << 3 << 0 << QStringLiteral("\x02" "E012345\r\n") << 12.345;
        QTest::newRow("no framing characters") << 0 << 0 << 1 << 2 << 0 << QStringLiteral("E012345") << 12.345;
        QTest::newRow("stability after the weight") << 2 << 3 << 8 << 2 << 0 << QStringLiteral("\x02" "012345E\x03")
                                                    << 12.345;
        QTest::newRow("tare after the weight") << 2 << 13 << 2 << 3 << 0 << QStringLiteral("\x02" "E012345000500\r")
                                               << 12.345;
        QTest::newRow("frame length set, a unit after the weight")
            << 2 << 13 << 2 << 3 << 12 << QStringLiteral("\x02" "E012345 kg\r") << 12.345;
        QTest::newRow("one digit long") << 2 << 13 << 2 << 3 << 0 << QStringLiteral("\x02" "E0123456\r") << -1.0;
        QTest::newRow("stability after the weight, one digit long")
            << 2 << 3 << 8 << 2 << 0 << QStringLiteral("\x02" "0123456E\x03") << -1.0;
        QTest::newRow("long by less than a tare") << 2 << 13 << 2 << 3 << 0 << QStringLiteral("\x02" "E012345000\r")
                                                  << -1.0;
        QTest::newRow("long by more than a tare") << 2 << 13 << 2 << 3 << 0
                                                  << QStringLiteral("\x02" "E0123450005001\r") << -1.0;
        QTest::newRow("another start character") << 2 << 13 << 2 << 3 << 0 << QStringLiteral("\x01" "E012345\r") << -1.0;
        QTest::newRow("without its end character") << 2 << 3 << 2 << 3 << 0 << QStringLiteral("\x02" "E012345\r") << -1.0;
        QTest::newRow("a unit after the weight, no frame length")
            << 2 << 13 << 2 << 3 << 0 << QStringLiteral("\x02" "E012345kg\r") << -1.0;
        QTest::newRow("frame length set, the layout's length refused")
            << 2 << 13 << 2 << 3 << 12 << QStringLiteral("\x02" "E012345\r") << -1.0;
    }
    void tamanhoDoLayout()
    {
        QFETCH(int, inicio);
        QFETCH(int, fim);
        QFETCH(int, posEstab);
        QFETCH(int, posPeso);
        QFETCH(int, tamanhoBuffer);
        QFETCH(QString, texto);
        QFETCH(double, peso);
        TParametrizacaoPeriferico r;
        r.CaracterInicio = inicio;
        r.CaracterFim = fim;
        r.PosicoesInicioEstab = posEstab;
        r.CaracterEstab = QStringLiteral("E");
        r.CaracterOsc = QStringLiteral("O");
        r.PosicoesInicioPeso = posPeso;
        r.TamanhoString = 6;
        r.NumeroDecimais = 3;
        r.UtilizaEstabilizacaoBalanca = 1;
        r.TamanhoBuffer = tamanhoBuffer;
        TBalanca b;
        b.configurar(r);
        b.processarString(texto);
        if (peso < 0) {
            QVERIFY(!b.StringProcessada());
            QVERIFY(!b.PesoEstavel());
            QCOMPARE(b.Peso(), 0.0);
            QCOMPARE(b.QuadrosDescartados(), 1);
        } else {
            QVERIFY(b.StringProcessada());
            QVERIFY(b.PesoEstavel());
            QCOMPARE(b.Peso(), peso);
            QCOMPARE(b.QuadrosDescartados(), 0);
        }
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
        QVERIFY(!b.PesoEstavel());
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
        QTest::newRow("two readings are not enough") << QStringList{"[0012.5]", "[0012.5]"} << 0.0 << false << false;
        QTest::newRow("U marks motion") << QStringList{"[U012.5]", "[U012.5]", "[U012.5]"} << 12.5 << false << true;
        QTest::newRow("negative is readable") << QStringList{"[-001.5]", "[-001.5]", "[-001.5]"} << -1.5 << true
                                              << true;
        // Texts that are no reading: the last weight stays, nothing is stable.
        const QStringList doze{"[0012.5]", "[0012.5]", "[0012.5]", "[0012.5]"};
        QTest::newRow("two brackets") << doze + QStringList{"[[012.5]"} << 12.5 << false << false;
        QTest::newRow("two points") << doze + QStringList{"[01.2.5]"} << 12.5 << false << false;
        QTest::newRow("U inside") << doze + QStringList{"[01U2.5]"} << 12.5 << false << false;
        QTest::newRow("exponent") << doze + QStringList{"[1e5]"} << 12.5 << false << false;
        QTest::newRow("letters") << doze + QStringList{"[12ab]"} << 12.5 << false << false;
        QTest::newRow("empty") << doze + QStringList{"[]"} << 12.5 << false << false;
        // After a text that is no reading, equal readings are counted again.
        QTest::newRow("garbage breaks the equal readings")
            << QStringList{"[0012.5]", "[0012.5]", "[xx]", "[0012.5]"} << 0.0 << false << false;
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

    // The fixed decoding of the three models: readings, frames that do not
    // match the model (discarded) and texts without a frame (ignored).
    void quadroFixo_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("situacao");
        QTest::addColumn<QString>("estab");
        QTest::addColumn<QString>("valor");
        const int sem = TLeituraBalancaFixa::SemQuadro, fora = TLeituraBalancaFixa::Descartado,
                  lido = TLeituraBalancaFixa::Lido;
        const QString stx = STX, etx = QChar(3);
        // TOLEDO: STX, status words (B is the stability character), six weight
        // digits, the six tare digits or not, CR.
        QTest::newRow("TOLEDO weight") << "TOLEDO" << stx + "AEB096400\r" << lido << "E" << "096400";
        QTest::newRow("TOLEDO weight and tare") << "TOLEDO" << stx + "AOB096400000150\r" << lido << "O" << "096400";
        QTest::newRow("TOLEDO noise before the frame") << "TOLEDO" << "xx" + stx + "AEB096400\r" << lido << "E" << "096400";
        QTest::newRow("TOLEDO one digit short") << "TOLEDO" << stx + "AEB09640\r" << fora << "" << "";
        QTest::newRow("TOLEDO one digit more") << "TOLEDO" << stx + "AEB0964001\r" << fora << "" << "";
        QTest::newRow("TOLEDO letter in the weight") << "TOLEDO" << stx + "AEB09A400\r" << fora << "" << "";
        QTest::newRow("TOLEDO blank in the weight") << "TOLEDO" << stx + "AEB 96400\r" << fora << "" << "";
        QTest::newRow("TOLEDO unknown stability") << "TOLEDO" << stx + "AXB096400\r" << fora << "" << "";
        QTest::newRow("TOLEDO no start") << "TOLEDO" << QStringLiteral("AEB096400\r") << sem << "" << "";
        QTest::newRow("TOLEDO no end") << "TOLEDO" << stx + "AEB096400" << sem << "" << "";
        // LIDER: weight with a decimal comma and the stability character
        // between STX and ETX; the last complete frame counts.
        QTest::newRow("LIDER weight") << "LIDER" << stx + "96,400E" + etx << lido << "E" << "96.400";
        QTest::newRow("LIDER blanks before") << "LIDER" << stx + " 9,400O" + etx << lido << "O" << "9.400";
        QTest::newRow("LIDER last frame") << "LIDER" << stx + "11,000E" + etx + stx + "96,400E" + etx << lido << "E"
                                          << "96.400";
        QTest::newRow("LIDER short") << "LIDER" << stx + "96,40E" + etx << fora << "" << "";
        QTest::newRow("LIDER no stability character") << "LIDER" << stx + "96,400" + etx << fora << "" << "";
        QTest::newRow("LIDER two commas") << "LIDER" << stx + "9,6,40E" + etx << fora << "" << "";
        QTest::newRow("LIDER minus sign") << "LIDER" << stx + "-6,400E" + etx << fora << "" << "";
        QTest::newRow("LIDER letter") << "LIDER" << stx + "96,4x0E" + etx << fora << "" << "";
        QTest::newRow("LIDER unknown stability") << "LIDER" << stx + "96,400?" + etx << fora << "" << "";
        // DIGITRON: stability at 1, blank, six digits from 3, CR; no start.
        QTest::newRow("DIGITRON weight") << "DIGITRON" << QStringLiteral("E 096400\r") << lido << "E" << "096400";
        QTest::newRow("DIGITRON blank-padded") << "DIGITRON" << QStringLiteral("O   6400\r") << lido << "O" << "6400";
        QTest::newRow("DIGITRON short") << "DIGITRON" << QStringLiteral("E 96400\r") << fora << "" << "";
        QTest::newRow("DIGITRON one digit more") << "DIGITRON" << QStringLiteral("E 0964001\r") << fora << "" << "";
        QTest::newRow("DIGITRON letter") << "DIGITRON" << QStringLiteral("E 09A400\r") << fora << "" << "";
        QTest::newRow("DIGITRON inner blank") << "DIGITRON" << QStringLiteral("E 09 400\r") << fora << "" << "";
        QTest::newRow("DIGITRON unknown stability") << "DIGITRON" << QStringLiteral("6 096400\r") << fora << "" << "";
        QTest::newRow("DIGITRON tail of a split read") << "DIGITRON" << QStringLiteral("400\r") << fora << "" << "";
        QTest::newRow("DIGITRON no end") << "DIGITRON" << QStringLiteral("E 096400") << sem << "" << "";
    }
    void quadroFixo()
    {
        QFETCH(QString, modelo);
        QFETCH(QString, texto);
        QFETCH(int, situacao);
        QFETCH(QString, estab);
        QFETCH(QString, valor);
        TLayoutBalancaFixa l;
        l.modelo = modelo;
        l.inicio = STX;
        l.fim = modelo == "LIDER" ? QString(QChar(3)) : QStringLiteral("\r");
        l.posicaoEstab = 1;
        l.posicaoPeso = 3;
        l.tamanho = 6;
        l.estavel = QStringLiteral("E");
        l.oscilando = QStringLiteral("O");
        const TLeituraBalancaFixa r = LeQuadroFixo(l, texto);
        QCOMPARE(int(r.situacao), situacao);
        if (situacao == TLeituraBalancaFixa::Lido) {
            QCOMPARE(r.estab, estab);
            QCOMPARE(r.valor, valor);
        }
        // Without a configured motion character any printable one is motion,
        // but a control character never is.
        if (situacao == TLeituraBalancaFixa::Lido) {
            l.oscilando.clear();
            QString comControle = texto;
            comControle.replace(r.estab == "E" ? QStringLiteral("E") : QStringLiteral("O"), QString(QChar(0x7F)));
            QCOMPARE(int(LeQuadroFixo(l, comControle).situacao), int(TLeituraBalancaFixa::Descartado));
        }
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

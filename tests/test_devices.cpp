// Workstation devices on real pseudo-terminals, local TCP servers and the
// plant database: the device record loader, opening and closing scale and
// reader ports, "PORT.INI", port detection and the device simulators.

#include "Pty.h"
#include "Simulador.h"
#include "TestBench.h"
#include "devices/PacketSplitter.h"
#include "devices/Rotinas.h"
#include "entry/U_Datamodule_Library.h"
#include "labels/U_Impressora.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Fills in the scale's half of a record: 9600 baud, 8 data bits, 1 stop bit, no parity, no flow
// control. The reader fields and balancaComunicacao keep their defaults, so a test that opens a
// reader or checks the kind of connection must set those itself.
TParametrizacaoPeriferico registroBalanca(const QString &porta)
{
    TParametrizacaoPeriferico r;
    r.Parametrizado = true;
    r.PortaComunicacao = porta;
    r.BitsSegundos = 9600;
    r.BitsDados = 8;
    r.BitsParada = 1;
    r.Paridade = ppNenhum;
    r.ControleFluxo = cfNenhum;
    return r;
}

// The exact wording of the warning about a missing port. The tests put a device path or an
// "address:port" pair in the %1, because a serial port and a refused TCP scale are reported with
// the same sentence.
QString textoNaoExiste(const QString &porta)
{
    return QStringLiteral("Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.").arg(porta);
}

} // namespace

// Qt Test runs the slots in the order they are declared, in one process, so they share the
// database, the environment and the folder in m_temp. The detection test rewrites the port of item
// 2 and does not put it back, while carregaTerminalDemo expects the port that item was loaded
// with; keep the loader tests ahead of the detection tests.
class TestDevices : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temp;

    // The name is joined without a separator, so this counts on PastaTemporaria() ending in a
    // slash.
    QString portIni() const { return PastaTemporaria() + QStringLiteral("PORT.INI"); }

private slots:
    void initTestCase()
    {
        // The working folder (and its PORT.INI) of this run only.
        QVERIFY(m_temp.isValid());
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        // A list inherited from the shell would add ports to the detection. The tests that need
        // one set it themselves and unset it at the end.
        qunsetenv("ZORVA_PORTAS_SERIAIS");
        TestBench::synchronise();
    }
    // Runs before each test function and each data row. Without it, the settings that FechaPorta
    // saved in one test would be picked up by a later one that opens a port with no configuration.
    void init() { QFile::remove(portIni()); }

    // ---- the device record ----------------------------------------------

    void carregaTerminalDemo()
    {
        TParametrizacaoPeriferico r;
        // The third argument chooses the scale item. Zero asks for the terminal's default, which
        // is item 1 here; the second load below names item 2 and gets the serial scale of the same
        // terminal.
        CarregaParametrosPeriferico(1, QStringLiteral("DEMO"), 0, r);
        QVERIFY(r.Parametrizado);
        QCOMPARE(r.balancaComunicacao, QStringLiteral("I"));
        QCOMPARE(r.balancaIP, QStringLiteral("127.0.0.1"));
        QCOMPARE(r.balancaIpPorta, quint16(9100));
        QCOMPARE(r.id_parametro_balanca_item.toDouble(), 1.0);
        QCOMPARE(r.Balanca, QStringLiteral("TOLEDO"));
        QCOMPARE(r.TipoRotinaBalanca, QStringLiteral("G"));
        // These are character codes: 2 opens a frame and 13, the carriage return, closes it, as in
        // the "\x02E012345\r" that the port tests send.
        QCOMPARE(r.CaracterInicio, 2);
        QCOMPARE(r.CaracterFim, 13);
        QCOMPARE(r.PosicoesInicioEstab, 2);
        QCOMPARE(r.CaracterEstab, QStringLiteral("E"));
        // Device paths keep their case.
        QCOMPARE(r.PortaComunicacaoLeitor, QStringLiteral("/tmp/zorva-demo/leitor"));
        QCOMPARE(r.StringFimLeitor, QStringLiteral("\r"));
        QCOMPARE(r.TipoLeitor, QStringLiteral("S"));

        TParametrizacaoPeriferico serial;
        CarregaParametrosPeriferico(1, QStringLiteral("DEMO"), 2, serial);
        QCOMPARE(serial.balancaComunicacao, QStringLiteral("S"));
        QCOMPARE(serial.PortaComunicacao, QStringLiteral("/tmp/zorva-demo/balanca"));
        QCOMPARE(serial.id_parametro_balanca_item.toDouble(), 2.0);
    }

    // Goes through a terminal without items, one with three items, and lookups that must find
    // nothing. The rows it inserts use ids from 90 up, which keeps them clear of the demo items 1
    // and 2.
    void regrasDoCarregamento()
    {
        // A terminal without scale items, written the way people type.
        QVERIFY(TestBench::hostExec(
            "insert into zorva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, balanca, porta, "
            " paridade, controle_fluxo, caracter_estab, variacao_verificacao_peso, bits_parada, bits_segundos, "
            " paridade_leitor, controle_fluxo_leitor, equip_clas_bits_parada) "
            "values (90, 1, 'SEMITENS', 'digitron', 'com3', 'ímpar', 'xon/xoff', 'EX', 0.5, 1.5, 4800, null, "
            " 'HARDWARE', 1.5)"));
        TParametrizacaoPeriferico r;
        CarregaParametrosPeriferico(1, QStringLiteral("SEMITENS"), 0, r);
        QVERIFY(r.Parametrizado);
        // No scale model is linked to this row, so the routine falls back to "G".
        QCOMPARE(r.TipoRotinaBalanca, QStringLiteral("G"));
        QCOMPARE(r.balancaComunicacao, QString());
        // The model name and the Windows port name are stored in capitals: 'digitron' becomes
        // DIGITRON and 'com3' becomes COM3.
        QCOMPARE(r.Balanca, QStringLiteral("DIGITRON"));
        QCOMPARE(r.PortaComunicacao, QStringLiteral("COM3"));
        QCOMPARE(r.Paridade, ppImpar);
        QCOMPARE(r.ParidadeLeitor, ppEspaco); // null
        QCOMPARE(r.ControleFluxo, cfNenhum); // unknown name
        QCOMPARE(r.ControleFluxoLeitor, cfHardware);
        // The column holds 'EX'; only its first character is kept.
        QCOMPARE(r.CaracterEstab, QStringLiteral("E"));
        // The stored 0.5 lies halfway between 0 and 1 and ends up at the even neighbour, 0.
        QCOMPARE(r.VariacaoVerificacaoPeso, 0.0); // read as a whole number
        // The scale's stop bits are read with their fraction, since 1.5 is a real line setting.
        QCOMPARE(r.BitsParada, 1.5);
        // The same 1.5 in this column is halfway between 1 and 2 and goes to the even 2.
        QCOMPARE(r.EquipClasBitsParada, 2.0); // whole number, half to even
        QCOMPARE(r.BitsSegundos, 4800);
        QCOMPARE(r.UtilizaEstabilizacaoBalanca, 0); // null column

        // Items override the general row; the lowest default item wins.
        QVERIFY(TestBench::hostExec(
            "insert into zorva_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso, "
            " posicao_inicio_seq_pesagem, tamanho_seq_pesagem) values (90, 'lider', 'f', 1, 4, 3)"));
        QVERIFY(TestBench::hostExec(
            "insert into zorva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, porta, "
            " bits_segundos, caracter_estab) values (91, 1, 'COMITENS', '/dev/ttyS9', 9600, 'E')"));
        // The three items are inserted out of order, so the result cannot depend on insertion
        // order. Item 911 has the lowest id but padrao 0; of the two defaults, 912 and 913, the
        // lower id wins, which makes 912 the item for a request with 0.
        QVERIFY(TestBench::hostExec(
            "insert into zorva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, "
            " padrao, comunicacao, porta, bits_segundos, caracter_estab, posicao_inicio_seq_pesagem, ip_porta) values "
            " (913, 91, 90, 1, 'S', null, null, null, null, 50000), "
            " (911, 91, null, 0, 'S', 'com7', 2400, 'S', null, null), "
            " (912, 91, 90, 1, 'I', 'com8', null, null, 9, null)"));
        TParametrizacaoPeriferico padrao;
        CarregaParametrosPeriferico(1, QStringLiteral("COMITENS"), 0, padrao);
        QCOMPARE(padrao.id_parametro_balanca_item.toDouble(), 912.0);
        QCOMPARE(padrao.balancaComunicacao, QStringLiteral("I"));
        QCOMPARE(padrao.PortaComunicacao, QStringLiteral("COM8"));
        // An item column that has a value wins. Where item 912 is null, the gap is filled from
        // elsewhere: the routine 'f' and the name 'lider' come from model 90, and the line speed
        // comes from the general row 91.
        QCOMPARE(padrao.TipoRotinaBalanca, QStringLiteral("F"));
        QCOMPARE(padrao.Balanca, QStringLiteral("LIDER"));
        QCOMPARE(padrao.FormaEnvioPeso, 1); // from the model
        // Model 90 says 4 and item 912 says 9, so this shows that the item goes before the model.
        QCOMPARE(padrao.PosicaoInicioIndicadorPesagem, 9); // the item's own
        QCOMPARE(padrao.BitsSegundos, 9600); // the general row's

        TParametrizacaoPeriferico item;
        CarregaParametrosPeriferico(1, QStringLiteral("COMITENS"), 913, item);
        QCOMPARE(item.PortaComunicacao, QStringLiteral("/dev/ttyS9")); // null item port: the general one
        // 50000 is above 32767, the largest signed 16-bit number, so a signed conversion anywhere
        // on the way would show here.
        QCOMPARE(item.balancaIpPorta, quint16(50000));
        // The record is reused on purpose: the second load must replace what item 913 left in it,
        // such as the port /dev/ttyS9.
        CarregaParametrosPeriferico(1, QStringLiteral("COMITENS"), 911, item);
        QCOMPARE(item.PortaComunicacao, QStringLiteral("COM7"));
        QCOMPARE(item.BitsSegundos, 2400);
        QCOMPARE(item.CaracterEstab, QStringLiteral("S"));
        QCOMPARE(item.TipoRotinaBalanca, QStringLiteral("G")); // no model

        // An item of another terminal: nothing configured.
        TParametrizacaoPeriferico nada;
        // Stands for a value left over from earlier use. A lookup that finds nothing must reset
        // the record, so the 7 has to come back as 0.
        nada.TamanhoString = 7;
        // Item 911 exists but belongs to COMITENS, so the item number alone must not be enough to
        // find it.
        CarregaParametrosPeriferico(1, QStringLiteral("SEMITENS"), 911, nada);
        QVERIFY(!nada.Parametrizado);
        QCOMPARE(nada.TamanhoString, 0);
        // An unconfigured record has 1 here, unlike a configured row whose column is null, which
        // loads as 0 above.
        QCOMPARE(nada.UtilizaEstabilizacaoBalanca, 1);
        QCOMPARE(nada.PortaComunicacao, QString());
        // Another company's terminal of the same name is not this one.
        CarregaParametrosPeriferico(2, QStringLiteral("DEMO"), 0, nada);
        QVERIFY(!nada.Parametrizado);
    }

    void rotinasDeTexto()
    {
        QCOMPARE(SomenteDigitos(QStringLiteral("a1-2.3 4x")), QStringLiteral("1234"));
        QCOMPARE(SubstituiCaracter(QStringLiteral("1,2,3"), ',', '.'), QStringLiteral("1.2.3"));
        QCOMPARE(ValorOuPadrao(QVariant(), 5).toInt(), 5);
        // Zero is a value and must be kept; the null QVariant in the check before is what takes
        // the default 5.
        QCOMPARE(ValorOuPadrao(0, 5).toInt(), 0);
        QCOMPARE(NomePortaDeTexto(QStringLiteral("com1")), QStringLiteral("COM1"));
        // A device path is case-sensitive on Linux, so it must not be put in capitals as "com1"
        // is.
        QCOMPARE(NomePortaDeTexto(QStringLiteral("/dev/serial/by-id/usb-Scale")),
                 QStringLiteral("/dev/serial/by-id/usb-Scale"));
    }

    // The name a port is configured with, the name the loader keeps and the
    // device it opens; Windows names map as on the printer side.
    void nomesDePorta_data()
    {
        QTest::addColumn<QString>("configurado");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("caminho");
        QTest::newRow("Linux serial name keeps its case") << "ttyS0" << "ttyS0" << "/dev/ttyS0";
        QTest::newRow("USB adapter") << "ttyUSB0" << "ttyUSB0" << "/dev/ttyUSB0";
        QTest::newRow("COM1 is the first serial port") << "COM1" << "COM1" << "/dev/ttyS0";
        // Windows counts serial ports from 1 and Linux from 0, so the number drops by one: com12
        // becomes ttyS11.
        QTest::newRow("com12 without case") << "com12" << "COM12" << "/dev/ttyS11";
        // The colon stays in the stored name and is dropped only when the device path is made.
        QTest::newRow("COM2: with colon") << "COM2:" << "COM2:" << "/dev/ttyS1";
        QTest::newRow("lpt1 is the parallel device") << "lpt1" << "LPT1" << "/dev/lp0";
        // The Windows numbers start at 1, so there is nothing to map 0 to. The name is then
        // treated like other bare names and gets /dev/ in front.
        QTest::newRow("COM0 is no Windows name") << "COM0" << "COM0" << "/dev/COM0";
        // Starts with COM but has no number after it, so it is neither mapped nor put in capitals.
        QTest::newRow("COMPORT is no Windows name") << "comport" << "comport" << "/dev/comport";
        QTest::newRow("path as written") << "/dev/serial/by-id/usb-Scale" << "/dev/serial/by-id/usb-Scale"
                                         << "/dev/serial/by-id/usb-Scale";
        QTest::newRow("relative path") << "./porta" << "./porta" << "./porta";
    }
    void nomesDePorta()
    {
        QFETCH(QString, configurado);
        QFETCH(QString, nome);
        QFETCH(QString, caminho);
        QCOMPARE(NomePortaDeTexto(configurado), nome);
        // Takes nome and not configurado, because the name the loader has already normalised is
        // what reaches CaminhoPorta in use.
        QCOMPARE(CaminhoPorta(nome), caminho);
        // Both sides must agree on Windows names only. CaminhoDispositivoWindows returns an empty
        // string for other names, and for those the printer side is not compared.
        if (!CaminhoDispositivoWindows(nome).isEmpty())
            QCOMPARE(CaminhoPortaImpressora(nome), caminho);
    }

    // ---- ports ------------------------------------------------------------

    void portaSerialExiste()
    {
        Pty pty;
        QVERIFY(!pty.path.isEmpty());
        // The full path comes first. The check after it cuts the five characters "/dev/" with
        // mid(5), so a path such as /dev/pts/3 is asked for as pts/3.
        QVERIFY(PortaSerialExiste(pty.path));
        // A bare name is a device under /dev.
        QVERIFY(PortaSerialExiste(pty.path.mid(5)));
        // An ordinary file exists on the disk and can be opened, yet it is no serial port, so the
        // answer must rest on more than existence.
        QFile arquivo(m_temp.filePath(QStringLiteral("arquivo")));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.close();
        QVERIFY(!PortaSerialExiste(arquivo.fileName()));
        QVERIFY(!PortaSerialExiste(m_temp.filePath(QStringLiteral("nada"))));
        QVERIFY(!PortaSerialExiste(QString()));
    }

    // Opens a scale and a reader side by side with the same 1200 baud, which the scale accepts and
    // the reader does not. The rate is checked on the QSerialPort and again on the terminal
    // itself, to show that the setting reached the device.
    void velocidadeBalancaELeitor()
    {
        Pty balanca, leitor;
        QSerialPort portaBalanca, portaLeitor;
        TParametrizacaoPeriferico r = registroBalanca(balanca.path);
        r.BitsSegundos = 1200;
        r.PortaComunicacaoLeitor = leitor.path;
        r.BitsSegundosLeitor = 1200; // not a reader rate: the port keeps its own
        r.BitsDadosLeitor = 8;
        r.BitsParadaLeitor = 1;
        // Set before opening, as the rate the port has to keep. It differs from the 9600 a new
        // QSerialPort starts with, so a fall back to that default would be noticed.
        portaLeitor.setBaudRate(4800);
        PacketSplitter pacote;

        QVERIFY(AbrePortaBalanca(&portaBalanca, r));
        QVERIFY(AbrePortaLeitor(&portaLeitor, &pacote, r));
        QCOMPARE(portaBalanca.baudRate(), 1200);
        // cfgetospeed takes a pointer, so both terminal states are copied into named variables
        // first.
        termios modoBalanca = balanca.modo(), modoLeitor = leitor.modo();
        QCOMPARE(cfgetospeed(&modoBalanca), speed_t(B1200));
        QCOMPARE(portaLeitor.baudRate(), 4800);
        QCOMPARE(cfgetospeed(&modoLeitor), speed_t(B4800));
        // Opening a reader also attaches the splitter to the port. AbrePortaBalanca takes no
        // splitter, so the scale tests have to call setComPort themselves.
        QCOMPARE(pacote.ComPort(), &portaLeitor);
        FechaPorta(&portaBalanca);
        FechaPorta(&portaLeitor);
        QVERIFY(!portaBalanca.isOpen() && !portaLeitor.isOpen());
    }

    // The first three columns go into the record. The other three are the results: what
    // QSerialPort must report for stop bits and parity, and whether the terminal must have its
    // CSTOPB flag set. Enums travel as ints and are cast back in the test.
    void configuracaoDaLinha_data()
    {
        QTest::addColumn<double>("bitsParada");
        QTest::addColumn<int>("bitsDados");
        QTest::addColumn<int>("paridade");
        QTest::addColumn<int>("paradaQt");
        QTest::addColumn<bool>("cstopb");
        QTest::addColumn<int>("paridadeQt");
        QTest::newRow("1 stop bit, 8N") << 1.0 << 8 << int(ppNenhum) << int(QSerialPort::OneStop) << false
                                        << int(QSerialPort::NoParity);
        // The terminal has a single flag for stop bits, which can say one or two but not one and a
        // half. Qt therefore reports OneAndHalfStop while the flag stays clear.
        QTest::newRow("1.5 stop bits") << 1.5 << 8 << int(ppNenhum) << int(QSerialPort::OneAndHalfStop) << false
                                        << int(QSerialPort::NoParity);
        QTest::newRow("2 stop bits, 7E") << 2.0 << 7 << int(ppPar) << int(QSerialPort::TwoStop) << true
                                        << int(QSerialPort::EvenParity);
        QTest::newRow("0 stop bits means two, 7O") << 0.0 << 7 << int(ppImpar) << int(QSerialPort::TwoStop) << true
                                        << int(QSerialPort::OddParity);
        QTest::newRow("mark parity") << 1.0 << 8 << int(ppMarca) << int(QSerialPort::OneStop) << false
                                     << int(QSerialPort::MarkParity);
        QTest::newRow("space parity") << 1.0 << 8 << int(ppEspaco) << int(QSerialPort::OneStop) << false
                                      << int(QSerialPort::SpaceParity);
    }
    void configuracaoDaLinha()
    {
        QFETCH(double, bitsParada);
        QFETCH(int, bitsDados);
        QFETCH(int, paridade);
        QFETCH(int, paradaQt);
        QFETCH(bool, cstopb);
        QFETCH(int, paridadeQt);
        Pty pty;
        QSerialPort porta;
        TParametrizacaoPeriferico r = registroBalanca(pty.path);
        r.BitsParada = bitsParada;
        r.BitsDados = bitsDados;
        r.Paridade = TParidadePeriferico(paridade);
        QVERIFY(AbrePortaBalanca(&porta, r));
        // Parity and data bits can be checked on the Qt side only, since the pseudo-terminal does
        // not give them back.
        QCOMPARE(int(porta.stopBits()), paradaQt);
        QCOMPARE(int(porta.parity()), paridadeQt);
        QCOMPARE(int(porta.dataBits()), bitsDados);
        // A pseudo-terminal keeps the stop bits it is given, but always
        // reports eight data bits and no parity.
        const termios t = pty.modo();
        // CSTOPB set means two stop bits. The double negation of the mask is not needed, because
        // bool() turns the non-zero bit into true before the comparison.
        QCOMPARE(bool(t.c_cflag & CSTOPB), cstopb);
        FechaPorta(&porta);
    }

    // Follows PORT.INI both ways: closing a configured scale writes it, and opening a device with
    // an empty record reads it. The middle step overwrites the file, so the reader's values cannot
    // come from the scale that was closed before.
    void portIniGuardaEAbreOLeitor()
    {
        Pty balanca, leitor;
        // Closing a port remembers its settings.
        QSerialPort portaBalanca;
        TParametrizacaoPeriferico r = registroBalanca(balanca.path);
        r.BitsSegundos = 19200;
        r.BitsParada = 2;
        QVERIFY(AbrePortaBalanca(&portaBalanca, r));
        FechaPorta(&portaBalanca);
        {
            QSettings ini(portIni(), QSettings::IniFormat);
            QCOMPARE(ini.value("ComPort/Port").toString(), balanca.path);
            QCOMPARE(ini.value("ComPort/BaudRate").toInt(), 19200);
            QCOMPARE(ini.value("ComPort/StopBits").toString(), QStringLiteral("2"));
        }

        // A reader with no configuration opens the port the file names, with
        // the file's settings.
        {
            // The braces matter: QSettings writes its changes out in its destructor at the latest,
            // so the object must be gone before AbrePortaLeitor reads the file.
            QSettings ini(portIni(), QSettings::IniFormat);
            ini.setValue("ComPort/Port", leitor.path);
            ini.setValue("ComPort/BaudRate", 4800);
            ini.setValue("ComPort/DataBits", 7);
            ini.setValue("ComPort/Parity", "Even");
            ini.setValue("ComPort/StopBits", "1");
        }
        QSerialPort portaLeitor;
        PacketSplitter pacote;
        TParametrizacaoPeriferico semConfiguracao;
        QVERIFY(AbrePortaLeitor(&portaLeitor, &pacote, semConfiguracao));
        QVERIFY(portaLeitor.isOpen());
        // portName() may leave out the folder, so only the last part of each path is compared.
        QCOMPARE(QFileInfo(portaLeitor.portName()).fileName(), QFileInfo(leitor.path).fileName());
        QCOMPARE(portaLeitor.baudRate(), 4800);
        QCOMPARE(portaLeitor.dataBits(), QSerialPort::Data7);
        QCOMPARE(portaLeitor.parity(), QSerialPort::EvenParity);
        termios modo = leitor.modo();
        QCOMPARE(cfgetospeed(&modo), speed_t(B4800));
        QSignalSpy spy(&pacote, &PacketSplitter::Packet);
        // No end mark is sent. The record sets none either, so the digits must come through as one
        // packet as they are.
        QVERIFY(leitor.envia("7891234567895"));
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), QStringLiteral("7891234567895"));
        FechaPorta(&portaLeitor);

        // A scale with no configuration takes the file's settings but names
        // no port, so nothing opens and nothing is said.
        QSerialPort outra;
        // A script with no expectations: the check at the end then stands for "no dialog
        // appeared".
        DialogScript script;
        QVERIFY(!AbrePortaBalanca(&outra, TParametrizacaoPeriferico()));
        QVERIFY(!outra.isOpen());
        // A new QSerialPort starts at 9600, so 4800 shows that the file's settings were applied
        // although the port stayed closed.
        QCOMPARE(outra.baudRate(), 4800);
        VERIFY_SCRIPT(script);
    }

    // The expected messages are listed in the order of the calls: the missing port for the scale,
    // the same for the reader, then two devices of a kind that cannot be used.
    void avisos()
    {
        const QString falta = m_temp.filePath(QStringLiteral("sem-porta"));
        QSerialPort porta;
        PacketSplitter pacote;
        TParametrizacaoPeriferico r = registroBalanca(falta);
        r.PortaComunicacaoLeitor = falta;
        // Neither a serial port nor a socket, so it cannot serve as a scale.
        QObject outro;
        // A socket is accepted as a scale but not as a reader, which is why it is handed to
        // AbrePortaLeitor below.
        QTcpSocket cliente;
        {
            DialogScript script;
            script.expectMessage(textoNaoExiste(falta))
                .expectMessage(textoNaoExiste(falta))
                .expectMessage(QStringLiteral("Dispositivo desconhecido.\nEntre em contato com o suporte técnico!"))
                .expectMessage(QStringLiteral("Dispositivo desconhecido.\nEntre em contato com o suporte técnico!"));
            QVERIFY(!AbrePortaBalanca(&porta, r));
            QVERIFY(!AbrePortaLeitor(&porta, &pacote, r));
            QVERIFY(!AbrePortaBalanca(&outro, r));
            QVERIFY(!AbrePortaLeitor(&cliente, &pacote, r));
            VERIFY_SCRIPT(script);
            QVERIFY(!porta.isOpen());
        }

        // The operator's language.
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(3);
        DialogScript ingles;
        ingles.expectMessage(QStringLiteral("Unknown device.\nPlease contact technical support!"));
        AbrePortaBalanca(&outro, r);
        // The language goes back to Portuguese before the script is checked, because a failed
        // check leaves the function and later tests would run in English.
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1);
        VERIFY_SCRIPT(ingles);
    }

    // Packets cut from a real serial line: a frame split over several reads,
    // several frames in one read, noise before a frame.
    void pacotesDaPortaSerial()
    {
        Pty pty;
        QSerialPort porta;
        PacketSplitter pacote;
        pacote.setComPort(&porta);
        pacote.setStartString(QString(QChar(2)));
        pacote.setStopString(QStringLiteral("\r"));
        // Keeps the start and stop marks in the packet, so the expected texts below begin with
        // \x02 and end with \r.
        pacote.setIncludeStrings(true);
        QVERIFY(AbrePortaBalanca(&porta, registroBalanca(pty.path)));
        QStringList recebidos;
        connect(&pacote, &PacketSplitter::Packet, this, [&](const QString &p) { recebidos << p; });

        // The literal is broken after \x02 because E is a hexadecimal digit too, and would be read
        // as part of the escape. The "zz" is noise that must be dropped; the frame itself is
        // completed by the next two writes, giving \x02E012345\r.
        QVERIFY(pty.envia("zz\x02" "E01"));
        // Runs the event loop so that this piece is read before the next one is sent; without the
        // pauses the pieces could arrive in one read.
        QTest::qWait(50);
        QVERIFY(pty.envia("23"));
        QTest::qWait(50);
        QVERIFY(pty.envia("45\r\x02"));
        QTRY_COMPARE(recebidos.size(), 1);
        // Starts without \x02, because the write before already sent it after its \r. Three frames
        // end here, which brings the count from 1 to 4.
        QVERIFY(pty.envia("E000001\r\x02" "E000002\r\x02" "E000003\r"));
        QTRY_COMPARE(recebidos.size(), 4);
        QCOMPARE(recebidos, (QStringList{"\x02" "E012345\r", "\x02" "E000001\r", "\x02" "E000002\r", "\x02" "E000003\r"}));
        FechaPorta(&porta);
    }

    // ---- detection ------------------------------------------------------

    void detectaABalancaNaTerceiraPorta()
    {
        Pty silenciosa1, silenciosa2, balanca;
        // Several ports are given in one value, separated by colons.
        qputenv("ZORVA_PORTAS_SERIAIS", QFile::encodeName(silenciosa1.path + ':' + silenciosa2.path + ':' + balanca.path));
        const QStringList candidatas = PortasSeriaisCandidatas();
        // The machine's own ports may come first in the list, so the comparison starts at the
        // first of these three. From there on the list must hold just these, in the given order.
        const qsizetype primeira = candidatas.indexOf(silenciosa1.path);
        QVERIFY(primeira >= 0);
        QCOMPARE(candidatas.mid(primeira), (QStringList{silenciosa1.path, silenciosa2.path, balanca.path}));

        // Item 2 is the demo terminal's serial scale. It is pointed at a silent port with
        // detection switched on, so the search has to move on to the third port.
        QVERIFY(TestBench::hostExec("update zorva_pcp.parametro_balanca_item set porta = ?, detectar_porta_serial = 1 "
                                    "where id_parametro_balanca_item = 2",
                                    {silenciosa1.path}));
        TParametrizacaoPeriferico r;
        CarregaParametrosPeriferico(1, QStringLiteral("DEMO"), 2, r);
        QCOMPARE(r.PortaComunicacao, silenciosa1.path);
        QCOMPARE(r.detectar_porta_serial, qint16(1));

        QSerialPort porta;
        PacketSplitter pacote; // attached as on the weighing screen: the probe must still see the data
        pacote.setComPort(&porta);
        QVERIFY(AbrePortaBalanca(&porta, r));
        // The frame is sent before the detection starts and waits in the pseudo-terminal until
        // that port is probed.
        QVERIFY(balanca.envia("\x02" "E012345\r"));
        DialogScript script;
        DetectaPortaSerial(r, &porta);
        VERIFY_SCRIPT(script);
        QVERIFY(porta.isOpen());
        QCOMPARE(QFileInfo(porta.portName()).fileName(), QFileInfo(balanca.path).fileName());
        // Finding the scale elsewhere also updates the item's row, so the next load gets the right
        // port.
        QCOMPARE(TestBench::hostScalar("select porta from zorva_pcp.parametro_balanca_item "
                                       "where id_parametro_balanca_item = 2")
                     .toString(),
                 balanca.path);

        // Found where the record already says: nothing is stored.
        QVERIFY(TestBench::hostExec("update zorva_pcp.parametro_balanca_item set porta = 'MARCA' "
                                    "where id_parametro_balanca_item = 2"));
        // Record and row differ on purpose now: the record names the port that delivers, while the
        // row holds the marker 'MARCA'. If the detection stored something, the marker would be
        // gone.
        r.PortaComunicacao = balanca.path;
        porta.close();
        // Starts closed and on a silent port, so the scale has to be found by a search again.
        porta.setPortName(silenciosa2.path);
        QVERIFY(balanca.envia("\x02" "E012345\r"));
        DetectaPortaSerial(r, &porta);
        QCOMPARE(TestBench::hostScalar("select porta from zorva_pcp.parametro_balanca_item "
                                       "where id_parametro_balanca_item = 2")
                     .toString(),
                 QStringLiteral("MARCA"));

        // The port it had already delivers: no search, nothing stored.
        QVERIFY(balanca.envia("\x02" "E012345\r"));
        // The record names a port other than the open one that delivers. If the detection compared
        // the two and stored the difference, the marker in the row would be lost.
        r.PortaComunicacao = silenciosa1.path;
        DetectaPortaSerial(r, &porta);
        QCOMPARE(QFileInfo(porta.portName()).fileName(), QFileInfo(balanca.path).fileName());
        QCOMPARE(TestBench::hostScalar("select porta from zorva_pcp.parametro_balanca_item "
                                       "where id_parametro_balanca_item = 2")
                     .toString(),
                 QStringLiteral("MARCA"));
        VERIFY_SCRIPT(script);

        // Detection not asked for: the port is left alone.
        r.detectar_porta_serial = 0;
        // Closed beforehand, so that a probe, which has to open the port, would show in isOpen().
        porta.close();
        DetectaPortaSerial(r, &porta);
        QVERIFY(!porta.isOpen());
        porta.close();
        // The environment belongs to the whole process, and these pseudo-terminals are gone when
        // the test ends.
        qunsetenv("ZORVA_PORTAS_SERIAIS");
    }

    void balancaNaoLocalizada()
    {
        Pty silenciosa1, silenciosa2;
        qputenv("ZORVA_PORTAS_SERIAIS", QFile::encodeName(silenciosa2.path));
        // Both the record's port and the one in the environment list are silent, so the search
        // runs out of ports and the operator must be told once.
        TParametrizacaoPeriferico r = registroBalanca(silenciosa1.path);
        r.detectar_porta_serial = 1;
        QSerialPort porta;
        QVERIFY(AbrePortaBalanca(&porta, r));
        DialogScript script;
        script.expectMessage(QStringLiteral("Atenção! Balança não localizada! Verifique se a Balança está ligada e "
                                            "conectada na Estação de Trabalho!!"));
        DetectaPortaSerial(r, &porta);
        VERIFY_SCRIPT(script);
        QVERIFY(porta.isOpen()); // on the last port probed
        porta.close();
        qunsetenv("ZORVA_PORTAS_SERIAIS");
    }

    // ---- TCP scale --------------------------------------------------------

    void balancaTcpRecusada()
    {
        QTcpServer livre;
        // With no port number given, the system picks a free one. The number is kept after
        // closing, which yields an address that refuses connections.
        QVERIFY(livre.listen(QHostAddress::LocalHost));
        const quint16 porta = livre.serverPort();
        livre.close(); // nobody listens there any more: connections are refused
        TParametrizacaoPeriferico r;
        r.Parametrizado = true;
        r.balancaComunicacao = QStringLiteral("I");
        r.balancaIP = QStringLiteral("127.0.0.1");
        r.balancaIpPorta = porta;
        QTcpSocket cliente;
        const QString endereco = QStringLiteral("127.0.0.1:%1").arg(porta);
        DialogScript script;
        script.expectMessage(QStringLiteral("Não foi possível abrir a porta de comunicação \"") + endereco + QStringLiteral("\"\n"))
            .expectMessage(textoNaoExiste(endereco));
        QVERIFY(!AbrePortaBalanca(&cliente, r));
        // AbrePortaBalanca returns false for a TCP scale even when it connects, as the simulator
        // test shows, so this call is the one that reports the refusal.
        QVERIFY(!VerificaConexaoBalanca(&cliente));
        VERIFY_SCRIPT(script);
    }

    void balancaTcpDoSimulador()
    {
        Simulador sim;
        // Port 0 lets the simulator take a free port, and it announces which one. The interval of
        // 0.01 seconds produces frames fast enough to pile up later in the test.
        QVERIFY2(sim.inicia({"scale", "--tcp", "127.0.0.1:0", "--format", "generic", "--weight", "15.5", "--interval",
                             "0.01"}),
                 qPrintable(sim.pronto));
        TParametrizacaoPeriferico r;
        // balancaComunicacao is left unset: handing over a QTcpSocket is enough to get a network
        // connection.
        r.Parametrizado = true;
        r.balancaIP = QStringLiteral("127.0.0.1");
        r.balancaIpPorta = quint16(sim.valor(QStringLiteral("tcp")).section(':', 1).toUInt());
        QTcpSocket cliente;
        // Counts packets per read: this slot runs before the splitter's,
        // which is connected after it.
        int nestaLeitura = 0, maisDeUm = 0;
        connect(&cliente, &QIODevice::readyRead, this, [&] { nestaLeitura = 0; });
        PacketSplitter pacote;
        pacote.setComPort(&cliente);
        pacote.setStartString(QString(QChar(2)));
        pacote.setStopString(QStringLiteral("\r"));
        pacote.setIncludeStrings(true);
        QStringList recebidos;
        connect(&pacote, &PacketSplitter::Packet, this, [&](const QString &p) {
            recebidos << p;
            // Compares with exactly 2, so a read that brings many packets is counted once, at its
            // second packet.
            if (++nestaLeitura == 2)
                ++maisDeUm;
        });

        DialogScript script;
        QVERIFY(!AbrePortaBalanca(&cliente, r)); // TCP: ask VerificaConexaoBalanca
        QVERIFY(VerificaConexaoBalanca(&cliente));
        VERIFY_SCRIPT(script);
        QTRY_VERIFY(!recebidos.isEmpty());
        // Keep the interface busy while frames pile up: one read, many frames.
        QThread::msleep(300);
        // The sleep before this blocks the event loop, which qWait would not do. At one frame
        // every 0.01 seconds about 30 frames gather in 300 ms, and the next read then brings
        // several at once.
        QTRY_VERIFY(maisDeUm > 0);
        // The weight 15.5 travels as 015500, six digits with three decimals. Since the weight does
        // not change, a frame that was cut or merged with its neighbour shows as a mismatch.
        for (const QString &p : std::as_const(recebidos))
            QCOMPARE(p, QStringLiteral("\x02" "E015500\r"));
        FechaPorta(&cliente);
        QCOMPARE(cliente.state(), QAbstractSocket::UnconnectedState);
    }

    // ---- simulators of the reader and the printer ---------------------------

    void leitorDoSimulador()
    {
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("leitor"));
        Simulador sim;
        // The doubled backslashes send the marks as readable escapes, such as the four characters
        // \x02, which the simulator has to turn into the real characters itself.
        QVERIFY2(sim.inicia({"reader", "--pty", link, "--start", "\\x02", "--stop", "\\r\\n"}),
                 qPrintable(sim.pronto));
        TParametrizacaoPeriferico r;
        r.Parametrizado = true;
        r.PortaComunicacaoLeitor = link;
        r.StringInicioLeitor = QString(QChar(2));
        r.StringFimLeitor = QStringLiteral("\r\n");
        r.BitsSegundosLeitor = 9600;
        r.BitsDadosLeitor = 8;
        r.BitsParadaLeitor = 1;
        QSerialPort porta;
        PacketSplitter pacote;
        QVERIFY(AbrePortaLeitor(&porta, &pacote, r));
        // Attached after the opening but before the first code is sent, so no packet is missed.
        QSignalSpy spy(&pacote, &PacketSplitter::Packet);
        sim.comando("17891234567895");
        sim.comando("2ABC");
        QTRY_COMPARE(spy.count(), 2);
        // The codes arrive without their marks, because this test does not ask the splitter to
        // include them as the scale tests do.
        QCOMPARE(spy.at(0).first().toString(), QStringLiteral("17891234567895"));
        QCOMPARE(spy.at(1).first().toString(), QStringLiteral("2ABC"));
        FechaPorta(&porta);
    }

    void impressoraDoSimulador()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("impressora"));
        const QString saida = dir.filePath(QStringLiteral("impressora.out"));
        Simulador sim;
        QVERIFY2(sim.inicia({"printer", "--fifo", fifo, "--out", saida}), qPrintable(sim.pronto));
        // Opens and closes the pipe once for each label, as separate print jobs would. The
        // simulator must therefore go on reading after a writer has closed its end, and add the
        // second label behind the first.
        for (const QByteArray &etiqueta : {QByteArray("^XA^FO10,10^FDCAIXA 1^FS^XZ"), QByteArray("^XA^FDCAIXA 2^XZ")}) {
            QFile f(fifo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(etiqueta);
        }
        // QTRY_COMPARE evaluates the lambda again at each attempt, so the output file is reopened
        // and read afresh until both labels are there. While the file does not exist yet, the
        // result is simply empty.
        QTRY_COMPARE([&] {
            QFile f(saida);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }(), QByteArray("^XA^FO10,10^FDCAIXA 1^FS^XZ^XA^FDCAIXA 2^XZ"));
    }
};

// A class with Q_OBJECT that is declared in a .cpp file needs the .moc include below, or its
// meta-object code is missing at link time.
QTEST_MAIN(TestDevices)
#include "test_devices.moc"

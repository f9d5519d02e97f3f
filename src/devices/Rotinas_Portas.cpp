// Serial and TCP connections of scales and readers.

#include "PacketSplitter.h"
#include "Rotinas.h"

#include "entry/Query.h"
#include "entry/StationLog.h"

#include <QApplication>
#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QSet>
#include <QSettings>
#include <QSignalBlocker>
#include <QTcpSocket>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QLatin1String ArquivoPortas("PORT.INI");
// The TCP scale's address as configured, for the warning when it does not connect.
const char *const PropriedadeHost = "zorvaBalancaHost";
const char *const PropriedadePorta = "zorvaBalancaPorta";

void advertencia(const QString &texto)
{
    qCWarning(lcDevices).noquote() << QString(texto).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString titulo = QCoreApplication::translate("Rotinas", ".:: Advertência ::.");
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        qWarning("%s: %s", qPrintable(titulo), qPrintable(texto));
        return;
    }
    QMessageBox box(QMessageBox::Warning, titulo, texto, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void avisaPortaInexistente(const QString &nome)
{
    advertencia(QCoreApplication::translate("Rotinas", "Porta de Comunicação parametrizada") + QStringLiteral(" \"")
                + nome + QStringLiteral("\" ")
                + QCoreApplication::translate("Rotinas", "não existe ou está indisponível."));
}

void avisaDispositivoDesconhecido()
{
    advertencia(QCoreApplication::translate("Rotinas", "Dispositivo desconhecido.") + QLatin1Char('\n')
                + QCoreApplication::translate("Rotinas", "Entre em contato com o suporte técnico!"));
}

// Lets the TCP client work for up to ms milliseconds without taking operator
// input; returns early once the connection attempt has an outcome.
void aguardaConexao(QTcpSocket *cliente, int ms)
{
    if (cliente->state() == QAbstractSocket::ConnectedState || cliente->state() == QAbstractSocket::UnconnectedState)
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QObject::connect(cliente, &QAbstractSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(cliente, &QAbstractSocket::errorOccurred, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QString textoParidade(QSerialPort::Parity p)
{
    switch (p) {
    case QSerialPort::EvenParity:
        return QStringLiteral("Even");
    case QSerialPort::OddParity:
        return QStringLiteral("Odd");
    case QSerialPort::MarkParity:
        return QStringLiteral("Mark");
    case QSerialPort::SpaceParity:
        return QStringLiteral("Space");
    default:
        return QStringLiteral("None");
    }
}

QString textoControleFluxo(QSerialPort::FlowControl f)
{
    switch (f) {
    case QSerialPort::HardwareControl:
        return QStringLiteral("Hardware");
    case QSerialPort::SoftwareControl:
        return QStringLiteral("Software");
    default:
        return QStringLiteral("None");
    }
}

QString textoBitsParada(QSerialPort::StopBits s)
{
    switch (s) {
    case QSerialPort::OneAndHalfStop:
        return QStringLiteral("1.5");
    case QSerialPort::TwoStop:
        return QStringLiteral("2");
    default:
        return QStringLiteral("1");
    }
}

QString caminhoArquivo(const QString &pasta, const QString &arquivo)
{
    const QString p = pasta.trimmed().isEmpty() ? PastaTemporaria() : pasta;
    return QDir(p).filePath(arquivo);
}

QString mesmoDispositivo(const QString &nome)
{
    const QString caminho = CaminhoPorta(nome);
    const QString canonico = QFileInfo(caminho).canonicalFilePath();
    return canonico.isEmpty() ? caminho : canonico;
}

} // namespace

bool AplicaVelocidadeBalanca(QSerialPort &porta, int bitsSegundos)
{
    static const int lista[] = {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200,
                                128000, 256000};
    if (std::find(std::begin(lista), std::end(lista), bitsSegundos) == std::end(lista))
        return false;
    porta.setBaudRate(bitsSegundos);
    return true;
}

bool AplicaVelocidadeLeitor(QSerialPort &porta, int bitsSegundos)
{
    static const int lista[] = {2400, 4800, 9600, 14400, 19200, 38400};
    if (std::find(std::begin(lista), std::end(lista), bitsSegundos) == std::end(lista))
        return false;
    porta.setBaudRate(bitsSegundos);
    return true;
}

bool AplicaBitsDados(QSerialPort &porta, int bitsDados)
{
    switch (bitsDados) {
    case 5:
        porta.setDataBits(QSerialPort::Data5);
        return true;
    case 6:
        porta.setDataBits(QSerialPort::Data6);
        return true;
    case 7:
        porta.setDataBits(QSerialPort::Data7);
        return true;
    case 8:
        porta.setDataBits(QSerialPort::Data8);
        return true;
    default:
        return false;
    }
}

void AplicaBitsParada(QSerialPort &porta, double bitsParada)
{
    if (bitsParada == 1.0)
        porta.setStopBits(QSerialPort::OneStop);
    else if (bitsParada == 1.5)
        porta.setStopBits(QSerialPort::OneAndHalfStop);
    else
        porta.setStopBits(QSerialPort::TwoStop);
}

void AplicaParidade(QSerialPort &porta, TParidadePeriferico paridade)
{
    switch (paridade) {
    case ppNenhum:
        porta.setParity(QSerialPort::NoParity);
        break;
    case ppPar:
        porta.setParity(QSerialPort::EvenParity);
        break;
    case ppImpar:
        porta.setParity(QSerialPort::OddParity);
        break;
    case ppMarca:
        porta.setParity(QSerialPort::MarkParity);
        break;
    case ppEspaco:
        porta.setParity(QSerialPort::SpaceParity);
        break;
    }
}

void AplicaControleFluxo(QSerialPort &porta, TControleFluxo controle)
{
    switch (controle) {
    case cfNenhum:
        porta.setFlowControl(QSerialPort::NoFlowControl);
        break;
    case cfHardware:
        porta.setFlowControl(QSerialPort::HardwareControl);
        break;
    case cfSoftware:
        porta.setFlowControl(QSerialPort::SoftwareControl);
        break;
    }
}

QSerialPort *CriaPortaSerial(QObject *parent)
{
    auto *porta = new QSerialPort(parent);
    porta->setBaudRate(9600);
    porta->setDataBits(QSerialPort::Data8);
    porta->setParity(QSerialPort::NoParity);
    porta->setStopBits(QSerialPort::OneStop);
    porta->setFlowControl(QSerialPort::NoFlowControl);
    // What the screen has not taken yet stays in the system's buffer (the
    // device waits) instead of growing without end in ours.
    porta->setReadBufferSize(64 * 1024);
    return porta;
}

int IntervaloFragmentoLeitor()
{
    bool ok = false;
    int ms = qEnvironmentVariableIntValue("ZORVA_READER_FRAGMENT_TIMEOUT_MS", &ok);
    if (!ok) {
        QString arquivo = qEnvironmentVariable("ZORVA_CONFIG");
        if (arquivo.isEmpty())
            arquivo = QDir::homePath() + QStringLiteral("/.config/zorva/pesagemdesossa.ini");
        ms = QSettings(arquivo, QSettings::IniFormat).value(QStringLiteral("devices/reader_fragment_timeout_ms")).toInt(&ok);
    }
    return ok && ms >= 0 ? ms : 300;
}

QString PastaTemporaria()
{
    QString pasta = QStringLiteral("/tmp/ZORVA/");
    const QString temporaria = QDir::tempPath();
    if (!temporaria.isEmpty())
        pasta = QDir(temporaria).filePath(QStringLiteral("MORVENIX")) + QLatin1Char('/');
    QDir().mkpath(pasta);
    return pasta;
}

QString CaminhoDispositivoWindows(const QString &nome)
{
    static const QRegularExpression windows(QStringLiteral("^(LPT|COM)([1-9][0-9]{0,2}):?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = windows.match(nome);
    if (!m.hasMatch())
        return {};
    const int numero = m.captured(2).toInt() - 1;
    if (m.captured(1).compare(QLatin1String("LPT"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("/dev/lp%1").arg(numero);
    return QStringLiteral("/dev/ttyS%1").arg(numero);
}

QString CaminhoPorta(const QString &nome)
{
    if (nome.startsWith(QLatin1Char('/')) || nome.startsWith(QLatin1String("./"))
        || nome.startsWith(QLatin1String("../")))
        return nome;
    const QString windows = CaminhoDispositivoWindows(nome);
    return windows.isEmpty() ? QStringLiteral("/dev/") + nome : windows;
}

bool PortaSerialExiste(const QString &nome)
{
    if (nome.trimmed().isEmpty())
        return false;
    const QByteArray caminho = QFile::encodeName(CaminhoPorta(nome));
    const int fd = ::open(caminho.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A plain file or a folder is no port.
    const bool terminal = ::isatty(fd) == 1;
    ::close(fd);
    return terminal;
}

void GravaConfiguracaoPorta(QObject *porta, const QString &pasta, const QString &arquivo)
{
    auto *serial = qobject_cast<QSerialPort *>(porta);
    if (!serial)
        return;
    QSettings ini(caminhoArquivo(pasta, arquivo), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("ComPort"));
    ini.setValue(QStringLiteral("Port"), CaminhoPorta(serial->portName()));
    ini.setValue(QStringLiteral("BaudRate"), serial->baudRate());
    ini.setValue(QStringLiteral("DataBits"), int(serial->dataBits()));
    ini.setValue(QStringLiteral("StopBits"), textoBitsParada(serial->stopBits()));
    ini.setValue(QStringLiteral("Parity"), textoParidade(serial->parity()));
    ini.setValue(QStringLiteral("FlowControl"), textoControleFluxo(serial->flowControl()));
    ini.endGroup();
    ini.sync();
}

QString CarregaConfiguracaoPorta(QSerialPort *porta, const QString &pasta, const QString &arquivo)
{
    const QString caminho = caminhoArquivo(pasta, arquivo);
    if (!porta || !QFileInfo::exists(caminho))
        return {};
    QSettings ini(caminho, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("ComPort"));
    const QString nome = ini.value(QStringLiteral("Port")).toString().trimmed();
    if (!nome.isEmpty())
        porta->setPortName(nome);
    bool ok = false;
    const int baud = ini.value(QStringLiteral("BaudRate")).toInt(&ok);
    if (ok && baud > 0)
        porta->setBaudRate(baud);
    const int dados = ini.value(QStringLiteral("DataBits")).toInt(&ok);
    if (ok)
        AplicaBitsDados(*porta, dados);
    const QString parada = ini.value(QStringLiteral("StopBits")).toString().trimmed();
    if (!parada.isEmpty())
        AplicaBitsParada(*porta, parada.toDouble());
    const QString paridade = ini.value(QStringLiteral("Parity")).toString().trimmed().toLower();
    if (paridade == QLatin1String("none"))
        porta->setParity(QSerialPort::NoParity);
    else if (paridade == QLatin1String("even"))
        porta->setParity(QSerialPort::EvenParity);
    else if (paridade == QLatin1String("odd"))
        porta->setParity(QSerialPort::OddParity);
    else if (paridade == QLatin1String("mark"))
        porta->setParity(QSerialPort::MarkParity);
    else if (paridade == QLatin1String("space"))
        porta->setParity(QSerialPort::SpaceParity);
    const QString fluxo = ini.value(QStringLiteral("FlowControl")).toString().trimmed().toLower();
    if (fluxo == QLatin1String("none"))
        porta->setFlowControl(QSerialPort::NoFlowControl);
    else if (fluxo == QLatin1String("hardware"))
        porta->setFlowControl(QSerialPort::HardwareControl);
    else if (fluxo == QLatin1String("software"))
        porta->setFlowControl(QSerialPort::SoftwareControl);
    ini.endGroup();
    return nome;
}

void FechaPorta(QObject *dispositivo)
{
    if (auto *serial = qobject_cast<QSerialPort *>(dispositivo)) {
        if (!serial->isOpen())
            return;
        // Close even when the settings cannot be stored.
        struct Fecha
        {
            QSerialPort *p;
            ~Fecha()
            {
                p->clear();
                p->close();
            }
        } fecha{serial};
        GravaConfiguracaoPorta(serial, QString(), ArquivoPortas);
        return;
    }
    if (auto *cliente = qobject_cast<QTcpSocket *>(dispositivo)) {
        if (cliente->state() == QAbstractSocket::UnconnectedState)
            return;
        cliente->abort();
        cliente->close();
    }
}

bool AbrePortaBalanca(QObject *dispositivo, const TParametrizacaoPeriferico &registro)
{
    const QString pasta = PastaTemporaria();
    FechaPorta(dispositivo);

    if (auto *porta = qobject_cast<QSerialPort *>(dispositivo)) {
        if (registro.Parametrizado) {
            porta->setPortName(CaminhoPorta(registro.PortaComunicacao));
            AplicaVelocidadeBalanca(*porta, registro.BitsSegundos);
            AplicaBitsDados(*porta, registro.BitsDados);
            AplicaBitsParada(*porta, registro.BitsParada);
            AplicaParidade(*porta, registro.Paridade);
            AplicaControleFluxo(*porta, registro.ControleFluxo);
        } else {
            CarregaConfiguracaoPorta(porta, pasta, ArquivoPortas);
        }
        if (registro.PortaComunicacao.isEmpty())
            return false;
        if (!PortaSerialExiste(registro.PortaComunicacao)) {
            avisaPortaInexistente(registro.PortaComunicacao);
            return false;
        }
        if (!porta->open(QIODevice::ReadWrite)) {
            qCWarning(lcDevices).noquote() << QStringLiteral("scale port %1 cannot be opened: %2")
                                                  .arg(porta->portName(), porta->errorString());
            return false;
        }
        porta->clear();
        qCInfo(lcDevices).noquote() << QStringLiteral("scale port %1 opened").arg(porta->portName());
        return true;
    }

    if (auto *cliente = qobject_cast<QTcpSocket *>(dispositivo)) {
        cliente->abort();
        cliente->close();
        cliente->setProperty(PropriedadeHost, registro.balancaIP);
        cliente->setProperty(PropriedadePorta, int(registro.balancaIpPorta));
        qCInfo(lcDevices).noquote() << QStringLiteral("connecting to the network scale %1:%2")
                                           .arg(registro.balancaIP)
                                           .arg(registro.balancaIpPorta);
        cliente->connectToHost(registro.balancaIP, registro.balancaIpPorta);
        // The connection is not waited for here, only a prompt refusal:
        // VerificaConexaoBalanca gives it its time.
        aguardaConexao(cliente, 250);
        if (cliente->state() == QAbstractSocket::UnconnectedState) {
            advertencia(QCoreApplication::translate("Rotinas", "Não foi possível abrir a porta de comunicação")
                        + QStringLiteral(" \"")
                        + registro.balancaIP + QLatin1Char(':') + QString::number(registro.balancaIpPorta)
                        + QStringLiteral("\"\n") + cliente->errorString());
        }
        return false;
    }

    avisaDispositivoDesconhecido();
    return false;
}

bool AbrePortaLeitor(QObject *porta, PacketSplitter *pacote, const TParametrizacaoPeriferico &registro)
{
    const QString pasta = PastaTemporaria();
    FechaPorta(porta);
    auto *serial = qobject_cast<QSerialPort *>(porta);
    if (!serial) {
        avisaDispositivoDesconhecido();
        return false;
    }
    TParametrizacaoPeriferico r = registro;
    if (!r.Parametrizado)
        r.PortaComunicacaoLeitor = CarregaConfiguracaoPorta(serial, pasta, ArquivoPortas);
    if (!PortaSerialExiste(r.PortaComunicacaoLeitor)) {
        avisaPortaInexistente(r.PortaComunicacaoLeitor);
        return false;
    }
    if (r.Parametrizado) {
        serial->setPortName(CaminhoPorta(r.PortaComunicacaoLeitor));
        AplicaVelocidadeLeitor(*serial, r.BitsSegundosLeitor);
        AplicaBitsDados(*serial, r.BitsDadosLeitor);
        AplicaBitsParada(*serial, r.BitsParadaLeitor);
        AplicaParidade(*serial, r.ParidadeLeitor);
        AplicaControleFluxo(*serial, r.ControleFluxoLeitor);
    }
    if (pacote) {
        pacote->setComPort(serial);
        pacote->setStartString(r.StringInicioLeitor);
        pacote->setStopString(r.StringFimLeitor);
    }
    if (!serial->open(QIODevice::ReadWrite)) {
        qCWarning(lcDevices).noquote() << QStringLiteral("reader port %1 cannot be opened: %2")
                                              .arg(serial->portName(), serial->errorString());
        return false;
    }
    serial->clear();
    qCInfo(lcDevices).noquote() << QStringLiteral("reader port %1 opened").arg(serial->portName());
    return true;
}

bool VerificaConexaoBalanca(QTcpSocket *cliente)
{
    if (!cliente)
        return false;
    for (int vez = 0; vez < 2; ++vez) {
        aguardaConexao(cliente, 300);
        QCoreApplication::processEvents();
    }
    if (cliente->state() == QAbstractSocket::ConnectedState) {
        qCInfo(lcDevices).noquote() << QStringLiteral("network scale %1:%2 connected")
                                           .arg(cliente->peerName())
                                           .arg(cliente->peerPort());
        return true;
    }
    QString host = cliente->property(PropriedadeHost).toString();
    QVariant porta = cliente->property(PropriedadePorta);
    if (!porta.isValid()) {
        host = cliente->peerName();
        porta = cliente->peerPort();
    }
    avisaPortaInexistente(host + QLatin1Char(':') + QString::number(porta.toInt()));
    return false;
}

QString TestaPortaSerial(QSerialPort *porta, const QString &nome)
{
    porta->close();
    porta->setPortName(nome);
    // The probe reads the port itself: a splitter attached to it must not
    // take the data first.
    const QSignalBlocker bloqueio(porta);
    if (!porta->open(QIODevice::ReadWrite))
        return {};
    QByteArray lido;
    for (int vez = 0; vez < 31 && lido.isEmpty(); ++vez) {
        porta->waitForReadyRead(4);
        lido = porta->read(1024);
    }
    return TextoDeBytes(lido);
}

QStringList PortasSeriaisCandidatas()
{
    QStringList sistema;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        sistema << info.systemLocation();
    QCollator ordem;
    ordem.setNumericMode(true);
    std::sort(sistema.begin(), sistema.end(), ordem);

    QStringList todas = sistema;
    const QString extras = qEnvironmentVariable("ZORVA_PORTAS_SERIAIS");
    for (const QString &p : extras.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        todas << p.trimmed();

    QStringList r;
    QSet<QString> vistos;
    for (const QString &p : std::as_const(todas)) {
        if (p.isEmpty())
            continue;
        const QString chave = mesmoDispositivo(p);
        if (vistos.contains(chave))
            continue;
        vistos.insert(chave);
        r << p;
    }
    return r;
}

void DetectaPortaSerial(const TParametrizacaoPeriferico &registro, QSerialPort *porta)
{
    if (registro.detectar_porta_serial != 1 || !porta)
        return;
    const QString atual = porta->portName();
    if (!TestaPortaSerial(porta, atual).isEmpty())
        return;
    const QString dispositivoAtual = atual.isEmpty() ? QString() : mesmoDispositivo(atual);
    QString encontrada;
    for (const QString &nome : PortasSeriaisCandidatas()) {
        if (mesmoDispositivo(nome) == dispositivoAtual)
            continue;
        if (!TestaPortaSerial(porta, nome).isEmpty()) {
            encontrada = nome;
            break;
        }
    }
    if (encontrada.isEmpty()) {
        advertencia(QCoreApplication::translate(
            "Rotinas",
            "Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!"));
        return;
    }
    if (encontrada != registro.PortaComunicacao)
        AtualizaPortaSerialBalanca(registro, encontrada);
}

void AtualizaPortaSerialBalanca(const TParametrizacaoPeriferico &registro, const QString &porta)
{
    if (porta.trimmed().isEmpty())
        return;
    Query::exec(QStringLiteral("SELECT pkg_parametro_balanca_item.setar_porta_serial_balanca("
                               ":p_id_parametro_balanca_item, :p_porta, :p_nome_terminal)"),
                {{QStringLiteral("p_id_parametro_balanca_item"), registro.id_parametro_balanca_item.toDouble()},
                 {QStringLiteral("p_porta"), porta},
                 {QStringLiteral("p_nome_terminal"), registro.estacao}});
}

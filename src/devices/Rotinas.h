#pragma once
// Devices of a workstation: the device record loaded from the plant database,
// the serial and TCP connections of scales and bar-code readers built from it,
// and a few small text routines shared by the decoders.
//
// Port names are Linux device names: a path ("/dev/ttyUSB0", a pseudo-terminal
// link) or a name under /dev ("ttyS0"). Connections are QSerialPort and
// QTcpSocket objects owned by the screens; incoming data reaches the screens
// as Qt signals on the interface thread (see PacketSplitter).

#include <QString>
#include <QStringList>
#include <QVariant>

class QObject;
class QSerialPort;
class QTcpSocket;
class PacketSplitter;
class Query;
struct TLayoutBalancaFixa;

enum TParidadePeriferico : quint8 { ppNenhum, ppPar, ppImpar, ppMarca, ppEspaco };
enum TControleFluxo : quint8 { cfNenhum, cfHardware, cfSoftware };

// The devices of one terminal, for one of its scales. Default values are those
// the loader starts from, so a default-constructed record is "not configured".
struct TParametrizacaoPeriferico
{
    // scale, general part
    bool Parametrizado = false;
    bool ArmazenaBuffer = false;
    QString Balanca;
    QString TipoRotinaBalanca;
    QString PortaComunicacao;
    int TempoEspera = 0;
    QString CaracterEstab;
    QString CaracterOsc;
    QString MascaraStringPeso;
    int UtilizaEstabilizacaoBalanca = 1;
    int UtilizaEstabilizacaoBalancao = 1;
    int TamanhoBuffer = 0;
    int TamanhoString = 0;
    int NumeroDecimais = 0;
    int CaracterInicio = 0;
    int CaracterFim = 0;
    int PosicoesInicioPeso = 0;
    int PosicoesInicioEstab = 0;
    int QuantidadeVerificacaoPeso = 0;
    double VariacaoVerificacaoPeso = 0;
    int BitsSegundos = 0;
    int BitsDados = 0;
    double BitsParada = 0;
    TParidadePeriferico Paridade = ppNenhum;
    TControleFluxo ControleFluxo = cfNenhum;
    int IntervaloPeso = 0;

    // first bar-code reader
    QString PortaComunicacaoLeitor;
    QString TipoLeitor;
    QString StringInicioLeitor;
    QString StringFimLeitor;
    int BitsSegundosLeitor = 0;
    int BitsDadosLeitor = 0;
    double BitsParadaLeitor = 0;
    TParidadePeriferico ParidadeLeitor = ppNenhum;
    TControleFluxo ControleFluxoLeitor = cfNenhum;
    int EnviarFeedBackLeitorSerial = 0;

    // weighing sequence (scale item, then scale model)
    int FormaEnvioPeso = 0;
    int PosicaoInicioIndicadorPesagem = 0;
    int TamanhoIndicadorPesagem = 0;

    // second bar-code reader
    int AtivaLeitor2 = 0;
    QString PortaComunicacaoLeitor2;
    QString TipoLeitor2;
    QString StringInicioLeitor2;
    QString StringFimLeitor2;
    int BitsSegundosLeitor2 = 0;
    int BitsDadosLeitor2 = 0;
    double BitsParadaLeitor2 = 0;
    TParidadePeriferico ParidadeLeitor2 = ppNenhum;
    TControleFluxo ControleFluxoLeitor2 = cfNenhum;
    int EnviarFeedBackLeitorSerial2 = 0;

    // PH meter reader
    QString PortaComunicacaoLeitorPH;
    QString TipoLeitorPH;
    int BitsSegundosLeitorPH = 0;
    int BitsDadosLeitorPH = 0;
    double BitsParadaLeitorPH = 0;
    TParidadePeriferico ParidadeLeitorPH = ppNenhum;
    TControleFluxo ControleFluxoLeitorPH = cfNenhum;
    int TerminalPossuiLeitorPH = 0;
    QString StringInicioLeitorPH;
    QString StringFimLeitorPH;
    int TamanhoMedicaoPH = 0;
    int PosicaoInicioMedicaoPH = 0;
    int NumeroDecimaisMedicaoPH = 0;

    // terminal flags, RFID
    bool UsaSpoolImpressaoEtiqueta = false;
    int TerminalSemPortaSerial = 0;
    int utilizaRFID = 0;

    // carcass-classification instrument
    bool EquipClasConfirmacaoAuto = false;
    QString EquipClasCarcIniStr;
    QString EquipClasCarcFimStr;
    QString EquipClasPortaComunicacao;
    int EquipClasBitsSegundos = 0;
    int EquipClasBitsDados = 0;
    double EquipClasBitsParada = 0;
    TParidadePeriferico EquipClasParidade = ppNenhum;
    TControleFluxo EquipClasControleFluxo = cfNenhum;
    qint16 PosicaoInicialToucinho = 0;
    qint16 TamanhoToucinho = 0;
    qint16 PosicaoInicialLombo = 0;
    qint16 TamanhoLombo = 0;
    qint16 PosicaoCarneMagra = 0;
    qint16 TamanhoCarneMagra = 0;

    // scale item, network scale, printers, keys
    qint16 ComandoLeituraPrix = 0;
    qint16 protocoloBalancaPrix = 0;
    qint16 trocarProdBalancaZerada = 0;
    qint16 protocoloCapturaPeso = 0;
    QString portaImpressora1;
    QString portaImpressora2;
    QString balancaComunicacao;
    QString balancaIP;
    quint16 balancaIpPorta = 0; // the whole range of TCP ports
    qint16 terminalDIF = 0;
    qint16 detectar_porta_serial = 0;
    QVariant id_parametro_balanca_item = 0;
    QVariant id_parametro_balanca = 0;
    QString estacao; // the terminal the record is of
};

// The fixed decoding's layout from the terminal's general scale row (the
// station list's Q_Parametro_Balanca); its character columns hold codes.
TLayoutBalancaFixa LayoutBalancaFixa(const Query &parametro);

// Fills registro with the devices of terminal estacao of company
// codigoEmpresa and its scale item itemBalanca (0 = the terminal's default
// scale). Without a configuration row the record keeps the start values and
// Parametrizado stays false. Database failures propagate.
void CarregaParametrosPeriferico(int codigoEmpresa, const QString &estacao, int itemBalanca,
                                 TParametrizacaoPeriferico &registro);

// Rules the loader applies to the configuration texts.
TParidadePeriferico ParidadeDeTexto(const QString &texto);
TControleFluxo ControleFluxoDeTexto(const QString &texto, TControleFluxo atual = cfNenhum);
// Port names are case-sensitive on Linux: a Windows device name (the
// plant's "com1") is upper-cased, any other name or path is kept as written.
QString NomePortaDeTexto(const QString &texto);

// The characters '0' to '9' of texto, in order.
QString SomenteDigitos(const QString &texto);
QString SubstituiCaracter(const QString &texto, QChar de, QChar para);
QVariant ValorOuPadrao(const QVariant &valor, const QVariant &padrao);

// The weighing screens read numbers with "." as decimal and "," as thousands
// separator.
void AjustaSeparadores();

// ---- ports ----------------------------------------------------------------

// Configures and opens the scale connection: a QSerialPort (true when it was
// opened) or a QTcpSocket (always false; ask VerificaConexaoBalanca).
bool AbrePortaBalanca(QObject *dispositivo, const TParametrizacaoPeriferico &registro);
// Configures and opens the first bar-code reader's port and the framing of its
// splitter; true when opened.
bool AbrePortaLeitor(QObject *porta, PacketSplitter *pacote, const TParametrizacaoPeriferico &registro);
// Closes a serial port (remembering its settings in "PORT.INI") or a TCP client.
void FechaPorta(QObject *dispositivo);
// Stores the settings of a serial port in pasta/arquivo (working folder when
// pasta is blank). Failures are ignored.
void GravaConfiguracaoPorta(QObject *porta, const QString &pasta, const QString &arquivo);
// Loads the settings stored by GravaConfiguracaoPorta into porta and returns
// the port name found in the file (empty when there is none).
QString CarregaConfiguracaoPorta(QSerialPort *porta, const QString &pasta, const QString &arquivo);
// Whether nome names a terminal device this process can open for reading and
// writing.
bool PortaSerialExiste(const QString &nome);
// The device path QSerialPort opens for a port name: a path as written, a
// Windows device name mapped by CaminhoDispositivoWindows, any other name
// under /dev.
QString CaminhoPorta(const QString &nome);
// The Linux device of a Windows device name, without case and with an
// optional trailing ':' (COM1 -> /dev/ttyS0, LPT1 -> /dev/lp0); "" for any
// other name.
QString CaminhoDispositivoWindows(const QString &nome);
// Gives a TCP scale time to connect; warns and returns false when it did not.
bool VerificaConexaoBalanca(QTcpSocket *cliente);
// Opens porta on nome and returns what it received within the probe time.
QString TestaPortaSerial(QSerialPort *porta, const QString &nome);
// The ports DetectaPortaSerial probes after the port's own name: the serial
// ports the system lists, then the extra device paths of the environment
// variable ZORVA_PORTAS_SERIAIS (separated by ':'), each device once.
QStringList PortasSeriaisCandidatas();
// Looks for a sending scale when the record asks for it, storing the port
// found on the scale item.
void DetectaPortaSerial(const TParametrizacaoPeriferico &registro, QSerialPort *porta);
void AtualizaPortaSerialBalanca(const TParametrizacaoPeriferico &registro, const QString &porta);
// The module's working folder, created when missing; ends with '/'.
QString PastaTemporaria();

// Bytes from a device as text, one character per byte, so that control
// characters keep their codes.
QString TextoDeBytes(const QByteArray &bytes);
QByteArray BytesDeTexto(const QString &texto);

// Mapping of record values to port settings; false when the value has no
// mapping and the port keeps its current setting.
bool AplicaVelocidadeBalanca(QSerialPort &porta, int bitsSegundos);
bool AplicaVelocidadeLeitor(QSerialPort &porta, int bitsSegundos);
bool AplicaBitsDados(QSerialPort &porta, int bitsDados);
void AplicaBitsParada(QSerialPort &porta, double bitsParada);
void AplicaParidade(QSerialPort &porta, TParidadePeriferico paridade);
void AplicaControleFluxo(QSerialPort &porta, TControleFluxo controle);

// A serial port with the screens' start settings: 9600 baud, 8 data bits, no
// parity, one stop bit, no flow control.
QSerialPort *CriaPortaSerial(QObject *parent = nullptr);

// Milliseconds of silence after which a reader's unfinished label is
// dropped: the setting reader_fragment_timeout_ms of the group [devices] of
// the station's configuration file (ZORVA_CONFIG), or the environment's
// ZORVA_READER_FRAGMENT_TIMEOUT_MS; 300 when neither says (a reader sends a
// label in a few milliseconds; an operator never reads two within 300).
int IntervaloFragmentoLeitor();

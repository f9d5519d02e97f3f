#include "U_Impressora.h"

#include "U_ArquivoPorta.h"
#include "devices/Rotinas.h"
#include "entry/StationLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QMutex>
#include <QSet>
#include <QTemporaryFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <cups/cups.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Context of this unit's texts.
struct U_Impressora
{
    Q_DECLARE_TR_FUNCTIONS(U_Impressora)
};

QString erroSistema(int codigo)
{
    return QString::fromLocal8Bit(std::strerror(codigo));
}

// The installed printers, released with the object.
class Destinos
{
public:
    Destinos() { m_quantos = cupsGetDests2(CUPS_HTTP_DEFAULT, &m_destinos); }
    ~Destinos() { cupsFreeDests(m_quantos, m_destinos); }
    Destinos(const Destinos &) = delete;
    Destinos &operator=(const Destinos &) = delete;

    int quantos() const { return m_quantos; }
    cups_dest_t *at(int i) const { return &m_destinos[i]; }
    cups_dest_t *padrao() const
    {
        for (int i = 0; i < m_quantos; ++i)
            if (m_destinos[i].is_default)
                return &m_destinos[i];
        return nullptr;
    }
    cups_dest_t *porNome(const QString &nome) const
    {
        for (int i = 0; i < m_quantos; ++i)
            if (!m_destinos[i].instance
                && QString::fromUtf8(m_destinos[i].name).compare(nome, Qt::CaseInsensitive) == 0)
                return &m_destinos[i];
        return nullptr;
    }

private:
    cups_dest_t *m_destinos = nullptr;
    int m_quantos = 0;
};

// Writes to a pipe whose reader went away fail with EPIPE instead of
// killing the process: SIGPIPE is held back for this thread meanwhile and a
// pending one is discarded.
class SemSigpipe
{
public:
    SemSigpipe()
    {
        sigset_t conjunto;
        sigemptyset(&conjunto);
        sigaddset(&conjunto, SIGPIPE);
        sigset_t pendentes;
        sigpending(&pendentes);
        m_jaPendente = sigismember(&pendentes, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &conjunto, &m_anterior);
    }
    ~SemSigpipe()
    {
        if (!m_jaPendente) {
            sigset_t pendentes;
            sigpending(&pendentes);
            if (sigismember(&pendentes, SIGPIPE) == 1) {
                sigset_t conjunto;
                sigemptyset(&conjunto);
                sigaddset(&conjunto, SIGPIPE);
                const timespec zero{0, 0};
                while (sigtimedwait(&conjunto, nullptr, &zero) < 0 && errno == EINTR) {
                }
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_anterior, nullptr);
    }

private:
    sigset_t m_anterior;
    bool m_jaPendente = false;
};

// Port paths this process found to be a device or a FIFO: such a path that
// is missing later is a printer gone, never a place for a new file.
QMutex travaPortasDispositivo;
QSet<QString> &portasDispositivo()
{
    static QSet<QString> portas;
    return portas;
}

void lembraDispositivo(const QString &caminho)
{
    QMutexLocker trava(&travaPortasDispositivo);
    portasDispositivo().insert(QDir::cleanPath(caminho));
}

bool foiDispositivo(const QString &caminho)
{
    QMutexLocker trava(&travaPortasDispositivo);
    return portasDispositivo().contains(QDir::cleanPath(caminho));
}

// Whether a missing port path may be created as a plain file.
bool podeCriarArquivo(const QString &caminho)
{
    if (caminho.startsWith(QLatin1String("/dev/")) || foiDispositivo(caminho))
        return false;
    const QString pasta = QFileInfo(QDir::cleanPath(QDir::current().absoluteFilePath(caminho))).absolutePath();
    for (const QString &permitida : PastasArquivoImpressora()) {
        const QString p = QDir::cleanPath(permitida);
        if (pasta == p || pasta.startsWith(p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/')))
            return true;
    }
    return false;
}

QString codigoTecnico(int codigo)
{
    return U_Impressora::tr("Código Técnico do Erro => ") + QString::number(codigo);
}

} // namespace

int PrazoImpressoraMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("ZORVA_PRAZO_IMPRESSORA_MS", &ok);
    return ok ? std::max(ms, 100) : 5000;
}

QStringList PastasArquivoImpressora()
{
    QStringList pastas{PastaConfiguracaoEstacao()};
    for (const QString &p : qEnvironmentVariable("ZORVA_PASTAS_ARQUIVO_IMPRESSORA").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(p))
            pastas << p;
    return pastas;
}

FalhaSaidaImpressora::FalhaSaidaImpressora(Etapa etapa, const QString &detalhe)
    : std::runtime_error(detalhe.toStdString()), m_etapa(etapa)
{
}

bool PortaTSPRN(const QString &porta)
{
    return porta.compare(QLatin1String("TSPRN"), Qt::CaseInsensitive) == 0;
}

bool PortaPRN(const QString &porta)
{
    return porta.compare(QLatin1String("PRN"), Qt::CaseInsensitive) == 0;
}

bool PortaGeneric(const QString &porta)
{
    return porta.toUpper() == QLatin1String("GENERIC");
}

QString CaminhoPortaImpressora(const QString &porta)
{
    if (PortaPRN(porta))
        return QStringLiteral("/dev/lp0");
    const QString windows = CaminhoDispositivoWindows(porta);
    return windows.isEmpty() ? porta : windows;
}

QString MensagemAberturaPorta(const QString &porta)
{
    return U_Impressora::tr("Problemas ao abrir a porta %1 da impressora !").arg(porta);
}

QString MensagemEnvioImpressora()
{
    return U_Impressora::tr("Problemas ao enviar dados para a impressora !");
}

QString MensagemFechamentoImpressora()
{
    return U_Impressora::tr("Problemas ao fechar a conexão com a impressora !");
}

QString MensagemConexaoPorta(const QString &porta)
{
    return U_Impressora::tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta);
}

QString MensagemFalhaSaida(const FalhaSaidaImpressora &falha, const QString &porta)
{
    switch (falha.etapa()) {
    case FalhaSaidaImpressora::Etapa::Abertura:
        return MensagemAberturaPorta(porta);
    case FalhaSaidaImpressora::Etapa::Recusa:
        return MensagemAberturaPorta(porta) + QLatin1Char('\n') + QString::fromUtf8(falha.what());
    case FalhaSaidaImpressora::Etapa::Escrita:
        return MensagemEnvioImpressora();
    case FalhaSaidaImpressora::Etapa::Fechamento:
        return MensagemFechamentoImpressora();
    }
    return MensagemConexaoPorta(porta);
}

// -- output on a port ---------------------------------------------------------

TSaidaImpressora::~TSaidaImpressora()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void TSaidaImpressora::Abre(const QString &porta, Codificacao codificacao, bool prnEhPadrao)
{
    if (Aberta())
        Fecha();
    m_codificacao = codificacao;
    m_texto.clear();
    if (PortaTSPRN(porta) || (prnEhPadrao && PortaPRN(porta))) {
        m_impressora = ImpressoraPadrao();
        if (m_impressora.isEmpty())
            throw FalhaSaidaImpressora(FalhaSaidaImpressora::Etapa::Abertura,
                                       U_Impressora::tr("Impressora padrão não encontrada."));
        m_padrao = true;
        return;
    }
    const QString destinoArquivo = CaminhoPortaImpressora(porta);
    const QByteArray caminho = QFile::encodeName(destinoArquivo);
    if (caminho.isEmpty())
        throw FalhaSaidaImpressora(FalhaSaidaImpressora::Etapa::Abertura, erroSistema(ENOENT));
    const auto recusa = [&](const QString &motivo) {
        return FalhaSaidaImpressora(FalhaSaidaImpressora::Etapa::Recusa, motivo);
    };
    const QString link = U_Impressora::tr("A porta %1 da impressora é um link simbólico e não foi usada: informe o "
                                          "caminho do próprio dispositivo ou arquivo.")
                             .arg(destinoArquivo);
    // A link at the port path is never followed: in a folder others can
    // write, it would send the label over whatever file it points to.
    struct stat antes;
    const bool existe = ::lstat(caminho.constData(), &antes) == 0;
    if (existe && S_ISLNK(antes.st_mode))
        throw recusa(link);
    // A printer FIFO nobody reads would block the station for good: it is
    // opened without waiting and refused when it has no reader; a device
    // out of paper or offline must not hold the open either. The port stays
    // non-blocking: writes wait for it within the time limit.
    int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    // A device or FIFO that is not there is a printer fault, not a new file.
    if (!existe) {
        if (!podeCriarArquivo(destinoArquivo)) {
            qCWarning(lcPrinting).noquote()
                << QStringLiteral("printer port %1 is not there and is no file the station may create").arg(destinoArquivo);
            throw FalhaSaidaImpressora(FalhaSaidaImpressora::Etapa::Abertura, erroSistema(ENOENT));
        }
        flags |= O_CREAT | O_EXCL;
    }
    int fd;
    do {
        fd = ::open(caminho.constData(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ELOOP) // a link put there since
            throw recusa(link);
        throw FalhaSaidaImpressora(FalhaSaidaImpressora::Etapa::Abertura, erroSistema(errno));
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        const int codigo = errno;
        ::close(fd);
        throw FalhaSaidaImpressora(FalhaSaidaImpressora::Etapa::Abertura, erroSistema(codigo));
    }
    if (S_ISREG(info.st_mode)) {
        // A port file is rewritten for each job; only a file of the
        // station's own user with no other name may be emptied.
        if (info.st_uid != ::geteuid() || info.st_nlink != 1) {
            ::close(fd);
            throw recusa(U_Impressora::tr("O arquivo %1 da porta da impressora pertence a outro usuário ou tem outros "
                                          "nomes e não foi reescrito.")
                             .arg(destinoArquivo));
        }
        if (::ftruncate(fd, 0) != 0) {
            const int codigo = errno;
            ::close(fd);
            throw FalhaSaidaImpressora(FalhaSaidaImpressora::Etapa::Abertura, erroSistema(codigo));
        }
    } else if (!S_ISCHR(info.st_mode) && !S_ISFIFO(info.st_mode)) {
        // A disk or anything else is no printer.
        ::close(fd);
        throw recusa(U_Impressora::tr("A porta %1 da impressora não é um dispositivo de caracteres, um FIFO nem um "
                                      "arquivo.")
                         .arg(destinoArquivo));
    }
    if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))
        lembraDispositivo(destinoArquivo);
    m_fd = fd;
    IniciaPrazo(PrazoImpressoraMs());
}

void TSaidaImpressora::Escreve(const QString &texto)
{
    if (m_padrao) {
        m_texto += texto;
        return;
    }
    escreveBytes(m_codificacao == Codificacao::Utf8 ? texto.toUtf8() : texto.toLocal8Bit());
}

void TSaidaImpressora::EscreveLinha(const QString &linha)
{
    Escreve(linha + QLatin1Char('\n'));
}

void TSaidaImpressora::escreveBytes(const QByteArray &bytes)
{
    if (m_fd < 0)
        throw FalhaSaidaImpressora(FalhaSaidaImpressora::Etapa::Escrita, erroSistema(EBADF));
    SemSigpipe semSigpipe;
    qsizetype feito = 0;
    while (feito < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.constData() + feito, size_t(bytes.size() - feito));
        if (n >= 0) {
            feito += n;
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            throw FalhaSaidaImpressora(FalhaSaidaImpressora::Etapa::Escrita, erroSistema(errno));
        // The port takes no data now: wait for it, never past the limit.
        const qint64 resta = m_prazo.remainingTime();
        if (resta == 0)
            throw FalhaSaidaImpressora(
                FalhaSaidaImpressora::Etapa::Escrita,
                U_Impressora::tr("A impressora não recebeu os dados em %1 s (sem papel, desligada ou travada).")
                    .arg(QString::number(m_prazoMs / 1000.0, 'f', 1)));
        pollfd pfd{m_fd, POLLOUT, 0};
        // A driver without poll says "ready" at once: a short pause keeps
        // that from spinning.
        const int r = ::poll(&pfd, 1, int(std::min<qint64>(resta < 0 ? 1000 : resta, 1000)));
        if (r > 0 && (pfd.revents & (POLLERR | POLLHUP)))
            throw FalhaSaidaImpressora(FalhaSaidaImpressora::Etapa::Escrita, erroSistema(EPIPE));
        if (r > 0)
            ::usleep(2000);
    }
}

void TSaidaImpressora::Fecha()
{
    if (m_padrao) {
        m_padrao = false;
        imprimePadrao();
        return;
    }
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        throw FalhaSaidaImpressora(FalhaSaidaImpressora::Etapa::Fechamento, erroSistema(errno));
}

void TSaidaImpressora::imprimePadrao()
{
    const QString texto = m_texto;
    m_texto.clear();
    const QPrinterInfo info = QPrinterInfo::printerInfo(m_impressora);
    if (info.isNull())
        throw FalhaSaidaImpressora(FalhaSaidaImpressora::Etapa::Fechamento,
                                   U_Impressora::tr("Impressora padrão não encontrada."));
    // The page is drawn into a PDF of our own and handed to the spooler
    // here: Qt's own hand-over does not say whether the queue took the job,
    // and a queue that rejects jobs would lose every label without a word.
    QTemporaryFile pdf(QDir(QDir::tempPath()).filePath(QStringLiteral("zorva-tsprn-XXXXXX.pdf")));
    if (!pdf.open())
        throw FalhaSaidaImpressora(FalhaSaidaImpressora::Etapa::Fechamento, pdf.errorString());
    QPrinter impressora(info);
    impressora.setDocName(QStringLiteral("TSPRN"));
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pdf.fileName());
    QPainter pintor;
    if (!pintor.begin(&impressora))
        throw FalhaSaidaImpressora(FalhaSaidaImpressora::Etapa::Fechamento,
                                   U_Impressora::tr("A impressora não aceitou o trabalho."));
    QFont fonte(QStringLiteral("Monospace"));
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setPointSize(10);
    pintor.setFont(fonte);
    const QFontMetrics metricas(fonte, &impressora);
    const int altura = metricas.lineSpacing();
    const int limite = impressora.pageLayout().paintRectPixels(impressora.resolution()).height();
    int y = metricas.ascent();
    QStringList linhas = texto.split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    for (const QString &linha : std::as_const(linhas)) {
        if (y > limite) {
            impressora.newPage();
            y = metricas.ascent();
        }
        pintor.drawText(0, y, QString(linha).remove(QLatin1Char('\r')));
        y += altura;
    }
    if (!pintor.end())
        throw FalhaSaidaImpressora(FalhaSaidaImpressora::Etapa::Fechamento,
                                   U_Impressora::tr("A impressora não aceitou o trabalho."));
    const QString recusa = EnviaDocumentoSpooler(m_impressora, pdf.fileName(), QStringLiteral("TSPRN"),
                                                 QStringLiteral("application/pdf"));
    if (!recusa.isEmpty())
        throw FalhaSaidaImpressora(FalhaSaidaImpressora::Etapa::Fechamento,
                                   U_Impressora::tr("A fila %1 não aceitou o trabalho: %2").arg(m_impressora, recusa));
}

QString EnviaDocumentoSpooler(const QString &fila, const QString &arquivo, const QString &titulo, const QString &formato)
{
    const QByteArray nome = fila.toUtf8();
    const QByteArray tituloBytes = titulo.toUtf8();
    const auto erroCups = [] { return QString::fromUtf8(cupsLastErrorString()); };
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        return entrada.errorString();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, nome.constData(), tituloBytes.constData(), 0, nullptr);
    if (job <= 0) {
        qCWarning(lcPrinting).noquote() << QStringLiteral("job to queue %1 refused: %2").arg(fila, erroCups());
        return erroCups();
    }
    const auto cancela = [&](const QString &motivo) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, nome.constData(), job, 0);
        qCWarning(lcPrinting).noquote() << QStringLiteral("job %1 to queue %2 failed: %3").arg(job).arg(fila, motivo);
        return motivo;
    };
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, nome.constData(), job, tituloBytes.constData(),
                          formato.toUtf8().constData(), 1)
        != HTTP_STATUS_CONTINUE)
        return cancela(erroCups());
    while (!entrada.atEnd()) {
        const QByteArray bloco = entrada.read(65536);
        if (bloco.isEmpty() && entrada.error() != QFileDevice::NoError) {
            cupsFinishDocument(CUPS_HTTP_DEFAULT, nome.constData());
            return cancela(entrada.errorString());
        }
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bloco.constData(), size_t(bloco.size())) != HTTP_STATUS_CONTINUE) {
            const QString motivo = erroCups();
            cupsFinishDocument(CUPS_HTTP_DEFAULT, nome.constData());
            return cancela(motivo);
        }
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, nome.constData()) != IPP_STATUS_OK)
        return cancela(erroCups());
    qCInfo(lcPrinting).noquote() << QStringLiteral("job %1 accepted by queue %2 (%3 bytes)").arg(job).arg(fila).arg(entrada.size());
    return QString();
}

// -- printers and jobs -------------------------------------------------------------

QString ImpressoraPadrao()
{
    Destinos destinos;
    const cups_dest_t *padrao = destinos.padrao();
    return padrao ? QString::fromUtf8(padrao->name) : QString();
}

QStringList ImpressorasInstaladas()
{
    Destinos destinos;
    QStringList nomes;
    for (int i = 0; i < destinos.quantos(); ++i)
        if (!destinos.at(i)->instance)
            nomes << QString::fromUtf8(destinos.at(i)->name);
    return nomes;
}

void EnviaTextoImpressora(const QString &texto, const QString &porta)
{
    if (texto.trimmed().isEmpty())
        return;
    if (PortaGeneric(porta)) {
        if (!EnviaRawSpooler(QStringLiteral("Generic"), texto))
            throw std::runtime_error(MensagemEnvioImpressora().toStdString());
        return;
    }
    try {
        TSaidaImpressora saida;
        saida.Abre(porta, TSaidaImpressora::Codificacao::Utf8);
        saida.EscreveLinha(texto);
        saida.Fecha();
        qCInfo(lcPrinting).noquote() << QStringLiteral("text job to %1 (%2 characters)").arg(porta).arg(texto.size());
    } catch (const FalhaSaidaImpressora &falha) {
        qCWarning(lcPrinting).noquote() << QStringLiteral("text job to %1 failed: %2").arg(porta, MensagemFalhaSaida(falha, porta));
        throw std::runtime_error(MensagemFalhaSaida(falha, porta).toStdString());
    } catch (const std::exception &) {
        throw std::runtime_error(MensagemConexaoPorta(porta).toStdString());
    }
}

bool EnviaRawSpooler(const QString &nome, const QString &texto)
{
    Destinos destinos;
    const QString procurado = nome.toUpper();
    cups_dest_t *escolhido = nullptr;
    for (int i = 0; i < destinos.quantos() && !escolhido; ++i) {
        cups_dest_t *d = destinos.at(i);
        if (!d->instance && QString::fromUtf8(d->name).toUpper().contains(procurado))
            escolhido = d;
    }
    if (!escolhido)
        escolhido = destinos.padrao();
    if (!escolhido) {
        qCWarning(lcPrinting).noquote() << QStringLiteral("raw job: no spooler queue named like \"%1\" nor a default one").arg(nome);
        return false;
    }
    const QByteArray impressora(escolhido->name);
    const QByteArray dados = texto.toUtf8();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, impressora.constData(), "Spooler Document Name", 0, nullptr);
    if (job <= 0) {
        qCWarning(lcPrinting).noquote() << QStringLiteral("raw job to queue %1 refused: %2")
                                               .arg(QString::fromUtf8(impressora), QString::fromUtf8(cupsLastErrorString()));
        return false;
    }
    qCInfo(lcPrinting).noquote() << QStringLiteral("raw job %1 to queue %2 (%3 bytes)")
                                        .arg(job)
                                        .arg(QString::fromUtf8(impressora))
                                        .arg(dados.size());
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, impressora.constData(), job, "Spooler Document Name", CUPS_FORMAT_RAW, 1)
        != HTTP_STATUS_CONTINUE) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, impressora.constData(), job, 0);
        return false;
    }
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, dados.constData(), size_t(dados.size())) != HTTP_STATUS_CONTINUE) {
        cupsFinishDocument(CUPS_HTTP_DEFAULT, impressora.constData());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, impressora.constData(), job, 0);
        return false;
    }
    return cupsFinishDocument(CUPS_HTTP_DEFAULT, impressora.constData()) == IPP_STATUS_OK;
}

bool EnviaArquivoPorta(const QString &arquivo, const QString &porta, const MensagemImpressao &mensagem)
{
    const auto avisa = [&](const QString &texto) {
        if (mensagem)
            mensagem(texto, 20, true);
        return true;
    };
    if (!QFileInfo::exists(arquivo))
        return true;

    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        return avisa(U_Impressora::tr("Problemas ao acessar o arquivo de impressão") + QStringLiteral(" \"") + arquivo
                     + QStringLiteral("\"!"));
    const QByteArray bruto = entrada.readAll();
    if (entrada.error() != QFileDevice::NoError)
        return avisa(U_Impressora::tr("Problemas ao ler o arquivo de impressão") + QStringLiteral(" \"") + arquivo
                     + QStringLiteral("\"!"));
    entrada.close();
    QString conteudo = QString::fromLocal8Bit(bruto);
    conteudo.remove(QLatin1Char('\r'));
    conteudo.remove(QLatin1Char('\n'));
    if (conteudo.isEmpty())
        return false;

    if (PortaGeneric(porta)) {
        if (!EnviaRawSpooler(porta, conteudo))
            return avisa(MensagemEnvioImpressora());
        return false;
    }
    try {
        TSaidaImpressora saida;
        saida.Abre(porta, TSaidaImpressora::Codificacao::Local, true);
        saida.EscreveLinha(conteudo);
        saida.Fecha();
    } catch (const FalhaSaidaImpressora &falha) {
        qCWarning(lcPrinting).noquote() << QStringLiteral("file %1 not sent to %2: %3")
                                               .arg(arquivo, porta, MensagemFalhaSaida(falha, porta));
        return avisa(MensagemFalhaSaida(falha, porta));
    } catch (const std::exception &) {
        qCWarning(lcPrinting).noquote() << QStringLiteral("file %1 not sent to %2").arg(arquivo, porta);
        return avisa(MensagemConexaoPorta(porta));
    }
    qCInfo(lcPrinting).noquote() << QStringLiteral("file %1 sent to %2 (%3 bytes)").arg(arquivo, porta).arg(bruto.size());
    return false;
}

int EnviaArquivoSpooler(const QString &arquivo, const QString &impressora, const MensagemImpressao &mensagem)
{
    const auto avisa = [&](const QString &texto, int tamanho) {
        if (mensagem)
            mensagem(texto, tamanho, true);
    };
    const auto codigoCups = []() {
        const int codigo = int(cupsLastError());
        return codigo != 0 ? codigo : int(IPP_STATUS_ERROR_INTERNAL);
    };

    Destinos destinos;
    const cups_dest_t *destino = impressora.isEmpty() ? destinos.padrao() : destinos.porNome(impressora);
    if (!destino) {
        avisa(U_Impressora::tr("Impressora Padrão não localizada !") + QLatin1Char('\n')
                  + U_Impressora::tr(
                      "Caso não exista impressora Padrão Instale uma ou use impressão diretamente para porta da "
                      "Impressora selecionando por exemplo a porta ")
                  + QStringLiteral("\"LPT1\"!"),
              9);
        return int(IPP_STATUS_ERROR_NOT_FOUND);
    }
    const QByteArray nome(destino->name);
    const QByteArray titulo = QFileInfo(arquivo).fileName().toUtf8();

    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, nome.constData(), titulo.constData(), 0, nullptr);
    if (job <= 0) {
        const int codigo = codigoCups();
        avisa(U_Impressora::tr("Problemas ao adicionar a impressão na fila de Impressão!") + QStringLiteral("\n\n")
                  + codigoTecnico(codigo),
              20);
        return codigo;
    }

    const auto falhaTransferencia = [&](int codigo) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, nome.constData(), job, 0);
        avisa(U_Impressora::tr("Problemas ao transferir dados da impressão para fila de Impressão!")
                  + QStringLiteral("\n\n") + codigoTecnico(codigo),
              20);
        return codigo;
    };
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        return falhaTransferencia(ENOENT);
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, nome.constData(), job, titulo.constData(), CUPS_FORMAT_RAW, 1)
        != HTTP_STATUS_CONTINUE)
        return falhaTransferencia(codigoCups());
    while (!entrada.atEnd()) {
        const QByteArray bloco = entrada.read(65536);
        if (bloco.isEmpty() && entrada.error() != QFileDevice::NoError) {
            cupsFinishDocument(CUPS_HTTP_DEFAULT, nome.constData());
            return falhaTransferencia(EIO);
        }
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bloco.constData(), size_t(bloco.size())) != HTTP_STATUS_CONTINUE) {
            const int codigo = codigoCups();
            cupsFinishDocument(CUPS_HTTP_DEFAULT, nome.constData());
            return falhaTransferencia(codigo);
        }
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, nome.constData()) != IPP_STATUS_OK) {
        const int codigo = codigoCups();
        avisa(U_Impressora::tr("Problemas ao escalonar impressão na fila de Impressão!") + QStringLiteral("\n\n")
                  + codigoTecnico(codigo),
              20);
        return codigo;
    }
    return 0;
}

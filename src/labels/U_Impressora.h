#pragma once
// Printer output: label text or a rendered label file to a port (a device or
// file written directly), to the default printer, as a raw job on an
// installed printer, or through the print spooler.
//
// Port names: "TSPRN" is the default printer's text output; "GENERIC" a raw
// job on the first installed printer whose name contains it; the senders of
// rendered files also take "PRN" as the default printer. Any other name is
// written as a file: a device path, a FIFO, a plain file; the Windows device
// names LPTn, COMn and PRN stand for /dev/lp(n-1), /dev/ttyS(n-1) and /dev/lp0
// (see CaminhoPortaImpressora). Special names are compared without case.

#include <QDeadlineTimer>
#include <QString>
#include <functional>
#include <stdexcept>

class QPrinter;

// How a worker shows a message: text, font size, whether the error sound plays.
using MensagemImpressao = std::function<void(const QString &texto, int tamanhoFonte, bool somErro)>;

// The error of an output step; what() is the system's or printer's detail,
// for a refused port the operator's reason.
class FalhaSaidaImpressora : public std::runtime_error
{
public:
    // Recusa: the port path is not one the station writes to (a symbolic
    // link, another user's file, a disk ...).
    enum class Etapa { Abertura, Recusa, Escrita, Fechamento };
    FalhaSaidaImpressora(Etapa etapa, const QString &detalhe);
    Etapa etapa() const { return m_etapa; }

private:
    Etapa m_etapa;
};

// The printer's time limit in milliseconds: how long a label may take to
// leave a port (ZORVA_PRAZO_IMPRESSORA_MS; default 5000, at least 100).
int PrazoImpressoraMs();

// The folders where a port path that does not exist may be created as a
// plain file: the workstation's configuration folder and those named, one
// after the other separated by ':', in ZORVA_PASTAS_ARQUIVO_IMPRESSORA.
QStringList PastasArquivoImpressora();

bool PortaTSPRN(const QString &porta);
bool PortaPRN(const QString &porta);
bool PortaGeneric(const QString &porta);

// The path a port name is written to (the name itself unless it is one of
// the Windows device names above).
QString CaminhoPortaImpressora(const QString &porta);

// Operator texts of a failed step, as the text senders raise them.
QString MensagemAberturaPorta(const QString &porta);      // "Problemas ao abrir a porta X da impressora !"
QString MensagemEnvioImpressora();                         // "Problemas ao enviar dados para a impressora !"
QString MensagemFechamentoImpressora();                    // "Problemas ao fechar a conexão com a impressora !"
QString MensagemConexaoPorta(const QString &porta); // "Problemas ao abrir conexão com a porta X da impressora !"
QString MensagemFalhaSaida(const FalhaSaidaImpressora &falha, const QString &porta);

// One output opened on a port and rewritten: a file or device, or the
// default printer (its text is printed as a page of monospaced lines when
// the output is closed). Closing happens in the destructor too, silently.
// A port path is a character device, a FIFO or a regular file; a symbolic
// link there is refused, never followed, and only a regular file of the
// station's own user with a single name is emptied before a job.
// A path that is not there is created as a plain file only in one of
// PastasArquivoImpressora(), and never where this process found a device or
// a FIFO before: a printer FIFO or device that went away is a printer fault,
// not a file that swallows the labels.
// Writes never wait past the time limit (PrazoImpressoraMs from Abre, or
// from IniciaPrazo): a port that stops taking data fails the write.
class TSaidaImpressora
{
public:
    enum class Codificacao { Utf8, Local };

    TSaidaImpressora() = default;
    ~TSaidaImpressora();
    TSaidaImpressora(const TSaidaImpressora &) = delete;
    TSaidaImpressora &operator=(const TSaidaImpressora &) = delete;

    // Opens the default printer for "TSPRN" (and "PRN" with prnEhPadrao, as
    // the senders of rendered files take it), otherwise porta as a file.
    void Abre(const QString &porta, Codificacao codificacao, bool prnEhPadrao = false);
    void Escreve(const QString &texto);
    void EscreveLinha(const QString &linha);
    void Fecha();
    bool Aberta() const { return m_fd >= 0 || m_padrao; }
    // Starts the time limit of the writes anew.
    void IniciaPrazo(int ms) { m_prazo.setRemainingTime(ms); m_prazoMs = ms; }

private:
    void escreveBytes(const QByteArray &bytes);
    void imprimePadrao();

    int m_fd = -1;
    bool m_padrao = false;
    QString m_impressora;
    QString m_texto;
    Codificacao m_codificacao = Codificacao::Local;
    QDeadlineTimer m_prazo;
    int m_prazoMs = 0;
};

// Name of the default printer ("" when none is installed).
QString ImpressoraPadrao();
// Installed printers, in the spooler's order.
QStringList ImpressorasInstaladas();

// Hands arquivo to the spooler queue fila as one job of the given MIME type
// ("application/pdf", "application/vnd.cups-raw"). "" once the queue took
// the job, else the spooler's reason (a queue that rejects jobs, one that
// is not there ...).
QString EnviaDocumentoSpooler(const QString &fila, const QString &arquivo, const QString &titulo, const QString &formato);

// Sends texto (ZPL) to a port; raises the operator's message on failure.
void EnviaTextoImpressora(const QString &texto, const QString &porta);

// Sends texto as one raw job to the first installed printer whose name
// contains nome (without case), else to the default printer. Returns
// whether the job was handed over completely.
bool EnviaRawSpooler(const QString &nome, const QString &texto);

// Sends a rendered label file to a port, its lines joined, followed by one
// line break. Shows its messages through mensagem; true on failure.
bool EnviaArquivoPorta(const QString &arquivo, const QString &porta, const MensagemImpressao &mensagem);

// Hands a rendered file to the spooler of impressora (the default printer
// when empty) as a raw job. 0 on success, otherwise the error code; its
// messages go through mensagem.
int EnviaArquivoSpooler(const QString &arquivo, const QString &impressora, const MensagemImpressao &mensagem);

#pragma once
// A printer port of a screen: labels leave from a writer thread of its own,
// never from the interface thread, each within the printer's time limit, and
// the outcome of every label comes back as a signal on the thread that owns
// the object. A label that could not leave is kept, so that the operator can
// print it again once the printer is back (reenviaPendentes).
//
// A port that stops taking data (a jammed printer, a device out of paper or
// offline, a FIFO whose reader stops reading) fails the label when the time
// limit passes; the writer then goes on with the next label.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QThread;
class TSaidaImpressora;

// One label: its lines written to the port, one line break after each.
struct TrabalhoImpressao
{
    QString porta;
    QString descricao; // for the log and the operator, e.g. "layout 12"
    QStringList linhas;
    // An output already opened on the port (the screen opens it before the
    // weighing is recorded, so that a port that is not there refuses the
    // weighing); empty: the writer opens the port itself.
    std::shared_ptr<TSaidaImpressora> saida;
};

class PortaImpressora : public QObject
{
    Q_OBJECT
public:
    // How many labels not printed are kept for a reprint; older ones go.
    static constexpr int MaximoPendentes = 100;

    explicit PortaImpressora(QObject *parent = nullptr);
    // Waits for the label being written (at most the time limit); labels
    // still queued are dropped with a line in the log.
    ~PortaImpressora() override;

    // Queues a label; returns at once.
    void envia(TrabalhoImpressao trabalho);
    // Queues again every label not printed (in their order); how many.
    int reenviaPendentes();
    int pendentes() const { return int(m_pendentes.size()); }
    // Labels queued or being written.
    int emAndamento() const { return m_emAndamento; }

signals:
    void impresso(const QString &porta, const QString &descricao);
    // motivo: the operator's text of what failed.
    void falhou(const QString &porta, const QString &descricao, const QString &motivo);

private:
    void concluido(const TrabalhoImpressao &trabalho, const QString &motivo);

    QThread *m_thread;
    QObject *m_escritor; // lives on m_thread
    QList<TrabalhoImpressao> m_pendentes;
    int m_emAndamento = 0;
};

// Writes a label to its port on the calling thread, within the time limit:
// the way a thread of its own (the label worker) prints. "" when the label
// left, else the operator's text of what failed.
QString EscreveTrabalhoImpressao(TrabalhoImpressao &trabalho);

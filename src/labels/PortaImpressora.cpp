#include "PortaImpressora.h"

#include "U_Impressora.h"
#include "entry/StationLog.h"

#include <QCoreApplication>
#include <QThread>

namespace {

struct U_PortaImpressora
{
    Q_DECLARE_TR_FUNCTIONS(U_PortaImpressora)
};

} // namespace

QString EscreveTrabalhoImpressao(TrabalhoImpressao &trabalho)
{
    QString motivo;
    try {
        std::shared_ptr<TSaidaImpressora> saida = std::move(trabalho.saida);
        if (!saida) {
            saida = std::make_shared<TSaidaImpressora>();
            saida->Abre(trabalho.porta, TSaidaImpressora::Codificacao::Local);
        }
        // The time limit counts from the first byte of this label, not from
        // when its port was opened.
        saida->IniciaPrazo(PrazoImpressoraMs());
        for (const QString &linha : std::as_const(trabalho.linhas))
            saida->EscreveLinha(linha);
        saida->Fecha();
    } catch (const FalhaSaidaImpressora &falha) {
        motivo = MensagemFalhaSaida(falha, trabalho.porta);
        if (falha.etapa() == FalhaSaidaImpressora::Etapa::Escrita || falha.etapa() == FalhaSaidaImpressora::Etapa::Fechamento)
            motivo += QLatin1Char('\n') + QString::fromUtf8(falha.what());
    } catch (const std::exception &e) {
        motivo = MensagemConexaoPorta(trabalho.porta) + QLatin1Char('\n') + QString::fromUtf8(e.what());
    }
    if (motivo.isEmpty())
        qCInfo(lcLabels).noquote() << QStringLiteral("label of %1 printed to %2 (%3 line(s))")
                                          .arg(trabalho.descricao, trabalho.porta)
                                          .arg(trabalho.linhas.size());
    else
        qCWarning(lcLabels).noquote() << QStringLiteral("label of %1 not printed to %2: %3")
                                             .arg(trabalho.descricao, trabalho.porta, QString(motivo).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    return motivo;
}

PortaImpressora::PortaImpressora(QObject *parent) : QObject(parent), m_thread(new QThread(this)), m_escritor(new QObject)
{
    m_thread->setObjectName(QStringLiteral("PortaImpressora"));
    m_escritor->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_escritor, &QObject::deleteLater);
    m_thread->start();
}

PortaImpressora::~PortaImpressora()
{
    m_thread->requestInterruption();
    m_thread->quit();
    // The label being written ends within its time limit.
    m_thread->wait();
    if (m_emAndamento > 0)
        qCWarning(lcLabels).noquote() << QStringLiteral("%1 label(s) still queued for the printer were dropped as the "
                                                        "screen closed")
                                             .arg(m_emAndamento);
}

void PortaImpressora::envia(TrabalhoImpressao trabalho)
{
    ++m_emAndamento;
    auto dono = std::make_shared<TrabalhoImpressao>(std::move(trabalho));
    QMetaObject::invokeMethod(
        m_escritor,
        [this, dono] {
            if (QThread::currentThread()->isInterruptionRequested())
                return;
            // A copy without the output, to be kept when the label fails.
            TrabalhoImpressao feito{dono->porta, dono->descricao, dono->linhas, {}};
            const QString motivo = EscreveTrabalhoImpressao(*dono);
            QMetaObject::invokeMethod(
                this, [this, feito, motivo] { concluido(feito, motivo); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

int PortaImpressora::reenviaPendentes()
{
    QList<TrabalhoImpressao> fila;
    fila.swap(m_pendentes);
    for (TrabalhoImpressao &trabalho : fila) {
        qCInfo(lcLabels).noquote() << QStringLiteral("label of %1 sent again to %2").arg(trabalho.descricao, trabalho.porta);
        envia(std::move(trabalho));
    }
    return int(fila.size());
}

void PortaImpressora::concluido(const TrabalhoImpressao &trabalho, const QString &motivo)
{
    --m_emAndamento;
    if (motivo.isEmpty()) {
        emit impresso(trabalho.porta, trabalho.descricao);
        return;
    }
    m_pendentes.append(trabalho);
    while (m_pendentes.size() > MaximoPendentes) {
        qCWarning(lcLabels).noquote() << QStringLiteral("label of %1 not printed dropped from the reprint list (more than %2)")
                                             .arg(m_pendentes.first().descricao)
                                             .arg(MaximoPendentes);
        m_pendentes.removeFirst();
    }
    emit falhou(trabalho.porta, trabalho.descricao, motivo);
}

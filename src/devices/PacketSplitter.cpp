#include "PacketSplitter.h"

#include "Rotinas.h"
#include "entry/StationLog.h"

#include <QIODevice>

PacketSplitter::PacketSplitter(QObject *parent) : QObject(parent) {}

void PacketSplitter::setComPort(QIODevice *device)
{
    if (m_connection)
        disconnect(m_connection);
    m_device = device;
    m_buffer.clear();
    if (device)
        m_connection = connect(device, &QIODevice::readyRead, this, &PacketSplitter::readDevice);
}

void PacketSplitter::setStartString(const QString &text)
{
    m_start = text;
    m_buffer.clear();
}

void PacketSplitter::setStopString(const QString &text)
{
    m_stop = text;
    m_buffer.clear();
}

void PacketSplitter::setMaxBufferSize(int size)
{
    m_max = qMax(1, size);
}

void PacketSplitter::setDiscarding(bool discarding)
{
    m_discarding = discarding;
    m_buffer.clear();
}

void PacketSplitter::readDevice()
{
    // In pieces, so that a device that sent a lot at once costs a bounded
    // amount of memory to cut up.
    const QPointer<PacketSplitter> self(this);
    while (self && m_device && m_device->bytesAvailable() > 0) {
        const QByteArray bytes = m_device->read(256 * 1024);
        if (bytes.isEmpty())
            break;
        feed(bytes);
    }
}

void PacketSplitter::feed(const QByteArray &bytes)
{
    feedText(TextoDeBytes(bytes));
}

void PacketSplitter::feedText(const QString &text)
{
    if (m_discarding || text.isEmpty())
        return;
    if (!m_buffer.isEmpty() && m_fragmentTimeout > 0 && m_lastData.isValid()
        && m_lastData.elapsed() > m_fragmentTimeout) {
        m_dropped += m_buffer.size();
        qCWarning(lcDevices).noquote() << QStringLiteral("%1: unfinished data dropped after %2 ms of silence: %3")
                                              .arg(objectName(), QString::number(m_lastData.elapsed()),
                                                   StationLog::printable(m_buffer));
        m_buffer.clear();
    }
    m_lastData.start();
    m_buffer += text;

    // Packets are emitted after the buffer is updated, so a handler that
    // feeds or resets the splitter sees a consistent state. The buffer is
    // walked with a position and cut once: a read holding thousands of
    // frames costs one pass, not one copy of the rest per frame.
    QStringList packets;
    if (m_start.isEmpty() && m_stop.isEmpty()) {
        packets << m_buffer;
        m_buffer.clear();
    }
    qsizetype pos = 0;
    while (pos < m_buffer.size() && !(m_start.isEmpty() && m_stop.isEmpty())) {
        if (!m_start.isEmpty()) {
            const qsizetype begin = m_buffer.indexOf(m_start, pos);
            if (begin < 0) {
                // Keep what may be the beginning of a start text.
                pos = qMax(pos, m_buffer.size() - (m_start.size() - 1));
                break;
            }
            pos = begin;
        }
        const qsizetype from = pos + m_start.size();
        qsizetype end = -1; // first character after the packet
        qsizetype cut = -1; // characters that belong to the packet text
        if (!m_stop.isEmpty()) {
            const qsizetype stop = m_buffer.indexOf(m_stop, from);
            if (stop >= 0) {
                end = stop + m_stop.size();
                cut = m_include ? end : stop;
            }
        } else {
            const qsizetype next = m_buffer.indexOf(m_start, from);
            if (next >= 0)
                end = cut = next;
        }
        if (!m_start.isEmpty() && !m_stop.isEmpty()) {
            // A start again before the stop: the packet before it was cut short.
            const qsizetype again = m_buffer.indexOf(m_start, from);
            if (again >= 0 && (end < 0 || again < end - m_stop.size())) {
                pos = again;
                continue;
            }
        }
        if (end < 0)
            break;
        const qsizetype skip = m_include ? 0 : m_start.size();
        packets << m_buffer.mid(pos + skip, cut - pos - skip);
        if (m_newest > 0 && packets.size() > m_newest)
            packets.removeFirst();
        pos = end;
    }
    if (pos > 0)
        m_buffer.remove(0, pos);
    if (m_buffer.size() > m_max) {
        m_dropped += m_buffer.size() - m_max;
        // Once a second at most: a device that floods must not flood the log.
        if (!m_lastDropLog.isValid() || m_lastDropLog.elapsed() >= 1000) {
            qCWarning(lcDevices).noquote()
                << QStringLiteral("%1: data without a packet's end dropped (%2 characters so far)")
                       .arg(objectName())
                       .arg(m_dropped);
            m_lastDropLog.start();
        }
        m_buffer = m_buffer.right(m_max);
    }
    if (m_newest > 0 && packets.size() > m_newest)
        packets = packets.mid(packets.size() - m_newest);

    // A handler may delete the splitter (a screen closing on a packet).
    const QPointer<PacketSplitter> self(this);
    for (const QString &p : std::as_const(packets)) {
        emit Packet(p);
        if (!self)
            return;
    }
}

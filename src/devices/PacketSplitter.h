#pragma once
// Cuts the character stream of a device into packets between a start text and
// a stop text, as the scale and reader events expect them.
//
//   start and stop set: from a start to the next stop; a start that comes again
//                       before the stop drops the unfinished packet;
//   start only:         from a start to the next start;
//   stop only:          everything up to and including the next stop;
//   neither:            each piece of data as it arrives.
// Characters outside a packet are dropped. With IncludeStrings the start and
// stop texts stay in the packet. Bytes are read one character per byte.

#include <QElapsedTimer>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QString>

class PacketSplitter : public QObject
{
    Q_OBJECT
public:
    explicit PacketSplitter(QObject *parent = nullptr);

    // The device whose incoming data is cut (a serial port or a TCP socket);
    // nullptr detaches. Attaching clears the pending text.
    QIODevice *ComPort() const { return m_device; }
    void setComPort(QIODevice *device);

    QString StartString() const { return m_start; }
    void setStartString(const QString &text);
    QString StopString() const { return m_stop; }
    void setStopString(const QString &text);
    bool IncludeStrings() const { return m_include; }
    void setIncludeStrings(bool include) { m_include = include; }
    // Longest unfinished packet kept; older characters are dropped.
    int MaxBufferSize() const { return m_max; }
    void setMaxBufferSize(int size);
    // At most this many packets of one arrival are handed on, the newest
    // ones (0: all). A scale's older frames are stale once newer ones came:
    // a flood of frames costs one decoding, not one per frame.
    int NewestOnly() const { return m_newest; }
    void setNewestOnly(int packets) { m_newest = qMax(0, packets); }
    // An unfinished packet older than this many milliseconds when more data
    // comes is noise or a label cut short: it is dropped (and logged) rather
    // than glued to the front of the next one (0: kept however old).
    int FragmentTimeout() const { return m_fragmentTimeout; }
    void setFragmentTimeout(int ms) { m_fragmentTimeout = qMax(0, ms); }
    // Characters dropped so far: unfinished packets past MaxBufferSize or
    // older than FragmentTimeout.
    qint64 droppedCharacters() const { return m_dropped; }
    // While discarding, incoming data is read and thrown away.
    bool Discarding() const { return m_discarding; }
    void setDiscarding(bool discarding);

    // Hands received data to the splitter (what the attached device does).
    void feed(const QByteArray &bytes);
    void feedText(const QString &text);
    void ResetBuffer() { m_buffer.clear(); }
    QString pendingText() const { return m_buffer; }

signals:
    void Packet(const QString &text);

private:
    void readDevice();

    QPointer<QIODevice> m_device;
    QMetaObject::Connection m_connection;
    QString m_start;
    QString m_stop;
    bool m_include = false;
    bool m_discarding = false;
    int m_max = 65536;
    int m_newest = 0;
    int m_fragmentTimeout = 0;
    qint64 m_dropped = 0;
    QElapsedTimer m_lastData;
    QElapsedTimer m_lastDropLog;
    QString m_buffer;
};

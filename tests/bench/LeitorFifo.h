#pragma once
// A printer on a FIFO for tests: the FIFO is held open for reading (and
// writing, so it never reports end-of-file between jobs) and everything
// written to it is collected by a thread, optionally slowly, as a slow
// printer takes its data.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class LeitorFifo
{
public:
    // bloco and pausa: read at most bloco bytes, then wait pausa (0: as fast
    // as the data comes).
    explicit LeitorFifo(const QString &caminho, int bloco = 65536, std::chrono::milliseconds pausa = {})
        : m_caminho(caminho), m_bloco(bloco), m_pausa(pausa)
    {
        ::unlink(QFile::encodeName(caminho).constData());
        if (::mkfifo(QFile::encodeName(caminho).constData(), 0600) != 0)
            return;
        m_fd = ::open(QFile::encodeName(caminho).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0)
            return;
        m_thread = std::thread([this] { le(); });
    }
    ~LeitorFifo()
    {
        m_parar = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
        ::unlink(QFile::encodeName(m_caminho).constData());
    }
    LeitorFifo(const LeitorFifo &) = delete;
    LeitorFifo &operator=(const LeitorFifo &) = delete;

    bool ok() const { return m_fd >= 0; }
    QString caminho() const { return m_caminho; }
    QByteArray recebido() const
    {
        std::lock_guard lock(m_mutex);
        return m_recebido;
    }
    void limpa()
    {
        std::lock_guard lock(m_mutex);
        m_recebido.clear();
    }

private:
    void le()
    {
        QByteArray buffer(m_bloco, '\0');
        while (!m_parar) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const ssize_t n = ::read(m_fd, buffer.data(), size_t(buffer.size()));
            if (n > 0) {
                std::lock_guard lock(m_mutex);
                m_recebido.append(buffer.constData(), n);
            }
            if (m_pausa.count() > 0)
                std::this_thread::sleep_for(m_pausa);
        }
    }

    QString m_caminho;
    int m_bloco;
    std::chrono::milliseconds m_pausa;
    int m_fd = -1;
    std::atomic<bool> m_parar{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    QByteArray m_recebido;
};

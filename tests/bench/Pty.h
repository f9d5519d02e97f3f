#pragma once
// A pseudo-terminal standing in for a serial device: the station opens
// `path`; the test writes what the device sends through the master side.

#include <QByteArray>
#include <QString>

#include <pty.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

struct Pty
{
    int master = -1;
    int slave = -1;
    QString path;

    Pty()
    {
        if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
            return;
        termios t;
        ::tcgetattr(slave, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(slave, TCSANOW, &t);
        path = QString::fromLocal8Bit(::ttyname(slave));
    }
    ~Pty() { fecha(); }
    // The device goes away (a serial adapter unplugged): both sides close,
    // and whoever still reads the terminal gets an error, then nothing.
    void fecha()
    {
        if (master >= 0)
            ::close(master);
        if (slave >= 0)
            ::close(slave);
        master = slave = -1;
    }
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;

    // True when every byte was written.
    bool envia(const QByteArray &dados) const
    {
        return ::write(master, dados.constData(), size_t(dados.size())) == dados.size();
    }
    // What the station wrote to the device so far (without waiting).
    QByteArray recebe() const
    {
        QByteArray lido;
        char buffer[256];
        for (;;) {
            fd_set leitura;
            FD_ZERO(&leitura);
            FD_SET(master, &leitura);
            timeval nada{0, 0};
            if (::select(master + 1, &leitura, nullptr, nullptr, &nada) <= 0)
                break;
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            lido.append(buffer, qsizetype(n));
        }
        return lido;
    }
    // The line settings the station left on the device.
    termios modo() const
    {
        termios t{};
        ::tcgetattr(slave, &t);
        return t;
    }
};

// Fuzz target for the scale decoders and the packet splitter: random,
// truncated and mutated scale texts must never crash them nor break their
// limits.
//
// Built as a libFuzzer target with -DZORVA_LIBFUZZER=ON under clang;
// otherwise a standalone driver that feeds generated inputs for a while:
//
//   fuzz_balanca [--seconds N] [--seed N]
//
// It prints how many inputs it ran and how fast. Built with the address and
// undefined-behaviour sanitizers.

#include "devices/PacketSplitter.h"
#include "devices/Rotinas.h"
#include "devices/U_RotinaBalanca.h"
#include "entry/FormatoNumero.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

[[noreturn]] void falha(const char *o_que)
{
    std::fprintf(stderr, "fuzz_balanca: %s\n", o_que);
    std::abort();
}

// Reads configuration bytes from the front of the input.
struct Leitor
{
    const uint8_t *dados;
    size_t resto;
    uint8_t byte()
    {
        if (resto == 0)
            return 0;
        --resto;
        return *dados++;
    }
};

void umaEntrada(const uint8_t *dados, size_t tamanho)
{
    Leitor l{dados, tamanho};
    TBalanca b;
    b.setPosicaoCaracterEstabilizacao(qint16(int8_t(l.byte())));
    b.setCaracterPesoEstavel(QString(QChar(l.byte())));
    b.setPosicaoInicioPeso(qint16(int8_t(l.byte())));
    b.setTamanhoPeso(qint16(int8_t(l.byte())));
    b.setCasasDecimaisPeso(qint16(l.byte() % 12) - 2);
    const uint8_t modos = l.byte();
    b.setUtilizaEstabilizacaoBalanca(modos & 3);
    b.setQuantidadeVerificacoesPeso((modos >> 2) & 7);
    b.setUtilizaProtocoloPrt1(modos & 32);
    b.setProtocoloCapturaPeso((modos & 64) ? 2 : 0);
    b.setFormaEnvioPeso((modos & 128) ? 1 : 0);
    b.setPosicaoInicioIndicadorPesagem(qint16(int8_t(l.byte())));
    b.setTamanhoBuffer(qint16(l.byte() % 40));
    b.setCaracterInicioString(l.byte());

    PacketSplitter d;
    const uint8_t inicio = l.byte(), fim = l.byte();
    const uint8_t opcoes = l.byte();
    d.setStartString(inicio % 3 == 0 ? QString() : QString(QChar(inicio)).repeated(1 + (opcoes & 1)));
    d.setStopString(fim % 3 == 0 ? QString() : QString(QChar(fim)).repeated(1 + ((opcoes >> 1) & 1)));
    d.setIncludeStrings(opcoes & 4);
    d.setMaxBufferSize(16 + (opcoes >> 3) * 8);
    const QString start = d.StartString(), stop = d.StopString();
    QObject::connect(&d, &PacketSplitter::Packet, [&](const QString &p) {
        if (d.IncludeStrings() && !start.isEmpty() && !p.startsWith(start))
            falha("packet without its start text");
        if (d.IncludeStrings() && !start.isEmpty() && !stop.isEmpty() && !p.endsWith(stop))
            falha("packet without its stop text");
        b.processarString(p);
    });

    const QString texto = TextoDeBytes(QByteArray(reinterpret_cast<const char *>(l.dados), qsizetype(l.resto)));
    // The text arrives in pieces whose sizes come from the text itself.
    qsizetype pos = 0;
    while (pos < texto.size()) {
        const qsizetype n = 1 + texto.at(pos).unicode() % 23;
        const QString pedaco = texto.mid(pos, n);
        d.feedText(pedaco);
        if (d.pendingText().size() > d.MaxBufferSize())
            falha("splitter buffer over its limit");
        QString leitura;
        b.geraStringLeitura(pedaco, leitura);
        if (b.textoAcumulado().size() > qMax(200, int(b.TamanhoBuffer() > 0 ? b.TamanhoBuffer() : 25)))
            falha("reading accumulator over its limit");
        b.processarString(pedaco);
        pos += n;
    }
    b.processarString(texto);
    QString pacote;
    ExtraiPacote(QString(QChar(inicio)), QString(QChar(fim)), texto, pacote);
    if (pacote.size() > texto.size())
        falha("frame longer than its text");
    TestaReal(texto);
    SomenteDigitos(texto);
}

// Inputs the standalone driver makes: configuration bytes, then scale-like
// text (valid frames of the known formats, mutated and cut at random) or
// plain random bytes.
QByteArray geraEntrada(std::mt19937 &rng)
{
    auto u = [&](int n) { return int(rng() % unsigned(n)); };
    QByteArray e;
    for (int i = 0; i < 12; ++i)
        e += char(u(4) == 0 ? u(256) : u(12));
    if (u(4) == 0) {
        const int n = u(300);
        for (int i = 0; i < n; ++i)
            e += char(u(256));
        return e;
    }
    const int quadros = 1 + u(8);
    for (int q = 0; q < quadros; ++q) {
        QByteArray f;
        const QByteArray digitos = QByteArray::number(u(1000000)).rightJustified(6, '0');
        switch (u(5)) {
        case 0: // Toledo: STX, status words, weight, tare, CR, checksum
            f = QByteArray("\x02") + char(0x2D) + char(u(2) ? 0x30 : 0x38) + ' ' + digitos + "000000\r";
            f += char(u(128));
            break;
        case 1: // generic
            f = QByteArray("\x02") + (u(2) ? 'E' : 'O') + digitos + '\r';
            break;
        case 2: // bracketed capture protocol
            f = '[' + QByteArray(u(3) == 0 ? "U" : "") + digitos.left(4) + '.' + digitos.right(2) + ']';
            break;
        case 3: // weighing sequence
            f = QByteArray::number(u(1000)).rightJustified(3, '0') + ' ' + digitos + "\r\n";
            break;
        default: // LIDER / DIGITRON
            f = QByteArray("\x02") + digitos.left(3) + ',' + digitos.right(3) + 'E' + '\x03';
            break;
        }
        for (int m = u(3); m > 0; --m)
            f[u(int(f.size()))] = char(u(256));
        if (u(3) == 0)
            f.truncate(u(int(f.size())));
        e += f;
    }
    return e;
}

} // namespace

#ifdef ZORVA_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    static int argc = 1;
    static char nome[] = "fuzz_balanca";
    static char *argv[] = {nome, nullptr};
    static QCoreApplication app(argc, argv);
    AjustaSeparadores();
    umaEntrada(dados, tamanho);
    return 0;
}
#else
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    double segundos = 10;
    unsigned semente = std::random_device{}();
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seconds"))
            segundos = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed"))
            semente = unsigned(std::strtoul(argv[i + 1], nullptr, 10));
    }
    std::printf("seed %u, %.0f s\n", semente, segundos);
    std::mt19937 rng(semente);
    QElapsedTimer relogio;
    relogio.start();
    long entradas = 0;
    while (relogio.elapsed() < qint64(segundos * 1000)) {
        // Both separator settings the station runs with.
        if (entradas % 2)
            AjustaSeparadores();
        else
            FormatoNumero::setSeparators(QLatin1Char(','), QLatin1Char('.'));
        const QByteArray e = geraEntrada(rng);
        umaEntrada(reinterpret_cast<const uint8_t *>(e.constData()), size_t(e.size()));
        ++entradas;
    }
    const double s = relogio.elapsed() / 1000.0;
    std::printf("%ld inputs in %.1f s (%.0f inputs/s), no failure\n", entradas, s, entradas / s);
    return 0;
}
#endif

// Fuzz target for the scale decoders and the packet splitter: random,
// truncated and mutated scale texts must never crash them nor break their
// limits, and no text that does not match the configured layout may ever be
// judged a stable weight.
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
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

[[noreturn]] void falha(const char *o_que, const QString &texto = QString())
{
    std::fprintf(stderr, "fuzz_balanca: %s\n", o_que);
    if (!texto.isNull())
        std::fprintf(stderr, "  text (Latin-1, hex): %s\n", texto.toLatin1().toHex(' ').constData());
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

// What a text must be for the parser to take it as a weight, written from
// the layout independently of the parser: valor is the weight it carries.
bool quadroLegivel(const TBalanca &b, const QString &texto, double &valor)
{
    if (b.TamanhoBuffer() > 0 && texto.size() != b.TamanhoBuffer())
        return false;
    QString t = texto;
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    if (b.ProtocoloCapturaPeso() == 2) {
        t.remove(t.indexOf(QLatin1Char('[')), t.contains(QLatin1Char('[')) ? 1 : 0);
        t.remove(t.indexOf(QLatin1Char(']')), t.contains(QLatin1Char(']')) ? 1 : 0);
        if (t.startsWith(QLatin1Char('U')))
            t.remove(0, 1);
        static const QRegularExpression numero(QStringLiteral("^-?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
        bool ok = false;
        valor = QLocale::c().toDouble(t, &ok);
        return numero.match(t).hasMatch() && ok;
    }
    const int tamanho = b.TamanhoPeso();
    const int inicio = qMax<int>(1, b.PosicaoInicioPeso());
    if (tamanho < 1 || inicio - 1 + tamanho > t.size())
        return false;
    if (b.TamanhoBuffer() == 0) {
        // The layout's own length: the start character first, the end
        // character (unless a line end) last, and between them the fields up
        // to the later of the weight's end and the stability character, or
        // that and a tare field of the weight's width.
        if (b.CaracterInicioQuadro() > 0 && (texto.isEmpty() || texto.at(0).unicode() != b.CaracterInicioQuadro()))
            return false;
        int corpo = int(t.size());
        const int fim = b.CaracterFimQuadro();
        if (fim > 0 && fim != '\r' && fim != '\n') {
            if (t.isEmpty() || t.back().unicode() != fim)
                return false;
            --corpo;
        }
        int ultima = inicio - 1 + tamanho;
        if (b.UtilizaEstabilizacaoBalanca() == 1 && b.PosicaoCaracterEstabilizacao() >= 1) {
            int antes = 0;
            for (int i = 0; i < b.PosicaoCaracterEstabilizacao() && i < texto.size(); ++i)
                if (texto.at(i) != QLatin1Char('\r') && texto.at(i) != QLatin1Char('\n'))
                    ++antes;
            ultima = qMax(ultima, antes);
        }
        if (corpo != ultima && corpo != ultima + tamanho)
            return false;
    }
    const QString campo = t.mid(inicio - 1, tamanho);
    if (campo.count(QLatin1Char(',')) > 1 || campo.count(QLatin1Char('.')) > 1)
        return false;
    QString digitos;
    for (const QChar c : campo) {
        if (c.unicode() >= '0' && c.unicode() <= '9')
            digitos += c;
        else if (c != QLatin1Char(',') && c != QLatin1Char('.') && c != QLatin1Char(' '))
            return false;
    }
    if (digitos.isEmpty())
        return false;
    valor = QLocale::c().toDouble(digitos) / std::pow(10.0, b.CasasDecimaisPeso());
    return std::isfinite(valor);
}

bool mesmoValor(double a, double b)
{
    return a == b || std::fabs(a - b) <= 1e-9 * qMax(1.0, std::fabs(b));
}

// Stable verdicts and fixed-model readings checked, to show the checks bite.
long estaveisVerificados = 0;
long leiturasFixasVerificadas = 0;

// Feeds one text to the parser and checks what it concluded against the
// layout: a stable weight only from a readable text, the weight it carries,
// the stability character the layout names, and, with repeated readings, a
// run of equal readable texts; an unprocessed text changes nothing shown.
class Verificador
{
public:
    explicit Verificador(TBalanca &b) : b(b) {}
    void processa(const QString &texto)
    {
        const auto falha = [this](const char *o_que, const QString &t = QString()) {
            std::fprintf(stderr,
                         "  layout: stability %d '%s' (motion '%s'), weight %d+%d, %d decimals, mode %d, checks %d, "
                         "prt1 %d, protocol %d, sequence %d, length %d, start %d, end %d\n",
                         b.PosicaoCaracterEstabilizacao(), qPrintable(b.CaracterPesoEstavel()),
                         qPrintable(b.CaracterPesoOscilando()), b.PosicaoInicioPeso(), b.TamanhoPeso(),
                         b.CasasDecimaisPeso(), b.UtilizaEstabilizacaoBalanca(), b.QuantidadeVerificacoesPeso(),
                         int(b.UtilizaProtocoloPrt1()), b.ProtocoloCapturaPeso(), b.FormaEnvioPeso(), b.TamanhoBuffer(),
                         b.CaracterInicioQuadro(), b.CaracterFimQuadro());
            ::falha(o_que, t);
        };
        const double antes = b.Peso();
        b.processarString(texto);
        double valor = 0;
        const bool legivel = quadroLegivel(b, texto, valor);
        historico.append({legivel, valor});
        if (historico.size() > 16)
            historico.removeFirst();
        if (!b.StringProcessada() && b.Peso() != antes)
            falha("a text that was not processed changed the weight", texto);
        if (!b.PesoEstavel())
            return;
        ++estaveisVerificados;
        if (!b.StringProcessada())
            falha("stable without a processed text");
        if (!legivel)
            falha("a text that does not match the layout was judged stable", texto);
        const bool sequencia = b.FormaEnvioPeso() == 1;
        if (!mesmoValor(b.Peso(), valor) && !(sequencia && b.Peso() == 0))
            falha("a stable weight other than the text's own", texto);
        if (b.ProtocoloCapturaPeso() == 2 || sequencia || b.UtilizaProtocoloPrt1())
            return;
        if (b.UtilizaEstabilizacaoBalanca() == 1 && b.PosicaoCaracterEstabilizacao() >= 1
            && texto.mid(b.PosicaoCaracterEstabilizacao() - 1, 1) != b.CaracterPesoEstavel())
            falha("stable without the stability character", texto);
        if (b.UtilizaEstabilizacaoBalanca() == 0) {
            const int precisa = b.QuantidadeVerificacoesPeso() + 1;
            if (precisa > historico.size())
                return; // the run began before the history kept
            for (int i = int(historico.size()) - precisa; i < historico.size(); ++i)
                if (!historico.at(i).first || !mesmoValor(historico.at(i).second, valor))
                    falha("stable without a run of equal readable texts", texto);
        }
    }

private:
    TBalanca &b;
    QList<QPair<bool, double>> historico;
};

// The fixed decoding: a reading carries plain digits (one "." at most) and a
// known, printable stability character.
void verificaFixo(const TLayoutBalancaFixa &layout, const QString &texto)
{
    const TLeituraBalancaFixa r = LeQuadroFixo(layout, texto);
    if (r.situacao != TLeituraBalancaFixa::Lido)
        return;
    ++leiturasFixasVerificadas;
    static const QRegularExpression numero(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    if (!numero.match(r.valor).hasMatch())
        falha("a fixed-model reading whose weight is not a plain number");
    if (r.estab.size() != 1 || r.estab.at(0).unicode() < 0x20 || r.estab.at(0).unicode() == 0x7F)
        falha("a fixed-model reading without a printable stability character");
    if (!layout.oscilando.isEmpty() && r.estab != layout.estavel && r.estab != layout.oscilando)
        falha("a fixed-model reading with an unknown stability character");
}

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
    const uint8_t oscilando = l.byte();
    if (oscilando)
        b.setCaracterPesoOscilando(QString(QChar(oscilando)));
    Verificador verificador(b);

    TLayoutBalancaFixa fixo;
    const uint8_t modelo = l.byte();
    fixo.modelo = QStringList{QStringLiteral("TOLEDO"), QStringLiteral("LIDER"), QStringLiteral("DIGITRON"),
                              QStringLiteral("OUTRA")}
                      .at(modelo % 4);
    fixo.inicio = (modelo & 4) ? QString() : QString(QChar(2));
    fixo.fim = QString(QChar((modelo & 8) ? 3 : 13));
    fixo.posicaoEstab = 1 + (modelo >> 4) % 3;
    fixo.posicaoPeso = 1 + (modelo >> 6);
    fixo.tamanho = l.byte() % 9;
    fixo.estavel = b.CaracterPesoEstavel();
    fixo.oscilando = b.CaracterPesoOscilando();

    PacketSplitter d;
    const uint8_t inicio = l.byte(), fim = l.byte();
    const uint8_t opcoes = l.byte();
    d.setStartString(inicio % 3 == 0 ? QString() : QString(QChar(inicio)).repeated(1 + (opcoes & 1)));
    d.setStopString(fim % 3 == 0 ? QString() : QString(QChar(fim)).repeated(1 + ((opcoes >> 1) & 1)));
    d.setIncludeStrings(opcoes & 4);
    // The parser knows the characters the packets are cut with, as on the
    // weighing screen.
    b.setCaracterInicioQuadro(inicio % 3 == 0 ? 0 : inicio);
    b.setCaracterFimQuadro(fim % 3 == 0 ? 0 : fim);
    d.setMaxBufferSize(16 + (opcoes >> 3) * 8);
    const QString start = d.StartString(), stop = d.StopString();
    QObject::connect(&d, &PacketSplitter::Packet, [&](const QString &p) {
        if (d.IncludeStrings() && !start.isEmpty() && !p.startsWith(start))
            falha("packet without its start text");
        if (d.IncludeStrings() && !start.isEmpty() && !stop.isEmpty() && !p.endsWith(stop))
            falha("packet without its stop text");
        verificador.processa(p);
        verificaFixo(fixo, p);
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
        verificador.processa(pedaco);
        verificaFixo(fixo, pedaco);
        pos += n;
    }
    verificador.processa(texto);
    verificaFixo(fixo, texto);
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
    if (u(2) == 0) {
        // A real layout half of the time (the generic frame, or the Toledo
        // one with status word B as the stability character), so that
        // readable and stable texts are common; the modes stay random.
        const bool toledo = u(2) == 0;
        e += char(toledo ? 3 : 2);       // stability position
        e += toledo ? '0' : 'E';         // stable character
        e += char(toledo ? 5 : 3);       // weight position
        e += char(6);                    // weight length
        e += char(2 + u(6));             // decimals 0..5
        e += char(u(256));               // modes
        e += char(1);                    // sequence indicator position
        e += char(u(2) ? 0 : (toledo ? 17 : 9)); // frame length
        e += char(2);                    // start code of geraStringLeitura
        e += char(u(2) ? (toledo ? '8' : 'O') : 0); // motion character (0: none)
        e += char(u(256));               // fixed model and framing
        e += char(6);                    // fixed weight length
        e += char(2);                    // splitter start
        e += char(13);                   // splitter stop
        e += char(u(256));               // splitter options
    } else {
        for (int i = 0; i < 15; ++i)
            e += char(u(4) == 0 ? u(256) : u(12));
    }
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
        if (u(4) == 0) // a digit too many, somewhere in the frame
            f.insert(u(int(f.size()) + 1), char('0' + u(10)));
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
    std::printf("%ld inputs in %.1f s (%.0f inputs/s), %ld stable verdicts and %ld fixed-model readings checked, "
                "no failure\n",
                entradas, s, entradas / s, estaveisVerificados, leiturasFixasVerificadas);
    return 0;
}
#endif

#include "U_RotinaBalanca.h"

#include "Rotinas.h"
#include "entry/FormatoNumero.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Removes just the first occurrence. The callers depend on that: a second one left behind shows
// that the text is garbled.
void removePrimeiro(QString &s, QChar c)
{
    const qsizetype i = s.indexOf(c);
    if (i >= 0)
        s.remove(i, 1);
}

// Line breaks would shift the fixed positions at which the weight is cut out.
QString semQuebras(const QString &texto)
{
    QString s = texto;
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    return s;
}

// Limits the value instead of letting it wrap: 40000 becomes 32767, where a bare cast would give
// -25536.
qint16 posicao16(qsizetype v)
{
    return qint16(std::clamp<qsizetype>(v, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

// The text without the blanks a scale pads a field with (only ' ': a tab or
// another control character is no padding).
QString semBrancos(const QString &s)
{
    qsizetype i = 0, j = s.size();
    while (i < j && s.at(i) == QLatin1Char(' '))
        ++i;
    while (j > i && s.at(j - 1) == QLatin1Char(' '))
        --j;
    return s.mid(i, j - i);
}

bool soDigitos(const QString &s)
{
    return !s.isEmpty() && SomenteDigitos(s) == s;
}

// A weight field: the first "," and the first "." are the scale's own
// separators and go; what is left must be digits, with blanks only around
// them (a second separator, a sign, a letter or an inner blank is not a
// weight). The value is read from those digits.
bool campoNumerico(QString campo, double &valor)
{
    removePrimeiro(campo, QLatin1Char(','));
    removePrimeiro(campo, QLatin1Char('.'));
    const QString digitos = semBrancos(campo);
    if (!soDigitos(digitos))
        return false;
    bool ok = false;
    valor = QLocale::c().toDouble(digitos, &ok);
    return ok && std::isfinite(valor);
}

// A number written plainly: an optional "-", digits, an optional "." and
// digits; nothing else, no exponent.
bool numeroSimples(const QString &s, double &valor)
{
    static const QRegularExpression forma(QStringLiteral("^-?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    if (!forma.match(s).hasMatch())
        return false;
    bool ok = false;
    valor = QLocale::c().toDouble(s, &ok);
    return ok && std::isfinite(valor);
}

// A stability character the layout knows: one printable character and, when
// the motion character is configured, one of the two.
bool caracterConhecido(const QString &c, const QString &estavel, const QString &oscilando)
{
    if (c.size() != 1 || c.at(0).unicode() < 0x20 || c.at(0).unicode() == 0x7F)
        return false;
    return oscilando.isEmpty() || c == estavel || c == oscilando;
}

} // namespace

// Positions count from 1, and a lower index is taken as 1: Copia("ABCDE", 2, 3) gives "BCD". A
// quantity reaching past the end gives what is left, and a start past the end gives an empty text.
QString Copia(const QString &texto, int indice, int quantidade)
{
    if (indice < 1)
        indice = 1;
    if (quantidade <= 0 || indice > texto.size())
        return {};
    return texto.mid(indice - 1, quantidade);
}

// Accepts an optional sign, digits with at most one decimal separator, and an optional exponent,
// with nothing left over. Failure gives 0, which is also a valid number, so ok is what tells them
// apart. With a comma as separator "1,5" gives 1.5, while "1.234,5" stops at the dot and fails.
double TextoParaReal(const QString &texto, bool *ok)
{
    if (ok)
        *ok = false;
    const QString s = texto.trimmed();
    const QChar dec = FormatoNumero::DecimalSeparator();
    QString normal;
    normal.reserve(s.size());
    qsizetype i = 0;
    const qsizetype n = s.size();
    // Copies a run of digits, moves i past it and returns how many there were, so the checks below
    // can demand at least one.
    auto digitos = [&]() {
        const qsizetype inicio = i;
        while (i < n && s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9'))
            normal += s.at(i++);
        return i - inicio;
    };
    if (i < n && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
        normal += s.at(i++);
    qsizetype algarismos = digitos();
    if (i < n && s.at(i) == dec) {
        normal += QLatin1Char('.');
        ++i;
        algarismos += digitos();
    }
    if (algarismos == 0)
        return 0;
    if (i < n && (s.at(i) == QLatin1Char('e') || s.at(i) == QLatin1Char('E'))) {
        normal += QLatin1Char('e');
        ++i;
        if (i < n && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
            normal += s.at(i++);
        if (digitos() == 0)
            return 0;
    }
    if (i != n)
        return 0;
    bool bom = false;
    // normal was built with a dot whatever the configured separator is, hence the C locale. A
    // number too large for a double is refused below.
    const double v = QLocale::c().toDouble(normal, &bom);
    if (!bom || !std::isfinite(v))
        return 0;
    if (ok)
        *ok = true;
    return v;
}

bool TestaReal(const QString &Linha)
{
    bool ok = false;
    TextoParaReal(Linha, &ok);
    return ok;
}

// Leaves in pacote the content of the last complete frame, or nothing if there is none. With "["
// and "]" as marks, "A][B][C" first loses "A]", then yields "B", and the open "[C" changes
// nothing. Each turn removes text from the front, so the loop ends.
void ExtraiPacote(const QString &inicio, const QString &fim, const QString &texto, QString &pacote)
{
    pacote.clear();
    if (inicio.isEmpty() || fim.isEmpty())
        return;
    QString resto = texto;
    for (;;) {
        const qsizetype b = resto.indexOf(inicio);
        const qsizetype a = resto.indexOf(fim);
        if (b < 0 || a < 0)
            return;
        if (a > b) {
            const qsizetype dentro = b + inicio.size();
            // When the two marks overlap in the text, the content would end before it begins, and
            // the frame counts as empty.
            pacote = dentro <= a ? resto.mid(dentro, a - dentro) : QString();
            resto.remove(0, a + fim.size());
        } else if (a < b) {
            resto.remove(0, a + fim.size());
        } else {
            // The same text starts and ends a frame: no frame can be told apart.
            return;
        }
    }
}

TBalanca::TBalanca() = default;

void TBalanca::configurar(const TParametrizacaoPeriferico &registro)
{
    setPosicaoCaracterEstabilizacao(posicao16(registro.PosicoesInicioEstab));
    setCaracterPesoEstavel(registro.CaracterEstab);
    setCaracterPesoOscilando(registro.CaracterOsc);
    setPosicaoInicioPeso(posicao16(registro.PosicoesInicioPeso));
    setTamanhoPeso(posicao16(registro.TamanhoString));
    setCasasDecimaisPeso(posicao16(registro.NumeroDecimais));
    setUtilizaEstabilizacaoBalanca(posicao16(registro.UtilizaEstabilizacaoBalanca));
    setQuantidadeVerificacoesPeso(posicao16(registro.QuantidadeVerificacaoPeso));
    setUtilizaProtocoloPrt1(registro.protocoloBalancaPrix == 1);
    // The item's frame length, when configured, is part of the layout; so
    // are the characters the scale's packets are cut with.
    setTamanhoBuffer(posicao16(qMax(0, registro.TamanhoBuffer)));
    setCaracterInicioQuadro(qMax(0, registro.CaracterInicio));
    setCaracterFimQuadro(qMax(0, registro.CaracterFim));
}

// The position counts from 1 in the text as received, line breaks included, unlike in extrairPeso.
// Outside the text the result is empty, which processarString takes as not stable.
QString TBalanca::extrairCaracterEstabilizacao(const QString &texto) const
{
    if (FPosicaoCaracterEstabilizacao < 1 || FPosicaoCaracterEstabilizacao > texto.size())
        return {};
    return texto.mid(FPosicaoCaracterEstabilizacao - 1, 1);
}

double TBalanca::fatorCasasDecimais() const
{
    return std::pow(10.0, FCasasDecimaisPeso);
}

bool TBalanca::caracterEstabilizacaoConhecido(const QString &texto) const
{
    // A layout without a stability position has no stability character.
    if (FUtilizaEstabilizacaoBalanca != 1 || FPosicaoCaracterEstabilizacao < 1)
        return true;
    return caracterConhecido(extrairCaracterEstabilizacao(texto), FCaracterPesoEstavel, FCaracterPesoOscilando);
}

bool TBalanca::tamanhoDoLayout(const QString &texto) const
{
    // A configured frame length says it all (checked before decoding).
    if (FTamanhoBuffer > 0 || FTamanhoPeso < 1)
        return true;
    const auto caracter = [](int codigo) { return QChar(char16_t(codigo & 0xFFFF)); };
    if (FCaracterInicioQuadro > 0 && !texto.startsWith(caracter(FCaracterInicioQuadro)))
        return false;
    // Line ends do not count; an end character other than one must close the
    // frame (line ends may follow it) and is not part of the layout.
    QString t = semQuebras(texto);
    const bool fimQuebra = FCaracterFimQuadro == '\r' || FCaracterFimQuadro == '\n';
    if (FCaracterFimQuadro > 0 && !fimQuebra) {
        if (!t.endsWith(caracter(FCaracterFimQuadro)))
            return false;
        t.chop(1);
    }
    // The layout's last position, counted without line ends like the
    // weight's: the weight field's end or, when the layout reads one, the
    // stability character (a scale may send it after the weight).
    qsizetype fim = qMax<qsizetype>(1, FPosicaoInicioPeso) + FTamanhoPeso - 1;
    if (FUtilizaEstabilizacaoBalanca == 1 && FPosicaoCaracterEstabilizacao >= 1) {
        const qsizetype posicaoEstab = semQuebras(texto.left(FPosicaoCaracterEstabilizacao)).size();
        fim = qMax(fim, posicaoEstab);
    }
    // Nothing after it, or one more field of the weight's width: the tare a
    // scale sends after the weight in the same frame (Toledo-style frames).
    return t.size() == fim || t.size() == fim + FTamanhoPeso;
}

double TBalanca::extrairPeso(const QString &texto, bool &lido)
{
    lido = false;
    if (FTamanhoPeso < 1)
        return FPeso;
    // A frame longer than the layout may carry a longer number whose first
    // digits fill the field ("0217001" read as 21.700 on six digits).
    if (!tamanhoDoLayout(texto))
        return FPeso;
    const QString campo = Copia(semQuebras(texto), FPosicaoInicioPeso, FTamanhoPeso);
    double v = 0;
    // A field cut short by the end of the text is a frame shorter than the layout.
    if (campo.size() != FTamanhoPeso || !campoNumerico(campo, v))
        return FPeso;
    lido = true;
    return v / fatorCasasDecimais();
}

double TBalanca::extrairSequenciaPesagem(const QString &texto, bool &lido)
{
    lido = false;
    const QString t = semQuebras(texto);
    const QString resto = Copia(t, FPosicaoInicioIndicadorPesagem, std::numeric_limits<int>::max());
    FTamanhoIndicadorPesagem = posicao16(resto.indexOf(QLatin1Char(' ')) + 1);
    FPosicaoInicioPeso = posicao16(qsizetype(FPosicaoInicioIndicadorPesagem) + FTamanhoIndicadorPesagem);
    double v = 0;
    if (FTamanhoIndicadorPesagem < 1
        || !campoNumerico(Copia(t, FPosicaoInicioIndicadorPesagem, FTamanhoIndicadorPesagem), v))
        return vSeqPesagemAnterior;
    lido = true;
    return v;
}

double TBalanca::extrairPesoProtocolo(const QString &texto, bool &lido)
{
    lido = false;
    QString s = semQuebras(texto);
    removePrimeiro(s, QLatin1Char('['));
    removePrimeiro(s, QLatin1Char(']'));
    const QChar primeiro = s.isEmpty() ? QChar() : s.at(0);
    const bool estavel = primeiro == QLatin1Char('-') || (primeiro >= QLatin1Char('0') && primeiro <= QLatin1Char('9'));
    if (primeiro == QLatin1Char('U'))
        s.remove(0, 1);
    double v = 0;
    if (!numeroSimples(s, v))
        return FPeso;
    lido = true;
    FPesoEstavel = estavel;
    if (v == FPesoAnterior)
        ++QuantidadeVezesPesoVerificado;
    else
        QuantidadeVezesPesoVerificado = 0;
    if (FUtilizaEstabilizacaoBalanca == 0 && QuantidadeVezesPesoVerificado < FQuantidadeVerificacoesPeso)
        FPesoEstavel = false;
    if (FQuantidadeVerificacoesPeso == 0 && FUtilizaEstabilizacaoBalanca == 0)
        FPesoEstavel = false;
    FPesoAnterior = FPeso;
    return v;
}

// The text is not a weight: the last readable weight stays, nothing is
// stable, and the next readable text starts every count again.
void TBalanca::descartar()
{
    FPesoEstavel = false;
    FPesoEstavelAnterior = false;
    FStringProcessada = false;
    QuantidadeVezesPesoVerificado = 0;
    QuantidadeChecagemPeso = 0;
    FDescartadoAnterior = true;
    ++FQuadrosDescartados;
}

void TBalanca::processarString(const QVariant &stringBalanca)
{
    const QString texto = stringBalanca.isNull() ? QString() : stringBalanca.toString();
    FStringProcessada = false;

    if (FTamanhoBuffer > 0 && texto.size() != FTamanhoBuffer) {
        descartar();
        return;
    }

    if (FProtocoloCapturaPeso == 2) {
        QString s = texto;
        removePrimeiro(s, QLatin1Char('['));
        removePrimeiro(s, QLatin1Char(']'));
        if (s.contains(QLatin1Char('[')) || s.contains(QLatin1Char(']'))) {
            descartar();
            return;
        }
        removePrimeiro(s, QLatin1Char('.'));
        if (s.contains(QLatin1Char('.')) || s.indexOf(QLatin1Char('U')) >= 1) {
            descartar();
            return;
        }
        bool lido = false;
        const double peso = extrairPesoProtocolo(texto, lido);
        if (!lido) {
            descartar();
            return;
        }
        FDescartadoAnterior = false;
        FPeso = peso;
        if (FPeso == FPesoAnteriorChecagem)
            ++QuantidadeChecagemPeso;
        else
            QuantidadeChecagemPeso = 0;
        FPesoAnteriorChecagem = FPeso;
        if (QuantidadeChecagemPeso >= 2) {
            FStringProcessada = true;
        } else {
            // Readable but not yet confirmed by the equal readings the
            // protocol asks for: not a weight to show.
            FPeso = FPesoAnterior;
            FPesoEstavel = false;
            FPesoEstavelAnterior = false;
        }
        return;
    }

    if (FFormaEnvioPeso == 1) {
        bool seqLida = false;
        const double seq = extrairSequenciaPesagem(texto, seqLida);
        bool pesoLido = false;
        extrairPeso(texto, pesoLido);
        if (!seqLida || !pesoLido || !caracterEstabilizacaoConhecido(texto)) {
            descartar();
            return;
        }
        if (seq != vSeqPesagemAnterior) {
            // A new weighing of the scale's own sequence: the last one is done.
            FPesoAnterior = FPeso;
            FPesoEstavel = true;
            FPeso = 0;
            QuantidadeVezesPesoVerificado = 0;
            FDescartadoAnterior = false;
            FStringProcessada = true;
            vSeqPesagemAnterior = seq;
            return;
        }
    }

    bool lido = false;
    const double peso = extrairPeso(texto, lido);
    if (!lido || !caracterEstabilizacaoConhecido(texto)) {
        descartar();
        return;
    }
    FPeso = peso;
    // Only consecutive readable texts count as repeated readings.
    if (!FDescartadoAnterior && FPeso == FPesoAnterior)
        ++QuantidadeVezesPesoVerificado;
    else
        QuantidadeVezesPesoVerificado = 0;
    FDescartadoAnterior = false;

    if (FFormaEnvioPeso == 1) {
        FPesoEstavel = true;
    } else if (FUtilizaEstabilizacaoBalanca == 1) {
        FPesoEstavel = extrairCaracterEstabilizacao(texto) == FCaracterPesoEstavel && !FCaracterPesoEstavel.isEmpty();
    } else if (FUtilizaEstabilizacaoBalanca == 0) {
        FPesoEstavel = QuantidadeVezesPesoVerificado >= FQuantidadeVerificacoesPeso;
    } else {
        FPesoEstavel = false;
    }
    if (FQuantidadeVerificacoesPeso == 0 && FUtilizaEstabilizacaoBalanca == 0)
        FPesoEstavel = false;
    if (FUtilizaProtocoloPrt1)
        FPesoEstavel = true;
    FPesoAnterior = FPeso;
    FPesoEstavelAnterior = FPesoEstavel;
    FStringProcessada = true;
}

// Collects serial fragments and hands over at most one reading per call. While fewer characters
// than one reading are held, leitura is not touched.
void TBalanca::geraStringLeitura(const QString &str, QString &leitura)
{
    FStringSerial += str;
    const int tamanho = FTamanhoBuffer > 0 ? FTamanhoBuffer : 25;
    if (FStringSerial.size() < tamanho)
        return;
    const qsizetype p = FStringSerial.indexOf(QChar(char16_t(FCaracterInicioString & 0xFFFF)));
    if (p < 0) {
        leitura.clear();
    } else {
        const QString trecho = FStringSerial.mid(p + 1, tamanho);
        if (trecho.size() < tamanho) {
            // Wait for the rest; what came before the start character is noise.
            FStringSerial.remove(0, p);
            leitura.clear();
        } else {
            leitura = trecho;
            // Removes the noise, the start character and the reading. With length 5 and two
            // characters of noise that is 5 + 2 + 1 = 8, and what follows stays for the next call.
            FStringSerial.remove(0, tamanho + p + 1);
        }
    }
    // Keeps the newest 200 characters, so input without a start character cannot grow without
    // limit.
    if (FStringSerial.size() > 200)
        FStringSerial = FStringSerial.right(200);
}

TLeituraBalancaFixa LeQuadroFixo(const TLayoutBalancaFixa &layout, const QString &texto)
{
    TLeituraBalancaFixa r;
    const int pIni = layout.inicio.isEmpty() ? 0 : int(texto.indexOf(layout.inicio)) + 1;
    const int pFim = layout.fim.isEmpty() ? 0 : int(texto.indexOf(layout.fim)) + 1;
    const bool digitron = layout.modelo == QLatin1String("DIGITRON");
    // A DIGITRON text needs no start character; the others need both.
    if (!(pFim > pIni && (pIni > 0 || digitron)))
        return r;
    r.situacao = TLeituraBalancaFixa::Descartado;

    if (layout.modelo == QLatin1String("TOLEDO")) {
        const int corpo = pFim - pIni - 1; // between the start and the end character
        if (corpo != 9 && corpo != 15)
            return r;
        r.estab = texto.mid(pIni + 1, 1);
        const QString campo = texto.mid(pIni + 3, 6);
        if (!soDigitos(campo))
            return r;
        r.valor = campo;
    } else if (layout.modelo == QLatin1String("LIDER")) {
        QString pacote;
        ExtraiPacote(layout.inicio, layout.fim, texto, pacote);
        if (pacote.size() < 2)
            return r;
        r.estab = pacote.right(1);
        // The weight's own characters are no stability character: a frame
        // without one would read its last digit as one.
        const QChar e = r.estab.at(0);
        if ((e >= QLatin1Char('0') && e <= QLatin1Char('9')) || e == QLatin1Char(',') || e == QLatin1Char('.')
            || e == QLatin1Char(' '))
            return r;
        const QString campo = pacote.left(pacote.size() - 1);
        if (layout.tamanho > 0 && campo.size() != layout.tamanho)
            return r;
        QString valor = campo;
        valor.replace(QLatin1Char(','), QLatin1Char('.'));
        valor = semBrancos(valor);
        double v = 0;
        if (valor.startsWith(QLatin1Char('-')) || !numeroSimples(valor, v))
            return r;
        r.valor = valor;
    } else if (digitron) {
        r.estab = Copia(texto, layout.posicaoEstab, 1);
        if (layout.posicaoEstab < 1 || layout.posicaoPeso < 1 || layout.tamanho < 1)
            return r;
        const QString linha = Copia(texto, pIni > 0 ? pIni : 1, pFim - 1);
        const QString campo = Copia(linha, layout.posicaoPeso, layout.tamanho);
        if (campo.size() != layout.tamanho)
            return r;
        // A digit right after the field: the number is longer than the layout.
        const QString depois = Copia(linha, layout.posicaoPeso + layout.tamanho, 1);
        if (!depois.isEmpty() && depois.at(0) >= QLatin1Char('0') && depois.at(0) <= QLatin1Char('9'))
            return r;
        const QString valor = semBrancos(campo);
        if (!soDigitos(valor))
            return r;
        r.valor = valor;
    } else {
        return r;
    }

    if (!caracterConhecido(r.estab, layout.estavel, layout.oscilando))
        return r;
    r.situacao = TLeituraBalancaFixa::Lido;
    return r;
}

/*
 * Turns the text sent by a scale into a weight and a flag saying whether it is stable. Serial
 * fragments gather in geraStringLeitura, which cuts out readings of fixed length, and
 * processarString takes one whole text and updates FPeso, FPesoEstavel and FStringProcessada.
 * Depending on the configuration it also follows a weighing number, reads a bracketed format or
 * takes the weight from a fixed position. Readings are judged against values kept from earlier
 * ones, so they must be passed in order of arrival. A field that cannot be read yields the
 * previous weight, not zero.
 */
#include "U_RotinaBalanca.h"

#include "Rotinas.h"
#include "entry/FormatoNumero.h"

#include <QLocale>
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

// Steps 2 to 4 of the weight rule: the field without its first "," and first
// ".", and whether what is left is digits, blanks and at most one more ".".
bool campoLegivel(QString &campo)
{
    // The decimal places come from the configuration, so the mark in the text is dropped: "012,50"
    // becomes "01250", which two decimal places later turn into 12.5.
    removePrimeiro(campo, QLatin1Char(','));
    removePrimeiro(campo, QLatin1Char('.'));
    QString controle = campo;
    removePrimeiro(controle, QLatin1Char('.'));
    controle.remove(QLatin1Char(' '));
    // A letter or sign stays in controle but not among the digits, so "-0125" is refused. An empty
    // field passes here and fails later in TextoParaReal.
    return SomenteDigitos(campo) == controle;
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

// Copies the scale's settings from the record. Buffer size, sending mode and capture protocol are
// not among them and have to be set separately.
void TBalanca::configurar(const TParametrizacaoPeriferico &registro)
{
    setPosicaoCaracterEstabilizacao(posicao16(registro.PosicoesInicioEstab));
    setCaracterPesoEstavel(registro.CaracterEstab);
    setPosicaoInicioPeso(posicao16(registro.PosicoesInicioPeso));
    setTamanhoPeso(posicao16(registro.TamanhoString));
    setCasasDecimaisPeso(posicao16(registro.NumeroDecimais));
    setUtilizaEstabilizacaoBalanca(posicao16(registro.UtilizaEstabilizacaoBalanca));
    setQuantidadeVerificacoesPeso(posicao16(registro.QuantidadeVerificacaoPeso));
    setUtilizaProtocoloPrt1(registro.protocoloBalancaPrix == 1);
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

// Cuts the weight out of its fixed position and scales it. With start 3, length 5 and two decimal
// places, "  01250" gives 1250 / 100 = 12.5. If the field is unreadable, lido stays false and the
// previous weight is returned.
double TBalanca::extrairPeso(const QString &texto, bool &lido)
{
    lido = false;
    QString campo = Copia(semQuebras(texto), FPosicaoInicioPeso, FTamanhoPeso);
    if (!campoLegivel(campo))
        return FPesoAnterior;
    bool ok = false;
    const double v = TextoParaReal(campo, &ok);
    if (!ok)
        return FPesoAnterior;
    lido = true;
    return v / fatorCasasDecimais();
}

// Reads the weighing number and, as a side effect, moves FPosicaoInicioPeso to just behind it, so
// it must run before extrairPeso. With the indicator at position 1, "123 00450" gives length 4,
// number 123 and a weight starting at 5. Without a blank the length is 0 and the previous number
// is returned.
double TBalanca::extrairSequenciaPesagem(const QString &texto)
{
    const QString t = semQuebras(texto);
    const QString resto = Copia(t, FPosicaoInicioIndicadorPesagem, std::numeric_limits<int>::max());
    FTamanhoIndicadorPesagem = posicao16(resto.indexOf(QLatin1Char(' ')) + 1);
    FPosicaoInicioPeso = posicao16(qsizetype(FPosicaoInicioIndicadorPesagem) + FTamanhoIndicadorPesagem);
    QString campo = Copia(t, FPosicaoInicioIndicadorPesagem, FTamanhoIndicadorPesagem);
    if (!campoLegivel(campo))
        return vSeqPesagemAnterior;
    bool ok = false;
    const double v = TextoParaReal(campo, &ok);
    return ok ? v : vSeqPesagemAnterior;
}

double TBalanca::extrairPesoProtocolo(const QString &texto)
{
    QString s = semQuebras(texto);
    removePrimeiro(s, QLatin1Char('['));
    removePrimeiro(s, QLatin1Char(']'));
    s.replace(QLatin1Char('.'), FormatoNumero::DecimalSeparator());
    const QChar primeiro = s.isEmpty() ? QChar() : s.at(0);
    // A leading digit or minus marks a stable weight. "[U12.5]" is therefore not stable, and its U
    // is removed below so that 12.5 can be read.
    FPesoEstavel = primeiro == QLatin1Char('-') || (primeiro >= QLatin1Char('0') && primeiro <= QLatin1Char('9'));
    if (primeiro == QLatin1Char('U'))
        s.remove(0, 1);
    bool ok = false;
    const double v = TextoParaReal(s, &ok);
    if (!ok)
        return FPesoAnterior;
    if (v == FPesoAnterior)
        ++QuantidadeVezesPesoVerificado;
    else
        QuantidadeVezesPesoVerificado = 0;
    // Without a stability character, the same weight must have been repeated often enough,
    // whatever the first character says.
    if (FUtilizaEstabilizacaoBalanca == 0 && QuantidadeVezesPesoVerificado < FQuantidadeVerificacoesPeso)
        FPesoEstavel = false;
    if (FQuantidadeVerificacoesPeso == 0 && FUtilizaEstabilizacaoBalanca == 0)
        FPesoEstavel = false;
    // FPeso still holds the weight from before this text, because the caller assigns the new one
    // after the return.
    FPesoAnterior = FPeso;
    return v;
}

// Used for texts that processarString turns down; FStringProcessada is already false at that
// point.
void TBalanca::manterAnterior()
{
    FPeso = FPesoAnterior;
    FPesoEstavel = FPesoEstavelAnterior;
}

// Handles one complete text; a null value counts as empty. FStringProcessada starts as false and
// tells afterwards whether the text was accepted.
void TBalanca::processarString(const QVariant &stringBalanca)
{
    const QString texto = stringBalanca.isNull() ? QString() : stringBalanca.toString();
    FStringProcessada = false;

    if (FTamanhoBuffer > 0 && texto.size() != FTamanhoBuffer) {
        manterAnterior();
        return;
    }

    if (FFormaEnvioPeso == 1) {
        const double seq = extrairSequenciaPesagem(texto);
        // An unreadable number comes back as the previous one, so garbled text cannot start a new
        // weighing. The finished weight moves to FPesoAnterior, and the next text with the same
        // number goes on to the weight itself.
        if (seq != vSeqPesagemAnterior) {
            // A new weighing of the scale's own sequence: the last one is done.
            FPesoAnterior = FPeso;
            FPesoEstavel = true;
            FPeso = 0;
            QuantidadeVezesPesoVerificado = 0;
            FStringProcessada = true;
            vSeqPesagemAnterior = seq;
            return;
        }
    }

    if (FProtocoloCapturaPeso == 2) {
        QString s = texto;
        removePrimeiro(s, QLatin1Char('['));
        removePrimeiro(s, QLatin1Char(']'));
        // One pair of brackets is normal. A further one, as in "[12][13]", means that several
        // frames ran together.
        if (s.contains(QLatin1Char('[')) || s.contains(QLatin1Char(']'))) {
            manterAnterior();
            return;
        }
        removePrimeiro(s, QLatin1Char('.'));
        // The U may stand only at the front, and one dot is allowed: "12U5" and "1.2.5" are turned
        // down.
        if (s.contains(QLatin1Char('.')) || s.indexOf(QLatin1Char('U')) >= 1) {
            manterAnterior();
            return;
        }
        removePrimeiro(s, QLatin1Char('U'));
        if (s.contains(QLatin1Char('U'))) {
            manterAnterior();
            return;
        }
        FStringProcessada = true;

        // Gets the original text, since s served for the checks alone and has lost its dot.
        FPeso = extrairPesoProtocolo(texto);
        if (FPeso == FPesoAnteriorChecagem)
            ++QuantidadeChecagemPeso;
        else
            QuantidadeChecagemPeso = 0;
        FPesoAnteriorChecagem = FPeso;
        // A weight is taken over at its third equal reading in a row: the counter goes 0, 1, 2.
        // Until then the previous weight is put back.
        if (QuantidadeChecagemPeso >= 2) {
            FStringProcessada = true;
        } else {
            FPeso = FPesoAnterior;
            FPesoEstavelAnterior = FPesoEstavel;
            FStringProcessada = false;
        }
        return;
    }

    bool lido = false;
    FPeso = extrairPeso(texto, lido);
    // Only consecutive readable texts count as repeated readings: unreadable
    // ones must not make the last weight look settled.
    if (lido && !FIlegivelAnterior && FPeso == FPesoAnterior)
        ++QuantidadeVezesPesoVerificado;
    else
        QuantidadeVezesPesoVerificado = 0;
    FIlegivelAnterior = !lido;

    if (FFormaEnvioPeso == 1) {
        FPesoEstavel = true;
    } else if (FUtilizaEstabilizacaoBalanca == 1) {
        const QString c = extrairCaracterEstabilizacao(texto);
        // The test for empty matters: without it a position outside the text would match an empty
        // configured character.
        FPesoEstavel = !c.isEmpty() && c == FCaracterPesoEstavel;
    } else if (FUtilizaEstabilizacaoBalanca == 0) {
        // With 3 verifications the fourth equal reading is the first stable one, as the first sets
        // the counter to 0.
        FPesoEstavel = QuantidadeVezesPesoVerificado >= FQuantidadeVerificacoesPeso;
    } else {
        FPesoEstavel = false;
    }
    // A required count of 0 would be met by every reading, so without a stability character it
    // means never stable. The protocol flag below comes later and overrides this.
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

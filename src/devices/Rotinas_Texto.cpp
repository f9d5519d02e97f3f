// The unit's small text routines; nothing here touches a device or the
// database, so the decoders can be built and fuzzed on their own.

#include "Rotinas.h"

#include "entry/FormatoNumero.h"

QString SomenteDigitos(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

QString SubstituiCaracter(const QString &texto, QChar de, QChar para)
{
    QString r = texto;
    r.replace(de, para);
    return r;
}

QVariant ValorOuPadrao(const QVariant &valor, const QVariant &padrao)
{
    return valor.isNull() ? padrao : valor;
}

void AjustaSeparadores()
{
    FormatoNumero::setSeparators(QLatin1Char('.'), QLatin1Char(','));
}

QString TextoDeBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

QByteArray BytesDeTexto(const QString &texto)
{
    return texto.toLatin1();
}

#include "FormatoNumero.h"

#include <QLocale>
#include <QRegularExpression>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>

namespace {
std::atomic<char16_t> decimalSep{u','};
std::atomic<char16_t> thousandSep{u'.'};

std::mutex &listenersMutex()
{
    static std::mutex m;
    return m;
}
std::map<int, FormatoNumero::SeparatorsChanged> &listeners()
{
    static std::map<int, FormatoNumero::SeparatorsChanged> l;
    return l;
}
} // namespace

namespace FormatoNumero {

QChar DecimalSeparator()
{
    return QChar(decimalSep.load());
}

QChar ThousandSeparator()
{
    return QChar(thousandSep.load());
}

void setSeparators(QChar decimal, QChar thousands)
{
    const QChar oldDecimal(decimalSep.exchange(decimal.unicode()));
    const QChar oldThousands(thousandSep.exchange(thousands.unicode()));
    if (oldDecimal == decimal && oldThousands == thousands)
        return;
    std::map<int, SeparatorsChanged> copy;
    {
        std::lock_guard lock(listenersMutex());
        copy = listeners();
    }
    for (const auto &[id, listener] : copy)
        listener(oldDecimal, oldThousands);
}

int addSeparatorsListener(SeparatorsChanged listener)
{
    static int next = 0;
    std::lock_guard lock(listenersMutex());
    listeners().emplace(++next, std::move(listener));
    return next;
}

void removeSeparatorsListener(int id)
{
    std::lock_guard lock(listenersMutex());
    listeners().erase(id);
}

double StrToFloat(const QString &text, bool *ok)
{
    QString s = text.trimmed();
    const QChar dec = DecimalSeparator();
    const QChar tho = ThousandSeparator();
    if (tho != dec)
        s.remove(tho);
    s.replace(dec, QLatin1Char('.'));
    bool good = false;
    const double v = QLocale::c().toDouble(s, &good);
    if (ok)
        *ok = good && std::isfinite(v);
    return good ? v : 0.0;
}

QString FloatToStr(double value)
{
    if (!std::isfinite(value))
        return QString();
    QString s = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (s.contains(QLatin1Char('e')) && std::fabs(value) < 1e15 && std::fabs(value) >= 1e-4)
        s = QString::number(value, 'f', 15).remove(QRegularExpression(QStringLiteral("0+$")));
    s.replace(QLatin1Char('.'), DecimalSeparator());
    return s;
}

QString FormatFloat(double value, int decimals, bool grouped)
{
    if (!std::isfinite(value))
        return QString();
    QString s = QString::number(value, 'f', decimals);
    QString intPart = s;
    QString frac;
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        intPart = s.left(dot);
        frac = s.mid(dot + 1);
    }
    if (grouped) {
        const bool negative = intPart.startsWith(QLatin1Char('-'));
        QString digits = negative ? intPart.mid(1) : intPart;
        for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
            digits.insert(i, ThousandSeparator());
        intPart = negative ? QLatin1Char('-') + digits : digits;
    }
    return frac.isEmpty() ? intPart : intPart + DecimalSeparator() + frac;
}

} // namespace FormatoNumero

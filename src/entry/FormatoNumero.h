#pragma once
// The process-wide number format: the decimal and thousands separators the
// module reads and writes numbers with. Workstations start with the plant's
// "," decimal and "." thousands; the weighing screens switch to "." and ",".

#include <QString>
#include <functional>

namespace FormatoNumero {

QChar DecimalSeparator();
QChar ThousandSeparator();
void setSeparators(QChar decimal, QChar thousands);

// Called on the switching thread after setSeparators changed the separators,
// with the previous ones, so that controls showing numbers can rewrite them.
using SeparatorsChanged = std::function<void(QChar oldDecimal, QChar oldThousands)>;
int addSeparatorsListener(SeparatorsChanged listener);
void removeSeparatorsListener(int id);

// Reads a number written with the current separators (thousands separators
// are ignored). ok is false for text that is not a number.
double StrToFloat(const QString &text, bool *ok = nullptr);
// Writes a number with the current decimal separator, no thousands separators.
// Not-a-number and infinities are no amount anyone can read: empty text.
QString FloatToStr(double value);
// Writes a number with a fixed number of decimals, with thousands separators
// when grouped is true; empty for not-a-number and infinities.
QString FormatFloat(double value, int decimals, bool grouped = false);

} // namespace FormatoNumero

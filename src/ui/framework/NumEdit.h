#pragma once
// The numeric edit of every weight and quantity field. The text is the value:
// it is read with the process's decimal separator (FormatoNumero), shown with
// Decimals places and, while the field does not have the focus, thousands
// separators. Typing takes digits, "-" (toggles the sign), "." and "," (both
// the decimal separator), Backspace and the clipboard keys; anything else
// beeps. Leaving the field with a value outside [MinValue, MaxValue] (when
// either bound is set) raises OutOfRange, or beeps, and keeps the focus.

#include <QLineEdit>

class TNumEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TNumEdit(QWidget *parent = nullptr);
    ~TNumEdit() override;

    int Decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    Qt::Alignment Alignment() const { return alignment(); }
    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool on);
    double Value() const;
    void setValue(double value);
    // Both 0: no range check.
    double MinValue() const { return m_minValue; }
    void setMinValue(double value) { m_minValue = value; }
    double MaxValue() const { return m_maxValue; }
    void setMaxValue(double value) { m_maxValue = value; }

    // Reads a text as the edit does: only the digits and the first decimal
    // separator count, a leading "-" makes it negative, empty is 0.
    static double parseValue(const QString &text, QChar decimalSeparator);

signals:
    void OutOfRange(double value);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void typeCharacter(QChar c);
    void replaceText(const QString &text, int cursor);
    void refuse();
    QString formatted(double value, bool editing) const;
    void rewrite(double value);
    void separatorsChanged(QChar oldDecimal, QChar oldThousands);

    int m_decimals = 2;
    bool m_showSeparator = true;
    double m_minValue = 0;
    double m_maxValue = 0;
    bool m_selectOnClick = false;
    bool m_editing = false; // has the focus, or refused to be left
    int m_listener = 0;
};

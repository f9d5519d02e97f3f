#pragma once
// The numeric edit of every weight and quantity field. The text is the value:
// it is read with the process's decimal separator (FormatoNumero), shown with
// Decimals places and, while the field does not have the focus, thousands
// separators. Typing takes digits, "-" (toggles the sign), "." and "," (both
// the decimal separator), Backspace and the clipboard keys; anything else
// beeps, and so does a digit beyond MaxDigits. Text from outside (pasted by
// key or menu, dropped, the selection's middle click, an input method) must
// leave a number typing could have made: a sign first, digits, one decimal
// separator with at most Decimals digits after it; anything else is refused
// as a whole, with a beep and a tip that names it. A read-only field takes
// nothing. Leaving the field with a value outside [MinValue, MaxValue] (when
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

    // Digits a value may have: more than a double holds exactly is no number
    // anyone typed.
    static constexpr int MaxDigits = 15;

    // Puts text from outside over the selection (or at the caret), as pasting
    // does; false (and refused visibly) when the result is not a number the
    // field takes.
    bool pasteText(const QString &pasted);

signals:
    void OutOfRange(double value);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // A typed character: refused unless a digit, "-", "." or ",", and
    // nothing before the minus sign.
    void typeKey(QChar c);
    void typeCharacter(QChar c);
    void replaceText(const QString &text, int cursor);
    void refuse();
    void refusePaste(const QString &pasted);
    // Whether text is one typing could have made (see the file comment).
    bool acceptable(const QString &text) const;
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

#pragma once
// The OK/Cancel dialog: both buttons take the focus away from the current
// control first, so that its exit step runs, then close with their result.

#include "BaseScreen.h"

class QToolButton;

class TFilter5 : public BaseScreen
{
    Q_OBJECT
public:
    explicit TFilter5(QWidget *parent = nullptr);

    QToolButton *SpeedButton2; // OK
    QToolButton *SpeedButton1; // Cancel

    // Close with mrOk / mrCancel. A control that refuses to be left (a value
    // out of range) keeps the dialog open.
    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();

    // Closing by Esc or the window's button goes through the exit step too.
    void reject() override;

protected:
    // Enter: next control or next grid column, also from a multi-line text
    // box; nothing without a focused control; failures while moving ignored.
    bool FormKeyPress(QKeyEvent *event) override;
    void retranslate() override;
};

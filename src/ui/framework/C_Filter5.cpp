/*
 * Closes with a result after letting the focused control finish. OK stops when removeFocus()
 * reports a refusal, while Cancel and reject() ignore that answer and close anyway. Enter without
 * Ctrl or Alt goes to enterToNext(), so it moves between fields.
 */
#include "C_Filter5.h"

#include "EventGuard.h"

#include <QKeyEvent>
#include <QToolButton>

TFilter5::TFilter5(QWidget *parent) : BaseScreen(parent)
{
    setObjectName(QStringLiteral("Filter5"));
    setKeyPreview(true);
    SpeedButton2 = addToolButton(QStringLiteral("SpeedButton2"), QStyle::SP_DialogOkButton);
    SpeedButton1 = addToolButton(QStringLiteral("SpeedButton1"), QStyle::SP_DialogCancelButton);
    connectGuarded(SpeedButton2, &QToolButton::clicked, this, &TFilter5::SpeedButton2Click);
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, &TFilter5::SpeedButton1Click);
    TFilter5::retranslate();
}

void TFilter5::retranslate()
{
    BaseScreen::retranslate();
    SpeedButton2->setText(tr("&OK"));
    SpeedButton1->setText(tr("&Cancela"));
}

void TFilter5::SpeedButton2Click()
{
    if (!removeFocus())
        return;
    done(mrOk);
}

void TFilter5::SpeedButton1Click()
{
    removeFocus();
    done(mrCancel);
}

// Esc and the window button come through reject(), not SpeedButton1Click(), so the exit step is
// repeated here.
void TFilter5::reject()
{
    removeFocus();
    BaseScreen::reject();
}

bool TFilter5::FormKeyPress(QKeyEvent *event)
{
    if (BaseScreen::FormKeyPress(event))
        return true;
    if (isEnter(event) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return enterToNext(EnterRule::Filter);
    return false;
}

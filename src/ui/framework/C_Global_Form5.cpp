/*
 * Turns BaseScreen into a fixed-size dialog with title, system menu and close button, centred on
 * its first show.
 */
#include "C_Global_Form5.h"

TF_Global_Form5::TF_Global_Form5(QWidget *parent) : BaseScreen(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    setCentred(true);
    setFixedBorder(true);
}

/*
 * Gives a resizable screen its exit button and Esc menu item and sends both down one path: the
 * menu item clicks the button, and the button's guarded handler calls the virtual B_SairClick,
 * which closes the screen. Start-up, key handling and translation each run the base class's step
 * first and then add their own.
 */
#include "C_Single_Form5.h"

#include "EventGuard.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <QToolButton>

TF_Single_Form5::TF_Single_Form5(QWidget *parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedBorder(false);
    setSizeGripEnabled(true);
    setKeyPreview(true);

    B_Sair = addToolButton(QStringLiteral("B_Sair"), QStyle::SP_DialogCloseButton, true);
    Sair1 = addMenuItem(QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape));
    connectGuarded(B_Sair, &QToolButton::clicked, this, &TF_Single_Form5::B_SairClick);
    connectGuarded(Sair1, &QAction::triggered, this, &TF_Single_Form5::Sair1Click);
    // Runs only once both controls exist, since it sets their texts. From a constructor no
    // subclass override would be reached.
    TF_Single_Form5::retranslate();
}

TF_Single_Form5::~TF_Single_Form5() = default;

void TF_Single_Form5::retranslate()
{
    TF_Global_Form5::retranslate();
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

void TF_Single_Form5::B_SairClick()
{
    close();
}

void TF_Single_Form5::Sair1Click()
{
    // A disabled button ignores click(), so disabling B_Sair also stops this action.
    B_Sair->click();
}

QPrinter *TF_Single_Form5::Printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_printer.get();
}

void TF_Single_Form5::FormCreate()
{
    TF_Global_Form5::FormCreate();
    // Pending repaints only: running timers or queued calls here, in the
    // middle of showing, could close the screen before its loop starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

bool TF_Single_Form5::FormKeyPress(QKeyEvent *event)
{
    if (TF_Global_Form5::FormKeyPress(event))
        return true;
    // Enter with Ctrl or Alt stays unhandled here; Shift+Enter still moves on.
    if (isEnter(event) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return enterToNext(EnterRule::NextControl);
    return false;
}

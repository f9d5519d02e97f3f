/*
 * Frames a data entry dialog whose new and save steps are empty hooks for the derived screen.
 * Buttons and menu items share one path: a menu item clicks its button, and the button calls the
 * virtual handler. FormCreate() picks the first field once, and FormShow() puts the focus back
 * there on each show.
 */
#include "C_DetailGrid5.h"

#include "EventGuard.h"

#include <QAction>
#include <QKeyEvent>
#include <QToolButton>

TF_DetailGrid5::TF_DetailGrid5(QWidget *parent) : BaseScreen(parent)
{
    setObjectName(QStringLiteral("F_DetailGrid5"));
    setKeyPreview(true);
    B_Novo = addToolButton(QStringLiteral("B_Novo"), QStyle::SP_FileIcon);
    B_Grava = addToolButton(QStringLiteral("B_Grava"), QStyle::SP_DialogSaveButton);
    B_Sair = addToolButton(QStringLiteral("B_Sair"), QStyle::SP_DialogCloseButton, true);
    Novo1 = addMenuItem(QStringLiteral("Novo1"));
    Grava1 = addMenuItem(QStringLiteral("Grava1"));
    Sair1 = addMenuItem(QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape));
    connectGuarded(B_Novo, &QToolButton::clicked, this, &TF_DetailGrid5::B_NovoClick);
    connectGuarded(B_Grava, &QToolButton::clicked, this, &TF_DetailGrid5::B_GravaClick);
    connectGuarded(B_Sair, &QToolButton::clicked, this, &TF_DetailGrid5::B_SairClick);
    // click() does nothing on a disabled button, so disabling a button also stops its menu item.
    connectGuarded(Novo1, &QAction::triggered, this, [this] { B_Novo->click(); });
    connectGuarded(Grava1, &QAction::triggered, this, [this] { B_Grava->click(); });
    connectGuarded(Sair1, &QAction::triggered, this, [this] { B_Sair->click(); });
    TF_DetailGrid5::retranslate();
}

void TF_DetailGrid5::retranslate()
{
    BaseScreen::retranslate();
    B_Novo->setText(tr("&Novo"));
    B_Grava->setText(tr("&Grava"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
}

void TF_DetailGrid5::B_NovoClick() {}

void TF_DetailGrid5::B_GravaClick() {}

void TF_DetailGrid5::B_SairClick()
{
    close();
}

void TF_DetailGrid5::FormCreate()
{
    BaseScreen::FormCreate();
    QWidget *first = focusWidget();
    if (!first) {
        // The focus chain is a ring, so the walk stops on coming back to the screen. isVisibleTo()
        // is used since the screen itself may still be hidden.
        for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
                first = w;
                break;
            }
    }
    FirstTabField = first;
}

void TF_DetailGrid5::FormShow()
{
    BaseScreen::FormShow();
    // Checked on each show, as the field may since have been disabled, hidden or deleted; the
    // QPointer is null after deletion.
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisibleTo(this)
        && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus();
}

bool TF_DetailGrid5::FormKeyPress(QKeyEvent *event)
{
    if (BaseScreen::FormKeyPress(event))
        return true;
    // Shift+Enter counts as Enter; with Ctrl or Alt the key goes on to the control.
    if (isEnter(event) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return enterToNext(EnterRule::NextControl);
    return false;
}

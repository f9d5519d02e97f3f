#pragma once
// The usual screen: exit button and Esc, Enter moving to the next field,
// resizable, with minimise and system menu.

#include "C_Global_Form5.h"

class QAction;
class QToolButton;

class TF_Single_Form5 : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);

    QToolButton *B_Sair;
    QAction *Sair1;

    // Closes the screen.
    virtual void B_SairClick();
    // Esc: clicks B_Sair.
    void Sair1Click();

protected:
    // Lets pending repaints happen before the screen goes on.
    void FormCreate() override;
    // Enter: next control; in a grid the next column; a multi-line text box
    // keeps it.
    bool FormKeyPress(QKeyEvent *event) override;
    void retranslate() override;
};

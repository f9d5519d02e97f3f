#pragma once
// The usual screen: exit button and Esc, Enter moving to the next field,
// resizable, with minimise and system menu.

#include "C_Global_Form5.h"

#include <memory>

class QAction;
class QPrinter;
class QToolButton;

class TF_Single_Form5 : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);
    ~TF_Single_Form5() override;

    QToolButton *B_Sair;
    QAction *Sair1;

    // Closes the screen.
    virtual void B_SairClick();
    // Esc: clicks B_Sair.
    void Sair1Click();

    // The printer the screen prints on (made on first use; its print dialog
    // starts from it).
    QPrinter *Printer();

protected:
    // Lets pending repaints happen before the screen goes on.
    void FormCreate() override;
    // Enter: next control; in a grid the next column; a multi-line text box
    // keeps it.
    bool FormKeyPress(QKeyEvent *event) override;
    void retranslate() override;

private:
    std::unique_ptr<QPrinter> m_printer;
};

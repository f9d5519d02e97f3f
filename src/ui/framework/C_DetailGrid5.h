#pragma once
// The detail dialog base of the weighing screen: new, save and exit buttons
// (with their menu items), key preview and Enter moving to the next field. It
// remembers the control that had the focus when it was created and gives it
// the focus again on every show.

#include "BaseScreen.h"

#include <QPointer>

class QAction;
class QToolButton;

class TF_DetailGrid5 : public BaseScreen
{
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget *parent = nullptr);

    QToolButton *B_Novo;
    QToolButton *B_Grava;
    QToolButton *B_Sair;
    QAction *Novo1;
    QAction *Grava1;
    QAction *Sair1;

    QPointer<QWidget> FirstTabField;

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();

protected:
    // FirstTabField: the control given the focus before the first show (the
    // derived screen's setFocus), else the first one in tab order.
    void FormCreate() override;
    void FormShow() override;
    bool FormKeyPress(QKeyEvent *event) override;
    void retranslate() override;
};

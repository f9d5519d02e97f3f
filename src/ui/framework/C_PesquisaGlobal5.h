#pragma once
// The module's search dialogs: a modal grid over a statement, returning one
// column of the chosen row. Four of them live for the module's whole life.

#include <QDialog>

class TF_PesquisaGlobal5 : public QDialog
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr, const QString &name = QStringLiteral("F_PesquisaGlobal5"));

protected:
    void changeEvent(QEvent *event) override;
    virtual void retranslate();
};

class TF_PesquisaGlobal : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr) : TF_PesquisaGlobal5(parent, QStringLiteral("F_PesquisaGlobal")) {}
};

class TF_PesquisaGlobal2 : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr) : TF_PesquisaGlobal5(parent, QStringLiteral("F_PesquisaGlobal2")) {}
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr)
        : TF_PesquisaGlobal5(parent, QStringLiteral("F_PesquisaGlobal5Report"))
    {
    }
};

extern TF_PesquisaGlobal *F_PesquisaGlobal;
extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;

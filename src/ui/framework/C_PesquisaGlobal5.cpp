#include "C_PesquisaGlobal5.h"

#include <QEvent>

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent, const QString &name) : QDialog(parent)
{
    setObjectName(name);
    resize(640, 420);
    retranslate();
}

void TF_PesquisaGlobal5::retranslate()
{
    setWindowTitle(tr("Pesquisa "));
}

void TF_PesquisaGlobal5::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

#include "U_ImpressaoEtiquetasMensagem.h"

#include "ui/framework/EventGuard.h"
#include "ui/framework/Som.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget *parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasMensagem"));
    Panel_ToolBar->hide();
    auto *painel = new QFrame(body());
    painel->setObjectName(QStringLiteral("Panel1"));
    painel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(body());
    layout->addWidget(painel);
    auto *interno = new QVBoxLayout(painel);
    Label1 = new QLabel(painel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    QFont fonte = Label1->font();
    fonte.setPointSize(14);
    fonte.setBold(true);
    Label1->setFont(fonte);
    interno->addWidget(Label1, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    btnSim = new QPushButton(painel);
    btnSim->setObjectName(QStringLiteral("btnSim"));
    btnNao = new QPushButton(painel);
    btnNao->setObjectName(QStringLiteral("btnNao"));
    btnOK = new QPushButton(painel);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    for (QPushButton *b : {btnSim, btnNao, btnOK}) {
        b->setMinimumSize(110, 40);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    interno->addLayout(botoes);
    Nao1 = addMenuItem(QStringLiteral("Nao1"), QKeySequence(Qt::Key_Escape));
    PlayerErro = new SoundPlayer(this);
    PlayerErro->setObjectName(QStringLiteral("PlayerErro"));
    PlayerErro->setFileName(soundFile(QStringLiteral("erro")));
    connectGuarded(btnSim, &QPushButton::clicked, this, [this] { done(mrYes); });
    connectGuarded(btnNao, &QPushButton::clicked, this, [this] { done(mrNo); });
    connectGuarded(btnOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connectGuarded(Nao1, &QAction::triggered, this, [this] { btnNao->click(); });
    setCentred(true);
    resize(560, 260);
    TF_ImpressaoEtiquetasMensagem::retranslate();
}

void TF_ImpressaoEtiquetasMensagem::retranslate()
{
    TF_Global_Form5::retranslate();
    setWindowTitle(tr("Mensagem"));
    btnSim->setText(tr("&Sim"));
    btnNao->setText(tr("&Não"));
    btnOK->setText(tr("&OK"));
}

void TF_ImpressaoEtiquetasMensagem::FormShow()
{
    TF_Global_Form5::FormShow();
    try {
        PlayerErro->Play();
    } catch (...) {
        // A sound never keeps a message from showing.
    }
}

int TF_ImpressaoEtiquetasMensagem::Mostra(const QString &texto)
{
    Label1->setText(texto);
    btnSim->hide();
    btnNao->hide();
    btnOK->show();
    return exec();
}

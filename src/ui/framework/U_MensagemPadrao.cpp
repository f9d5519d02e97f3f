/*
 * Shows a text with up to three buttons and returns the result code of the one pressed. The
 * constructor leaves all three visible, so the caller hides those it does not want and sets the
 * text and DisparaSomErro before exec, as MostraMensagemPadrao does. showEvent then fits the
 * window and plays the sound if asked to.
 */
#include "U_MensagemPadrao.h"

#include "BaseScreen.h"
#include "Som.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

TF_MensagemPadrao::TF_MensagemPadrao(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_MensagemPadrao"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    lblMsg = new QLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setWordWrap(true);
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setTextFormat(Qt::PlainText);
    lblMsg->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addWidget(lblMsg, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // Buttons join the row in the order of the calls below. The result is captured by value, since
    // the click comes long after this lambda has returned.
    auto button = [this, buttons](const QString &name, int result) {
        auto *b = new QPushButton(this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setMinimumSize(100, 34);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        return b;
    };
    btnOk = button(QStringLiteral("btnOk"), mrOk);
    btnSim = button(QStringLiteral("btnSim"), mrYes);
    btnNao = button(QStringLiteral("btnNao"), mrNo);
    btnOk->setDefault(true);
    buttons->addStretch();
    layout->addLayout(buttons);

    PlayerErro = new SoundPlayer(this);
    PlayerErro->setObjectName(QStringLiteral("PlayerErro"));
    // Set whether or not the sound will be wanted; showEvent decides that.
    PlayerErro->setFileName(soundFile(QStringLiteral("erro")));
    retranslate();
}

TF_MensagemPadrao::~TF_MensagemPadrao() = default;

void TF_MensagemPadrao::retranslate()
{
    setWindowTitle(tr("Mensagem"));
    btnOk->setText(tr("Ok"));
    btnSim->setText(tr("&Sim"));
    btnNao->setText(tr("&Não"));
}

void TF_MensagemPadrao::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TF_MensagemPadrao::showEvent(QShowEvent *event)
{
    fitAndCentre(this, QSize(480, 200));
    QDialog::showEvent(event);
    // Read while the screen is being shown, so setting the flag after exec has started is too late
    // for that showing.
    if (DisparaSomErro)
        PlayerErro->Play();
    // Pending repaints only: running timers or queued calls in the middle of
    // showing could close the screen before its loop starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void TF_MensagemPadrao::keyPressEvent(QKeyEvent *event)
{
    // QDialog would close with Rejected here, without a button having been pressed.
    if (event->key() == Qt::Key_Escape)
        return; // answered by its buttons only
    QDialog::keyPressEvent(event);
}

int MostraMensagemPadrao(const QString &text, int fontSize, bool playSound)
{
    auto form = std::make_unique<TF_MensagemPadrao>();
    QFont f = form->lblMsg->font();
    // Zero or a negative size keeps the label's own font size.
    if (fontSize > 0)
        f.setPointSize(fontSize);
    form->lblMsg->setFont(f);
    form->lblMsg->setText(text.trimmed());
    form->DisparaSomErro = playSound;
    // Hidden before exec, which leaves btnOk as the one answer on offer.
    form->btnSim->hide();
    form->btnNao->hide();
    return form->exec();
}

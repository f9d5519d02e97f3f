/*
 * Builds a large message screen with two alternative areas, Panel1 and pnlMsgLinhas, and returns
 * the operator's answer as the dialog result. Whoever creates the form fills one area and shows
 * its buttons before calling exec, as the two functions at the end do. showEvent then hides what a
 * panel caption makes superfluous, fits the window and plays the error sound. The buttons end the
 * loop through done, with F5 as a shortcut for the visible OK button.
 */
#include "U_Mensagem.h"

#include "BaseScreen.h"
#include "CaptionPanel.h"
#include "Som.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {

QPushButton *messageButton(QWidget *parent, const QString &name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    // Push buttons inside a QDialog start as auto-default, which makes the focused one the
    // dialog's default. With that off, moving the focus does not change which button Enter
    // presses.
    b->setAutoDefault(false);
    QFont f = b->font();
    f.setPointSize(12);
    f.setBold(true);
    b->setFont(f);
    b->setMinimumSize(120, 40);
    return b;
}

QLabel *detailLabel(QWidget *parent, const QString &name, Qt::Alignment alignment)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(alignment | Qt::AlignVCenter);
    // Plain text shows a value such as "<b>" as it is written instead of reading it as markup.
    l->setTextFormat(Qt::PlainText);
    // An explicit hide lasts when the parent is shown, so a label stays out of sight until someone
    // calls show() on it.
    l->hide();
    return l;
}

} // namespace

TF_Mensagem::TF_Mensagem(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Mensagem"));
    // CustomizeWindowHint drops the default title bar buttons, and no close button is asked for,
    // which leaves the answer to the screen's own buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);

    Panel1 = new CaptionPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    QFont big = Panel1->font();
    big.setPointSize(16);
    big.setBold(true);
    Panel1->setFont(big);
    Label1 = detailLabel(Panel1, QStringLiteral("Label1"), Qt::AlignHCenter);
    Label1->setWordWrap(true);
    Panel1->contentLayout()->addWidget(Label1);
    auto *details = new QGridLayout;
    Label2 = detailLabel(Panel1, QStringLiteral("Label2"), Qt::AlignRight);
    Label3 = detailLabel(Panel1, QStringLiteral("Label3"), Qt::AlignRight);
    Label4 = detailLabel(Panel1, QStringLiteral("Label4"), Qt::AlignRight);
    Label8 = detailLabel(Panel1, QStringLiteral("Label8"), Qt::AlignRight);
    Label10 = detailLabel(Panel1, QStringLiteral("Label10"), Qt::AlignRight);
    Label5 = detailLabel(Panel1, QStringLiteral("Label5"), Qt::AlignLeft);
    Label6 = detailLabel(Panel1, QStringLiteral("Label6"), Qt::AlignLeft);
    Label7 = detailLabel(Panel1, QStringLiteral("Label7"), Qt::AlignLeft);
    Label9 = detailLabel(Panel1, QStringLiteral("Label9"), Qt::AlignLeft);
    Label11 = detailLabel(Panel1, QStringLiteral("Label11"), Qt::AlignLeft);
    // Each pair is a caption and its value, and the numbers do not run in parallel: the first
    // three pairs are three apart (2 and 5), the last two are neighbours (8 and 9). Row 3, counted
    // from zero, thus has Label8 in column 0 and Label9 in column 1.
    const QList<QPair<QLabel *, QLabel *>> rows{
        {Label2, Label5}, {Label3, Label6}, {Label4, Label7}, {Label8, Label9}, {Label10, Label11}};
    for (int i = 0; i < rows.size(); ++i) {
        details->addWidget(rows[i].first, i, 0);
        details->addWidget(rows[i].second, i, 1);
    }
    details->setColumnStretch(1, 1);
    Panel1->contentLayout()->addLayout(details);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    SpeedButton2 = messageButton(Panel1, QStringLiteral("SpeedButton2"));
    SpeedButton1 = messageButton(Panel1, QStringLiteral("SpeedButton1"));
    SpeedButton3 = messageButton(Panel1, QStringLiteral("SpeedButton3"));
    SpeedButton1->setDefault(true);
    // This list sets the order from left to right: yes, OK, no. All three start hidden, so a
    // caller must show the ones it wants.
    for (QPushButton *b : {SpeedButton2, SpeedButton1, SpeedButton3}) {
        b->hide();
        buttons->addWidget(b);
    }
    buttons->addStretch();
    Panel1->contentLayout()->addLayout(buttons);
    layout->addWidget(Panel1, 1);

    pnlMsgLinhas = new QFrame(this);
    pnlMsgLinhas->setObjectName(QStringLiteral("pnlMsgLinhas"));
    pnlMsgLinhas->setFrameShape(QFrame::StyledPanel);
    auto *lines = new QVBoxLayout(pnlMsgLinhas);
    lblPnlMsg = new QLabel(pnlMsgLinhas);
    lblPnlMsg->setObjectName(QStringLiteral("lblPnlMsg"));
    lblPnlMsg->setWordWrap(true);
    lblPnlMsg->setAlignment(Qt::AlignCenter);
    lblPnlMsg->setTextFormat(Qt::PlainText);
    lblPnlMsg->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    QFont linesFont = lblPnlMsg->font();
    linesFont.setBold(true);
    lblPnlMsg->setFont(linesFont);
    lines->addWidget(lblPnlMsg, 1);
    auto *okRow = new QHBoxLayout;
    btnOkMsg = messageButton(pnlMsgLinhas, QStringLiteral("btnOkMsg"));
    btnOkMsg->setDefault(true);
    okRow->addStretch();
    okRow->addWidget(btnOkMsg);
    okRow->addStretch();
    lines->addLayout(okRow);
    // Hidden by default, which makes the panel the area a new form shows; MostraMensagem swaps the
    // two.
    pnlMsgLinhas->hide();
    layout->addWidget(pnlMsgLinhas, 1);

    PlayerErro = new SoundPlayer(this);
    PlayerErro->setObjectName(QStringLiteral("PlayerErro"));
    // The path is looked up once per form, so a changed setting takes effect with the next form
    // created.
    PlayerErro->setFileName(soundFile(QStringLiteral("erro")));

    // Yes and both OK buttons give the same result, Accepted; SpeedButton3 is the one that gives
    // Rejected.
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(btnOkMsg, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    retranslate();
}

TF_Mensagem::~TF_Mensagem() = default;

QList<QLabel *> TF_Mensagem::labels() const
{
    return {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11};
}

// Renews the fixed captions and button texts. Label1, lblPnlMsg and the value labels (5, 6, 7, 9
// and 11) hold the caller's text and are left alone.
void TF_Mensagem::retranslate()
{
    setWindowTitle(tr("Mensagem"));
    Label2->setText(tr("Produto:"));
    Label3->setText(tr("Número Caixa:"));
    Label4->setText(tr("Peso Bruto:"));
    Label8->setText(tr("Tara:"));
    Label10->setText(tr("Peso Líquido:"));
    SpeedButton2->setText(tr("&Sim"));
    SpeedButton1->setText(tr("&Ok <F5>"));
    SpeedButton3->setText(tr("&Não"));
    btnOkMsg->setText(tr("&Ok <F5>"));
}

void TF_Mensagem::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TF_Mensagem::fitToContents()
{
    fitAndCentre(this, QSize(720, 360));
}

void TF_Mensagem::showEvent(QShowEvent *event)
{
    // A blank caption leaves the labels and the lines area as the caller set them. With any other
    // caption, labels the caller had shown are hidden again here.
    if (!Panel1->Caption().trimmed().isEmpty()) {
        // The panel's caption alone is the message.
        pnlMsgLinhas->hide();
        for (QLabel *l : labels())
            l->hide();
    }
    // Comes after the hiding, so that the fit is made for the parts that stay.
    fitToContents();
    QDialog::showEvent(event);
    // Play beeps when the sound file is missing, so showing the screen still asks for a sound.
    PlayerErro->Play();
}

void TF_Mensagem::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F5) {
        // F5 answers with the button that says so, where it is shown; it
        // never answers a yes/no question.
        if (SpeedButton1->isVisible())
            SpeedButton1->click();
        else if (btnOkMsg->isVisible())
            btnOkMsg->click();
        // F5 is consumed even when neither OK button is visible, and then does nothing.
        return;
    }
    // QDialog would treat Escape as a rejection, which callers could not tell from a press of
    // SpeedButton3.
    if (event->key() == Qt::Key_Escape)
        return; // answered by its buttons only
    QDialog::keyPressEvent(event);
}

int MostraMensagem(const QString &text, int fontSize)
{
    auto form = std::make_unique<TF_Mensagem>();
    // The caption must be blank here: showEvent hides pnlMsgLinhas, and the text with it, when it
    // finds one.
    form->Panel1->setCaption(QString());
    form->Panel1->hide();
    form->pnlMsgLinhas->show();
    QFont f = form->lblPnlMsg->font();
    // Zero or a negative size keeps the label's own font size.
    if (fontSize > 0)
        f.setPointSize(fontSize);
    form->lblPnlMsg->setFont(f);
    form->lblPnlMsg->setText(text);
    // Handles pending events before the loop starts; key presses and clicks stay queued until exec
    // runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return form->exec();
}

int MostraMensagemPainel(const QString &text, int fontSize)
{
    TF_Mensagem form;
    QFont f = form.Panel1->font();
    // The size is applied as given, without the check MostraMensagem makes, so the caller must
    // pass a value above zero.
    f.setPointSize(fontSize);
    form.Panel1->setFont(f);
    form.Panel1->setCaption(text);
    // The constructor hid this button, so it has to be shown for the operator to have an answer.
    form.SpeedButton1->show();
    form.SpeedButton2->hide();
    form.SpeedButton3->hide();
    return form.exec();
}

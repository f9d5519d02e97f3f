/*
 * Keeps the caption in a label that stays hidden until setCaption gives it text, so an empty
 * caption takes no room above the content layout.
 */
#include "CaptionPanel.h"

#include <QLabel>
#include <QVBoxLayout>

CaptionPanel::CaptionPanel(QWidget *parent) : QFrame(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setWordWrap(true);
    // Plain text, so that a caption containing markup characters is shown literally.
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_caption->hide();
    layout->addWidget(m_caption, 1);
    m_content = new QVBoxLayout;
    layout->addLayout(m_content);
}

QString CaptionPanel::Caption() const
{
    return m_caption->text();
}

void CaptionPanel::setCaption(const QString &caption)
{
    m_caption->setText(caption);
    m_caption->setVisible(!caption.isEmpty());
}

#pragma once
// A panel with a caption of its own: the caption is shown centred, word
// wrapped, above whatever else the panel holds, and only while it is not empty.

#include <QFrame>

class QLabel;
class QVBoxLayout;

class CaptionPanel : public QFrame
{
    Q_OBJECT
public:
    explicit CaptionPanel(QWidget *parent = nullptr);

    QString Caption() const;
    void setCaption(const QString &caption);
    // Where the panel's other controls go, under the caption.
    QVBoxLayout *contentLayout() const { return m_content; }

private:
    QLabel *m_caption;
    QVBoxLayout *m_content;
};

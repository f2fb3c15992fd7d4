#pragma once

#include <QFrame>
#include <QString>

namespace obrin {

// A plain panel: a raised bevel (as wide as its lineWidth) in the button-face colour, with its
// caption centred (mostly covered by what it holds). Assistive technology sees it as a grouping
// (accessibility/AccessibleFactory.cpp knows it by its class name).
class CaptionPanel final : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit CaptionPanel(QWidget *parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
};

} // namespace obrin

#pragma once

#include <QGroupBox>

namespace brovin {

// A group box drawn as a classic frame: an etched line around it that passes behind the middle
// of its caption. (The Fusion style draws its frame from a picture whose loading asks every
// image-format plugin first, which costs start-up time and memory.)
class EtchedGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace brovin

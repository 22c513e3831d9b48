// A panel control the pointer acts on: it reports a click (press and release on it) and
// the pointer moving over it, and lets neither fall through to the box beneath.
#pragma once

#include <QWidget>

namespace youlong {

class ClickableWidget : public QWidget {
    Q_OBJECT
public:
    explicit ClickableWidget(QWidget* box);

signals:
    void clicked();
    void hovered();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace youlong

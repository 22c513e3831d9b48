// The game window's signs: a text high on the screen with no plate, and the held sign's
// layer over everything in the window.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QPainter;

namespace youlong {

// The sign's text in yellow with a dark edge, centred across the screen given, high on
// it; set smaller where it would not fit the screen whole.
void paintSign(QPainter& painter, const QRect& screen, const QString& text, double points);

// The sign of a game held while in sight, over the panels too: it is what explains the
// dead keys. A see-through layer the window's size that shows the sign and takes the
// click it asks for, and only that: the click was not aimed at what lies beneath.
class HeldSign : public QWidget {
public:
    HeldSign(QWidget& window, std::function<void()> clicked);
    // Shown over all the window's other children, or hidden.
    void setShown(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> clicked_;
};

}  // namespace youlong

// The game window's signs: a text high on the screen with no plate, and the held sign's
// layer over everything in the window.
#include "game/ui/window_sign.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "game/ui/font_map.h"

namespace youlong {

// High on the screen and with no plate, so that the sign hides as little of the field
// as it can: the player is looking for the snake.
void paintSign(QPainter& painter, const QRect& screen, const QString& text, double points) {
    constexpr int kMargin = 12;  // also room for the shadow
    QFont font = toQFont(Font{"楷体_GB2312", points, true, false});
    const QRect room = screen.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const QSize wanted = QFontMetrics(font).boundingRect(room, Qt::AlignCenter, text).size();
    if (wanted.width() > room.width()) font.setPixelSize(std::max(1, font.pixelSize() * room.width() / wanted.width()));
    painter.setFont(font);
    QRect box = painter.fontMetrics().boundingRect(room, Qt::AlignCenter, text);
    box.moveCenter(QPoint(screen.center().x(), screen.top() + screen.height() / 6));
    if (box.top() < room.top()) box.moveTop(room.top());
    painter.setPen(Qt::black);
    for (const QPoint& shadow : {QPoint(2, 2), QPoint(-2, -2), QPoint(2, -2), QPoint(-2, 2)})
        painter.drawText(box.translated(shadow), Qt::AlignCenter, text);
    painter.setPen(QColor(255, 255, 0));
    painter.drawText(box, Qt::AlignCenter, text);
}

HeldSign::HeldSign(QWidget& window, std::function<void()> clicked) : QWidget(&window), clicked_(std::move(clicked)) {
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void HeldSign::setShown(bool shown) {
    if (shown) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    setVisible(shown);
}

void HeldSign::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintSign(painter, rect(), QStringLiteral("游戏停着：键盘在另一个窗口\n点一下画面继续"), 24);
}

void HeldSign::mousePressEvent(QMouseEvent* event) {
    event->accept();
    clicked_();
}

void HeldSign::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

}  // namespace youlong

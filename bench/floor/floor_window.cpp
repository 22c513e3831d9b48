// The floor: the smallest Qt Widgets program that does what a two-player game shows. A
// full-screen window paints a title in the game's faces and sizes (with --halos, each
// caption ringed by a halo drawn as the game draws it: its glyphs' outlines stroked wide
// under the text, the dearest part of the game's first frame); a click starts two
// snakes of five cells stepping every 60 ms across the game's grid, each step asking for
// the three cells it changed (update(QRect)) and painting them with fillRect. The same
// Qt settings as the game: Qt's own event loop, no shared-memory images. The game
// measured beside it (bench/floor.sh) can do no less than this.
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cmath>
#include <deque>

namespace {

// The game's grid: 24 cells across the screen's width in twips (15 a pixel), a cell's
// edges rounded to pixels on their own so neighbours share an edge.
constexpr int kTwipsPerPixel = 15;
constexpr int kStepMs = 60;  // speed 100
constexpr int kLength = 5;

int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }  // the default mode rounds halves to even

struct Grid {
    int cell = 640, cols = 24, rows = 18;
    explicit Grid(QSize screen) {
        const int w = screen.width() * kTwipsPerPixel, h = screen.height() * kTwipsPerPixel;
        cell = std::max(1, roundEven(w / 24.0));
        cols = std::max(1, roundEven(double(w) / cell));
        rows = std::max(1, roundEven(double(h) / cell));
    }
    QRect rect(QPoint c) const {
        auto px = [](double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); };
        return QRect(QPoint(px(c.x() * cell), px(c.y() * cell)),
                     QPoint(px((c.x() + 1) * cell) - 1, px((c.y() + 1) * cell) - 1));
    }
};

struct Snake {
    QColor head, body;
    std::deque<QPoint> cells;  // head first
};

class FloorWindow : public QWidget {
public:
    FloorWindow(QSize screen, bool halos)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), grid_(screen), halos_(halos) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_InputMethodEnabled, false);
        setFocusPolicy(Qt::NoFocus);
        const std::array<QColor, 2> heads{QColor(0x00FF00), QColor(0xFF80FF)},
            bodies{QColor(0xC0FFC0), QColor(0xFFC0FF)};
        for (int s = 0; s < 2; ++s) {
            snakes_[s].head = heads[s];
            snakes_[s].body = bodies[s];
            const int row = grid_.rows / 2 - 1 + 2 * s;
            for (int i = 0; i < kLength; ++i) snakes_[s].cells.emplace_back(grid_.cols / 2 - 1 - i, row);
        }
        step_.setTimerType(Qt::PreciseTimer);
        step_.setInterval(kStepMs);
        QObject::connect(&step_, &QTimer::timeout, this, [this] { stepBoth(); });
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        for (const QRect& r : event->region()) p.fillRect(r, kDesktop);
        if (!playing_) {
            paintTitle(p);
            return;
        }
        for (const Snake& s : snakes_)
            for (size_t i = 0; i < s.cells.size(); ++i) {
                const QRect r = grid_.rect(s.cells[i]);
                if (event->region().intersects(r)) p.fillRect(r, i == 0 ? s.head : s.body);
            }
    }

    void mousePressEvent(QMouseEvent*) override {
        if (playing_) return;
        playing_ = true;
        update();
        step_.start();
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) close();
    }

private:
    static constexpr QColor kDesktop = QColor(0, 0, 0);

    // The game's title captions in its faces: FangSong 42 pt and 72 pt italic, 26.25 pt
    // for the credit (AR PL UKai CN on Debian), and the bold Latin face its "Game Over" is
    // measured in.
    void paintTitle(QPainter& p) {
        auto line = [&](const QString& text, QColor colour, int pixels, bool italic, double y) {
            QFont f(QStringLiteral("AR PL UKai CN"));
            f.setPixelSize(pixels);
            f.setItalic(italic);
            p.setFont(f);
            const QRect place(0, int(y * height()), width(), pixels * 3 / 2);
            if (halos_) {
                const QFontMetrics metrics(f);
                QPainterPath glyphs;
                glyphs.addText(QPointF((width() - metrics.horizontalAdvance(text)) / 2, place.top() + metrics.ascent()),
                               f, text);
                const QColor halo = colour.green() == 0xFF ? Qt::black : Qt::white;
                p.setRenderHint(QPainter::Antialiasing, true);
                p.strokePath(glyphs,
                             QPen(halo, std::max(2.0, pixels / 12.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            }
            p.setPen(colour);
            p.drawText(place, Qt::AlignHCenter | Qt::AlignTop, text);
        };
        line(QStringLiteral("游 龙"), QColor(0x00FF00), 56, false, 0.04);
        line(QStringLiteral("无双"), QColor(0x0000FF), 96, true, 0.12);
        line(QStringLiteral("开始"), QColor(0xFF00FF), 56, false, 0.30);
        line(QStringLiteral("设置"), QColor(0xFF00FF), 56, false, 0.50);
        line(QStringLiteral("退出"), QColor(0xFF00FF), 56, false, 0.70);
        line(QStringLiteral("程序设计:游龙小组"), QColor(0x0000FF), 35, false, 0.90);
        QFont latin(QStringLiteral("DejaVu Sans"));
        latin.setPixelSize(56);
        latin.setBold(true);
        (void)QFontMetrics(latin).horizontalAdvance(QStringLiteral("Game Over"));
    }

    // Each snake moves one cell right, round the field's edge: the old head becomes body,
    // the tail's cell shows the desktop again.
    void stepBoth() {
        for (Snake& s : snakes_) {
            const QPoint head = s.cells.front();
            const QPoint next((head.x() + 1) % grid_.cols, head.y());
            update(grid_.rect(s.cells.back()));
            s.cells.pop_back();
            update(grid_.rect(head));
            s.cells.push_front(next);
            update(grid_.rect(next));
        }
    }

    Grid grid_;
    std::array<Snake, 2> snakes_;
    QTimer step_;
    bool halos_ = false;
    bool playing_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    FloorWindow window(area.size(), QApplication::arguments().contains(QStringLiteral("--halos")));
    window.setGeometry(area);
    window.setWindowState(Qt::WindowFullScreen);
    window.show();
    window.raise();
    window.activateWindow();
    return QApplication::exec();
}

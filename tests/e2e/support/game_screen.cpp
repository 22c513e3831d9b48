// What the game shows on a 1024 x 768 screen, read from screenshots: cells, colours, title words.
#include "tests/e2e/support/game_screen.h"

#include <algorithm>
#include <climits>

#include "tests/e2e/support/xvfb_session.h"

namespace youlong::e2e {

int cellCentreX(int col) { return static_cast<int>(col * kCellPixels + kCellPixels / 2); }
int cellCentreY(int row) { return static_cast<int>(row * kCellPixels + kCellPixels / 2); }

unsigned cellColour(const QImage& shot, Cell c) {
    return shot.pixel(cellCentreX(c.col), cellCentreY(c.row)) & 0xFFFFFFu;
}

std::vector<Cell> cellsOf(const QImage& shot, unsigned colour) {
    std::vector<Cell> found;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (cellColour(shot, {c, r}) == colour) found.push_back({c, r});
    return found;
}

std::optional<Cell> onlyCellOf(const QImage& shot, unsigned colour) {
    const auto cells = cellsOf(shot, colour);
    if (cells.size() != 1) return std::nullopt;
    return cells.front();
}

int pixelsOf(const QImage& shot, unsigned colour, QRect area) {
    area = area.intersected(shot.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) n += (line[x] & 0xFFFFFFu) == colour;
    }
    return n;
}

QRect boxOf(const QImage& shot, unsigned colour, QRect area) {
    area = area.intersected(shot.rect());
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((line[x] & 0xFFFFFFu) != colour) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

bool showsGameOver(const QImage& shot) { return !boxOf(shot, kRed, QRect(250, 40, 524, 360)).isEmpty(); }

QRect wordBand(int word) {
    const int y = static_cast<int>(768 * (0.3 + 0.2 * word));
    return QRect(312, y - 40, 400, 110);
}

QPoint panelPoint(double x, double y) {
    return {static_cast<int>(((15360 - 10575) / 2.0 + x) / 15), static_cast<int>(((11520 - 8235) / 2.0 + y) / 15)};
}

bool pressTitleWord(const XvfbSession& x, int word) {
    x.moveMouse(20, 20);
    if (!waitFor([&] { return boxOf(x.screenshot(), kBlue, wordBand(word)).isEmpty(); })) return false;
    const QRect place = boxOf(x.screenshot(), kMagenta, wordBand(word));
    if (place.isEmpty()) return false;
    x.moveMouse(place.center().x(), place.center().y());
    if (!waitFor([&] { return !boxOf(x.screenshot(), kBlue, wordBand(word)).isEmpty(); })) return false;
    x.click(place.center().x(), place.center().y());
    return true;
}

// The head may pass over the body element numbered 2 (the watch skips it), so one
// turn-back is not always a crash; circling a two-by-two square soon meets another element.
bool turnIntoOwnBody(const XvfbSession& x, const std::string& heading, const std::function<bool()>& ended) {
    using namespace std::chrono_literals;
    const std::vector<std::string> clockwise{"Right", "Down", "Left", "Up"};
    size_t i = static_cast<size_t>(std::find(clockwise.begin(), clockwise.end(), heading) - clockwise.begin());
    // A lap of four quarter turns is sent at once: the game takes the queued keys one by
    // one, each making one immediate step whose wait lets no other event in and puts the
    // step timer a whole interval back, so the head goes round a square of 2 x 2 cells
    // over its own body however busy the machine is. (Keys sent one at a time, each after
    // a screen read, reach a game that has already stepped on when that read is slow,
    // and the square widens past a body of five.) Each lap waits for its effect.
    for (int lap = 0; lap < 6; ++lap) {
        std::vector<std::string> turns;
        for (int turn = 0; turn < 4; ++turn) {
            i = (i + 1) % clockwise.size();
            turns.push_back(clockwise[i]);
        }
        x.keys(turns);
        if (waitFor(ended, 3s)) return true;
    }
    return false;
}

}  // namespace youlong::e2e

// What the game shows on a 1024 x 768 screen, read from screenshots: cells, colours, title words.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace youlong::e2e {

class XvfbSession;

// At 1024 x 768 a cell is 640 twips, 42.67 pixels; the field is 24 x 18 cells.
constexpr double kCellPixels = 640.0 / 15.0;
constexpr int kCols = 24;
constexpr int kRows = 18;

constexpr unsigned kHead = 0x00FF00;
constexpr unsigned kBody = 0xC0FFC0;
constexpr unsigned kFood = 0xFF80FF;
constexpr unsigned kObstacle = 0xFFC080;
constexpr unsigned kHead2 = 0xFF80FF;  // snake 2's head (the one-player food's colour)
constexpr unsigned kMagenta = 0xFF00FF;
constexpr unsigned kBlue = 0x0000FF;
constexpr unsigned kRed = 0xFF0000;

struct Cell {
    int col = 0;
    int row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

int cellCentreX(int col);
int cellCentreY(int row);
unsigned cellColour(const QImage& shot, Cell c);
std::vector<Cell> cellsOf(const QImage& shot, unsigned colour);
// The one cell of this colour, or nothing when there is none or more than one.
std::optional<Cell> onlyCellOf(const QImage& shot, unsigned colour);

// The smallest rectangle holding every pixel of exactly this colour within area.
QRect boxOf(const QImage& shot, unsigned colour, QRect area);
// How many pixels of exactly this colour lie within area: a panel's face is thousands,
// the smoothed edge of a caption's halo that happens to take its shade a few.
int pixelsOf(const QImage& shot, unsigned colour, QRect area);
// "Game Over" in red, sliding down into the upper half: the round has ended.
bool showsGameOver(const QImage& shot);

// The three title words sit at 30, 50 and 70 per cent of the screen's height, centred.
QRect wordBand(int word);

// The screen pixel of a point x, y twips inside the settings panel, 10575 x 8235 twips
// centred on the screen (15360 x 11520 twips).
QPoint panelPoint(double x, double y);

// As a player does at the title: the pointer onto the background (every word takes its
// magenta look), onto the word (its blue, commanding copy shows), then a click on it.
// False when a look never came.
bool pressTitleWord(const XvfbSession& x, int word);

// Turns snake 1 clockwise from heading ("Right", "Down", ...) into its body until ended
// holds; false when it never did.
bool turnIntoOwnBody(const XvfbSession& x, const std::string& heading, const std::function<bool()>& ended);

}  // namespace youlong::e2e

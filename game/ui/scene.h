// What the form's records say is on screen, as pixel rectangles: compared between two
// moments it gives the region to repaint, and it paints itself.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QRegion>
#include <QString>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "game/core/form.h"

class QPainter;

namespace youlong {

class Game;

class Scene {
public:
    struct Item {
        enum class Kind { RoundedRectangle, Circle, Text };
        bool visible = false;
        Kind kind = Kind::RoundedRectangle;
        QRect rect;
        QColor colour;  // fill of a shape, text colour of a label
        QString text;
        Font font;
        friend bool operator==(const Item&, const Item&) = default;
    };

    // Shapes and labels in drawing order: obstacles, food, snake 2, snake 1, labels.
    enum Group { kBlock, kFood, kSnake2, kSnake1, kLabels, kGroupCount };

    // Reads every shape and label of the game. Captions unchanged since previous keep
    // their measured size: text shaping is the dearest part of a capture.
    void capture(const Game& game, const Scene* previous = nullptr);

    // The pixels where this scene and the other differ.
    QRegion difference(const Scene& other) const;

    // Paints the visible items that meet clip; outlines in the given colour.
    void paint(QPainter& painter, const QRegion& clip, const QColor& outline) const;

    // The index of the topmost visible label containing point, or -1.
    int labelAt(const QPoint& point) const;

    const std::vector<Item>& group(Group g) const { return groups_[g]; }

    // The Qt font and its metrics for a record's font, made once.
    struct FontFace {
        QFont font;
        QFontMetrics metrics;
    };
    const FontFace& face(const Font& font) const;

private:
    void addShapes(Group g, const std::vector<Shape>& shapes);
    void addShape(Group g, const Shape& shape);

    std::vector<Item> groups_[kGroupCount];
    // Shared by the scenes of one window, each the copy of its predecessor.
    mutable std::shared_ptr<std::map<std::tuple<std::string, double, bool, bool>, FontFace>> faces_ =
        std::make_shared<std::map<std::tuple<std::string, double, bool, bool>, FontFace>>();
};

} // namespace youlong

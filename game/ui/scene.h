// What the form's records say is on screen, as pixel rectangles: compared between two
// moments it gives the region to repaint, and it paints itself.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "game/controls/captions.h"
#include "game/controls/form.h"

class QPainter;

namespace youlong {

class Game;
class RecordGhost;

class Scene {
public:
    struct Item {
        enum class Kind { RoundedRectangle, Circle, Text };
        bool visible = false;
        Kind kind = Kind::RoundedRectangle;
        QRect rect;
        Colour colour = 0;    // fill of a shape, text colour of a label
        std::string caption;  // a label's caption as the record holds it
        Font font;
        QString text;  // the caption for Qt: made only when the caption changes
        int halo = 0;  // a caption's halo reaches this many pixels beyond its glyphs
        QRect ink;     // a caption's glyphs with their halo, from rect's top left
        // Above 0, a shape is drawn faint, the fainter the lower this is, up to 255 (the
        // record's ghost): a square as a frame in its colour, a circle as a ring.
        int faint = 0;
        // Compared as the records hold them: cheap, and the text follows the caption.
        friend bool operator==(const Item& a, const Item& b) {
            return a.visible == b.visible && a.kind == b.kind && a.rect == b.rect && a.colour == b.colour &&
                   a.caption == b.caption && a.font == b.font && a.faint == b.faint;
        }
    };

    // Shapes and labels, drawn in this order: obstacles, the record's ghost (its food and
    // its snake's cells, faint, kept as a set of cells), food, snake 2 and snake 1, so the ghost hides nothing of the
    // play; then every caption above the field (the ghost's line on the board with
    // them), each ringed by a halo of the contrasting shade so that it reads over
    // obstacles, snakes and any desktop; where a caption crosses the food or a snake's
    // head it is drawn see-through, so the player sees both. Last the hint of a halted
    // round, on a free place of the field.
    enum Group { kBlock, kGhost, kFood, kSnake2, kSnake1, kLabels, kGhostLine, kHint, kGroupCount };

    // What a capture takes in besides the records.
    struct Options {
        bool hint = true;                    // a picture of a game (the replay's export) shows no key to press
        const RecordGhost* ghost = nullptr;  // the record's ghost racing the game, if one does
    };

    // Reads every shape and label of the game. Captions unchanged since previous keep
    // their text and measured size: converting and shaping text is the dearest part of a
    // capture, which runs after every step.
    void capture(const Game& game, const Scene* previous = nullptr) { capture(game, previous, Options{}); }
    void capture(const Game& game, const Scene* previous, Options options);

    // The opacity of a caption over the food or a snake's head.
    static constexpr double kSeeThrough = 0.45;

    // The pixels where this scene and the other differ.
    QRegion difference(const Scene& other) const;

    // What lies under the scene, painted into one rectangle of the clip before the items
    // on it (the desktop's picture); nothing when empty.
    using Underlay = std::function<void(QPainter&, const QRect&)>;
    // Paints what lies under (if anything) and the visible items that meet clip;
    // outlines in the given colour.
    void paint(QPainter& painter, const QRegion& clip, const QColor& outline, const Underlay& under = {}) const;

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
    void addLabels(const Game& game, const Scene* previous);
    void keepLabelsInside(const Game& game);
    void addHint(const Game& game, const Scene* previous);
    void addGhost(const RecordGhost& ghost, const Scene* previous);
    void addShape(Group g, const Shape& shape);
    void recolourSafe();
    // An item drawn once into an image of its footprint: painting blits it, so a frame
    // neither rasterises antialiased outlines nor shapes text again.
    const QImage& sprite(const Item& item, const QColor& outline, qreal pixelRatio) const;
    using SpriteKey = std::tuple<int, Colour, int, int, std::string, std::string, double, bool, bool, QRgb, qreal, int>;

    std::vector<Item> groups_[kGroupCount];
    QRegion seeThrough_;  // the food's and the heads' cells: captions show them through
    // Shared by the scenes of one window, each the copy of its predecessor.
    mutable std::shared_ptr<std::map<std::tuple<std::string, double, bool, bool>, FontFace>> faces_ =
        std::make_shared<std::map<std::tuple<std::string, double, bool, bool>, FontFace>>();
    // The field's caption colours made readable in the colour-safe palette, each once.
    std::shared_ptr<std::map<Colour, Colour>> readable_ = std::make_shared<std::map<Colour, Colour>>();
    mutable std::shared_ptr<std::map<SpriteKey, QImage>> sprites_ = std::make_shared<std::map<SpriteKey, QImage>>();
    // A caption's halo is stroked word by word: the halo of a word at the same place of
    // a caption (the ghost's "纪录" before its changing score) is stroked once and kept.
    void strokeHalo(QPainter& p, const FontFace& face, const QString& text, const QPen& pen, qreal pixelRatio) const;
    using HaloKey = std::tuple<QString, std::string, qreal, int, bool, bool, qreal, QRgb, qreal>;
    mutable std::shared_ptr<std::map<HaloKey, std::pair<QPoint, QImage>>> halos_ =
        std::make_shared<std::map<HaloKey, std::pair<QPoint, QImage>>>();
};

}  // namespace youlong

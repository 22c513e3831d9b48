// What the form's records say is on screen, as pixel rectangles: compared between two
// moments it gives the region to repaint, and it paints itself.
#include "game/ui/scene.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <tuple>

#include "game/controls/palette.h"
#include "game/core/game.h"
#include "game/core/record_ghost.h"
#include "game/ui/colour.h"
#include "game/ui/font_map.h"
#include "game/ui/rect_union.h"
#include "game/ui/screen_units.h"

namespace youlong {

const Scene::FontFace& Scene::face(const Font& font) const {
    const auto key = std::make_tuple(font.family, font.size, font.bold, font.italic);
    auto it = faces_->find(key);
    if (it == faces_->end()) {
        const QFont qfont = toQFont(font);
        it = faces_->emplace(key, FontFace{qfont, QFontMetrics(qfont)}).first;
    }
    return it->second;
}

void Scene::addShape(Group g, const Shape& shape) {
    Item item;
    item.visible = shape.visible;
    item.kind = shape.kind == ShapeKind::Circle ? Item::Kind::Circle : Item::Kind::RoundedRectangle;
    item.rect = twipsToPixelRect(shape.left, shape.top, shape.width, shape.height);
    item.colour = shape.fillColour;
    groups_[g].push_back(std::move(item));
}

// Element 0 is drawn last: a snake's head stays on top of the body elements that
// stand on its cell at a round start.
void Scene::addShapes(Group g, const std::vector<Shape>& shapes) {
    for (size_t i = 1; i < shapes.size(); ++i) addShape(g, shapes[i]);
    if (!shapes.empty()) addShape(g, shapes.front());
}

void Scene::capture(const Game& game, const Scene* previous, Options options) {
    if (previous) {
        faces_ = previous->faces_;
        sprites_ = previous->sprites_;
        halos_ = previous->halos_;
        readable_ = previous->readable_;
    }
    for (auto& g : groups_) g.clear();
    addShapes(kBlock, game.playfield.Block.elements());
    addShape(kFood, game.imgFood);
    addShapes(kSnake2, game.snakes[1].body.elements());
    addShapes(kSnake1, game.snakes[0].body.elements());
    seeThrough_ = QRegion();
    for (Group g : {kFood, kSnake2, kSnake1}) {
        const Item& front = groups_[g].back();  // the food, or a snake's head (element 0)
        if (front.visible) seeThrough_ += front.rect;
    }
    addLabels(game, previous);
    keepLabelsInside(game);
    if (options.ghost) addGhost(*options.ghost, previous);
    if (options.hint) addHint(game, previous);
    else groups_[kHint].emplace_back();
    if (game.options.colourSafe) recolourSafe();
}

// The colour-safe palette: each shape in its role's colour, each caption readable on the
// plain field drawn in place of the desktop.
void Scene::recolourSafe() {
    for (Item& item : groups_[kBlock]) item.colour = safeFill(FieldRole::Obstacle);
    for (Item& item : groups_[kFood]) item.colour = safeFill(FieldRole::Food);
    for (Item& item : groups_[kSnake2])
        item.colour = safeFill(item.colour == kHead2 ? FieldRole::Head2 : FieldRole::Body2);
    for (Item& item : groups_[kSnake1])
        item.colour = safeFill(item.colour == kHead1 ? FieldRole::Head1 : FieldRole::Body1);
    for (Group g : {kGhost, kGhostLine})
        for (Item& item : groups_[g]) item.colour = kGhostColourSafe;
    for (Group g : {kLabels, kHint})
        for (Item& item : groups_[g]) {
            if (!item.visible) continue;
            auto known = readable_->find(item.colour);
            if (known == readable_->end())
                known = readable_->emplace(item.colour, readableOn(item.colour, kSafeField)).first;
            item.colour = known->second;
        }
}

namespace {

// The width of the halo round a caption's glyphs, in pixels of its font's size.
double haloWidth(const QFont& font) { return std::max(2.0, font.pixelSize() / 12.0); }
// White round a dark caption (blue, red, magenta), black round a light one (green), by
// the caption colour's luma.
QColor haloColour(const QColor& caption) {
    const double luma = 0.299 * caption.red() + 0.587 * caption.green() + 0.114 * caption.blue();
    return luma < 128 ? Qt::white : Qt::black;
}
int haloReach(const QFont& font) { return static_cast<int>(std::ceil(haloWidth(font) / 2)); }

// The pixels an item covers, with room for the halo of a caption and for italic glyphs
// that lean out of their advance; a pixel round a shape, where its antialiased outline
// still tints the neighbouring pixels a little (by up to 5 of 255 on a 1920 x 1080 screen).
QRect footprint(const Scene::Item& item) {
    if (!item.visible) return {};
    if (item.kind == Scene::Item::Kind::Text) {
        const int m = item.halo + 2;
        return item.rect.adjusted(-m, -m, item.rect.height() / 3 + m, m);
    }
    return item.rect.adjusted(-1, -1, 1, 1);
}

// A faint cell of the ghost is a frame two pixels wide, one pixel inside the cell: a
// change of it repaints the frame's square, not its cell's edges. (Measured: its four
// sides apart, as four thin rectangles to paint and flush, took more of the game's CPU
// than the one square, once each rectangle was painted on its own.)
bool isFrame(const Scene::Item& item) { return item.faint > 0 && item.kind == Scene::Item::Kind::RoundedRectangle; }
std::array<QRect, 4> frameSides(const QRect& r) {
    return {QRect(r.left() + 1, r.top() + 1, r.width() - 2, 2), QRect(r.left() + 1, r.bottom() - 2, r.width() - 2, 2),
            QRect(r.left() + 1, r.top() + 3, 2, r.height() - 6), QRect(r.right() - 2, r.top() + 3, 2, r.height() - 6)};
}
void addChanged(std::vector<QRect>& changed, const Scene::Item& item) {
    changed.push_back(isFrame(item) ? item.rect.adjusted(1, 1, -1, -1) : footprint(item));
}
// The order the ghost's cells are kept in, as a set.
bool ghostOrder(const Scene::Item& a, const Scene::Item& b) {
    return std::make_tuple(a.rect.top(), a.rect.left(), a.kind, a.rect.width(), a.rect.height(), a.faint) <
           std::make_tuple(b.rect.top(), b.rect.left(), b.kind, b.rect.width(), b.rect.height(), b.faint);
}

// An open settings panel stands over the title: its words would show round the panel's
// edges and could be lit by a pointer that cannot see them.
bool hiddenBehindAPanel(const Game& game, size_t index) {
    if (game.inGame || !game.settingsPanel.Picture1.visible) return false;
    const auto label = static_cast<FormLabel>(index);
    const auto isIn = [label](const auto& list) { return std::find(list.begin(), list.end(), label) != list.end(); };
    return isIn(kTitleWords) ||
           (label == litTwin(kLblStart) || label == litTwin(kLblSettings) || label == litTwin(kLblQuit)) ||
           isIn(kTitleFrame);
}

}  // namespace

void Scene::addLabels(const Game& game, const Scene* previous) {
    for (size_t i = 0; i < game.lbl.size(); ++i) {
        const Label& label = game.lbl[i];
        Item item;
        item.visible = label.visible && !label.caption.empty() && !hiddenBehindAPanel(game, i);
        item.kind = Item::Kind::Text;
        if (!item.visible) {
            // Nothing of a hidden label is drawn or found: it needs no text, font or size.
            groups_[kLabels].push_back(std::move(item));
            continue;
        }
        item.caption = label.caption;
        item.font = label.font;
        item.colour = label.foreColour;
        // An auto-sized label is as large as its caption; measured here so that what is
        // drawn and what the pointer finds are the same rectangle.
        QSize size;
        const Item* before =
            previous && i < previous->groups_[kLabels].size() ? &previous->groups_[kLabels][i] : nullptr;
        item.halo = before && before->font == item.font ? before->halo : haloReach(face(item.font).font);
        if (before && before->visible && before->caption == item.caption && before->font == item.font) {
            item.text = before->text;  // shared, not copied
            size = before->rect.size();
            item.ink = before->ink;
        } else {
            item.text = QString::fromStdString(label.caption);
            const QFontMetrics& m = face(label.font).metrics;
            size = QSize(m.horizontalAdvance(item.text), m.height());
            const int h = item.halo + 1;  // and the stroke's smoothed edge
            item.ink = m.tightBoundingRect(item.text).translated(0, m.ascent()).adjusted(-h, -h, h, h);
        }
        item.rect = QRect(QPoint(twipsToPixels(label.left), twipsToPixels(label.top)), size);
        groups_[kLabels].push_back(std::move(item));
    }
}

// The layout sets some captions against the screen's edges (the lives, the countdown,
// the one-player board), where their halo and the glyphs' overhang would touch or cross
// them: each is drawn a margin inside, and a board moves as one, so that its captions
// keep their places beside each other.
void Scene::keepLabelsInside(const Game& game) {
    const QRect screen(0, 0, twipsToPixels(game.layout.screenW), twipsToPixels(game.layout.screenH));
    const int margin = std::max(2, screen.height() / 192);
    const QRect room = screen.adjusted(margin, margin, -margin, -margin);
    std::vector<Item>& labels = groups_[kLabels];
    const auto keepInside = [&](const auto& members) {
        QRect ink;
        for (size_t i : members)
            if (i < labels.size() && labels[i].visible) ink |= labels[i].ink.translated(labels[i].rect.topLeft());
        if (ink.isEmpty()) return;
        // Where a caption is wider than the room, its start stays inside.
        const auto shift = [](int low, int high, int roomLow, int roomHigh) {
            if (low < roomLow) return roomLow - low;
            return high > roomHigh ? std::max(roomHigh - high, roomLow - low) : 0;
        };
        const QPoint by(shift(ink.left(), ink.right(), room.left(), room.right()),
                        shift(ink.top(), ink.bottom(), room.top(), room.bottom()));
        if (by.isNull()) return;
        for (size_t i : members)
            if (i < labels.size()) labels[i].rect.translate(by);
    };
    keepInside(kSoloBoard);
    keepInside(kPairBoard);
    const auto inBoard = [](size_t i) {
        const auto in = [i](const auto& board) { return std::find(board.begin(), board.end(), i) != board.end(); };
        return in(kSoloBoard) || in(kPairBoard);
    };
    for (size_t i = 0; i < labels.size(); ++i)
        if (!inBoard(i)) keepInside(std::array<size_t, 1>{i});
}

// The ghost's food and snake, faint in its colour and fading with it; its line on the
// board just left of the player's score, on the same baseline (above the board where the
// line is too long for the room left of it, and in the top corner while no one-player
// board shows).
void Scene::addGhost(const RecordGhost& ghost, const Scene* previous) {
    std::vector<Item>& cells = groups_[kGhost];
    if (ghost.onField()) {
        // In fifths: fading, the ghost is drawn again five times, not at every step.
        const int strength = 51 * std::clamp(static_cast<int>(std::ceil(5 * ghost.opacity())), 1, 5);
        const auto faint = [&](const Shape& shape, Item::Kind kind) {
            if (!shape.visible) return;
            Item item;
            item.visible = true;
            item.kind = kind;
            item.rect = twipsToPixelRect(shape.left, shape.top, shape.width, shape.height);
            item.colour = kGhostColour;
            item.faint = strength;
            cells.push_back(std::move(item));
        };
        faint(ghost.food(), Item::Kind::Circle);
        for (const Shape& segment : ghost.body()) faint(segment, Item::Kind::RoundedRectangle);
        // A set of cells, each once: a step changes two of them (the head's new cell and
        // the one the tail left), and difference() compares them as sets.
        std::sort(cells.begin(), cells.end(), ghostOrder);
        cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    }
    Item line;
    line.kind = Item::Kind::Text;
    line.caption = ghost.caption();
    line.visible = !line.caption.empty();
    if (line.visible) {
        line.font = Font{"仿宋_GB2312", 26.25, true, false};
        line.colour = kGhostColour;
        const Item* before =
            previous && !previous->groups_[kGhostLine].empty() ? &previous->groups_[kGhostLine].front() : nullptr;
        // Measured only when it changes, as the labels are: shaping text at every step
        // would cost more than the rest of the ghost's drawing.
        QSize size;
        if (before && before->visible && before->caption == line.caption && before->colour == line.colour) {
            line.text = before->text;
            size = before->rect.size();
            line.halo = before->halo;
        } else {
            const FontFace& f = face(line.font);
            line.text = QString::fromStdString(line.caption);
            size = QSize(f.metrics.horizontalAdvance(line.text), f.metrics.height());
            line.halo = haloReach(f.font);
        }
        const Item& score = groups_[kLabels][kLblScore];
        QPoint at(line.halo + 2, line.halo + 2);
        if (score.visible) {
            at = QPoint(score.rect.left() - size.height() / 2 - size.width(), score.rect.bottom() + 1 - size.height());
            if (at.x() < 0) at = QPoint(score.rect.right() + 1 - size.width(), score.rect.top() - size.height());
        }
        line.rect = QRect(at, size);
    }
    groups_[kGhostLine].push_back(std::move(line));
}

namespace {

// The places the hint tries, best first: centred under the place where the "Game Over"
// banner comes to rest (the upper third of the screen), then the nearest others, in
// steps of half the hint's height down and of a cell across.
std::vector<QPoint> hintPlaces(QSize screen, QSize hint, int preferredTop, int cell) {
    std::vector<QPoint> places;
    const int maxTop = screen.height() - hint.height(), maxLeft = screen.width() - hint.width();
    if (maxTop < 0 || maxLeft < 0) return places;
    const QPoint best(maxLeft / 2, std::clamp(preferredTop, 0, maxTop));
    const int stepY = std::max(1, hint.height() / 2), stepX = std::max(1, cell);
    for (int top = best.y() % stepY; top <= maxTop; top += stepY)
        for (int left = best.x() % stepX; left <= maxLeft; left += stepX) places.emplace_back(left, top);
    std::stable_sort(places.begin(), places.end(),
                     [&](QPoint a, QPoint b) { return (a - best).manhattanLength() < (b - best).manhattanLength(); });
    return places;
}

}  // namespace

// The hint of a halted round, on a place of the screen that covers no snake, no food,
// not the start cell and no caption: the player is looking at those. Where the field
// leaves it no such place it is not shown. It stays where it is while its place is free.
void Scene::addHint(const Game& game, const Scene* previous) {
    Item item;
    item.kind = Item::Kind::Text;
    item.caption = game.haltHint();
    item.visible = !item.caption.empty();
    if (item.visible) {
        item.font = Font{"仿宋_GB2312", 21, true, false};
        item.colour = kMagenta;
        item.text = QString::fromStdString(item.caption);
        const FontFace& f = face(item.font);
        const QSize size(f.metrics.horizontalAdvance(item.text), f.metrics.height());
        item.halo = haloReach(f.font);
        const int margin = item.halo + 2;
        std::vector<QRect> taken;
        for (Group g : {kSnake1, kSnake2, kFood, kLabels, kGhostLine})
            for (const Item& other : groups_[g])
                if (other.visible) taken.push_back(other.rect);
        const Grid& grid = game.grid;
        taken.push_back(twipsToPixelRect(grid.start1X, grid.start1Y, grid.cellSize, grid.cellSize));
        const auto isFree = [&](const QRect& r) {
            const QRect around = r.adjusted(-margin, -margin, margin + size.height() / 3, margin);
            return std::none_of(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(around); });
        };
        const Item* before =
            previous && !previous->groups_[kHint].empty() ? &previous->groups_[kHint].front() : nullptr;
        if (before && before->visible && before->caption == item.caption && isFree(before->rect)) {
            item.rect = before->rect;
        } else {
            const QSize screen(twipsToPixels(game.layout.screenW), twipsToPixels(game.layout.screenH));
            const int preferredTop =
                twipsToPixels(game.layout.screenH / 3.0 + game.lbl[kLblGameOver].height) + size.height() / 2;
            item.visible = false;
            for (const QPoint& place : hintPlaces(screen, size, preferredTop, twipsToPixels(grid.cellSize))) {
                if (isFree(QRect(place, size))) {
                    item.rect = QRect(place, size);
                    item.visible = true;
                    break;
                }
            }
        }
    }
    groups_[kHint].push_back(std::move(item));
}

QRegion Scene::difference(const Scene& other) const {
    std::vector<QRect> changed;
    // The ghost's cells as sets: what is in one and not in the other.
    std::vector<Item> ghostChanges;
    std::set_symmetric_difference(groups_[kGhost].begin(), groups_[kGhost].end(), other.groups_[kGhost].begin(),
                                  other.groups_[kGhost].end(), std::back_inserter(ghostChanges), ghostOrder);
    for (const Item& item : ghostChanges) addChanged(changed, item);
    for (int g = 0; g < kGroupCount; ++g) {
        if (g == kGhost) continue;
        const auto& mine = groups_[g];
        const auto& theirs = other.groups_[g];
        // A snake's body elements all look alike: where one leaves a cell that another
        // enters (the neck's cell, at every step) the cell is drawn the same, but where
        // it meets its neighbours' cells: their outlines' faint spills onto each other
        // follow the order the elements are drawn in, so those edges are drawn again.
        // The head, drawn last, is compared as itself.
        const bool body = (g == kSnake1 || g == kSnake2) && mine.size() == theirs.size();
        const size_t n = std::max(mine.size(), theirs.size());
        std::vector<const Item*> gone, come;
        for (size_t i = 0; i < n; ++i) {
            const Item* a = i < mine.size() ? &mine[i] : nullptr;
            const Item* b = i < theirs.size() ? &theirs[i] : nullptr;
            if (a && b && *a == *b) continue;
            if (body && i + 1 < n) {
                if (a->visible) come.push_back(a);
                if (b->visible) gone.push_back(b);
                continue;
            }
            if (a) changed.push_back(footprint(*a));
            if (b) changed.push_back(footprint(*b));
        }
        for (const Item* b : gone) {
            const auto same = std::find_if(come.begin(), come.end(), [b](const Item* a) { return a && *a == *b; });
            if (same == come.end()) {
                changed.push_back(footprint(*b));
                continue;
            }
            const QRect cell = footprint(**same);
            for (const Item& neighbour : mine)
                if (&neighbour != *same && neighbour.visible && footprint(neighbour).intersects(cell))
                    changed.push_back(footprint(neighbour) & cell);
            *same = nullptr;
        }
        for (const Item* a : come)
            if (a) changed.push_back(footprint(*a));
    }
    return unionOf(std::move(changed));
}

const QImage& Scene::sprite(const Item& item, const QColor& outline, qreal pixelRatio) const {
    const QRect area = footprint(item);
    const SpriteKey key{static_cast<int>(item.kind),
                        item.colour,
                        area.width(),
                        area.height(),
                        item.caption,
                        item.font.family,
                        item.font.size,
                        item.font.bold,
                        item.font.italic,
                        outline.rgba(),
                        pixelRatio,
                        item.faint};
    auto it = sprites_->find(key);
    if (it != sprites_->end()) return it->second;

    QImage image((QSizeF(area.size()) * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Scaled by hand: a painter follows an image's own ratio only from 1 up.
    QPainter p(&image);
    p.scale(pixelRatio, pixelRatio);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.translate(item.rect.topLeft() - area.topLeft());
    const QRect rect(QPoint(0, 0), item.rect.size());
    if (item.kind == Item::Kind::Text) {
        const FontFace& f = face(item.font);
        const QColor colour = toQColor(item.colour);
        // The halo: the glyphs' outlines stroked wide in the shade that contrasts with
        // the caption's colour, under the glyphs drawn as text (hinted, crisp).
        strokeHalo(p, f, item.text,
                   QPen(haloColour(colour), haloWidth(f.font), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin), pixelRatio);
        p.setFont(f.font);
        p.setPen(colour);
        p.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, item.text);
    } else {
        QRectF r;
        QColor faint = toQColor(item.colour);
        faint.setAlpha(item.faint * 4 / 5);
        if (isFrame(item)) {
            p.setRenderHint(QPainter::Antialiasing, false);
            for (const QRect& side : frameSides(rect)) p.fillRect(side, faint);
        } else if (item.faint > 0) {
            p.setPen(QPen(faint, 2));
            p.setBrush(Qt::NoBrush);
            r = QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5);  // a ring two pixels wide inside the cell
        } else {
            p.setPen(QPen(outline, 1));
            p.setBrush(toQColor(item.colour));
            // Half a pixel in, so the one-pixel outline lies inside the cell.
            r = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
        }
        if (isFrame(item)) {
            // drawn above
        } else if (item.kind == Item::Kind::Circle) {
            p.drawEllipse(r);
        } else {
            const double radius = std::min(r.width(), r.height()) / 5.0;
            p.drawRoundedRect(r, radius, radius);
        }
    }
    p.end();
    image.setDevicePixelRatio(pixelRatio);
    return sprites_->emplace(key, std::move(image)).first->second;
}

// One rectangle of the clip at a time, the painter clipped to that rectangle alone: a
// painter clipped to a plain rectangle copies or blends an image a row at a time, where
// a region of several rectangles makes it go span by span (and hand the spans of a tall
// image to Qt's threads). Within each rectangle every item is drawn in the scene's order.
// Stroking the glyphs' outlines is the dearest part of drawing a caption (some 8 million
// instructions for the ghost's line): each word is stroked on its own, at the place it
// has in the whole caption, which strokes exactly the same pixels while the words' halos
// stay apart; then a word at the same place is stroked once.
void Scene::strokeHalo(QPainter& p, const FontFace& face, const QString& text, const QPen& pen,
                       qreal pixelRatio) const {
    const QPointF baseline(0, face.metrics.ascent());
    const qreal reach = pen.widthF() / 2 + 1;
    struct Word {
        QString text;
        QPainterPath glyphs;
        QRect area;  // its halo's pixels, rounded out
    };
    std::vector<Word> words;
    const QFontMetricsF widths(face.font);
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(QLatin1Char(' '), start);
        if (end < 0) end = text.size();
        if (end > start) {
            Word w{text.mid(start, end - start), QPainterPath(), QRect()};
            w.glyphs.addText(baseline + QPointF(widths.horizontalAdvance(text.left(start)), 0), face.font, w.text);
            w.area = w.glyphs.boundingRect().adjusted(-reach, -reach, reach, reach).toAlignedRect();
            words.push_back(std::move(w));
        }
        start = end + 1;
    }
    const bool apart = std::adjacent_find(words.begin(), words.end(), [](const Word& a, const Word& b) {
                           return a.area.intersects(b.area);
                       }) == words.end();
    // Kept at the device's own pixels only, where a kept halo lands on whole pixels.
    if (!apart || pixelRatio != 1.0 || p.worldTransform().type() > QTransform::TxTranslate) {
        QPainterPath all;
        all.addText(baseline, face.font, text);
        p.strokePath(all, pen);
        return;
    }
    if (halos_->size() >= 512) halos_->clear();
    for (const Word& w : words) {
        const HaloKey key{w.text,
                          face.font.family().toStdString(),
                          face.font.pointSizeF(),
                          face.font.pixelSize(),
                          face.font.bold(),
                          face.font.italic(),
                          w.glyphs.boundingRect().left(),
                          pen.color().rgba(),
                          pen.widthF()};
        auto kept = halos_->find(key);
        if (kept == halos_->end()) {
            QImage image(w.area.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter q(&image);
            q.setRenderHint(QPainter::Antialiasing, true);
            q.translate(-w.area.topLeft());
            q.strokePath(w.glyphs, pen);
            q.end();
            kept = halos_->emplace(key, std::pair(w.area.topLeft(), std::move(image))).first;
        }
        p.drawImage(kept->second.first, kept->second.second);
    }
}

void Scene::paint(QPainter& painter, const QRegion& clip, const QColor& outline, const Underlay& under) const {
    // Sprites are made at the pixels they land on: a painter scaled down (a picture
    // smaller than the screen) gets them drawn small, not shrunk.
    const qreal deviceRatio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const qreal pixelRatio = deviceRatio * painter.worldTransform().m11();
    // The visible items that meet the clip, in the order they are drawn.
    // Their sprites are looked up (made, the first time) in that order too: text drawn
    // into a sprite can come out a shade apart at its edges with the order the sprites
    // were made in, and the picture would not be the same for the same scene.
    struct Piece {
        QRect area;
        const QImage* image;
        bool label;
    };
    std::vector<Piece> pieces;
    // Scores and the countdown make new captions all game long: start afresh now and
    // then, before any sprite of this painting is looked up.
    if (sprites_->size() >= 512) sprites_->clear();
    for (int g = 0; g < kGroupCount; ++g)
        for (const Item& item : groups_[g]) {
            const QRect area = footprint(item);
            if (item.visible && !area.isEmpty() && clip.intersects(area))
                pieces.push_back({area, &sprite(item, outline, pixelRatio), g == kLabels || g == kGhostLine});
        }
    const auto draw = [&](const Piece& piece, const QRect& within) {
        if (piece.area.intersects(within)) painter.drawImage(piece.area.topLeft(), *piece.image);
    };
    // Clipped to one rectangle, within the clip the caller set, if any (a picture of the
    // replay paints into parts of its own).
    const bool callerClips = painter.hasClipping();
    const auto clipTo = [&](const QRect& r) {
        if (!callerClips) {
            painter.setClipRect(r);
            return;
        }
        painter.restore();  // the caller's clip again
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    };
    painter.save();
    if (callerClips) painter.save();
    for (const QRect& r : clip) {
        clipTo(r);
        if (under) under(painter, r);
        // The field, the captions above it, the hint above all: the groups' order.
        auto piece = pieces.begin();
        for (; piece != pieces.end() && !piece->label; ++piece) draw(*piece, r);
        const auto labelsEnd = std::find_if(piece, pieces.end(), [](const Piece& p) { return !p.label; });
        const bool labelsMeet = std::any_of(piece, labelsEnd, [&](const Piece& p) { return p.area.intersects(r); });
        // Over the food and the heads the captions are see-through.
        const QRegion seeThrough = labelsMeet ? seeThrough_ & r : QRegion();
        if (labelsMeet && seeThrough.isEmpty()) {
            for (auto label = piece; label != labelsEnd; ++label) draw(*label, r);
        } else if (labelsMeet) {
            for (const auto& [where, opacity] :
                 {std::pair(QRegion(r) - seeThrough, 1.0), std::pair(seeThrough, kSeeThrough)}) {
                for (const QRect& part : where) {
                    clipTo(part);
                    painter.setOpacity(opacity);
                    for (auto label = piece; label != labelsEnd; ++label) draw(*label, part);
                }
            }
            painter.setOpacity(1.0);
            clipTo(r);
        }
        for (piece = labelsEnd; piece != pieces.end(); ++piece) draw(*piece, r);
    }
    if (callerClips) painter.restore();
    painter.restore();
}

int Scene::labelAt(const QPoint& point) const {
    const auto& labels = groups_[kLabels];
    for (int i = static_cast<int>(labels.size()) - 1; i >= 0; --i) {
        if (labels[static_cast<size_t>(i)].visible && labels[static_cast<size_t>(i)].rect.contains(point)) return i;
    }
    return -1;
}

}  // namespace youlong

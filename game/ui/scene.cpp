// What the form's records say is on screen, as pixel rectangles: compared between two
// moments it gives the region to repaint, and it paints itself.
#include "game/ui/scene.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "game/core/game.h"
#include "game/core/record_ghost.h"
#include "game/ui/colour.h"
#include "game/ui/font_map.h"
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

void Scene::capture(const Game& game, const Scene* previous, const RecordGhost* ghost) {
    if (previous) {
        faces_ = previous->faces_;
        sprites_ = previous->sprites_;
    }
    for (auto& g : groups_) g.clear();
    addShapes(kBlock, game.playfield.Block.elements());
    addShape(kFood, game.imgFood);
    addShapes(kSnake2, game.snakes[1].body.elements());
    addShapes(kSnake1, game.snakes[0].body.elements());
    for (size_t i = 0; i < game.lbl.size(); ++i) {
        const Label& label = game.lbl[i];
        Item item;
        item.visible = label.visible && !label.caption.empty();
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
        if (before && before->visible && before->caption == item.caption && before->font == item.font) {
            item.text = before->text;  // shared, not copied
            size = before->rect.size();
        } else {
            item.text = QString::fromStdString(label.caption);
            const QFontMetrics& m = face(label.font).metrics;
            size = QSize(m.horizontalAdvance(item.text), m.height());
        }
        item.rect = QRect(QPoint(twipsToPixels(label.left), twipsToPixels(label.top)), size);
        groups_[kLabels].push_back(std::move(item));
    }
    addHint(game);
    if (ghost) addGhost(*ghost, previous);
}

// The ghost's food and snake, faint in its colour, fading with it; its line on the
// board just left of the player's score, on the same baseline (above the board where
// the line is too long for the room left of it, and in the top corner while no
// one-player board shows).
void Scene::addGhost(const RecordGhost& ghost, const Scene* previous) {
    if (ghost.onField()) {
        const int strength = std::max(1, static_cast<int>(std::lround(255 * ghost.opacity())));
        const auto faint = [&](const Shape& shape, int shapeStrength) {
            addShape(kGhost, shape);
            groups_[kGhost].back().colour = kGhostColour;
            groups_[kGhost].back().faint = std::max(1, shapeStrength);
        };
        faint(ghost.food(), strength * 3 / 4);
        const std::vector<Shape>& body = ghost.body();
        for (size_t i = 1; i < body.size(); ++i) faint(body[i], strength * 3 / 4);
        faint(body.front(), strength);  // the head a little stronger: it shows the way it goes
    }
    Item line;
    line.kind = Item::Kind::Text;
    line.caption = ghost.caption();
    line.visible = !line.caption.empty();
    if (line.visible) {
        line.font = Font{"仿宋_GB2312", 26.25, true, false};
        line.colour = kGhostColour;
        const Item* before =
            previous && !previous->groups_[kGhost].empty() ? &previous->groups_[kGhost].back() : nullptr;
        line.text = before && before->caption == line.caption ? before->text : QString::fromStdString(line.caption);
        const QFontMetrics& m = face(line.font).metrics;
        const QSize size(m.horizontalAdvance(line.text), m.height());
        const Item& score = groups_[kLabels][kLblScore];
        QPoint at(0, 0);
        if (score.visible) {
            at = QPoint(score.rect.left() - size.height() / 2 - size.width(), score.rect.bottom() + 1 - size.height());
            if (at.x() < 0) at = QPoint(score.rect.right() + 1 - size.width(), score.rect.top() - size.height());
        }
        line.rect = QRect(at, size);
    }
    groups_[kGhost].push_back(std::move(line));
}

// The hint of a halted round, centred under the place where the "Game Over" banner
// comes to rest (the upper third of the screen), in the captions' face.
void Scene::addHint(const Game& game) {
    Item item;
    item.kind = Item::Kind::Text;
    item.caption = game.haltHint();
    item.visible = !item.caption.empty();
    if (item.visible) {
        item.font = Font{"仿宋_GB2312", 21, true, false};
        item.colour = kMagenta;
        item.text = QString::fromStdString(item.caption);
        const QFontMetrics& m = face(item.font).metrics;
        const QSize size(m.horizontalAdvance(item.text), m.height());
        const int top = twipsToPixels(game.layout.screenH / 3.0 + game.lbl[kLblGameOver].height) + size.height() / 2;
        item.rect = QRect(QPoint((twipsToPixels(game.layout.screenW) - size.width()) / 2, top), size);
    }
    groups_[kHint].push_back(std::move(item));
}

namespace {

// The pixels an item covers, with a pixel to spare for the antialiased outline and
// for italic glyphs that lean out of their advance.
QRect footprint(const Scene::Item& item) {
    if (!item.visible) return {};
    if (item.kind == Scene::Item::Kind::Text) return item.rect.adjusted(-2, -2, item.rect.height() / 3 + 2, 2);
    return item.rect.adjusted(-1, -1, 1, 1);
}

}  // namespace

QRegion Scene::difference(const Scene& other) const {
    QRegion region;
    for (int g = 0; g < kGroupCount; ++g) {
        const auto& mine = groups_[g];
        const auto& theirs = other.groups_[g];
        const size_t n = std::max(mine.size(), theirs.size());
        for (size_t i = 0; i < n; ++i) {
            const Item* a = i < mine.size() ? &mine[i] : nullptr;
            const Item* b = i < theirs.size() ? &theirs[i] : nullptr;
            if (a && b && *a == *b) continue;
            if (a) region += footprint(*a);
            if (b) region += footprint(*b);
        }
    }
    return region;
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
    // Scores and the countdown make new captions all game long: start afresh now and then.
    if (sprites_->size() >= 512) sprites_->clear();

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
        p.setFont(face(item.font).font);
        p.setPen(toQColor(item.colour));
        p.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, item.text);
    } else {
        QRectF r;
        if (item.faint > 0) {
            QColor edge = toQColor(item.colour), fill = edge;
            edge.setAlpha(item.faint * 4 / 5);
            fill.setAlpha(item.faint / 3);
            p.setPen(QPen(edge, 2));
            p.setBrush(fill);
            r = QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5);  // the two-pixel outline inside the cell
        } else {
            p.setPen(QPen(outline, 1));
            p.setBrush(toQColor(item.colour));
            // Half a pixel in, so the one-pixel outline lies inside the cell.
            r = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
        }
        if (item.kind == Item::Kind::Circle) {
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

void Scene::paintItem(QPainter& painter, const QRegion& clip, const QColor& outline, qreal pixelRatio,
                      const Item& item) const {
    const QRect area = footprint(item);
    if (!item.visible || area.isEmpty() || !clip.intersects(area)) return;
    painter.drawImage(area.topLeft(), sprite(item, outline, pixelRatio));
}

void Scene::paint(QPainter& painter, const QRegion& clip, const QColor& outline) const {
    // Sprites are made at the pixels they land on: a painter scaled down (a picture
    // smaller than the screen) gets them drawn small, not shrunk.
    const qreal deviceRatio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const qreal pixelRatio = deviceRatio * painter.worldTransform().m11();
    const auto& labels = groups_[kLabels];
    for (size_t i = 0; i < labels.size(); ++i) {
        if (!drawnAboveTheField(i)) paintItem(painter, clip, outline, pixelRatio, labels[i]);
    }
    for (Group g : {kBlock, kGhost, kFood, kSnake2, kSnake1}) {
        for (const Item& item : groups_[g]) paintItem(painter, clip, outline, pixelRatio, item);
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        if (drawnAboveTheField(i)) paintItem(painter, clip, outline, pixelRatio, labels[i]);
    }
    for (const Item& item : groups_[kHint]) paintItem(painter, clip, outline, pixelRatio, item);
}

int Scene::labelAt(const QPoint& point) const {
    const auto& labels = groups_[kLabels];
    for (int i = static_cast<int>(labels.size()) - 1; i >= 0; --i) {
        if (labels[static_cast<size_t>(i)].visible && labels[static_cast<size_t>(i)].rect.contains(point)) return i;
    }
    return -1;
}

}  // namespace youlong

// The map preview widget: each cell a filled square with a faint edge, as a bordered label.
#include "game/ui/map_preview_view.h"

#include "game/ui/bound_control.h"

#include <QPainter>

#include "game/ui/colour.h"
#include "game/ui/screen_units.h"

namespace youlong {

namespace {

const QColor kCellEdge(200, 200, 200);

}  // namespace

MapPreviewView::MapPreviewView(const MapPreview& preview, QWidget* parent) : QWidget(parent), preview_(preview) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    refresh();
}

void MapPreviewView::refresh() {
    setFixedSize(placeOf(preview_.box).size());
    update();
}

void MapPreviewView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor window = palette().color(QPalette::Base);
    painter.fillRect(rect(), window);
    painter.setPen(kCellEdge);
    for (const PreviewCell& cell : preview_.Label3) {
        const QRect r = panelTwipsToPixelRect(cell.left, cell.top, cell.width, cell.height);
        // Until the first map is shown the cells keep the system window colour.
        painter.fillRect(r, preview_.shown ? toQColor(cell.backColour) : window);
        painter.drawRect(r);
    }
}

}  // namespace youlong

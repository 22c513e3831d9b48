// The map preview picCont(2) as a widget: paints the preview cells of its record.
#pragma once

#include <QWidget>

#include "game/controls/map_preview.h"

namespace youlong {

class MapPreviewView : public QWidget {
public:
    MapPreviewView(const MapPreview& preview, QWidget* parent = nullptr);

    // Takes the box's size from the record and repaints; call after the record changed.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const MapPreview& preview_;
};

}  // namespace youlong

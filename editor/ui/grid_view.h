// The grid area: draws the editor's cells and turns mouse events into the cell handlers.
#pragma once

#include <QRect>
#include <QWidget>

#include "editor/map_editor.h"

namespace youlong::editor::ui {

class GridView : public QWidget {
    Q_OBJECT
public:
    GridView(MapEditor& editor, QWidget* parent);

    // The cell's rectangle in pixels, and the cell under a point (-1 for none).
    QRect cellRect(int index) const;
    int cellAt(QPoint pos) const;

signals:
    // A handler ran: the window brings its controls up to date.
    void changed();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    MapEditor& editor_;
    int pressedCell_ = -1;  // while a button is held, moves go to the pressed cell, as a label captures the mouse
};

}  // namespace youlong::editor::ui

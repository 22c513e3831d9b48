// A list of a panel bound to its ListBox record: entries and selection. The arrows,
// Page keys and the mouse choose an entry; Enter, Esc and Tab are left to the panel.
#include "game/ui/list_widget.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include "game/ui/font_map.h"

namespace youlong {

ListWidget::ListWidget(QWidget* box, const ListBox& record) : QListWidget(box), record_(record) {
    setFont(toPanelFont(Font{"宋体", 9}));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) emit selected(row);
    });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit doubleClicked(row(item)); });
    sync();
}

void ListWidget::sync() {
    const QSignalBlocker block(this);
    const QRect place = placeOf(record_);
    if (geometry() != place) setGeometry(place);
    if (shownItems_ != record_.items) {
        shownItems_ = record_.items;
        clear();
        for (const std::string& item : shownItems_) addItem(QString::fromStdString(item));
    }
    if (currentRow() != record_.listIndex) {
        setCurrentRow(record_.listIndex);
        if (record_.listIndex < 0) clearSelection();
    }
    if (isHidden() == record_.visible) setVisible(record_.visible);
}

void ListWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        event->ignore();  // the panel's default and cancel buttons
        return;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        event->accept();
        emit tabbed(key == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier) ? -1 : 1);
        return;
    }
    QListWidget::keyPressEvent(event);
}

}  // namespace youlong

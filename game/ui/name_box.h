// A name box of the game (picShow(0) for one player, picShow(2) for a pair): its
// panel, captions and name fields as widgets that follow the records.
#pragma once

#include <QLineEdit>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "game/controls/panel_controls.h"
#include "game/pads/pad_events.h"

namespace youlong {

// A name field: Enter, Esc and Tab (Shift+Tab too) go to the field's key handler; every
// other key types as usual.
class NameField : public QLineEdit {
    Q_OBJECT
public:
    explicit NameField(QWidget* parent);

    // A pad's button in the field: the D-pad spells a name letter by letter (the letter
    // being turned is shown selected), X rubs one out; A and Start act as Enter, on an
    // empty field after putting the default name in it; B acts as Esc.
    void padPressed(PadButton button);

signals:
    void handlerKey(int keyAscii);
    // The pad changed the text, as typing does.
    void padEdited(const QString& text);

protected:
    // Tab is taken before Qt moves its focus by it: the game says which field has the keys.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class CaptionWidget;

class NameBox : public QWidget {
    Q_OBJECT
public:
    struct Field {
        const TextBox* record;
        Focus focus;  // the focus value that names this field
    };

    // The box shows panel with the captions captions[i] for every i in labelIndices.
    NameBox(QWidget* window, const Panel& panel, const PanelLabel* captions, const std::vector<int>& labelIndices,
            std::vector<Field> fields);

    // Places, shows and fills the widgets from the records (signals blocked), and
    // gives the keyboard to the field the focus names.
    void sync(Focus focus);

    // The field the focus names, or null when it names none of this box.
    NameField* fieldFor(Focus focus) const;

signals:
    // Enter or Esc in the field the focus value names.
    void handlerKey(Focus field, int keyAscii);
    // The player changed the text of the field the focus value names.
    void typed(Focus field, const std::string& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The box is a control of its own: the pointer over it is not over the window.
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const Panel& panel_;
    std::optional<Panel> placed_;  // the record as last placed
    std::vector<CaptionWidget*> captions_;
    std::vector<Field> fields_;
    std::vector<NameField*> edits_;
};

}  // namespace youlong

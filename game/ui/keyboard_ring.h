// A panel's controls in keyboard order: Tab and Shift+Tab move a visible focus mark
// round them, Space acts on the marked control (Enter too on a button), and the arrows
// move within an option group or a bar. The pointer keeps working beside it.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "game/controls/panel_controls.h"

namespace youlong {

class ClickableWidget;
class ScrollBarWidget;

class KeyboardRing {
public:
    struct Stop {
        std::function<std::vector<QWidget*>()> marked;  // what the mark surrounds (its visible ones)
        std::function<void()> act;                      // Space; empty: Space does nothing here
        std::function<void(int)> arrow;                 // -1 Left/Up, +1 Right/Down; empty: the panel's keys
        bool enterActs = false;                         // a button: Enter presses the marked one
        QWidget* takesKeys = nullptr;                   // takes the arrows itself (a list), with Qt's focus
    };

    // The mark is drawn over root, the panel's own widget.
    explicit KeyboardRing(QWidget* root);

    void add(Stop stop);
    // Marks the first shown stop among those given by position, as a panel does on opening.
    void markFirstOf(std::initializer_list<size_t> positions);
    // Moves the mark by one shown stop (Tab: +1, Shift+Tab: -1).
    void move(int step);
    // Tab, Shift+Tab, Space, Enter on a button and the arrows of a group or bar; true
    // when taken, false for the panel's own key handler.
    bool key(int qtKey, Qt::KeyboardModifiers modifiers);
    // After the records changed: the mark leaves a control that was hidden and follows its place.
    void sync();
    // The widget that should have Qt's keyboard focus now, or null.
    QWidget* keysWidget() const;
    size_t marked() const { return current_; }

private:
    bool shown(size_t i) const;
    bool advance(int step);  // to the next shown stop; false when none is shown
    QRect markArea() const;

    QWidget* root_;
    QWidget* mark_;
    std::vector<Stop> stops_;
    size_t current_ = 0;
};

// A control Space clicks (Enter too when it is a button); the mark takes in its caption.
KeyboardRing::Stop clickStop(ClickableWidget* control, QWidget* caption = nullptr, bool button = false);
// A bar as one stop: the arrows move it a small step.
KeyboardRing::Stop barStop(ScrollBarWidget* bar, const ScrollBar& record, QWidget* caption);
// An option group as one stop: the arrows choose the neighbouring option; the mark
// surrounds the chosen one and its caption (options[i] and captions[i] with records[i]).
KeyboardRing::Stop optionGroupStop(const std::vector<ClickableWidget*>& options, const std::vector<QWidget*>& captions,
                                   const OptionButton* records);

}  // namespace youlong

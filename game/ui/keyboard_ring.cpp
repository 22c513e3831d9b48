// A panel's controls in keyboard order, with the focus mark drawn round the marked one.
#include "game/ui/keyboard_ring.h"

#include <QEvent>
#include <QPainter>

#include "game/ui/clickable_widget.h"
#include "game/ui/scroll_bar_widget.h"

namespace youlong {

namespace {

// A frame round the marked control, over everything else of the panel; the pointer
// goes through it to the controls.
class FocusMark : public QWidget {
public:
    explicit FocusMark(QWidget* root) : QWidget(root) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    void place(const QRect& area) {
        const QRect r = area.adjusted(-3, -3, 3, 3);
        // The test is on area, not r: an empty area grown by 3 on each side would be 6 by 6 and
        // leave a small box on the panel.
        if (area.isEmpty()) {
            hide();
            return;
        }
        if (geometry() != r) setGeometry(r);
        show();
        raise();
    }

protected:
    // A panel that takes no keys now (one lies over it) shows no mark: one mark on the
    // screen, where the keys go.
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::EnabledChange) update();
    }
    void paintEvent(QPaintEvent*) override {
        if (!isEnabled()) return;
        QPainter p(this);
        p.setPen(QPen(QColor(0, 0, 160), 2, Qt::DashLine));
        // The pen is 2 wide and centred on its line, so one pixel of inset keeps the whole stroke
        // inside the widget. With the margin of 3 from place(), a pixel stays free between the
        // frame and the control.
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

}  // namespace

// The mark is a child of root and is deleted with it, so the ring must not be used after its panel
// is gone.
KeyboardRing::KeyboardRing(QWidget* root) : root_(root), mark_(new FocusMark(root)) { mark_->hide(); }

void KeyboardRing::add(Stop stop) { stops_.push_back(std::move(stop)); }

bool KeyboardRing::shown(size_t i) const {
    // Visibility is asked relative to root_, so a stop counts as shown even while the panel itself
    // is still hidden.
    for (QWidget* w : stops_[i].marked())
        if (w->isVisibleTo(root_)) return true;
    return false;
}

void KeyboardRing::markFirstOf(std::initializer_list<size_t> positions) {
    for (size_t i : positions) {
        if (i < stops_.size() && shown(i)) {
            current_ = i;
            break;
        }
    }
    sync();
}

bool KeyboardRing::advance(int step) {
    const size_t n = stops_.size();
    for (size_t tried = 0; tried < n; ++tried) {
        // The index is unsigned, so a step back adds n - 1: with 5 stops, 0 goes to (0 + 4) % 5 =
        // 4. After n tries it is back where it began, so a lone shown stop keeps the mark and a
        // failed search leaves current_ unchanged.
        current_ = (current_ + (step > 0 ? 1 : n - 1)) % n;
        if (shown(current_)) return true;
    }
    return false;
}

void KeyboardRing::move(int step) {
    if (stops_.empty()) return;
    advance(step);
    sync();
}

bool KeyboardRing::key(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (stops_.empty()) return false;
    if (qtKey == Qt::Key_Backtab || (qtKey == Qt::Key_Tab && (modifiers & Qt::ShiftModifier))) {
        move(-1);
        return true;
    }
    if (qtKey == Qt::Key_Tab) {
        move(+1);
        return true;
    }
    const Stop& stop = stops_[current_];
    // Tab is handled before this, so it can still lead away from a hidden stop, while Space, Enter
    // and the arrows never reach one.
    if (!shown(current_)) return false;
    const bool enter = qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter;
    if ((qtKey == Qt::Key_Space || (enter && stop.enterActs)) && stop.act) {
        stop.act();
        return true;
    }
    const int step = qtKey == Qt::Key_Left || qtKey == Qt::Key_Up      ? -1
                     : qtKey == Qt::Key_Right || qtKey == Qt::Key_Down ? 1
                                                                       : 0;
    if (step != 0 && stop.arrow) {
        stop.arrow(step);
        return true;
    }
    return false;
}

QRect KeyboardRing::markArea() const {
    QRect area;
    // mapTo needs root_ to be an ancestor of each widget, and no entry of marked() may be null.
    for (QWidget* w : stops_[current_].marked())
        if (w->isVisibleTo(root_)) area |= QRect(w->mapTo(root_, QPoint(0, 0)), w->size());
    return area;
}

void KeyboardRing::sync() {
    if (stops_.empty()) return;
    // advance() has already moved current_ when it succeeds, so the frame is placed round the new
    // stop.
    if (!shown(current_) && !advance(+1)) {
        mark_->hide();
        return;
    }
    static_cast<FocusMark*>(mark_)->place(markArea());
}

QWidget* KeyboardRing::keysWidget() const {
    if (stops_.empty() || !shown(current_)) return nullptr;
    return stops_[current_].takesKeys;
}

KeyboardRing::Stop clickStop(ClickableWidget* control, QWidget* caption, bool button) {
    return {[=] {
                return caption ? std::vector<QWidget*>{control, caption} : std::vector<QWidget*>{control};
            },
            [control] { emit control->clicked(); },
            {},
            button};
}

// The record is held by reference and read at each key press, so it must outlive the stop. With
// value 10 and smallChange 2, Left emits moved(8); the range is not checked here.
KeyboardRing::Stop barStop(ScrollBarWidget* bar, const ScrollBar& record, QWidget* caption) {
    return {[=] {
                return std::vector<QWidget*>{bar, caption};
            },
            {},
            [bar, &record](int step) { emit bar->moved(record.value + step * record.smallChange); }};
}

KeyboardRing::Stop optionGroupStop(const std::vector<ClickableWidget*>& options, const std::vector<QWidget*>& captions,
                                   const OptionButton* records) {
    const size_t n = options.size();
    // Looked up afresh on each call, so the mark follows the records; with none set, the first
    // option stands in. The records are held by pointer and must outlive the stop, while the two
    // vectors are copied.
    const auto chosen = [records, n] {
        for (size_t i = 0; i < n; ++i)
            if (records[i].value) return i;
        return size_t{0};
    };
    return {[=] {
                return std::vector<QWidget*>{options[chosen()], captions[chosen()]};
            },
            {},
            [=](int step) {
                const int next = static_cast<int>(chosen()) + step;
                // The ends do not wrap: with 3 options and the last chosen, Right gives 3 and
                // nothing is clicked, though key() still counts the arrow as taken.
                if (next >= 0 && next < static_cast<int>(n)) emit options[static_cast<size_t>(next)]->clicked();
            }};
}

}  // namespace youlong

// A panel control drawn from one record: placed, shown and repainted only when the
// record changed since it was last drawn.
#pragma once

#include <QRect>

#include "game/ui/bound_control.h"
#include "game/ui/clickable_widget.h"

namespace youlong {

template <typename Record>
class RecordWidget : public ClickableWidget, public BoundControl {
public:
    RecordWidget(QWidget* box, const Record& record) : ClickableWidget(box), record_(record) {}

    // Call once from the derived constructor, so the derived place() decides.
    void sync() override {
        if (synced_ && drawn_ == record_) return;
        synced_ = true;
        drawn_ = record_;
        setGeometry(place());
        if constexpr (requires { record_.visible; }) setVisible(record_.visible);
        update();
    }

protected:
    // Where the record puts the control, in pixels inside its box.
    virtual QRect place() const { return placeOf(record_); }

    const Record& record_;

private:
    Record drawn_{};
    bool synced_ = false;
};

}  // namespace youlong

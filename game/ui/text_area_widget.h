// A read-only, borderless text of several lines bound to its record.
#pragma once

#include <QTextEdit>
#include <optional>
#include <string>

#include "game/controls/panel_controls.h"
#include "game/ui/bound_control.h"

namespace youlong {

class TextAreaWidget : public QTextEdit, public BoundControl {
    Q_OBJECT
public:
    TextAreaWidget(QWidget* box, const TextArea& record);
    void sync() override;

private:
    const TextArea& record_;
    std::optional<std::string> shown_;  // the text laid out last; none before the first sync
};

}  // namespace youlong

// A read-only, borderless text of several lines bound to its record.
#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>

#include "game/controls/panel_controls.h"
#include "game/ui/bound_control.h"

namespace youlong {

class TextAreaWidget : public QWidget, public BoundControl {
    Q_OBJECT
public:
    TextAreaWidget(QWidget* box, const TextArea& record);
    void sync() override;

    // The lines as drawn, and the distance between two (for tests).
    const QStringList& lines() const { return lines_; }
    double lineAdvance() const { return advance_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Breaks the text into lines that fill the box: with less room between the lines,
    // then a smaller font (never under 12 pixels), then the box run on down its panel,
    // and last a path shortened in its middle, until the whole text fits.
    void layOut();

    const TextArea& record_;
    std::optional<std::string> shown_;  // the text laid out last; none before the first sync
    QFont font_;
    QStringList lines_;
    double advance_ = 0;
};

}  // namespace youlong

// A name box of the game (picShow(0) for one player, picShow(2) for a pair): its
// panel, captions and name fields as widgets that follow the records.
#include "game/ui/name_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "game/core/game.h"
#include "game/pads/letter_wheel.h"
#include "game/records/game_rules.h"
#include "game/ui/caption_widget.h"
#include "game/ui/font_map.h"
#include "game/ui/panel_backgrounds.h"
#include "game/ui/screen_units.h"

namespace youlong {

namespace {

const QColor kBoxGrey(224, 224, 224);
const QColor kNameColour(128, 128, 255);
const Font kNameFont{"仿宋_GB2312", 21.75};

}  // namespace

NameField::NameField(QWidget* parent) : QLineEdit(parent) {
    setFont(toPanelFont(kNameFont));
    QPalette pal = palette();
    pal.setColor(QPalette::Text, kNameColour);
    setPalette(pal);
    // Chinese names come through the desktop's input method.
    setAttribute(Qt::WA_InputMethodEnabled, true);
}

bool NameField::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            event->accept();
            emit handlerKey(kKeyTab);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void NameField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit handlerKey(kKeyEnter);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        emit handlerKey(kKeyEsc);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NameField::padPressed(PadButton button) {
    if (button == PadButton::A || button == PadButton::Start) {
        if (text().isEmpty()) emit padEdited(QString::fromUtf8(kDefaultHolder));
        emit handlerKey(kKeyEnter);
        return;
    }
    if (button == PadButton::B) {
        emit handlerKey(kKeyEsc);
        return;
    }
    const size_t longest = static_cast<size_t>(std::max(0, maxLength()));
    SpeltName name{text().toStdU32String(),
                   static_cast<size_t>(hasSelectedText() ? selectionStart() : cursorPosition())};
    if (!turnWheel(name, button, longest)) return;
    const QString spelt = QString::fromStdU32String(name.text);
    if (spelt != text()) emit padEdited(spelt);
    // The record may have kept less than was spelt (the box sets the text it keeps).
    const int at = std::min(static_cast<int>(name.cursor), static_cast<int>(text().size()));
    if (at < text().size()) setSelection(at, 1);
    else setCursorPosition(at);
}

NameBox::NameBox(QWidget* window, const Panel& panel, const PanelLabel* captions, const std::vector<int>& labelIndices,
                 std::vector<Field> fields)
    : QWidget(window), panel_(panel), fields_(std::move(fields)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    hide();
    for (int index : labelIndices) captions_.push_back(new CaptionWidget(this, captions[index]));
    for (const Field& field : fields_) {
        auto* edit = new NameField(this);
        edit->setMaxLength(field.record->maxLength);
        edit->setGeometry(
            panelTwipsToPixelRect(field.record->left, field.record->top, field.record->width, field.record->height));
        const TextBox* record = field.record;
        const auto edited = [this, record, edit, focus = field.focus](const QString& text) {
            emit typed(focus, text.toStdString());
            // The record keeps a name to one line of printable characters.
            const QString kept = QString::fromStdString(record->text);
            if (kept != edit->text()) {
                const QSignalBlocker block(edit);
                edit->setText(kept);
            }
        };
        connect(edit, &QLineEdit::textEdited, this, edited);
        connect(edit, &NameField::padEdited, this, edited);
        connect(edit, &NameField::handlerKey, this,
                [this, focus = field.focus](int keyAscii) { emit handlerKey(focus, keyAscii); });
        edits_.push_back(edit);
    }
}

NameField* NameBox::fieldFor(Focus focus) const {
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].focus == focus) return edits_[i];
    }
    return nullptr;
}

void NameBox::sync(Focus focus) {
    // A hidden box has nothing to show: it is brought up to date when it shows.
    if (!panel_.visible && !isVisible()) return;
    // Placed only when its record changed, as a panel box is: on a scaled field the
    // window then moves it to its place there (GameWindow::placePanelsOnField).
    if (placed_ != panel_) {
        placed_ = panel_;
        setGeometry(centredPanelRect(panel_.left, panel_.top, panel_.width, panel_.height));
    }
    for (size_t i = 0; i < fields_.size(); ++i) {
        const QString text = QString::fromStdString(fields_[i].record->text);
        // Only a real change is written: setting the same text would end a Chinese
        // name being composed in the input method.
        if (edits_[i]->text() != text) {
            const QSignalBlocker block(edits_[i]);
            edits_[i]->setText(text);
        }
    }
    if (panel_.visible != isVisible()) {
        setVisible(panel_.visible);
        raise();
    }
    if (!panel_.visible) return;
    for (CaptionWidget* caption : captions_) caption->sync();
    if (NameField* field = fieldFor(focus); field && !field->hasFocus()) field->setFocus(Qt::OtherFocusReason);
}

// The box's background picture: its grey with a soft light from above and a faint
// pattern of scales, so the box reads as a plate laid over the playfield.
void NameBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBackdrop(p, rect(), kBoxGrey, Backdrop::Scales);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void NameBox::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void NameBox::mousePressEvent(QMouseEvent* event) { event->accept(); }
void NameBox::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

}  // namespace youlong

// The options panel: laid out from the table of option rows, each change played and
// stored at once.
#include "game/parts/options_panel.h"

#include "game/parts/snake.h"

namespace youlong {

namespace {

constexpr Colour kBlack = 0;
const Font kSong9{"宋体", 9};
const Font kSong9Bold{"宋体", 9, true};
const Font kSong105Bold{"宋体", 10.5, true};
const Font kKai1575{"楷体_GB2312", 15.75};

// The key table's columns and rows, and the option rows under it (twips in the panel).
constexpr double kPanelWidth = 7200;
constexpr double kKeyColumn0 = 1500, kKeyColumnStep = 1380, kKeyWidth = 1200, kButtonHeight = 435;
constexpr double kSnakeRowTop[2] = {1380, 1920};
constexpr double kRowsTop = 3180, kRowHeight = 420, kChoiceColumn0 = 2700, kChoiceStep = 1500;
constexpr double kCloseWidth = 3015;

// A direction's column follows its place in kShownDirections, not its enum value: the third one
// shown starts at 1500 + 2 * 1380 = 4260. A direction not listed there falls back to the first
// column.
double keyColumn(Direction d) {
    for (size_t i = 0; i < OptionsPanel::kShownDirections.size(); ++i)
        if (OptionsPanel::kShownDirections[i] == d) return kKeyColumn0 + static_cast<double>(i) * kKeyColumnStep;
    return kKeyColumn0;
}

}  // namespace

// Controls are created here without their state: key names, check marks and bold choices are
// filled in by showOptions from options_.
OptionsPanel::OptionsPanel(PlayerOptions& options, Platform& platform, Focus& focus, PlayAreaChange& playArea)
    : options_(options), platform_(platform), focus_(focus), playArea_(playArea) {
    lblHeading = panelCaption("选 项", 0, 150, kPanelWidth, 375, kBlue, kKai1575, TextAlign::Centre);
    lblKeysHeading = panelCaption("方向键：点一下按钮，再按新的键", 300, 720, 6600, 255, kBlack, kSong9Bold);
    for (size_t s = 0; s < 2; ++s) {
        lblSnake[s] = panelCaption(snakeWord(s), 300, kSnakeRowTop[s] + 90, 1100, 285, kBlack, kSong105Bold);
        for (int d = 0; d < 4; ++d) {
            const auto dir = static_cast<Direction>(d);
            // The array is indexed by the direction's value while only the position follows the
            // shown order, so handlers can use the direction as the index.
            cmdKey[s][static_cast<size_t>(d)] =
                CommandButton{"", keyColumn(dir), kSnakeRowTop[s], kKeyWidth, kButtonHeight};
        }
    }
    for (int d = 0; d < 4; ++d) {
        const auto dir = static_cast<Direction>(d);
        lblDirection[static_cast<size_t>(d)] =
            panelCaption(directionWord(dir), keyColumn(dir), 1080, kKeyWidth, 255, kBlack, kSong9, TextAlign::Centre);
    }
    cmdDefaultKeys = CommandButton{"默 认", 300, 2460, 1100, kButtonHeight};
    lblKeyMessage = panelCaption("", kKeyColumn0, 2550, 5500, 255, kBlue, kSong9);

    // From here on the layout grows with the table: the rows start at 3180, 3600, 4020 and so on.
    double top = kRowsTop;
    for (const OptionRow& row : optionRows()) {
        OptionRowControls c;
        // A row without choices is an on/off option and gets a check box; the others get one
        // option button per choice.
        if (row.choices.empty()) {
            c.check = CheckBox{0, 360, top + 30};
            c.caption = panelCaption(row.caption, 660, top, 6300, 285, kBlack, kSong9);
        } else {
            c.caption = panelCaption(row.caption, 360, top, kChoiceColumn0 - 420, 285, kBlack, kSong9);
            for (size_t i = 0; i < row.choices.size(); ++i) {
                // Choices start at 2700, 4200 and 5700. A fourth would start at 7200, which is
                // already the panel's right edge.
                const double left = kChoiceColumn0 + static_cast<double>(i) * kChoiceStep;
                c.choices.push_back(OptionButton{false, left, top, 255, 255});
                c.choiceCaptions.push_back(
                    panelCaption(row.choices[i], left + 330, top, kChoiceStep - 420, 285, kBlack, kSong9));
            }
        }
        // Rows are added in table order, because showOptions pairs rows[r] with entry r of
        // optionRows().
        rows.push_back(std::move(c));
        top += kRowHeight;
    }
    cmdClose = CommandButton{"返 回 (Esc)", (kPanelWidth - kCloseWidth) / 2, top + 240, kCloseWidth, kButtonHeight};
    // The height follows the last row: with five rows the close button's top is 3180 + 5 * 420 +
    // 240 = 5520 and the panel is 6255 high.
    PictureOptions.height = cmdClose.top + kButtonHeight + 300;
}

// Everything is refreshed before the panel appears, since switchSound and switchRaceRecord can
// change options while it is hidden without redrawing it.
void OptionsPanel::OpenOptionsPanel() {
    stopWaiting();
    lblKeyMessage.caption.clear();
    hover(nullptr);
    showOptions();
    PictureOptions.visible = true;
    focus_ = Focus::Options;
}

// A key still being waited for is dropped and its button gets its name back.
void OptionsPanel::cmdClose_Click() {
    stopWaiting();
    PictureOptions.visible = false;
    focus_ = Focus::Picture1;  // the settings panel it was opened from
}

// Redraws every control from options_, which alone holds the state; the controls are never read
// back. It has to run after each change to the options or to waiting_.
void OptionsPanel::showOptions() {
    const std::vector<OptionRow>& table = optionRows();
    for (size_t r = 0; r < table.size(); ++r) {
        const int value = table[r].get(options_);
        OptionRowControls& c = rows[r];
        c.check.value = value != 0 ? 1 : 0;
        // The option's value is the index of its choice, so a value outside the row's range leaves
        // no button marked.
        for (size_t i = 0; i < c.choices.size(); ++i) c.choices[i].value = static_cast<int>(i) == value;
        for (size_t i = 0; i < c.choiceCaptions.size(); ++i)
            c.choiceCaptions[i].font.bold = static_cast<int>(i) == value;
    }
    for (size_t s = 0; s < 2; ++s)
        for (int d = 0; d < 4; ++d) cmdKey[s][static_cast<size_t>(d)].caption = keyNameOf(s, static_cast<Direction>(d));
    // This comes after the loop above, which would otherwise overwrite the prompt with the key's
    // name.
    if (waiting_) cmdKey[waiting_->snake][waiting_->direction].caption = "请按键";
}

std::string OptionsPanel::keyNameOf(size_t snake, Direction direction) {
    return keyNameOn(platform_, options_.keys[snake][direction], snake, direction);
}

// A failed write leaves the change in options_, so it still holds for this session. The warning
// replaces the message line, so callers set their own message before calling this.
void OptionsPanel::store() {
    if (!writePlayerOptions(platform_, options_))
        lblKeyMessage.caption = "选项没能存下（设置存储不可写），本次游戏仍按所选的玩";
}

// Only rows without choices are toggled here; any non-zero value counts as on and becomes 0.
void OptionsPanel::chkOption_Click(int row) {
    const std::vector<OptionRow>& table = optionRows();
    if (row < 0 || row >= static_cast<int>(table.size()) || !table[static_cast<size_t>(row)].choices.empty()) return;
    const OptionRow& r = table[static_cast<size_t>(row)];
    const PlayerOptions before = options_;
    r.set(options_, r.get(options_) != 0 ? 0 : 1);
    changed(before);
}

void OptionsPanel::optOption_Click(int row, int choice) {
    const std::vector<OptionRow>& table = optionRows();
    if (row < 0 || row >= static_cast<int>(table.size())) return;
    const OptionRow& r = table[static_cast<size_t>(row)];
    // Picking the choice already in force ends here, so nothing is written and the play area is
    // not laid out again.
    if (r.choices.empty() || choice < 0 || choice >= r.count() || r.get(options_) == choice) return;
    const PlayerOptions before = options_;
    r.set(options_, choice);
    changed(before);
}

// Takes the options as they were before the change, because options_ already holds the new ones
// and only a comparison shows whether the map setting moved.
void OptionsPanel::changed(const PlayerOptions& before) {
    showOptions();
    store();
    // The whole map changes the area played on: the title and the panels are laid out
    // on it at once, as for a screen of that size.
    if (before.wholeMap != options_.wholeMap) playArea_.playAreaChanged();
}

// Starts the wait that PictureOptions_KeyDown ends. Clicking another button meanwhile moves the
// wait there, and the redraw gives the first button its name back.
void OptionsPanel::cmdKey_Click(int snake, int direction) {
    if (snake < 0 || snake > 1 || direction < 0 || direction > 3) return;
    waiting_ = Waiting{static_cast<size_t>(snake), static_cast<Direction>(direction)};
    lblKeyMessage.caption = std::string("请按") + snakeWord(waiting_->snake) + "“" +
                            directionWord(waiting_->direction) + "”的新键（Esc 不改）";
    showOptions();
}

void OptionsPanel::stopWaiting() {
    waiting_.reset();
    showOptions();
}

void OptionsPanel::cmdDefaultKeys_Click() {
    stopWaiting();
    // An empty ChosenKey stands for the game's own key, so clearing the whole table restores both
    // snakes. The redraw inside stopWaiting came before this, hence the second one.
    options_.keys = {};
    showOptions();
    lblKeyMessage.caption = "两条蛇都用回原来的键：方向键和 W、A、S、D";
    store();
}

// Keys have two meanings: with no wait pending, Esc closes the panel and M switches the sound;
// during a wait, Esc only cancels it and any other key, M included, is a candidate for the new
// binding.
void OptionsPanel::PictureOptions_KeyDown(const KeyPress& key) {
    if (!PictureOptions.visible) return;
    if (!waiting_) {
        if (key.code == kKeyEsc) cmdClose_Click();
        else if (key.code == kKeyM) switchSound();
        return;
    }
    // A copy is needed because stopWaiting empties waiting_ while the messages below still name
    // the snake and direction.
    const Waiting w = *waiting_;
    if (key.code == kKeyEsc) {
        lblKeyMessage.caption = std::string(snakeWord(w.snake)) + "“" + directionWord(w.direction) + "”的键没有改";
        stopWaiting();
        return;
    }
    const std::string refused = refusalOf(options_.keys, key, w.snake, w.direction);
    if (!refused.empty()) {
        lblKeyMessage.caption = refused + "（Esc 不改）";
        // The wait goes on after a refusal, so the player can try another key at once.
        return;
    }
    // The game's own key chosen again is the game's own key: matched as before.
    const bool own = key.code != 0 && key.code == ownKeyCode(w.snake, w.direction);
    options_.keys[w.snake][w.direction] = own ? ChosenKey{} : ChosenKey{key.scanCode, key.name};
    // The new key is in options_ by now, so this redraw shows its name on the button.
    stopWaiting();
    lblKeyMessage.caption = std::string(snakeWord(w.snake)) + "“" + directionWord(w.direction) + "”的键改为“" +
                            keyNameOf(w.snake, w.direction) + "”";
    store();
}

// Also works while the panel is hidden; the redraw is then left to OpenOptionsPanel, but the
// choice is stored either way.
void OptionsPanel::switchSound() {
    options_.sound = !options_.sound;
    if (PictureOptions.visible) showOptions();
    store();
}

void OptionsPanel::switchRaceRecord() {
    options_.raceRecord = !options_.raceRecord;
    if (PictureOptions.visible) showOptions();
    store();
}

// Buttons are compared by address, so at most one turns bold and a null pointer clears them all.
void OptionsPanel::hover(const CommandButton* over) {
    for (auto& snake : cmdKey)
        for (CommandButton& b : snake) b.bold = &b == over;
    cmdDefaultKeys.bold = &cmdDefaultKeys == over;
    cmdClose.bold = &cmdClose == over;
}

void OptionsPanel::cmdKey_MouseMove(int snake, int direction) {
    // The indices are checked before the button's address is taken, as hover itself cannot tell a
    // wrong one.
    if (snake < 0 || snake > 1 || direction < 0 || direction > 3) return;
    hover(&cmdKey[static_cast<size_t>(snake)][static_cast<size_t>(direction)]);
}
void OptionsPanel::cmdDefaultKeys_MouseMove() { hover(&cmdDefaultKeys); }
void OptionsPanel::cmdClose_MouseMove() { hover(&cmdClose); }
void OptionsPanel::PictureOptions_MouseMove() { hover(nullptr); }

}  // namespace youlong

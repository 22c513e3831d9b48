// The form's labels' captions: a caption set with its extent, the score boards' numbers.
#pragma once

#include <array>
#include <string>

#include "game/controls/captions.h"
#include "game/controls/form.h"
#include "game/controls/number_format.h"  // the numbers the captions show, for every caller
#include "game/parts/snake.h"
#include "game/platform/platform.h"

namespace youlong {

// The form's labels lbl(0) .. lbl(23), by FormLabel.
using FormLabels = std::array<Label, kFormLabelCount>;

// Works on the form's labels it is handed, which the game keeps as a record the window
// draws: a label's extent always follows its caption and font, as the platform measures
// text.
class FormCaptions {
public:
    explicit FormCaptions(Platform& platform) : platform_(platform) {}
    FormCaptions(const FormCaptions&) = delete;
    FormCaptions& operator=(const FormCaptions&) = delete;

    // Sets a label's caption and its extent from the platform's text metrics.
    void setCaption(FormLabels& lbl, int index, const std::string& caption);
    // Every caption measured again (the screen's text size changed).
    void measureAll(FormLabels& lbl);
    // A snake's score in the labels of the boards that show it.
    void showScore(FormLabels& lbl, const SnakeState& s, const SnakeTraits& t);

private:
    Platform& platform_;
};

}  // namespace youlong

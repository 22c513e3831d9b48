// The form's captions and their extents.
#include "game/parts/form_captions.h"

#include "game/controls/number_format.h"

namespace youlong {

void FormCaptions::setCaption(FormLabels& lbl, int index, const std::string& caption) {
    Label& l = lbl.at(static_cast<size_t>(index));
    l.caption = caption;
    TextExtent extent = platform_.textExtent(caption, l.font);
    l.width = extent.width;
    l.height = extent.height;
}

void FormCaptions::measureAll(FormLabels& lbl) {
    for (size_t i = 0; i < lbl.size(); ++i) setCaption(lbl, static_cast<int>(i), lbl[i].caption);
}

// Snake 1's score stands on both boards, the one-player (11) and the pair's (22); the
// board not in use is hidden, and its caption is set again before it shows.
void FormCaptions::showScore(FormLabels& lbl, const SnakeState& s, const SnakeTraits& t) {
    const std::string text = format000(s.score);
    if (t.solo) {
        setCaption(lbl, kLblScore, text);
        setCaption(lbl, kLblPairScore1, text);
    } else {
        setCaption(lbl, kLblPairScore2, text);
    }
}

}  // namespace youlong

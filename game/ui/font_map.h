// The records' font families mapped, in this one place, to faces installed on Linux.
#pragma once

#include <QFont>

#include "game/controls/form.h"

namespace youlong {

// Registers the substitutes of every family the records use; call once after the
// QApplication exists and before any text is measured or drawn.
void installFontSubstitutions();

// The Qt font of a record's font. Sizes are points at 96 dpi, turned into pixel sizes
// so that measuring and drawing agree with the 15 twips a pixel of the records
// whatever dpi the X server reports.
QFont toQFont(const Font& font);

// The same for a panel's text, at the panels' scale and never under 12 pixels, the
// smallest that reads: on a small screen a text may then be a little larger than the
// box it was designed for, which its control allows for.
QFont toPanelFont(const Font& font);

}  // namespace youlong

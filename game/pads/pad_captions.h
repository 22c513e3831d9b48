// The short captions that say a pad was taken or let go.
#pragma once

#include <string>

#include "game/pads/pad_events.h"

namespace youlong {

// For a Plugged or Unplugged event; pausedByIt: the pad was let go during a running
// round, which the game paused for it.
std::string padCaptionOf(const PadEvent& event, bool pausedByIt = false);

}  // namespace youlong

// A game already running on the runtime folder (its lock, mapfile/folder_lock.h) asked to come forward.
#pragma once

#include <sys/types.h>

namespace youlong {

// Asks the running copy to come to the front of the screen (it answers SIGUSR1).
// False when it cannot be reached (another user's, or gone).
bool askToComeForward(pid_t holder);

}  // namespace youlong

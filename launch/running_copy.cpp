// A game already running on the runtime folder asked to come forward.
#include "launch/running_copy.h"

#include <csignal>

namespace youlong {

bool askToComeForward(pid_t holder) { return holder > 0 && ::kill(holder, SIGUSR1) == 0; }

}  // namespace youlong

// The computer's strengths as the player reads them.
#include "game/records/computer_strength.h"

namespace youlong {

std::string strengthName(Strength s) {
    switch (s) {
    case Strength::Novice: return "新手";
    case Strength::Veteran: return "老手";
    case Strength::Master: break;
    }
    return "高手";
}

}  // namespace youlong

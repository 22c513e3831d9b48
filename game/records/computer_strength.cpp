// The computer's strength: its names and its place in the per-user store.
#include "game/records/computer_strength.h"

namespace youlong {

std::string strengthName(Strength s) {
    switch (s) {
    case Strength::Novice: return "新手";
    case Strength::Veteran: return "老手";
    case Strength::Master: return "高手";
    case Strength::Off: break;
    }
    return "";
}

Strength readComputerStrength(Platform& platform) {
    const std::string v = platform.getSetting("Youlong", "Options", "Computer", "");
    if (v == "1") return Strength::Novice;
    if (v == "2") return Strength::Veteran;
    if (v == "3") return Strength::Master;
    return Strength::Off;
}

}  // namespace youlong

// The small helpers every part of the model uses: its files, its sounds, its messages, the score labels.
#include "game/core/game.h"
#include "mapfile/file_name.h"
#include "mapfile/whole_file.h"

namespace youlong {

std::filesystem::path Game::iniPath() const { return appDir / "Youlong.ini"; }

std::filesystem::path Game::mapPath() const {
    if (!isPlainFileName(settings.mapFile)) return {};
    return appDir / "Maps" / settings.mapFile;
}

void Game::playSound(const char* name) { platform_.playSound((soundsDir / name).string()); }

void Game::reportFailedWrite(const std::string& what, WriteFailure why) {
    if (why == WriteFailure::MapChanged) {
        if (mapChangeReported_) return;
        mapChangeReported_ = true;
    }
    platform_.messageBox(failedWriteMessage(what, why, lastFileError()), "游龙无双", MessageIcon::Warning);
}

void Game::reportFailedMapWrite(const std::string& what) {
    reportFailedWrite(what, mapWriteFailure(mapPath(), blockCount));
}

void Game::reportNoMap(const std::string& what) {
    platform_.messageBox("没有选定地图，" + what + "无法保存。\n请在设置里选一张地图。", "游龙无双",
                         MessageIcon::Information);
}

// Snake 1's score stands on both boards, the one-player (11) and the pair's (22); the
// board not in use is hidden, and its caption is set again before it shows.
void Game::showScore(const SnakeState& s, const SnakeTraits& t) {
    const std::string text = format000(s.score);
    if (t.solo) {
        setCaption(kLblScore, text);
        setCaption(kLblPairScore1, text);
    } else {
        setCaption(kLblPairScore2, text);
    }
}

}  // namespace youlong

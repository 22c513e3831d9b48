// Replay records read and written one by one in the replay files held open.
#include "game/core/replay_files.h"

#include <system_error>

namespace youlong {

// Keeps two pairs of record files: the temporary recording being written and a kept replay being
// played, so that either can be opened or closed without touching the other. Moves and food are
// separate files addressed by record number. A failed write only sets a flag, which stays set
// until the recording is opened or cleared again.
void ReplayFiles::openRecording(const std::filesystem::path& movies, bool makeFolder) {
    std::error_code ec;
    if (makeFolder) std::filesystem::create_directories(movies, ec);
    movies_ = movies;
    moves_ = RecordFile(movies / "temp.mov");
    food_ = RecordFile(movies / "temp.fod");
    writeFailed_ = false;
}

// Does nothing until openRecording() has given a folder; after that it reopens both temporary
// files in Replace mode.
void ReplayFiles::clearRecording() {
    if (movies_.empty()) return;
    moves_ = RecordFile(movies_ / "temp.mov", OpenMode::Replace);
    food_ = RecordFile(movies_ / "temp.fod", OpenMode::Replace);
    writeFailed_ = false;
}

// The folder is remembered, so clearRecording() can open the files again later.
void ReplayFiles::closeRecording() {
    moves_.close();
    food_.close();
}

void ReplayFiles::openPlayed(const std::filesystem::path& moves, const std::filesystem::path& food) {
    playedMoves_ = RecordFile(moves);
    playedFood_ = RecordFile(food);
}

void ReplayFiles::writeMove(int recNo, const MoveRecord& record) {
    RecordData data;
    // The put order, direction then tick, must match readPlayedMove().
    if (!moves_.write(recNo, data.putInteger(record.direction).putInteger(record.tick))) writeFailed_ = true;
}

void ReplayFiles::writeFood(int recNo, const FoodRecord& record) {
    RecordData data;
    if (!food_.write(recNo, data.putLong(record.x).putLong(record.y))) writeFailed_ = true;
}

// A record that cannot be read comes back as a default MoveRecord, not as an error.
MoveRecord ReplayFiles::readPlayedMove(int recNo) {
    MoveRecord m;
    if (auto r = playedMoves_.read(recNo)) {
        m.direction = r->getInteger();
        m.tick = r->getInteger();
    }
    return m;
}

FoodRecord ReplayFiles::readPlayedFood(int recNo) {
    FoodRecord f;
    if (auto r = playedFood_.read(recNo)) {
        f.x = r->getLong();
        f.y = r->getLong();
    }
    return f;
}

void ReplayFiles::closePlayed() {
    playedMoves_.close();
    playedFood_.close();
}

} // namespace youlong

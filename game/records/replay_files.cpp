// Replay records read and written one by one in the replay files held open.
#include "game/records/replay_files.h"

#include <system_error>

#include "mapfile/whole_file.h"

namespace youlong {

// Holds two independent pairs of record files, the temporary recording and the replay being
// played, and turns moves and food to and from numbered records. A failed write is not returned to
// the caller but remembered until the recording is opened or cleared again, and finishRecording
// reports it. openRecording comes first, since it stores the folder that clearing and resuming
// rely on.
void ReplayFiles::openRecording(const std::filesystem::path& movies, bool makeFolder) {
    std::error_code ec;
    if (makeFolder) std::filesystem::create_directories(movies, ec);
    movies_ = movies;
    // The recording is never written through a link: emptying it would empty the
    // file the link leads to.
    moves_ = RecordFile(movies / "temp.mov", OpenMode::CreateIfMissing, RecordFile::Links::Refuse);
    food_ = RecordFile(movies / "temp.fod", OpenMode::CreateIfMissing, RecordFile::Links::Refuse);
    writeFailed_ = false;
    writeError_ = recording() ? 0 : lastFileError();
}

void ReplayFiles::noteWriteFailure() {
    // Only the first failure sets the error, so later failed writes cannot hide the original
    // cause.
    if (!writeFailed_) writeError_ = lastFileError();
    writeFailed_ = true;
}

void ReplayFiles::clearRecording() {
    // Without a folder the paths below would be relative and land in the working directory.
    if (movies_.empty()) return;
    moves_ = RecordFile(movies_ / "temp.mov", OpenMode::Replace, RecordFile::Links::Refuse);
    food_ = RecordFile(movies_ / "temp.fod", OpenMode::Replace, RecordFile::Links::Refuse);
    writeFailed_ = false;
    writeError_ = recording() ? 0 : lastFileError();
}

void ReplayFiles::closeRecording() {
    moves_.close();
    food_.close();
}

FinishedRecording ReplayFiles::finishRecording() {
    // Taken before closing, because recording() asks the files themselves whether they are
    // writable.
    const FinishedRecording finished{recordingWhole(), !recording(), recordingError()};
    closeRecording();
    return finished;
}

void ReplayFiles::resumeRecording() {
    if (!movies_.empty()) openRecording(movies_);
}

void ReplayFiles::openPlayed(const std::filesystem::path& moves, const std::filesystem::path& food) {
    playedMoves_ = RecordFile(moves);
    playedFood_ = RecordFile(food);
}

void ReplayFiles::writeMove(int recNo, const MoveRecord& record) {
    RecordData data;
    // Direction goes before tick, the order in which decodeMove takes them back.
    if (!moves_.write(recNo, data.putInteger(record.direction).putInteger(record.tick))) noteWriteFailure();
}

void ReplayFiles::writeFood(int recNo, const FoodRecord& record) {
    RecordData data;
    if (!food_.write(recNo, data.putLong(record.x).putLong(record.y))) noteWriteFailure();
}

MoveRecord decodeMove(RecordReader record) {
    MoveRecord m;
    m.direction = record.getInteger();
    m.tick = record.getInteger();
    return m;
}

FoodRecord decodeFood(RecordReader record) {
    FoodRecord f;
    f.x = record.getLong();
    f.y = record.getLong();
    return f;
}

MoveRecord ReplayFiles::readPlayedMove(int recNo) {
    // A failed read decodes as tick 0, which checkKeptReplay counts as no turn left.
    return decodeMove(playedMoves_.read(recNo).value_or(RecordReader{}));
}

FoodRecord ReplayFiles::readPlayedFood(int recNo) {
    return decodeFood(playedFood_.read(recNo).value_or(RecordReader{}));
}

// The recording pair is left as it is.
void ReplayFiles::closePlayed() {
    playedMoves_.close();
    playedFood_.close();
}

}  // namespace youlong

// A record game's replay kept as one change with the map's record, and the recovery of a keep cut short.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace youlong {

// What the map's one-player record becomes when it is stored with its replay.
struct KeptRecord {
    int32_t n = 0;       // the map's blockCount when the game started on it
    int16_t score = 0;   // record 4
    std::string holder;  // record N + 5
    int32_t length = 0;  // record N + 7: the record game's initial length
    // The map's content as the game took it, checked at the commit and brought up to
    // date by it (MapIdentity); none: only the count is checked.
    uint64_t* digest = nullptr;
};

// How storing a record with its staged replay went.
enum class KeepOutcome {
    Kept,        // the map holds the record, the flag and the length; the pair is in place
    RecordOnly,  // the map holds the record with no replay: the pair (maybe one file of it new,
                 // the other old) could not be put in place, and the flag 0 disowns it
    NotStored,   // the map could not be written: the old record and the old pair stay
};

// The keeping of replays of one program folder (its Maps/ and Movies/).
class ReplayKeeping {
public:
    explicit ReplayKeeping(std::filesystem::path appDir) : appDir_(std::move(appDir)) {}

    // At the end of the record game: copies the recording (Movies/temp.mov, temp.fod)
    // beside the map's kept pair and notes what the map's record will be. Nothing kept
    // before changes. False when the copies could not be made whole (lastFileError says
    // why); nothing is left behind then.
    bool stage(const std::string& mapFile, const KeptRecord& record);

    // When the name is stored: the record with the staged pair, as one change, on the
    // map the round was played on (record.n and record.digest); a map changed since
    // keeps its record and its pair (NotStored, ESTALE).
    KeepOutcome store(const std::string& mapFile, const KeptRecord& record);

    // Drops what stage() made for the map, if anything.
    void discard(const std::string& mapFile);

    // At start-up, with the folder's lock held: finishes or undoes every keep a game cut
    // short, and removes the part files nobody holds from the folder, Maps/ and Movies/.
    // Without the lock (a game that runs unguarded) only those of ids no process has.
    void recover();

private:
    std::filesystem::path appDir_;
};

}  // namespace youlong

// What the player is told when something the game stores could not be written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace youlong {

// Why a write failed, as far as the game can tell.
enum class WriteFailure {
    Refused,       // the disk or the folder refused the write: the errno says how
    MapChanged,    // the map file is not the one the game started on: saved again, or damaged
    ReplayFolder,  // the replay folder Movies cannot be written: the errno says how
};

// The message for a failed write of `what` ("这张地图的纪录", "这局的回放", ...): what
// really failed (`error` is the errno of the failed call, 0 when unknown), and that
// nothing stored before was changed.
std::string failedWriteMessage(const std::string& what, WriteFailure why, int error = 0);

// The message when a record game's replay cannot be kept (its recording or the copy of
// it failed, or the pair could not take its names): the new record is stored all the
// same without a replay (`recordStored`: already; otherwise once the name is given), and
// a replay the map kept before (`hadReplay`) is no longer offered.
std::string failedReplayMessage(WriteFailure why, int error, bool recordStored, bool hadReplay);

// The message when the settings panel's choices could not be stored in Youlong.ini:
// the game starts with them all the same, and the next start has the old ones.
std::string failedSettingsMessage(int error);

// Why a game writer's write to a map that had n obstacles at the game's start failed:
// the map changed when it is gone or its record 1 no longer says n, else the disk or
// folder refused it.
WriteFailure mapWriteFailure(const std::filesystem::path& map, int32_t n);

}  // namespace youlong

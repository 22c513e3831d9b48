// Plays the game's WAV files through the desktop's sound server, one at a time, never waiting.
#pragma once

#include <QString>
#include <memory>

namespace youlong {

// Talks to PulseAudio (or PipeWire's PulseAudio service) from a thread of its own: the
// caller only hands over a path and never waits for the server, a file or the disk.
class SoundPlayer {
public:
    SoundPlayer();  // starts connecting in the background; no server is no error
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts path and cuts off whatever plays. A missing or unplayable file is silence
    // (the sound playing still stops); without a sound server every sound is silent.
    void play(const QString& path);

private:
    struct Server;
    std::unique_ptr<Server> server_;
};

}  // namespace youlong

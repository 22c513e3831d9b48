// Plays the game's WAV files through the desktop's sound server, one at a time, never waiting.
#include "game/ui/sound_player.h"

#include <QFile>
#include <algorithm>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <pulse/pulseaudio.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/ui/wav_sound.h"

namespace youlong {

namespace {

// libpulse's calls the player makes, looked up when the first player is made: linked in,
// the library and the codec libraries its common part pulls in (FLAC, Vorbis, Opus,
// MP3) would be loaded before main, some 2 ms of every start-up, sound or not.
#define YOULONG_PULSE_CALLS(X)    \
    X(channel_map_init_extend)    \
    X(context_connect)            \
    X(context_disconnect)         \
    X(context_get_state)          \
    X(context_new_with_proplist)  \
    X(context_set_state_callback) \
    X(context_unref)              \
    X(mainloop_api_once)          \
    X(operation_unref)            \
    X(proplist_free)              \
    X(proplist_new)               \
    X(proplist_sets)              \
    X(sample_spec_valid)          \
    X(stream_connect_playback)    \
    X(stream_disconnect)          \
    X(stream_drain)               \
    X(stream_get_state)           \
    X(stream_new_with_proplist)   \
    X(stream_set_state_callback)  \
    X(stream_set_write_callback)  \
    X(stream_unref)               \
    X(stream_write)               \
    X(threaded_mainloop_free)     \
    X(threaded_mainloop_get_api)  \
    X(threaded_mainloop_new)      \
    X(threaded_mainloop_set_name) \
    X(threaded_mainloop_start)    \
    X(threaded_mainloop_stop)

struct Pulse {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is the member's name
#define YOULONG_PULSE_MEMBER(name) decltype(&::pa_##name) name = nullptr;
    YOULONG_PULSE_CALLS(YOULONG_PULSE_MEMBER)
#undef YOULONG_PULSE_MEMBER
};

// The calls, or nothing where libpulse cannot be loaded (then every sound is silent).
const Pulse* loadPulse() {
    static const std::optional<Pulse> pulse = []() -> std::optional<Pulse> {
        void* library = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::nullopt;
        Pulse calls;
        bool complete = true;
#define YOULONG_PULSE_LOOK_UP(name)                                                   \
    calls.name = reinterpret_cast<decltype(calls.name)>(dlsym(library, "pa_" #name)); \
    complete = complete && calls.name;
        YOULONG_PULSE_CALLS(YOULONG_PULSE_LOOK_UP)
#undef YOULONG_PULSE_LOOK_UP
        if (complete) return calls;
        return std::nullopt;
    }();
    return pulse ? &*pulse : nullptr;
}

pa_sample_format_t formatOf(WavSound::Sample sample) {
    switch (sample) {
    case WavSound::Sample::U8: return PA_SAMPLE_U8;
    case WavSound::Sample::S16LE: return PA_SAMPLE_S16LE;
    case WavSound::Sample::S24LE: return PA_SAMPLE_S24LE;
    case WavSound::Sample::S32LE: return PA_SAMPLE_S32LE;
    case WavSound::Sample::Float32LE: return PA_SAMPLE_FLOAT32LE;
    }
    return PA_SAMPLE_INVALID;
}

}  // namespace

// The connection, run by PulseAudio's threaded main loop. Every member but `wanted` is
// touched only in the loop's thread, which runs each callback with the loop's lock held.
// play() takes no lock the loop holds: it leaves the path in `wanted` and writes a byte
// to a pipe the loop watches.
struct SoundPlayer::Server {
    const Pulse* pa = nullptr;
    pa_threaded_mainloop* loop = nullptr;
    pa_io_event* wake = nullptr;
    int pipe[2] = {-1, -1};
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;      // the sound playing, or none
    std::vector<pa_stream*> leaving;  // cut off before the server confirmed them: disconnected once it does
    const WavSound* playing = nullptr;
    std::size_t written = 0;
    std::map<std::string, std::optional<WavSound>> sounds;  // each file read once
    std::optional<std::string> afterConnecting;             // asked for before the server answered

    std::mutex wantedMutex;
    std::optional<std::string> wanted;  // the latest play() the loop has not taken yet

    bool begin();
    ~Server();
    void connect();
    void take();
    void start(const std::string& path);
    void stop();

    static void onBegin(pa_mainloop_api*, void* self) { static_cast<Server*>(self)->connect(); }
    static void onWake(pa_mainloop_api*, pa_io_event*, int, pa_io_event_flags_t, void* self) {
        static_cast<Server*>(self)->take();
    }
    static void onContextState(pa_context* c, void* self);
    static void onStreamState(pa_stream* s, void* self);
    static void onLeavingState(pa_stream* s, void* self);
    static void onWritable(pa_stream* s, std::size_t bytes, void* self);
    static void onDrained(pa_stream* s, int success, void* self);
};

bool SoundPlayer::Server::begin() {
    pa = loadPulse();
    if (!pa || pipe2(pipe, O_NONBLOCK | O_CLOEXEC) != 0) return false;
    loop = pa->threaded_mainloop_new();
    if (!loop) return false;
    pa_mainloop_api* api = pa->threaded_mainloop_get_api(loop);
    wake = api->io_new(api, pipe[0], PA_IO_EVENT_INPUT, &Server::onWake, this);
    // Connecting reads the client configuration and may ask the X server where the
    // sound server is: done in the loop's thread, so start-up never waits for it.
    pa->mainloop_api_once(api, &Server::onBegin, this);
    pa->threaded_mainloop_set_name(loop, "youlong-sound");
    return wake && pa->threaded_mainloop_start(loop) == 0;
}

SoundPlayer::Server::~Server() {
    if (loop) {
        pa->threaded_mainloop_stop(loop);  // the thread has ended: no lock needed below
        stop();
        for (pa_stream* st : leaving) {
            pa->stream_set_state_callback(st, nullptr, nullptr);
            pa->stream_unref(st);  // the context's disconnect ends it
        }
        if (context) {
            pa->context_disconnect(context);
            pa->context_unref(context);
        }
        if (wake) pa->threaded_mainloop_get_api(loop)->io_free(wake);
        pa->threaded_mainloop_free(loop);
    }
    for (int fd : pipe)
        if (fd >= 0) close(fd);
}

// A fresh connection: at start-up, and at a sound after the server went away (it may
// have been restarted). Never starts a server of its own.
void SoundPlayer::Server::connect() {
    if (context) {
        pa->context_set_state_callback(context, nullptr, nullptr);
        pa->context_disconnect(context);
        pa->context_unref(context);
    }
    pa_proplist* props = pa->proplist_new();
    pa->proplist_sets(props, PA_PROP_APPLICATION_NAME, "游龙无双");
    pa->proplist_sets(props, PA_PROP_APPLICATION_ID, "org.youlong.Youlong");
    pa->proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, "org.youlong.Youlong");
    context = pa->context_new_with_proplist(pa->threaded_mainloop_get_api(loop), nullptr, props);
    pa->proplist_free(props);
    if (!context) return;
    pa->context_set_state_callback(context, &Server::onContextState, this);
    pa->context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);  // a failure shows in the state
}

void SoundPlayer::Server::take() {
    char bytes[64];
    while (read(pipe[0], bytes, sizeof bytes) > 0) {}
    std::optional<std::string> path;
    {
        const std::lock_guard<std::mutex> hold(wantedMutex);
        path.swap(wanted);
    }
    if (!path) return;
    stop();
    afterConnecting.reset();
    const pa_context_state_t state = context ? pa->context_get_state(context) : PA_CONTEXT_FAILED;
    if (state == PA_CONTEXT_READY) {
        start(*path);
        return;
    }
    if (!PA_CONTEXT_IS_GOOD(state)) connect();
    afterConnecting = std::move(path);
}

void SoundPlayer::Server::onContextState(pa_context* c, void* self) {
    auto* s = static_cast<Server*>(self);
    const pa_context_state_t state = s->pa->context_get_state(c);
    if (state == PA_CONTEXT_READY && s->afterConnecting) {
        const std::string path = *s->afterConnecting;
        s->afterConnecting.reset();
        s->start(path);
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        s->afterConnecting.reset();  // no server: that sound is silence
        s->stop();
    }
}

void SoundPlayer::Server::start(const std::string& path) {
    auto [entry, fresh] = sounds.try_emplace(path);
    if (fresh) entry->second = readWav(path);
    if (!entry->second) return;
    const WavSound& sound = *entry->second;
    pa_sample_spec format{formatOf(sound.sample), static_cast<std::uint32_t>(sound.rate),
                          static_cast<std::uint8_t>(sound.channels)};
    if (!pa->sample_spec_valid(&format)) return;
    pa_channel_map map;
    pa->channel_map_init_extend(&map, format.channels, PA_CHANNEL_MAP_DEFAULT);

    pa_proplist* props = pa->proplist_new();
    const std::string name = std::filesystem::path(path).filename().string();
    pa->proplist_sets(props, PA_PROP_MEDIA_NAME, name.c_str());
    pa->proplist_sets(props, PA_PROP_MEDIA_ROLE, "game");
    stream = pa->stream_new_with_proplist(context, name.c_str(), &format, &map, props);
    pa->proplist_free(props);
    if (!stream) return;
    playing = &sound;
    written = 0;
    pa->stream_set_state_callback(stream, &Server::onStreamState, this);
    pa->stream_set_write_callback(stream, &Server::onWritable, this);
    if (pa->stream_connect_playback(stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) stop();
}

// Cuts off the sound playing: the server drops a disconnected stream at once. A stream
// the server has made but not yet confirmed cannot be disconnected (libpulse refuses
// until it is ready), and left alone it would stay on the server for good, silent: it is
// kept aside and disconnected as soon as it is ready.
void SoundPlayer::Server::stop() {
    if (!stream) return;
    pa->stream_set_write_callback(stream, nullptr, nullptr);
    if (pa->stream_get_state(stream) == PA_STREAM_CREATING) {
        pa->stream_set_state_callback(stream, &Server::onLeavingState, this);
        leaving.push_back(stream);
    } else {
        pa->stream_set_state_callback(stream, nullptr, nullptr);
        pa->stream_disconnect(stream);
        pa->stream_unref(stream);
    }
    stream = nullptr;
    playing = nullptr;
}

void SoundPlayer::Server::onLeavingState(pa_stream* st, void* self) {
    auto* s = static_cast<Server*>(self);
    const pa_stream_state_t state = s->pa->stream_get_state(st);
    if (state == PA_STREAM_CREATING) return;
    s->pa->stream_set_state_callback(st, nullptr, nullptr);
    if (state == PA_STREAM_READY) s->pa->stream_disconnect(st);
    s->leaving.erase(std::find(s->leaving.begin(), s->leaving.end(), st));
    s->pa->stream_unref(st);
}

void SoundPlayer::Server::onStreamState(pa_stream* st, void* self) {
    auto* s = static_cast<Server*>(self);
    if (st == s->stream && !PA_STREAM_IS_GOOD(s->pa->stream_get_state(st))) s->stop();
}

void SoundPlayer::Server::onWritable(pa_stream* st, std::size_t bytes, void* self) {
    auto* s = static_cast<Server*>(self);
    if (st != s->stream || !s->playing) return;
    const std::vector<std::uint8_t>& frames = s->playing->frames;
    const std::size_t n = std::min(bytes, frames.size() - s->written);
    if (n > 0 && s->pa->stream_write(st, frames.data() + s->written, n, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
        s->stop();
        return;
    }
    s->written += n;
    if (s->written < frames.size()) return;
    // All handed over: once the server has played it, the stream goes, so an idle game
    // keeps no stream open (and the sound card may sleep).
    s->pa->stream_set_write_callback(st, nullptr, nullptr);
    if (pa_operation* drain = s->pa->stream_drain(st, &Server::onDrained, s)) s->pa->operation_unref(drain);
}

void SoundPlayer::Server::onDrained(pa_stream* st, int, void* self) {
    auto* s = static_cast<Server*>(self);
    if (st == s->stream) s->stop();
}

SoundPlayer::SoundPlayer() : server_(std::make_unique<Server>()) {
    if (!server_->begin()) server_.reset();  // silent throughout
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const QString& path) {
    if (!server_) return;
    {
        const std::lock_guard<std::mutex> hold(server_->wantedMutex);
        server_->wanted = QFile::encodeName(path).toStdString();
    }
    const char wake = 1;
    // A full pipe already holds a wake-up that will take the latest path.
    if (write(server_->pipe[1], &wake, 1) < 0) {}
}

}  // namespace youlong

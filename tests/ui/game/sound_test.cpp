// The sound layer: WAV files read into what the server plays, and the player against a
// private PulseAudio server on a null sink (what plays is what the server lists).
#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "game/ui/sound_player.h"
#include "game/ui/wav_sound.h"
#include "tests/support/scratch_dir.h"

namespace youlong {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

void put(Bytes& b, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// One byte at a time: GCC 12 at -O2 takes a range insert into an empty vector for an overflow.
void put(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

Bytes chunk(const char* tag, const Bytes& body) {
    Bytes b;
    put(b, tag);
    put(b, static_cast<std::uint32_t>(body.size()), 4);
    b.insert(b.end(), body.begin(), body.end());
    // Chunks start on even offsets, so an odd body gets a pad byte that the size field leaves out.
    // A 3-byte body is stored as 4 + 4 + 3 + 1 = 12 bytes with a size of 3.
    if (body.size() % 2) b.push_back(0);
    return b;
}

Bytes fmtBody(int format, int channels, int rate, int bits) {
    Bytes b;
    // Bytes in one frame, that is, one sample for every channel: 2 channels of 16 bits give 4. The
    // division rounds down, so 12-bit mono gives 1.
    const int align = channels * bits / 8;
    put(b, static_cast<std::uint32_t>(format), 2);
    put(b, static_cast<std::uint32_t>(channels), 2);
    put(b, static_cast<std::uint32_t>(rate), 4);
    put(b, static_cast<std::uint32_t>(rate * align), 4);
    put(b, static_cast<std::uint32_t>(align), 2);
    put(b, static_cast<std::uint32_t>(bits), 2);
    return b;
}

// The extensible header with the given sub-format tag (1 PCM, 3 float).
Bytes extensibleBody(int subFormat, int channels, int rate, int bits) {
    // The tag 0xFFFE only says that the real format stands further on, in the sub-format written
    // below.
    Bytes b = fmtBody(0xFFFE, channels, rate, bits);
    // The 22 bytes are 2 for the valid bits, 4 for the channel mask and 16 for the sub-format
    // GUID, which brings the body to 40 bytes.
    put(b, 22, 2);  // extension size
    put(b, static_cast<std::uint32_t>(bits), 2);
    put(b, 0, 4);  // channel mask
    put(b, static_cast<std::uint32_t>(subFormat), 2);
    // These 14 bytes complete the GUID begun by the two-byte tag above, so PCM and float differ in
    // the tag alone.
    for (int x : {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
        b.push_back(static_cast<std::uint8_t>(x));
    return b;
}

Bytes riff(const std::vector<Bytes>& chunks) {
    Bytes body;
    put(body, "WAVE");
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    put(b, "RIFF");
    // The outer size counts "WAVE" and the chunks with their padding, but not the 8 bytes of
    // "RIFF" and the size itself.
    put(b, static_cast<std::uint32_t>(body.size()), 4);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// Gives 1, 8, 15, 22 and so on, wrapping at 256. A byte depends only on its position, so
// samples(4) is the beginning of samples(7); the format test relies on this to check frames that
// were cut short.
Bytes samples(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return b;
}

TEST(WavSound, ReadsTheFormatsAServerPlaysAndRefusesTheRest) {
    using S = WavSound::Sample;
    const Bytes eight = samples(8);
    Bytes cutShort = riff({chunk("fmt ", fmtBody(1, 2, 22050, 16)), chunk("data", samples(10))});
    cutShort.resize(cutShort.size() - 5);  // the data chunk says 10 bytes, 5 are there: one frame
    Bytes overlong = riff({chunk("fmt ", fmtBody(1, 1, 8000, 16))});
    // Written by hand because chunk() would store the true size. This size is so near the 32-bit
    // limit that adding the chunk's offset to it in 32 bits would wrap round. Three bytes follow,
    // of which one 2-byte frame is expected.
    put(overlong, "data");
    put(overlong, 0xFFFFFFF0u, 4);
    const Bytes three = samples(3);
    overlong.insert(overlong.end(), three.begin(), three.end());
    // One file and what parseWav must make of it. An empty sample means the file must be refused,
    // and the numbers after it are then not looked at. Otherwise frameBytes is the length left
    // once a partial frame and any padding are dropped: 7 bytes of 4-byte frames leave 4.
    struct Case {
        const char* what;
        Bytes file;
        std::optional<S> sample;
        int channels, rate;
        std::size_t frameBytes;
    };
    const std::vector<Case> cases = {
        {"16-bit mono, as the game's sounds", riff({chunk("fmt ", fmtBody(1, 1, 22050, 16)), chunk("data", eight)}),
         S::S16LE, 1, 22050, 8},
        {"8-bit stereo after a list chunk of odd length",
         riff({chunk("fmt ", fmtBody(1, 2, 11025, 8)), chunk("LIST", samples(3)), chunk("data", eight)}), S::U8, 2,
         11025, 8},
        {"24-bit", riff({chunk("fmt ", fmtBody(1, 1, 48000, 24)), chunk("data", samples(9))}), S::S24LE, 1, 48000, 9},
        {"32-bit float, extensible", riff({chunk("fmt ", extensibleBody(3, 2, 44100, 32)), chunk("data", eight)}),
         S::Float32LE, 2, 44100, 8},
        {"32-bit PCM, extensible", riff({chunk("fmt ", extensibleBody(1, 1, 44100, 32)), chunk("data", eight)}),
         S::S32LE, 1, 44100, 8},
        {"a partial last frame is dropped", riff({chunk("fmt ", fmtBody(1, 2, 22050, 16)), chunk("data", samples(7))}),
         S::S16LE, 2, 22050, 4},
        {"data past the end of the file", cutShort, S::S16LE, 2, 22050, 4},
        {"a data size far past the end", overlong, S::S16LE, 1, 8000, 2},
        {"an empty data chunk", riff({chunk("fmt ", fmtBody(1, 1, 22050, 16)), chunk("data", {})}), S::S16LE, 1, 22050,
         0},
        {"ADPCM", riff({chunk("fmt ", fmtBody(2, 1, 22050, 4)), chunk("data", eight)}), std::nullopt, 0, 0, 0},
        {"12-bit PCM", riff({chunk("fmt ", fmtBody(1, 1, 22050, 12)), chunk("data", eight)}), std::nullopt, 0, 0, 0},
        {"64-bit float", riff({chunk("fmt ", fmtBody(3, 1, 22050, 64)), chunk("data", eight)}), std::nullopt, 0, 0, 0},
        {"extensible with another GUID",
         [] {
             Bytes f = extensibleBody(1, 1, 22050, 16);
             // Changes one bit at the GUID's end and leaves the PCM tag alone, so a parser that
             // looked only at the tag would wrongly accept this file.
             f.back() ^= 1;
             return riff({chunk("fmt ", f), chunk("data", samples(8))});
         }(),
         std::nullopt, 0, 0, 0},
        {"no channels", riff({chunk("fmt ", fmtBody(1, 0, 22050, 16)), chunk("data", eight)}), std::nullopt, 0, 0, 0},
        {"rate 0", riff({chunk("fmt ", fmtBody(1, 1, 0, 16)), chunk("data", eight)}), std::nullopt, 0, 0, 0},
        {"no data chunk", riff({chunk("fmt ", fmtBody(1, 1, 22050, 16))}), std::nullopt, 0, 0, 0},
        {"no fmt chunk", riff({chunk("data", eight)}), std::nullopt, 0, 0, 0},
        {"a short fmt chunk", riff({chunk("fmt ", samples(12)), chunk("data", eight)}), std::nullopt, 0, 0, 0},
        {"not RIFF", Bytes{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, std::nullopt, 0, 0, 0},
        {"empty", Bytes{}, std::nullopt, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<WavSound> sound = parseWav(c.file);
        // A mismatch ends the test here, so below this point c.sample holds a value whenever sound
        // does.
        ASSERT_EQ(sound.has_value(), c.sample.has_value());
        if (!sound) continue;
        EXPECT_EQ(sound->sample, *c.sample);
        EXPECT_EQ(sound->channels, c.channels);
        EXPECT_EQ(sound->rate, c.rate);
        // The length must be settled first, because std::equal below reads this many bytes from
        // frames without checking its end.
        ASSERT_EQ(sound->frames.size(), c.frameBytes);
        const Bytes data = samples(c.frameBytes);
        EXPECT_TRUE(std::equal(data.begin(), data.end(), sound->frames.begin()));
    }
}

TEST(WavSound, AMissingFileOrAFolderGivesNothing) {
    const fs::path dir = freshScratchDir("wav");
    EXPECT_FALSE(readWav(dir / "missing.wav"));
    EXPECT_FALSE(readWav(dir));
    EXPECT_TRUE(readWav(fs::path(YOULONG_SOURCE_DIR) / "data" / "sounds" / "Eat.wav"));
    fs::remove_all(dir);
}

// Waits for what a test expects to happen, on a loaded machine too: `limit` only ends
// a wait for something that will never come (a fault), it is no measure of speed.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 120s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(10ms);
    }
    return done();
}

// What a program prints, read as it prints it: `pactl subscribe`'s events, say.
class OutputWatch {
public:
    explicit OutputWatch(const std::vector<std::string>& args) {
        int fds[2];
        if (pipe(fds) != 0) return;
        child = fork();
        if (child == 0) {
            dup2(fds[1], 1);
            close(fds[0]);
            close(fds[1]);
            std::vector<char*> argv;
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        reader = std::thread([this, in = fds[0]] {
            char buffer[1024];
            for (ssize_t n; (n = read(in, buffer, sizeof buffer)) > 0;) {
                const std::lock_guard<std::mutex> lock(mutex);
                text.append(buffer, static_cast<std::size_t>(n));
            }
            close(in);
        });
    }
    ~OutputWatch() {
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        if (reader.joinable()) reader.join();
    }
    OutputWatch(const OutputWatch&) = delete;
    OutputWatch& operator=(const OutputWatch&) = delete;

    std::size_t count(const std::string& line) const {
        const std::lock_guard<std::mutex> lock(mutex);
        std::size_t n = 0;
        for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
        return n;
    }
    bool empty() const {
        const std::lock_guard<std::mutex> lock(mutex);
        return text.empty();
    }

private:
    pid_t child = -1;
    std::thread reader;
    mutable std::mutex mutex;
    std::string text;
};

// A PulseAudio server of the test's own: a null sink, anonymous clients on a socket in a
// folder of its own. The player in this process is pointed at it through PULSE_SERVER.
// The sounds and the server's log lie in the test's scratch folder; the socket in a short
// folder of its own under /tmp, as a socket's path may be at most 107 bytes long.
class SoundServer : public ::testing::Test {
protected:
    void SetUp() override {
        dir = freshScratchDir("sound");
        std::string shortDir = (fs::temp_directory_path() / "youlong-sound-XXXXXX").string();
        ASSERT_NE(mkdtemp(shortDir.data()), nullptr);
        socketDir = shortDir;
        socket = (socketDir / "native").string();
        setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
        setenv("PULSE_COOKIE", (dir / "cookie").c_str(), 1);
        unsetenv("DISPLAY");  // the client asks no X server where the server is
        writeSilence("Long.wav", 30.0);
        writeSilence("Other.wav", 30.0);
        writeSilence("Short.wav", 0.3);
    }
    void TearDown() override {
        events.reset();
        stopServer();
        fs::remove_all(dir);
        fs::remove_all(socketDir);
    }

    // Started, and answering; a server that exits instead fails the test with its log.
    void startServer() {
        server = fork();
        if (server == 0) {
            setenv("HOME", dir.c_str(), 1);
            setenv("PULSE_RUNTIME_PATH", dir.c_str(), 1);
            setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
            const std::string protocol = "module-native-protocol-unix auth-anonymous=1 socket=" + socket;
            if (!std::freopen((dir / "server.log").c_str(), "w", stderr)) _exit(126);
            execlp("pulseaudio", "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                   "--disable-shm=yes", "--log-target=stderr", "-L", "module-null-sink sink_name=quiet", "-L",
                   protocol.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        ASSERT_GT(server, 0);
        bool exited = false;
        ASSERT_TRUE(waitUntil([&] {
            exited = waitpid(server, nullptr, WNOHANG) == server;
            return exited || !pactl("info").empty();
        }));
        if (exited) {
            server = -1;
            std::ifstream log(dir / "server.log");
            FAIL() << "the sound server did not start: " << std::string(std::istreambuf_iterator<char>(log), {});
        }
    }
    void stopServer() {
        if (server <= 0) return;
        kill(server, SIGKILL);
        waitpid(server, nullptr, 0);
        server = -1;
        fs::remove(socket);
    }

    // The server's events from now on (streams made and gone), once it is seen reporting.
    void watchEvents() {
        events = std::make_unique<OutputWatch>(std::vector<std::string>{"pactl", "-s", "unix:" + socket, "subscribe"});
        ASSERT_TRUE(waitUntil([&] {
            pactl("set-sink-volume quiet 100%");  // an event, once pactl is subscribed
            return waitUntil([&] { return !events->empty(); }, 200ms);
        })) << "pactl subscribe reported nothing";
    }
    std::size_t streamsMade() const { return events->count("Event 'new' on sink-input"); }
    std::size_t streamsGone() const { return events->count("Event 'remove' on sink-input"); }

    std::string pactl(const std::string& args) const {
        const std::string command = "pactl -s unix:" + socket + " " + args + " 2>/dev/null";
        std::string out;
        if (FILE* p = popen(command.c_str(), "r")) {
            char buffer[4096];
            while (std::size_t n = std::fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
            pclose(p);
        }
        return out;
    }
    // The names of the streams playing on the server.
    std::vector<std::string> playing() const {
        std::vector<std::string> names;
        const std::string list = pactl("list sink-inputs");
        const std::string key = "media.name = \"";
        for (std::size_t at = list.find(key); at != std::string::npos; at = list.find(key, at + 1))
            names.push_back(list.substr(at + key.size(), list.find('"', at + key.size()) - at - key.size()));
        return names;
    }
    bool playingIs(const std::vector<std::string>& names) const { return playing() == names; }
    // Plays `name` until the server lists it: the player's first sound after a server came
    // back may go to the server that went away. Each try waits longer for the stream.
    bool playsOnceTheServerAnswers(SoundPlayer& player, const std::string& name) const {
        std::chrono::milliseconds wait = 250ms;
        return waitUntil([&] {
            player.play(sound(name));
            wait = std::min<std::chrono::milliseconds>(wait * 2, 8s);
            return waitUntil([&] { return playingIs({name}); }, wait);
        });
    }

    void writeSilence(const std::string& name, double seconds) {
        const int rate = 22050;
        // Two bytes for each 16-bit mono sample: 6 seconds make 132300 samples and 264600 bytes.
        const std::size_t bytes = static_cast<std::size_t>(seconds * rate) * 2;
        // The parentheses in Bytes(bytes) make that many zero bytes, which is silence in signed
        // 16-bit samples; braces would make a single element.
        const Bytes wav = riff({chunk("fmt ", fmtBody(1, 1, rate, 16)), chunk("data", Bytes(bytes))});
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything plays it.
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    }
    // Only builds the path and does not ask whether the file exists; tests pass missing names on
    // purpose.
    QString sound(const std::string& name) const { return QString::fromStdString((dir / name).string()); }

    fs::path dir, socketDir;
    std::string socket;
    pid_t server = -1;
    std::unique_ptr<OutputWatch> events;
};

TEST_F(SoundServer, ASoundPlaysAndANewOneCutsItOff) {
    startServer();
    ASSERT_NO_FATAL_FAILURE(watchEvents());
    SoundPlayer player;
    player.play(sound("Long.wav"));
    ASSERT_TRUE(waitUntil([&] { return playingIs({"Long.wav"}); })) << "the sound never reached the server";
    player.play(sound("Other.wav"));
    // Long.wav had 30 s to go: gone at once, and only the new sound plays.
    EXPECT_TRUE(waitUntil([&] { return playingIs({"Other.wav"}); })) << "the first sound was not cut off";
    // A sound that ends leaves no stream behind: the third stream, Short.wav's (0.3 s),
    // goes by itself, with nothing played after it.
    player.play(sound("Short.wav"));
    EXPECT_TRUE(waitUntil([&] { return streamsMade() == 3 && streamsGone() == 3; }))
        << "made " << streamsMade() << " streams, " << streamsGone() << " gone";
    EXPECT_TRUE(playingIs({}));
}

TEST_F(SoundServer, AFileThatCannotPlayIsSilenceAndStillStopsTheSoundPlaying) {
    startServer();
    SoundPlayer player;
    std::ofstream(dir / "Broken.wav") << "not a sound";
    for (const char* bad : {"Missing.wav", "Broken.wav"}) {
        SCOPED_TRACE(bad);
        player.play(sound("Long.wav"));
        // Each round needs a sound on the server beforehand, or the empty list expected below
        // would prove nothing.
        ASSERT_TRUE(waitUntil([&] { return playingIs({"Long.wav"}); }));
        player.play(sound(bad));
        EXPECT_TRUE(waitUntil([&] { return playingIs({}); }));
    }
}

TEST_F(SoundServer, WithoutAServerItIsSilentAndPlaysAgainOnceAServerIsBack) {
    SoundPlayer player;  // no server yet: silence, no error
    player.play(sound("Long.wav"));
    startServer();
    // The server goes away while a sound plays, and comes back: the game need not restart.
    ASSERT_TRUE(playsOnceTheServerAnswers(player, "Long.wav"));
    stopServer();
    player.play(sound("Other.wav"));
    startServer();
    EXPECT_TRUE(playsOnceTheServerAnswers(player, "Other.wav")) << "no sound after the server came back";
}

// A sound cut off at any moment of its start, even before the server has confirmed its
// stream, leaves no stream behind. The sound that cuts it off is short and goes by itself,
// so after each cut the server must come to hold no stream, with every one made gone.
TEST_F(SoundServer, ASoundCutOffWhileItStartsLeavesNoStream) {
    startServer();
    ASSERT_NO_FATAL_FAILURE(watchEvents());
    SoundPlayer player;
    player.play(sound("Short.wav"));  // connected: the sounds below start at once
    ASSERT_TRUE(waitUntil([&] { return streamsMade() == 1 && streamsGone() == 1; }));
    for (const auto delay : {0us, 200us, 500us, 1000us, 2000us, 5000us, 10000us, 20000us}) {
        SCOPED_TRACE(delay.count());
        const std::size_t before = streamsMade();
        player.play(sound("Long.wav"));
        std::this_thread::sleep_for(delay);
        player.play(sound("Short.wav"));
        // A stream that stayed would keep the count of those gone behind for good.
        EXPECT_TRUE(
            waitUntil([&] { return streamsMade() > before && streamsGone() == streamsMade() && playingIs({}); }, 20s))
            << "made " << streamsMade() << " streams, " << streamsGone() << " gone";
    }
}

// A server that takes the connection and never answers: the game must not wait for it,
// neither when it plays a sound nor when it ends.
TEST_F(SoundServer, AServerThatNeverAnswersIsNeverWaitedFor) {
    // The leading :: reaches the system call, which the fixture's member named socket would
    // otherwise hide.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, because copy adds no terminating zero; the one needed comes from the zeroed
    // address.
    ASSERT_LT(socket.size(), sizeof address.sun_path);
    socket.copy(address.sun_path, socket.size());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The kernel completes connections for a listening socket by itself, up to the backlog. As
    // accept is never called, a client connects and then hears nothing.
    ASSERT_EQ(listen(listener, 4), 0);

    const auto started = std::chrono::steady_clock::now();
    {
        SoundPlayer player;
        // Even turns ask for the missing file and odd turns for the long one, so both starting and
        // stopping a sound are tried without an answer.
        for (int i = 0; i < 20; ++i) player.play(sound(i % 2 ? "Long.wav" : "Missing.wav"));
        std::this_thread::sleep_for(200ms);  // the connection is pending now
        // The block ends right after this call, so the player's destructor falls within the
        // measured time.
        player.play(sound("Long.wav"));
    }
    // Microseconds in truth; the bound only tells a wait for the server from none.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    close(listener);
}

}  // namespace
}  // namespace youlong

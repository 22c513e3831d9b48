// A recording stand-in for the machine, for tests and benchmarks: it logs what the game asks for.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "game/platform/platform.h"

namespace youlong {

class FakePlatform : public Platform {
public:
    struct Message {
        std::string text;
        std::string title;
        MessageIcon icon;
    };

    // ---- what the test sets ----
    int screenW = 15360;  // 1024 x 768 pixels
    int screenH = 11520;
    bool settingsWritable = true;
    // Numbers rnd() returns before it falls back to the seeded generator.
    std::deque<double> scriptedRandom;

    // ---- what the game did ----
    std::vector<std::string> sounds;  // full paths, in the order asked for
    int cursorCount = 0;              // the pointer is visible while >= 0
    std::vector<int> sleeps;
    std::function<void()> duringSleep;  // what a test looks at while the game waits in a sleep
    bool screenSaverRunning = false;
    int randomizeCalls = 0;
    int rndCalls = 0;
    std::vector<Message> messages;
    bool ended = false;
    std::map<std::tuple<std::string, std::string, std::string>, std::string> settings;
    // The replays asked for as pictures (program folder, map), and what each is answered.
    std::vector<std::pair<std::filesystem::path, std::string>> pictureRequests;
    ReplayPicture pictureAnswer{true, "/home/player/Pictures/map.gif", false, ""};
    // The keyboard layout in use: the names of the keys at their places (X key codes).
    std::map<uint32_t, std::string> layout;

    explicit FakePlatform(unsigned seed = 1) : rng_(seed) {}

    void seed(unsigned s) { rng_.seed(s); }

    // File names (without folders) of the sounds asked for.
    std::vector<std::string> soundNames() const {
        std::vector<std::string> names;
        for (const auto& s : sounds) names.push_back(std::filesystem::path(s).filename().string());
        return names;
    }

    int screenWidthTwips() override { return screenW; }
    int screenHeightTwips() override { return screenH; }
    void playSound(const std::string& path) override { sounds.push_back(path); }
    int showCursor(bool show) override { return cursorCount += show ? 1 : -1; }
    void setScreenSaverRunning(bool running) override { screenSaverRunning = running; }
    void sleep(int ms) override {
        sleeps.push_back(ms);
        if (duringSleep) duringSleep();
    }

    // The rule: 1 point is 20 twips; an ASCII character is half a point-size em wide,
    // any other character a whole em; the height is 1.2 em.
    TextExtent textExtent(const std::string& caption, const Font& font) override {
        double ems = 0;
        for (size_t i = 0; i < caption.size();) {
            unsigned char c = static_cast<unsigned char>(caption[i]);
            size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            ems += c < 0x80 ? 0.5 : 1.0;
            i += len;
        }
        double em = font.size * 20;
        return TextExtent{ems * em, 1.2 * em};
    }

    std::string getSetting(const std::string& app, const std::string& section, const std::string& key,
                           const std::string& fallback) override {
        auto it = settings.find({app, section, key});
        return it == settings.end() ? fallback : it->second;
    }
    bool saveSettings(const std::string& app, const std::string& section, const SettingValues& values) override {
        if (!settingsWritable) return false;
        for (const auto& [key, value] : values) settings[{app, section, key}] = value;
        return true;
    }

    // Seeding from the clock would make tests differ run to run: the fake only counts it.
    void randomize() override { ++randomizeCalls; }
    double rnd() override {
        ++rndCalls;
        if (!scriptedRandom.empty()) {
            double r = scriptedRandom.front();
            scriptedRandom.pop_front();
            return r;
        }
        return std::uniform_real_distribution<double>(0.0, 1.0)(rng_);
    }

    void messageBox(const std::string& text, const std::string& title, MessageIcon icon) override {
        messages.push_back({text, title, icon});
    }
    void endProgram() override { ended = true; }
    std::string keyName(uint32_t scanCode) override {
        const auto it = layout.find(scanCode);
        return it == layout.end() ? std::string() : it->second;
    }
    ReplayPicture writeReplayPicture(const std::filesystem::path& appDir, const std::string& mapFile) override {
        pictureRequests.emplace_back(appDir, mapFile);
        return pictureAnswer;
    }

private:
    std::mt19937_64 rng_;
};

}  // namespace youlong

// The machine as the game model sees it, realised with Qt on a Linux desktop.
#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "game/platform/platform.h"
#include "game/ui/screen_saver_flag.h"
#include "game/ui/sound_player.h"

namespace youlong {

// A caption's extent in a record's font, in twips, as Qt lays the text out.
TextExtent qtTextExtent(const std::string& caption, const Font& font);

class QtPlatform : public Platform {
public:
    // appDir is the runtime folder, soundsDir where the shipped sounds are.
    QtPlatform(std::filesystem::path appDir, std::filesystem::path soundsDir);
    ~QtPlatform() override;

    // The game window: parent of message boxes, holder of the keyboard.
    void setWindow(QWidget* window);
    ScreenSaverFlag& screenSaverFlag() { return screenSaverFlag_; }
    // Runs before the thread blocks in sleep(), so the screen shows the state it waits in.
    void setBeforeSleep(std::function<void()> f) { beforeSleep_ = std::move(f); }
    // Told true before a message box waits for its answer, false after.
    void setAroundModal(std::function<void(bool)> f) { aroundModal_ = std::move(f); }
    // Runs when the game takes over the screen at start-up.
    void setTakeOverScreen(std::function<void()> f) { takeOverScreen_ = std::move(f); }
    // The screen the game plays on, in pixels (the whole map's area when chosen).
    void setFieldSize(std::function<QSize()> f) { fieldSize_ = std::move(f); }
    int cursorCount() const { return cursorCount_; }
    // Connects to the sound server ahead of the first sound, as a game with the sound on
    // does at start-up; a game without sound never connects.
    void openSound();
    bool soundOpened() const { return sounds_ != nullptr; }
    // While held, a sound asked for waits (only the latest: each cuts off the one before
    // anyway) and plays when the hold ends. The start-up holds them until its first frame
    // is out: the first title's click would load the sound library before it.
    void holdSounds(bool held);
    bool soundsHeld() const { return soundsHeld_; }

    int screenWidthTwips() override;
    int screenHeightTwips() override;
    void playSound(const std::string& path) override;
    int showCursor(bool show) override;
    void setScreenSaverRunning(bool running) override;
    void sleep(int ms) override;
    TextExtent textExtent(const std::string& caption, const Font& font) override;
    std::string getSetting(const std::string& app, const std::string& section, const std::string& key,
                           const std::string& fallback) override;
    bool saveSettings(const std::string& app, const std::string& section, const SettingValues& values) override;
    void randomize() override;
    double rnd() override;
    void messageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
    void endProgram() override;
    std::string keyName(uint32_t scanCode) override;
    std::filesystem::path programDir() override { return appDir_; }
    std::filesystem::path soundsDir() override { return soundsDir_; }
    void takeOverScreen() override;
    void screenChanged(int widthTwips, int heightTwips) override;
    ReplayPicture writeReplayPicture(const std::filesystem::path& appDir, const std::string& mapFile) override;

private:
    std::filesystem::path appDir_;
    std::filesystem::path soundsDir_;
    QPointer<QWidget> window_;
    std::unique_ptr<SoundPlayer> sounds_;  // made at the first sound or openSound(): none while the sound is off
    bool soundsHeld_ = false;
    std::optional<std::string> heldSound_;
    ScreenSaverFlag screenSaverFlag_;
    std::function<void()> beforeSleep_;
    std::function<void()> takeOverScreen_;
    std::function<void(bool)> aroundModal_;
    std::function<QSize()> fieldSize_;
    int cursorCount_ = 0;
    bool cursorHidden_ = false;
    std::mt19937_64 random_{0};
};

}  // namespace youlong

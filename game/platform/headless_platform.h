// A machine with no window, sound or pointer: the game model run on its own clock, as fast as it goes.
#pragma once

#include <random>
#include <string>

#include "game/platform/platform.h"

namespace youlong {

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform(int screenWidthTwips, int screenHeightTwips, std::filesystem::path programDir)
        : screenW_(screenWidthTwips), screenH_(screenHeightTwips), programDir_(std::move(programDir)) {}

    int screenWidthTwips() override { return screenW_; }
    int screenHeightTwips() override { return screenH_; }
    void playSound(const std::string&) override {}
    int showCursor(bool show) override { return cursorCount_ += show ? 1 : -1; }
    void setScreenSaverRunning(bool) override {}
    void sleep(int) override {}  // the model's clock moves on by itself
    // Captions are never seen: a rough em-based extent keeps their layout sane.
    TextExtent textExtent(const std::string& caption, const Font& font) override {
        return TextExtent{static_cast<double>(caption.size()) * font.size * 10, font.size * 24};
    }
    std::string getSetting(const std::string&, const std::string&, const std::string&,
                           const std::string& fallback) override {
        return fallback;
    }
    bool saveSettings(const std::string&, const std::string&, const SettingValues&) override { return false; }
    void randomize() override { rng_.seed(std::random_device{}()); }
    double rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
    void messageBox(const std::string&, const std::string&, MessageIcon) override {}
    void endProgram() override {}
    std::filesystem::path programDir() override { return programDir_; }

private:
    int screenW_, screenH_;
    std::filesystem::path programDir_;
    int cursorCount_ = 0;
    std::mt19937 rng_{1};
};

}  // namespace youlong

// The one QApplication of a game window test process, on Qt's offscreen platform.
#pragma once

#include <QApplication>

#include "game/ui/font_map.h"

namespace youlong {

// Made on first use, with the game's font substitutes; no display is needed.
inline QApplication& offscreenApp() {
    static int argc = 1;
    static char name[] = "youlong_window_test";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        installFontSubstitutions();
        return a;
    }();
    return *instance;
}

}  // namespace youlong

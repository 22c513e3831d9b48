// The settings panel over the title: opened with the stored settings, OK stores them and starts.
#include "game/core/game.h"

namespace youlong {

void Game::OpenSettingsPanel() {
    if (chartStale) {
        chartStale = false;
        p1.Cls();
        DrawMapChart();
    }
    readPanelSettings(iniPath(), *this);
    Picture1.visible = true;
    focus = Focus::Picture1;
}

void Game::cmdOK_Click() {
    // Settings that cannot be stored are not played either: the panel stays open, so
    // the player can cancel and play with the settings stored before.
    if (!writeGameSettings(iniPath(), *this)) {
        reportFailedWrite("设置");
        return;
    }
    Picture1.visible = false;
    focus = Focus::Window;
    lbl_Click(1);
}

void Game::cmdCancel_Click() {
    Picture1.visible = false;
    focus = Focus::Window;
}

} // namespace youlong

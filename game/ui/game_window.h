// The game window frmYoulong on screen: draws the form's records over a still copy of
// the desktop and hands every key, pointer move and click to the model's handlers.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

#include "game/ui/scene.h"

namespace youlong {

class Game;
class GameClock;
class QtPlatform;

class GameWindow : public QWidget {
    Q_OBJECT
public:
    GameWindow(Game& game, QtPlatform& platform, GameClock& clock);

    // Takes the desktop's picture, runs the start-up of the game and shows the window
    // over the whole screen.
    void open();

    // Brings the screen and the panels up to date with the records.
    void refresh();

    // Runs one model handler the way every event runs: the clock caught up first, the
    // window brought up to date and the clock re-armed after it.
    void dispatch(const std::function<void()>& handler);

    const Scene& scene() const { return scene_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // True while one of the panels' controls has the keyboard focus.
    bool panelHasFocus() const;

    Game& game_;
    QtPlatform& platform_;
    GameClock& clock_;
    QPixmap desktop_;
    Scene scene_;
    int pressedLabel_ = -1;
};

} // namespace youlong

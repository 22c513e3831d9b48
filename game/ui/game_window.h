// The game window frmYoulong on screen: draws the form's records over a still copy of
// the desktop and hands every key, pointer move and click to the model's handlers.
#pragma once

#include <QPixmap>
#include <QTimer>
#include <QTransform>
#include <QWidget>
#include <functional>
#include <memory>

#include "game/controls/panel_controls.h"
#include "game/core/record_ghost.h"
#include "game/pads/pad_events.h"
#include "game/pads/pad_keys.h"
#include "game/ui/scene.h"

class QPainter;

namespace youlong {

class AwayHold;
class Game;
class GameClock;
class HeldSign;
class NameBox;
class NextLevelPanelView;
class OptionsPanelView;
class QtPlatform;
class SettingsPanelView;

class GameWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPadCaptionMs = 2500;  // how long a pad's caption shows
    // A direction held outside the play comes again, as a held key does.
    static constexpr int kPadRepeatDelayMs = 400, kPadRepeatMs = 100;

    GameWindow(Game& game, QtPlatform& platform, GameClock& clock);
    ~GameWindow() override;  // the platform forgets the window

    // Call before the QApplication is made. A step repaints a few small cells: sent over
    // the X connection they cost less than a shared-memory image, whose every transfer
    // the server answers with an event that wakes the program once more.
    static void chooseFrameTransfer() {
        if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    }

    // Runs the start-up of the game, which takes over the screen.
    void open();

    // Takes a still picture of the desktop and covers the whole screen with the window.
    void takeOverScreen();

    // Brings the screen and the panels up to date with the records.
    void refresh();

    // A second start asked for the game: the window comes to the front, out of its
    // minimised state or from another desktop, and takes the keyboard again.
    void comeForward();

    // Runs one model handler the way every outside event runs: the clock caught up
    // first; the window brought up to date and the clock re-armed after it.
    void dispatch(const std::function<void()>& handler);

    // A pad plugged in, let go or pressed (PadInput): a press acts as the key it stands
    // for would, where that key would go; a pad coming or going is said in a caption.
    void padEvent(const PadEvent& event);
    // The caption saying so, while it shows; empty otherwise.
    const QString& padCaption() const { return padCaption_; }

signals:
    // The players' option to read pads or not changed (the program's start reads it
    // from the model itself).
    void padsWanted(bool read);

public:
    // The boxes and panels are null until their record first shows them.
    NameBox* soloNameBox() const { return soloBox_; }
    NameBox* pairNameBox() const { return pairBox_; }
    SettingsPanelView* settingsPanel() const { return settingsPanel_.get(); }
    NextLevelPanelView* nextLevelPanel() const { return nextLevelPanel_.get(); }
    OptionsPanelView* optionsPanel() const { return optionsPanel_.get(); }

    const Scene& scene() const { return scene_; }
    const RecordGhost& ghost() const { return ghost_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab belongs to the panels' own keyboard order (keyPressEvent), not Qt's focus chain.
    bool focusNextPrevChild(bool) override { return false; }

private:
    // The screen changed its size: the window covers it again and the model is told.
    void followScreen();
    // The field (the screen the model measured) drawn as large as fits the window,
    // centred, with its proportions kept: the identity while the two are the same size.
    void fitField();
    QPoint toField(const QPointF& windowPoint) const { return fromField_.map(windowPoint).toPoint(); }
    void rebuildForScale();
    // Keeps the panels shown during a game over the middle of a scaled field.
    void placePanelsOnField();
    // True while one of the panels' controls has the keyboard focus.
    bool panelHasFocus() const;
    // A name box's or panel's widgets and fonts are built the first time its record
    // shows it: a game that never opens one never pays for it.
    void buildShownPanels();
    // Panels and the keyboard focus as the records say.
    void syncPanels();
    // Enter in a name field goes to that field's key handler.
    void nameKey(Focus field, int keyAscii);
    // What a pad's key would reach now, from the records.
    PadScene padScene() const;
    void padPressed(int slot, PadButton button);
    // A pad's key sent as the keyboard's would be: to the widget given, else to the one
    // in this window that has the keys.
    void sendKey(const PadKey& key, QWidget* to = nullptr);
    void showPadCaption(const QString& text);
    void paintPadCaption(QPainter& painter);

    Game& game_;
    QtPlatform& platform_;
    GameClock& clock_;
    QPixmap desktop_;
    QTransform toWindow_;   // field pixels to window pixels
    QTransform fromField_;  // and back
    bool followingScreen_ = false;
    bool screenChanged_ = false;  // the screen changed its size since start-up
    bool soundOpened_ = false;    // asked for after the first frame
    double builtForScale_ = 0;    // the layout scale the panels and the scene's captions were made at
    Scene scene_;
    Scene next_;
    // The record's ghost looks at the game before every capture, so it keeps pace with
    // every step, whichever road the step came by (a tick, a key, a sleep's repaint).
    RecordGhost ghost_;
    int pressedLabel_ = -1;
    NameBox* soloBox_ = nullptr;                          // picShow(0)
    NameBox* pairBox_ = nullptr;                          // picShow(2)
    std::unique_ptr<SettingsPanelView> settingsPanel_;    // Picture1
    std::unique_ptr<NextLevelPanelView> nextLevelPanel_;  // Picture3
    std::unique_ptr<OptionsPanelView> optionsPanel_;      // over Picture1
    // The round held while the window is in sight but another window has the keyboard:
    // a sign over the panels too, and the click that goes on.
    HeldSign* heldSign_ = nullptr;
    std::unique_ptr<AwayHold> awayHold_;
    QString padCaption_;
    QTimer padCaptionTimer_;
    QTimer padRepeat_;  // runs only while a direction is held outside the play
    PadEvent held_{PadEvent::Released, -1};
    bool padsOff_ = false;  // the option as last told (padsWanted)
};

}  // namespace youlong

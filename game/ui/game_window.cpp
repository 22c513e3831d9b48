// The game window frmYoulong on screen: draws the form's records over a still copy of
// the desktop and hands every key, pointer move and click to the model's handlers.
#include "game/ui/game_window.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "game/core/game.h"
#include "game/pads/pad_captions.h"
#include "game/ui/away_hold.h"
#include "game/ui/colour.h"
#include "game/ui/current_desktop.h"
#include "game/ui/desktop_picture.h"
#include "game/ui/font_map.h"
#include "game/ui/game_clock.h"
#include "game/ui/key_codes.h"
#include "game/ui/name_box.h"
#include "game/ui/next_level_panel_view.h"
#include "game/ui/options_panel_view.h"
#include "game/ui/panel_box.h"
#include "game/ui/qt_platform.h"
#include "game/ui/screen_units.h"
#include "game/ui/settings_panel_view.h"
#include "game/ui/window_sign.h"

namespace youlong {

GameWindow::GameWindow(Game& game, QtPlatform& platform, GameClock& clock)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      game_(game),
      platform_(platform),
      clock_(clock),
      builtForScale_(layoutScale()),
      padsOff_(game.options.padsOff) {
    setWindowTitle(QStringLiteral("游龙无双"));
    setMouseTracking(true);
    // A click must not pull the keyboard away from a name field: focus moves only as
    // the records say.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);           // every pixel comes from the desktop's picture
    setAttribute(Qt::WA_InputMethodEnabled, false);  // the window takes keys, not text
    platform_.setWindow(this);
    platform_.setBeforeSleep([this] {
        // The whole program waits in a sleep; the screen shows what it waits on.
        refresh();
        repaint();
    });
    platform_.setTakeOverScreen([this] { takeOverScreen(); });
    platform_.setFieldSize(
        [this] { return QSize(game_.layout.screenW / kTwipsPerPixel, game_.layout.screenH / kTwipsPerPixel); });
    heldSign_ = new HeldSign(*this, [this] { activateWindow(); });
    awayHold_ = std::make_unique<AwayHold>(
        *this, clock_, platform_.screenSaverFlag(), [this] { return game_.roundLive && game_.clock.nextDue() >= 0; },
        [this] {
            heldSign_->setShown(awayHold_->heldInSight());
            update();
        });
    platform_.setAroundModal([this](bool waiting) { awayHold_->messageBox(waiting); });
    connect(&clock_, &GameClock::advanced, this, &GameWindow::refresh);
    connect(&padRepeat_, &QTimer::timeout, this, [this] {
        padRepeat_.setInterval(kPadRepeatMs);
        if (padScene().playScreen) padRepeat_.stop();  // a held key's repeats do nothing in play
        else padPressed(held_.slot, held_.button);
    });
    padCaptionTimer_.setSingleShot(true);
    padCaptionTimer_.setInterval(kPadCaptionMs);
    connect(&padCaptionTimer_, &QTimer::timeout, this, [this] {
        padCaption_.clear();
        update();
    });
}

GameWindow::~GameWindow() {
    platform_.setBeforeSleep({});
    platform_.setTakeOverScreen({});
    platform_.setFieldSize({});
    platform_.setAroundModal({});
    platform_.setWindow(nullptr);
}

void GameWindow::open() {
    platform_.holdSounds(true);  // until the first frame is out (paintEvent)
    dispatch([this] { game_.Form_Load(); });
    if (!isVisible()) takeOverScreen();
    // The first title lights the word under the pointer, or none, as any move of the
    // pointer would: not both looks of every word at once.
    const QPoint at = mapFromGlobal(QCursor::pos());
    int index = rect().contains(at) ? scene_.labelAt(toField(at)) : -1;
    if (index == kLblStartLit || index == kLblSettingsLit || index == kLblQuitLit) --index;
    dispatch([this, index] {
        game_.Form_MouseMove();
        if (index >= 0) game_.lbl_MouseMove(index);
    });
}

void GameWindow::takeOverScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // With no desktop (offscreen) the plain background stands in, as on any screen without one.
    desktop_ = takeDesktopPicture(screen);
    if (!followingScreen_) {
        followingScreen_ = true;
        if (screen) connect(screen, &QScreen::geometryChanged, this, &GameWindow::followScreen);
        connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen* now) {
            if (now) connect(now, &QScreen::geometryChanged, this, &GameWindow::followScreen, Qt::UniqueConnection);
            followScreen();
        });
    }
    // A bare X server has no window manager to make us full-screen: say it ourselves.
    setGeometry(area);
    setWindowState(Qt::WindowFullScreen);
    show();
    raise();
    activateWindow();
    setFocus();
}

void GameWindow::followScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    screenChanged_ = true;
    setGeometry(screen->geometry());
    dispatch([this] { game_.Form_Resize(); });  // its refresh fits the field to the new size
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitField();
}

void GameWindow::fitField() {
    const double fieldW = game_.layout.screenW / double(kTwipsPerPixel),
                 fieldH = game_.layout.screenH / double(kTwipsPerPixel);
    QTransform t;
    // Until the screen changes, the window is the screen the model measured, or with the
    // whole map the screen's middle 4:3, drawn as it is on whole pixels.
    const bool fieldApart = screenChanged_ || game_.options.wholeMap;
    if (fieldApart && fieldW > 0 && fieldH > 0 && (qRound(fieldW) != width() || qRound(fieldH) != height())) {
        const double scale = std::min(width() / fieldW, height() / fieldH);
        const double dx = (width() - scale * fieldW) / 2, dy = (height() - scale * fieldH) / 2;
        if (qFuzzyCompare(scale, 1.0)) t.translate(std::floor(dx), std::floor(dy));
        else t.translate(dx, dy);
        t.scale(scale, scale);
    }
    if (t == toWindow_) return;
    toWindow_ = t;
    fromField_ = t.inverted();
    placePanelsOnField();
    update();
}

// A changed screen at the title changed the size captions and panels are drawn at:
// the panels are built again when next shown, the captions drawn afresh.
void GameWindow::rebuildForScale() {
    builtForScale_ = layoutScale();
    delete soloBox_;
    soloBox_ = nullptr;
    delete pairBox_;
    pairBox_ = nullptr;
    settingsPanel_.reset();
    nextLevelPanel_.reset();
    optionsPanel_.reset();
    scene_ = Scene();
    next_ = Scene();
    update();
}

void GameWindow::placePanelsOnField() {
    if (toWindow_.isIdentity()) return;
    const std::pair<QWidget*, const Panel*> panels[] = {
        {soloBox_, &game_.nameBoxes.picShow[0]},
        {pairBox_, &game_.nameBoxes.picShow[2]},
        {nextLevelPanel_ ? nextLevelPanel_->root() : nullptr, &game_.challenge.nextLevel.Picture3},
        {settingsPanel_ ? settingsPanel_->root() : nullptr, &game_.settingsPanel.Picture1},
        {optionsPanel_ ? optionsPanel_->root() : nullptr, &game_.optionsPanel.PictureOptions},
    };
    for (const auto& [widget, panel] : panels) {
        if (!widget || !panel->visible) continue;
        const QRectF place(panel->left / double(kTwipsPerPixel), panel->top / double(kTwipsPerPixel),
                           panel->width / double(kTwipsPerPixel), panel->height / double(kTwipsPerPixel));
        const QPointF centre = toWindow_.map(place.center());
        const QPoint topLeft = (centre - QPointF(widget->width(), widget->height()) / 2).toPoint();
        if (widget->pos() != topLeft) widget->move(topLeft);
    }
}

void GameWindow::comeForward() {
    if (isMinimized()) showFullScreen();
    show();
    bringToCurrentDesktop(*this);
    raise();
    activateWindow();
}

void GameWindow::dispatch(const std::function<void()>& handler) {
    clock_.catchUp();
    game_.clock.handleEvent(handler);
    refresh();
    clock_.reschedule();
}

void GameWindow::refresh() {
    fitField();  // the model takes a changed screen's size at the title
    if (layoutScale() != builtForScale_) rebuildForScale();
    if (safePaletteShown() != game_.options.colourSafe) {
        // The palette changed: the field and every panel's captions drawn again in it.
        safePaletteShown() = game_.options.colourSafe;
        scene_ = Scene();
        for (QWidget* w : findChildren<QWidget*>()) w->update();
        update();
    }
    ghost_.follow(game_, game_.options.raceRecord);
    // The scene before last is filled again: its vectors keep their room.
    next_.capture(game_, &scene_, Scene::Options{.hint = true, .ghost = &ghost_});
    const QRegion dirty = next_.difference(scene_);
    std::swap(scene_, next_);
    if (!dirty.isEmpty()) {
        if (toWindow_.isIdentity()) {
            update(dirty);
        } else {
            QRegion onWindow;
            for (const QRect& r : dirty)
                onWindow += toWindow_.mapRect(QRectF(r)).toAlignedRect().adjusted(-1, -1, 1, 1);
            update(onWindow);
        }
    }
    syncPanels();
    placePanelsOnField();
    if (game_.options.padsOff != padsOff_) {
        padsOff_ = game_.options.padsOff;
        emit padsWanted(!padsOff_);
    }
}

void GameWindow::nameKey(Focus field, int keyAscii) {
    switch (field) {
    case Focus::Text1: dispatch([this, keyAscii] { game_.nameBoxes.Text1_KeyPress(keyAscii); }); break;
    case Focus::Text3: dispatch([this, keyAscii] { game_.nameBoxes.Text3_KeyPress(keyAscii, game_.focus); }); break;
    case Focus::Text4: dispatch([this, keyAscii] { game_.nameBoxes.Text4_KeyPress(keyAscii, game_.focus); }); break;
    default: break;
    }
}

void GameWindow::buildShownPanels() {
    auto nameBox = [this](const Panel& panel, const std::vector<int>& labels, std::vector<NameBox::Field> fields) {
        auto* box = new NameBox(this, panel, game_.lblC.data(), labels, std::move(fields));
        connect(box, &NameBox::handlerKey, this, &GameWindow::nameKey);
        // Typing changes only the box's text: nothing to schedule or draw but the box.
        connect(box, &NameBox::typed, this,
                [this](Focus field, const std::string& text) { game_.nameBoxes.Text_Change(field, text); });
        return box;
    };
    if (!soloBox_ && game_.nameBoxes.picShow[0].visible)
        soloBox_ = nameBox(game_.nameBoxes.picShow[0], {kCapSoloTitle, kCapSoloPrompt, kCapSoloCredit},
                           {{&game_.nameBoxes.Text1, Focus::Text1}});
    if (!pairBox_ && game_.nameBoxes.picShow[2].visible)
        pairBox_ =
            nameBox(game_.nameBoxes.picShow[2], {kCapPairTitle, kCapPairPlayer1, kCapPairPlayer2, kCapPairCredit},
                    {{&game_.nameBoxes.Text3, Focus::Text3}, {&game_.nameBoxes.Text4, Focus::Text4}});
    const Dispatch run = [this](const std::function<void()>& handler) { dispatch(handler); };
    if (!settingsPanel_ && game_.settingsPanel.Picture1.visible)
        settingsPanel_ =
            std::make_unique<SettingsPanelView>(this, game_.settingsPanel, game_.mapBrowser, game_.lblC, run);
    if (!nextLevelPanel_ && game_.challenge.nextLevel.Picture3.visible)
        nextLevelPanel_ = std::make_unique<NextLevelPanelView>(this, game_.challenge.nextLevel, game_.lblC, run);
    if (!optionsPanel_ && game_.optionsPanel.PictureOptions.visible)
        optionsPanel_ = std::make_unique<OptionsPanelView>(this, game_.optionsPanel, run);
}

void GameWindow::syncPanels() {
    buildShownPanels();
    for (NameBox* box : {soloBox_, pairBox_})
        if (box) box->sync(game_.focus);
    if (settingsPanel_) settingsPanel_->sync();
    if (nextLevelPanel_) nextLevelPanel_->sync();
    // The options panel lies over the settings panel, which takes no clicks meanwhile.
    const bool optionsShown = game_.optionsPanel.PictureOptions.visible;
    if (optionsPanel_) {
        optionsPanel_->sync();
        if (optionsShown) optionsPanel_->root()->raise();
    }
    if (settingsPanel_) settingsPanel_->root()->setEnabled(!optionsShown);
    QWidget* keys = settingsPanel_ ? settingsPanel_->keyboardWidget(game_.focus) : nullptr;
    if (keys && !keys->hasFocus()) keys->setFocus(Qt::OtherFocusReason);
    const bool nameHasKeys =
        (soloBox_ && soloBox_->fieldFor(game_.focus)) || (pairBox_ && pairBox_->fieldFor(game_.focus));
    if (!keys && !nameHasKeys && panelHasFocus()) setFocus(Qt::OtherFocusReason);
}

// Only the region that changed: two snakes far apart make two small regions, not one
// large rectangle around both.
void GameWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QRegion clip = event->region();
    if (!toWindow_.isIdentity()) {
        // A field scaled to a screen of another size, or the whole map's 4:3 area: the rest
        // of the screen dark.
        const QSizeF field(game_.layout.screenW / double(kTwipsPerPixel),
                           game_.layout.screenH / double(kTwipsPerPixel));
        const QRect fieldOnWindow = toWindow_.mapRect(QRectF(QPointF(0, 0), field)).toAlignedRect();
        for (const QRect& r : clip.subtracted(fieldOnWindow)) painter.fillRect(r, noDesktopColour());
        QRegion inField;
        for (const QRect& r : clip) inField += fromField_.mapRect(QRectF(r)).toAlignedRect().adjusted(-1, -1, 1, 1);
        clip = inField & QRect(QPoint(0, 0), field.toSize());
        painter.setTransform(toWindow_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipRegion(clip);
    }
    const QSize fieldSize(qRound(game_.layout.screenW / double(kTwipsPerPixel)),
                          qRound(game_.layout.screenH / double(kTwipsPerPixel)));
    const auto desktop = [&](QPainter& p, const QRect& r) {
        if (game_.options.colourSafe) {
            p.fillRect(r, toQColor(kSafeField));  // the palette's plain field, the desktop's picture hidden
        } else if (desktop_.isNull()) {
            p.fillRect(r, noDesktopColour());
        } else if (desktop_.size() == fieldSize) {
            p.drawPixmap(r, desktop_, r);
        } else if (desktop_.size() == size() && toWindow_.type() == QTransform::TxTranslate) {
            // The whole map's area on the screen it was taken on: that part of the desktop.
            p.drawPixmap(r, desktop_, r.translated(qRound(toWindow_.dx()), qRound(toWindow_.dy())));
        } else {
            // The desktop's picture was taken on the screen as it was before.
            const double sx = desktop_.width() / double(fieldSize.width()),
                         sy = desktop_.height() / double(fieldSize.height());
            p.drawPixmap(QRectF(r), desktop_, QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy));
        }
    };
    scene_.paint(painter, clip, palette().color(QPalette::ButtonText), desktop);
    painter.resetTransform();
    painter.setClipping(false);
    if (awayHold_->readyShown()) paintSign(painter, rect(), QStringLiteral("准 备"), 42);
    if (!padCaption_.isEmpty()) paintPadCaption(painter);
    if (!soundOpened_) {
        // The sound server is asked for once the first frame is out, so that the first
        // sound needs no wait for it, and the start-up none for its library; a sound the
        // start-up asked for (the click of a title word under the pointer) plays now.
        soundOpened_ = true;
        QTimer::singleShot(0, this, [this] {
            if (game_.options.sound) platform_.openSound();
            platform_.holdSounds(false);
        });
    }
}

// The window's own focus child, which it keeps also while it is not the active window:
// with no window manager the window may be inactive for a moment after a message box,
// and a hidden name field must not go on holding the keys then.
bool GameWindow::panelHasFocus() const {
    const QWidget* focus = focusWidget();
    return focus && focus != this && isAncestorOf(focus);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    awayHold_->keyPressed();
    const quint32 scanCode = event->nativeScanCode();
    // The options panel over the settings panel: its keyboard order, or the key a
    // direction waits for, Esc and M.
    if (game_.focus == Focus::Options) {
        if (optionsPanel_ && optionsPanel_->key(event->key(), event->modifiers())) {
            refresh();
            return;
        }
        const KeyPress key{virtualKeyCode(event->key(), scanCode), scanCode,
                           keyName(event->key(), event->text(), event->modifiers(), scanCode)};
        dispatch([&] { game_.optionsPanel.PictureOptions_KeyDown(key); });
        return;
    }
    // The settings panel holds the keyboard while it is shown; its list keeps the keys
    // it moves by, and hands on Enter and Esc.
    if (game_.focus == Focus::Picture1) {
        if (settingsPanel_ && settingsPanel_->key(event->key(), event->modifiers())) {
            refresh();
            return;
        }
        const int code = virtualKeyCode(event->key(), scanCode);
        if (code == kKeyM) dispatch([&] { game_.optionsPanel.switchSound(); });
        else if (code != 0) dispatch([&] { game_.settingsPanel.Picture1_KeyDown(code); });
        return;
    }
    if (panelHasFocus()) {
        event->ignore();
        return;
    }
    // The next-level panel holds the keyboard without a focus widget of its own: its
    // key handler takes the character of the key.
    if (game_.focus == Focus::Picture3) {
        if (nextLevelPanel_ && nextLevelPanel_->key(event->key(), event->modifiers())) {
            refresh();
            return;
        }
        if (virtualKeyCode(event->key(), scanCode) == kKeyM) {
            dispatch([&] { game_.optionsPanel.switchSound(); });
            return;
        }
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const int ascii = enter ? kKeyEnter : (event->text().isEmpty() ? 0 : event->text().at(0).unicode());
        if (ascii != 0) dispatch([&] { game_.challenge.nextLevel.Picture3_KeyPress(ascii, game_.lblC); });
        return;
    }
    const int code = virtualKeyCode(event->key(), scanCode);
    if (code == 0) {
        event->ignore();
        return;
    }
    dispatch([&] { game_.keyPressed(code, scanCode, event->isAutoRepeat()); });
}

void GameWindow::mouseMoveEvent(QMouseEvent* event) {
    const int index = scene_.labelAt(toField(event->position()));
    if (index >= 0) dispatch([&] { game_.lbl_MouseMove(index); });
    else dispatch([&] { game_.Form_MouseMove(); });
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
    pressedLabel_ = -1;
    if (event->button() == Qt::LeftButton) pressedLabel_ = scene_.labelAt(toField(event->position()));
}

// A click is a press and a release on the same label, as the labels' Click event is.
void GameWindow::mouseReleaseEvent(QMouseEvent* event) {
    const int index = scene_.labelAt(toField(event->position()));
    const bool click = event->button() == Qt::LeftButton && index >= 0 && index == pressedLabel_;
    pressedLabel_ = -1;
    if (click) dispatch([&] { game_.lbl_Click(index); });
}

void GameWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    platform_.screenSaverFlag().windowShown();
    // Exposure comes to the QWindow, not to the widget.
    if (windowHandle()) windowHandle()->installEventFilter(this);
    awayHold_->update();
}

void GameWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    awayHold_->update();
}

void GameWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange) awayHold_->update();
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle())
        QTimer::singleShot(0, this, [this] { awayHold_->update(); });  // after the window has taken it in
    return QWidget::eventFilter(watched, event);
}

}  // namespace youlong

namespace youlong {

PadScene GameWindow::padScene() const {
    PadScene scene;
    scene.playScreen = game_.playScreen && game_.focus == Focus::Window;
    scene.twoPlayer = game_.settings.twoPlayer;
    scene.swapped = game_.options.padsSwapped;
    for (size_t i = 0; i < 2; ++i) {
        scene.steering[i] = kSnakeTraits[i].keys;
        scene.dir[i] = game_.snakes[i].dir;
    }
    scene.roundLive = game_.roundLive;
    // The pause as the halt hint knows it: a live round whose step timer is off.
    scene.paused = game_.roundLive && !game_.snakes[0].stepTimer.enabled() && !game_.recorder.replaying();
    return scene;
}

void GameWindow::padEvent(const PadEvent& event) {
    if (game_.options.padsOff) return;  // the reader is being stopped (padsWanted)
    switch (event.type) {
    case PadEvent::Pressed:
        padRepeat_.stop();
        padPressed(event.slot, event.button);
        if (isDirection(event.button) && !padScene().playScreen) {
            held_ = event;
            padRepeat_.start(kPadRepeatDelayMs);
        }
        break;
    case PadEvent::Released:  // keys act as they go down; a held direction stops coming
        if (event.slot == held_.slot && event.button == held_.button) padRepeat_.stop();
        break;
    case PadEvent::Plugged: showPadCaption(QString::fromStdString(padCaptionOf(event))); break;
    case PadEvent::Unplugged: {
        if (event.slot == held_.slot) padRepeat_.stop();
        // A snake whose pad is gone would run on unsteered: the round pauses, as the
        // space bar pauses it.
        const PadScene scene = padScene();
        const int snake = snakeOfPad(event.slot, scene.twoPlayer, scene.swapped);
        const bool pause = scene.playScreen && scene.roundLive && !scene.paused && !game_.recorder.replaying() &&
                           snake >= 0 && game_.snakes[static_cast<size_t>(snake)].armed &&
                           !QApplication::activeModalWidget();
        if (pause) sendKey({kKeySpace});
        showPadCaption(QString::fromStdString(padCaptionOf(event, pause)));
        break;
    }
    }
}

void GameWindow::padPressed(int slot, PadButton button) {
    // A message box waiting for its answer takes the pad as it takes the keys.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        sendKey(padKey(PadScene{}, slot, button), modal->focusWidget() ? modal->focusWidget() : modal);
        return;
    }
    // Away (another window active, minimised) the game takes no key, nor a pad's press.
    if (!isActiveWindow()) return;
    awayHold_->keyPressed();
    for (NameBox* box : {soloBox_, pairBox_}) {
        if (NameField* field = box ? box->fieldFor(game_.focus) : nullptr; field && box->isVisible()) {
            field->padPressed(button);
            return;
        }
    }
    const PadScene scene = padScene();
    const PadKey key = padKey(scene, slot, button);
    if (key.code == 0) return;
    const bool steers = scene.playScreen && key.code != kKeyEnter && key.code != kKeyEsc && key.code != kKeySpace;
    // A turn goes straight to the key handler: the snake's own key, whatever key it is.
    if (steers) dispatch([this, code = key.code] { game_.Form_KeyDown(code); });
    else sendKey(key);
}

void GameWindow::sendKey(const PadKey& key, QWidget* to) {
    int qtKey = qtKeyOf(key.code);
    if (qtKey == 0) return;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (key.shift) {
        modifiers = Qt::ShiftModifier;
        if (qtKey == Qt::Key_Tab) qtKey = Qt::Key_Backtab;
    }
    const QString text = qtKey == Qt::Key_Return   ? QStringLiteral("\r")
                         : qtKey == Qt::Key_Escape ? QStringLiteral("\x1b")
                         : qtKey == Qt::Key_Space  ? QStringLiteral(" ")
                         : qtKey == Qt::Key_Tab    ? QStringLiteral("\t")
                                                   : QString();
    // Where the keyboard's key would go: the widget with Qt's focus in this window (the
    // map list, a name field), else the window itself.
    if (!to) {
        QWidget* focus = QApplication::focusWidget();
        to = focus && (focus == this || isAncestorOf(focus)) ? focus : this;
    }
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(to, &release);
}

void GameWindow::showPadCaption(const QString& text) {
    padCaption_ = text;
    padCaptionTimer_.start();
    update();
}

// The pad's caption at the top edge of the screen, above the title's words, between the
// countdown and the lives, on a dark plate that keeps it readable over any desktop; it
// hides a strip of the field for a moment only.
void GameWindow::paintPadCaption(QPainter& painter) {
    painter.setFont(toQFont(Font{"楷体_GB2312", 15, true, false}));
    QRect box = painter.fontMetrics().boundingRect(padCaption_).adjusted(-12, -4, 12, 4);
    box.moveCenter(QPoint(width() / 2, 0));
    box.moveTop(2);
    painter.fillRect(box, QColor(0, 0, 0, 160));
    painter.setPen(QColor(255, 255, 160));
    painter.drawText(box, Qt::AlignCenter, padCaption_);
}

}  // namespace youlong

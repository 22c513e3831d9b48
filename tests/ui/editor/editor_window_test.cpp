// The editor's window on the offscreen platform: layout, controls following the records, message boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include <filesystem>

#include "editor/map_editor.h"
#include "editor/ui/editor_window.h"
#include "editor/ui/qt_editor_platform.h"
#include "mapfile/map_file.h"
#include "tests/support/scratch_dir.h"
#include "tests/unit/editor/fake_editor_platform.h"

namespace youlong::editor::ui {
namespace {

namespace fs = std::filesystem;
using youlong::editor::testing::FakeEditorPlatform;

// The application main() below made; it outlives every test.
QApplication& app() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

// Measured through a throwaway real platform, so the fake that the fixture builds has the same
// screen size in twips as the screen the window is shown on.
QSizeF screenTwips() {
    app();
    QtEditorPlatform qt;
    return {qt.screenWidthTwips(), qt.screenHeightTwips()};
}

// Halves round away from zero: 37.5 gives 38.
int rounded(double v) { return static_cast<int>(std::lround(v)); }

// The model over the offscreen screen, with the recording fake for its messages.
class WindowTest : public ::testing::Test {
public:
    // The window goes first, because it was built over the editor, and only then the folder that
    // the editor was given.
    ~WindowTest() override {
        window.reset();
        fs::remove_all(appDir);
    }

protected:
    WindowTest()
        : platform(screenTwips().width(), screenTwips().height()),
          appDir(freshScratchDir("editor_ui")),
          editor(platform, appDir) {
        fs::remove_all(appDir);
        // The tests write their map files straight into Maps, so it has to exist before they run.
        fs::create_directories(appDir / "Maps");
        // The records are loaded before the window is built over them.
        editor.Form_Load();
        window = std::make_unique<EditorWindow>(editor);
        window->show();
    }

    // Captions are compared only when T is QPushButton; for another type the loop does nothing and
    // the result is null. The search goes through all descendants, so it also finds a button
    // inside a dialog, such as 确定, and the first match wins.
    template <typename T>
    T* child(const QString& text) const {
        for (T* w : window->findChildren<T*>())
            if constexpr (std::is_same_v<T, QPushButton>) {
                if (w->text() == text) return w;
            }
        return nullptr;
    }
    QList<QLineEdit*> boxes() const { return window->findChildren<QLineEdit*>(); }
    // Finds a box by what it holds at this moment, so a test looks its box up while the starting
    // text ("0", "99", "默认") is still there and keeps the pointer from then on.
    QLineEdit* boxWithText(const QString& text) const {
        for (QLineEdit* e : boxes())
            if (e->text() == text) return e;
        return nullptr;
    }

    // Members are initialised in this order: the editor takes the platform and the folder, so both
    // stand before it, and the window comes last.
    FakeEditorPlatform platform;
    fs::path appDir;
    MapEditor editor;
    std::unique_ptr<EditorWindow> window;
};

TEST_F(WindowTest, LaysOutTheWindowInTwips) {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(window->size(), QSize(rounded(screen.width() * 0.75), rounded(screen.height() * 0.75)));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());  // a fixed border
    EXPECT_EQ(window->windowTitle(), QStringLiteral("地图编辑器(游龙无双 V1.6专用)"));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    const QStringList order = {"新建", "全屏填满", "读取", "保存", "帮助", "退出"};
    // 15 twips make a pixel: the measures are in twips, the widgets in pixels.
    const int gridWidth = rounded(editor.measures().gridWidth / 15.0);
    for (int i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i].toStdString());
        QPushButton* b = child<QPushButton>(order[i]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->size(), QSize(101, 37));  // 1515 x 555 twips
        // The gap to the grid is a twelfth of a button's width, 126.25 twips or about 8.4 pixels.
        // The sum is rounded once, at the end; rounding the parts separately could be a pixel off.
        EXPECT_EQ(b->x(), rounded((editor.measures().gridWidth + 1515 / 12.0) / 15));
        // The tops lie at tenths of the window's height, from 2/10 for 新建 (i = 0) to 7/10 for 退出
        // (i = 5).
        EXPECT_NEAR(b->y(), window->height() * (i + 2) / 10.0, 1.0);
        EXPECT_GT(b->x(), gridWidth);
        EXPECT_EQ(b->palette().color(QPalette::Button), QColor(255, 224, 192));
    }
    EXPECT_EQ(window->focusWidget(), child<QPushButton>("读取"));
}

TEST_F(WindowTest, ControlsFollowTheRecordsAndTypingReachesTheModel) {
    QCheckBox* check1 = window->findChild<QCheckBox*>();
    QLineEdit* text2 = boxWithText("99");
    ASSERT_TRUE(check1 && text2);
    EXPECT_FALSE(text2->isEnabled());
    check1->click();
    EXPECT_TRUE(editor.form().check1.ticked);
    EXPECT_TRUE(text2->isEnabled());
    // Enabled, it looks so: its digits drawn dark, as in every box that takes typing.
    const QImage shot = text2->grab().toImage();
    // Starts at white, and the loop keeps the lowest grey value found. Four columns at each side
    // are left out, which keeps the box's left and right edges from counting as dark text.
    int darkest = 255;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 4; x < shot.width() - 4; ++x) darkest = std::min(darkest, qGray(shot.pixel(x, y)));
    EXPECT_LT(darkest, 90) << "the enabled time field's text is drawn grey";

    QLineEdit* text3 = boxWithText("默认");
    ASSERT_NE(text3, nullptr);
    EXPECT_EQ(text3->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // With everything selected, the first letter typed replaces 默认 instead of being added to it.
    text3->selectAll();
    QTest::keyClicks(text3, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(editor.form().text3.text, "abcdefghijklmnop");  // 16 characters at most

    // A longer name that a map's file brought in stays whole.
    const std::string longName(40, 'n');
    // Written before 读取 is clicked, and the only map in the folder, hence the single row below.
    // Its 40 characters are well past the 16 that typing allows.
    ASSERT_TRUE(writeMap(appDir / "Maps" / (longName + ".8H"), MapData{}));
    child<QPushButton>("读取")->click();
    auto* list = window->findChild<QListWidget*>();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentRow(), 0);
    child<QPushButton>("确定")->click();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(text3->text().toStdString(), longName);
    EXPECT_EQ(editor.form().text3.text, longName);

    // A save says it succeeded, under the boxes.
    text3->setText(QStringLiteral("saved"));
    // The last letter is typed because setText() alone does not count as an edit by the user (no
    // textEdited signal); the name becomes "savedx".
    QTest::keyClicks(text3, "x");
    child<QPushButton>("保存")->click();
    bool said = false;
    for (const QLabel* l : window->findChildren<QLabel*>())
        said |= l->text() == QStringLiteral("地图 savedx.8H 已保存。");
    EXPECT_TRUE(said) << "no word that the map was saved";
}

TEST_F(WindowTest, AFailedCheckPutsTheFocusInItsBox) {
    QLineEdit* text1 = boxWithText("0");
    ASSERT_NE(text1, nullptr);
    text1->selectAll();
    QTest::keyClicks(text1, "x");
    // Neither the simulated typing nor click() moves the focus, which starts on 读取, so finding it
    // in the box afterwards is the failed check's doing.
    child<QPushButton>("保存")->click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(window->focusWidget(), text1);
}

TEST_F(WindowTest, GridPressesReachTheCells) {
    QWidget* grid = window->childAt(1, 1);
    ASSERT_NE(grid, nullptr);
    // One and a half cells from the left is the middle of the second cell, index 1. With cells of
    // 600 twips that is 900 / 15 = pixel 60, in a cell that spans 40 to 79.
    const QPoint cell1(rounded(editor.measures().cellSize * 1.5 / 15), 5);
    QTest::mousePress(grid, Qt::LeftButton, {}, cell1);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, cell1);
    EXPECT_EQ(editor.grid().state(1), CellState::Obstacle);
    QTest::mousePress(grid, Qt::RightButton, {}, cell1);
    EXPECT_EQ(editor.grid().state(1), CellState::Free);
}

TEST_F(WindowTest, ClicksOnTheOpenDialogNeverReachTheCellsUnderIt) {
    ASSERT_TRUE(writeMap(appDir / "Maps" / "A.8H", MapData{}));
    child<QPushButton>(QStringLiteral("读取"))->click();
    QListWidget* list = window->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    QWidget* dialog = list->parentWidget();
    ASSERT_TRUE(dialog->isVisible());
    QWidget* title = nullptr;
    for (QLabel* l : dialog->findChildren<QLabel*>()) title = l;
    ASSERT_NE(title, nullptr);
    auto obstacles = [&] {
        int n = 0;
        for (int i = 0; i < editor.grid().count(); ++i) n += editor.grid().state(i) == CellState::Obstacle;
        return n;
    };
    // The left clicks come first, while the grid is still empty, so 0 obstacles must remain. An
    // obstaclesAfter of -1 means that the count must stay as it was just before the click.
    const struct {
        QWidget* target;
        QPoint at;
        Qt::MouseButton button;
        int obstaclesAfter;
    } cases[] = {
        {title, title->rect().center(), Qt::LeftButton, 0},
        {dialog, QPoint(3, 3), Qt::LeftButton, 0},
        {dialog, QPoint(dialog->width() / 2, dialog->height() - 3), Qt::LeftButton, 0},
        {title, title->rect().center(), Qt::RightButton, -1},
        {dialog, QPoint(3, 3), Qt::RightButton, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.x());
        // A right click frees a cell, which would go unnoticed on an empty grid, so the grid is
        // filled first.
        if (c.button == Qt::RightButton) editor.cmdAll_Click();
        // Counted after the fill and before the click; the order matters.
        const int expected = c.obstaclesAfter < 0 ? obstacles() : c.obstaclesAfter;
        QTest::mouseClick(c.target, c.button, {}, c.at);
        EXPECT_EQ(obstacles(), expected);
    }
}

// Finds the message box the platform has opened, checks it, and answers with a key.
void answerNextBox(const std::function<void(QMessageBox*)>& check, Qt::Key key) {
    // Call this before the code that opens the box, since that code blocks until the answer. The
    // zero timer fires once the box's own event loop runs. The lambda outlives this call, so it
    // holds copies of its captures.
    QTimer::singleShot(0, [check, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        check(box);
        QTest::keyClick(box, key);
    });
}

// A message box's text as it reads: its lines, without the markup that spaces them.
QString shownText(const QMessageBox* box) {
    QString text = QTextDocumentFragment::fromHtml(box->text()).toPlainText();
    // Qt's line separator and no-break space become a plain newline and space, so the result can
    // be compared with ordinary strings.
    text.replace(QChar(0x2028), QLatin1Char('\n'));
    text.replace(QChar(0xA0), QLatin1Char(' '));
    return text;
}

TEST(QtEditorPlatform, QuestionsDefaultToNoAndMessagesCarryTheirIcon) {
    app();
    QtEditorPlatform qt;
    answerNextBox(
        [](QMessageBox* box) {
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("YoulongEdit"));
            EXPECT_EQ(shownText(box), QStringLiteral("地图 a 已经存在,要替换吗?"));
            // Return presses the default button, so the answer below is No.
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        },
        Qt::Key_Return);
    EXPECT_FALSE(qt.askYesNo("地图 a 已经存在,要替换吗?", "YoulongEdit"));

    // Y chooses Yes by its shortcut, though No is the default.
    answerNextBox([](QMessageBox*) {}, Qt::Key_Y);
    EXPECT_TRUE(qt.askYesNo("q", "YoulongEdit"));

    answerNextBox(
        [](QMessageBox* box) {
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            EXPECT_EQ(shownText(box), QStringLiteral("a\n\nb"));  // CR LF shown as line breaks
        },
        Qt::Key_Return);
    qt.messageBox("a\r\n\r\nb", "YoulongEdit", MessageIcon::Error);

    answerNextBox([](QMessageBox* box) { EXPECT_EQ(box->icon(), QMessageBox::Information); }, Qt::Key_Return);
    qt.messageBox("没有地图", "YoulongEdit", MessageIcon::Information);

    // A long message is broken into lines set apart, none begun by a closing mark.
    const std::string longText =
        "把其中的 .8H 文件复制给朋友，放进他的游戏的 Maps 文件夹，他就能在《自得其乐》里玩了，让更多的人一起分享、一起玩";
    answerNextBox(
        [](QMessageBox* box) {
            // Looks at the raw text, as shownText() strips the markup that holds the spacing.
            EXPECT_TRUE(box->text().contains(QStringLiteral("line-height")));
            const QStringList lines = shownText(box).split(QLatin1Char('\n'));
            EXPECT_GT(lines.size(), 1);
            for (const QString& line : lines)
                EXPECT_FALSE(line.startsWith(QStringLiteral("，")) || line.startsWith(QStringLiteral("、")) ||
                             line.endsWith(QStringLiteral("《")))
                    << line.toStdString();
        },
        Qt::Key_Return);
    qt.messageBox(longText, "YoulongEdit", MessageIcon::Information);
}

}  // namespace
}  // namespace youlong::editor::ui

// The window tests need one QApplication, made before the tests and destroyed after them.
int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes Qt's own options out of argc and argv before GoogleTest reads the rest.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

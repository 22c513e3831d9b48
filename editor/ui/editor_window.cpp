// The editor's window: places the controls in twips, forwards events to the handlers, draws the records.
#include "editor/ui/editor_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "editor/ui/twips.h"

namespace youlong::editor::ui {

namespace {

// Twip sizes go through px at 15 twips a pixel, so the 1515 by 555 button comes out at 101 by 37
// pixels.
constexpr double kButtonWidth = 1515;  // twips
constexpr double kButtonHeight = 555;
// The hexadecimal form keeps red in its lowest byte: FF, E0 and C0 are the 255, 224 and 192 passed
// here as red, green and blue.
const QColor kButtonFace(255, 224, 192);  // &H00C0E0FF&
constexpr int kDialogWidth = 180;         // pixels: the open dialog's outer size
constexpr int kDialogHeight = 220;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Plain text is set explicitly because a QLabel otherwise guesses the format and could read a
// caption as markup. The parent owns the label.
QLabel* caption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

}  // namespace

// The order of the steps matters. The size is fixed before the panel and buttons are built, as
// both read height(); check1_ must exist before the tab chain names it; grid_ must exist before
// the open dialog, which is its child; and sync comes last because it touches all of these
// controls.
EditorWindow::EditorWindow(MapEditor& editor) : QWidget(nullptr), editor_(editor) {
    setWindowTitle(QStringLiteral("地图编辑器(游龙无双 V1.6专用)"));
    // A fixed border without a maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    // The window takes three quarters of the primary screen each way: 1920 by 1080 pixels is 28800
    // by 16200 twips, and 0.75 of that is 1440 by 810 pixels. Without a screen, 800 by 600 stands
    // in.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    const double w = area.width() * kTwipsPerPixel;
    const double h = area.height() * kTwipsPerPixel;
    const QSize size(px(0.75 * w), px(0.75 * h));
    setFixedSize(size);
    centreOnScreen();

    const GridMeasures& m = editor_.measures();
    grid_ = new GridView(editor_, this);
    grid_->setGeometry(0, 0, px(m.gridWidth), px(m.gridHeight));
    // The grid calls the model's handlers itself, so this signal is what brings the other controls
    // up to date after a mouse action.
    connect(grid_, &GridView::changed, this, &EditorWindow::sync);

    buildPanel();

    // The command column, in its order; "读取" comes first in the keyboard order.
    QPushButton* cmdNew = makeButton(QStringLiteral("新建"), 2, &MapEditor::cmdNew_Click);
    QPushButton* cmdAll = makeButton(QStringLiteral("全屏填满"), 3, &MapEditor::cmdAll_Click);
    cmdRead_ = makeButton(QStringLiteral("读取"), 4, &MapEditor::cmdRead_Click);
    QPushButton* cmdSave = makeButton(QStringLiteral("保存"), 5, &MapEditor::cmdSave_Click);
    QPushButton* cmdHelp = makeButton(QStringLiteral("帮助"), 6, &MapEditor::cmdHelp_Click);
    QPushButton* cmdExit = makeButton(QStringLiteral("退出"), 7, &MapEditor::cmdExit_Click);
    // Each call places its second widget directly after its first, so the chain has to be built
    // from the front; reordering the calls would break the sequence.
    QWidget::setTabOrder(cmdRead_, cmdSave);
    QWidget::setTabOrder(cmdSave, cmdHelp);
    QWidget::setTabOrder(cmdHelp, cmdExit);
    QWidget::setTabOrder(cmdExit, cmdNew);
    QWidget::setTabOrder(cmdNew, cmdAll);
    QWidget::setTabOrder(cmdAll, check1_);

    buildOpenDialog();
    // focusSerial_ is still -1 here, so a focus request already waiting in the form under any
    // other serial is carried out by this first sync.
    sync();
}

QLineEdit* EditorWindow::makeTextBox(Control box, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    // Latin letters and digits from a face that draws them solid: 宋体's own are hairlines
    // at this size, which read as a box greyed out even while it takes typing.
    QFont font = edit->font();
    font.setFamilies({QStringLiteral("DejaVu Sans"), font.family()});
    edit->setFont(font);
    connect(edit, &QLineEdit::textEdited, this,
            [this, box](const QString& text) { editor_.setText(box, text.toStdString()); });
    return edit;
}

// The position counts tenths of the window's height: in a window 810 pixels high, position 4 puts
// the top at 324 pixels. The handler is a member pointer, so one function serves every command
// button.
QPushButton* EditorWindow::makeButton(const QString& text, int position, void (MapEditor::*handler)()) {
    auto* button = new QPushButton(text, this);
    const GridMeasures& m = editor_.measures();
    const double left = m.gridWidth + kButtonWidth / 12;
    // Dividing by 10.0 keeps the fraction; an integer division would give 0 for each position
    // below 10.
    const double top = position / 10.0 * height() * kTwipsPerPixel;
    button->setGeometry(px(left), px(top), px(kButtonWidth), px(kButtonHeight));
    QPalette pal = button->palette();
    pal.setColor(QPalette::Button, kButtonFace);
    button->setPalette(pal);
    connect(button, &QPushButton::clicked, this, [this, handler] { run(handler); });
    return button;
}

void EditorWindow::buildPanel() {
    const GridMeasures& m = editor_.measures();
    auto* panel = new QWidget(this);  // Picture4
    panel->setGeometry(0, px(m.gridHeight), px(m.gridWidth), height() - px(m.gridHeight));

    check1_ = new QCheckBox(panel);
    connect(check1_, &QCheckBox::clicked, this, [this](bool ticked) {
        editor_.setCheck1(ticked);
        sync();
    });
    text2_ = makeTextBox(Control::Text2, panel);
    text1_ = makeTextBox(Control::Text1, panel);
    text4_ = makeTextBox(Control::Text4, panel);
    text3_ = makeTextBox(Control::Text3, panel);
    text3_->setAlignment(Qt::AlignRight);
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    text2_->setFixedWidth(charWidth * 3 + 10);
    text1_->setFixedWidth(charWidth * 4 + 10);
    text4_->setFixedWidth(charWidth * 12 + 10);
    text3_->setFixedWidth(charWidth * 22 + 10);

    auto* line1 = new QHBoxLayout;
    line1->addWidget(check1_);
    line1->addWidget(caption(QStringLiteral("时间限制在:"), panel));
    line1->addWidget(text2_);
    line1->addWidget(caption(QStringLiteral("秒"), panel));
    line1->addSpacing(charWidth * 2);
    line1->addWidget(caption(QStringLiteral("本关最高分:"), panel));
    line1->addWidget(text1_);
    line1->addSpacing(charWidth * 2);
    line1->addWidget(caption(QStringLiteral("保持者:"), panel));
    line1->addWidget(text4_);
    line1->addStretch();

    auto* line2 = new QHBoxLayout;
    line2->addWidget(caption(QStringLiteral("地图名称:"), panel));
    line2->addWidget(text3_);
    line2->addWidget(caption(QStringLiteral(".8H"), panel));
    line2->addStretch();

    QLabel* credit = caption(QStringLiteral("程序设计:游龙小组"), panel);
    credit->setStyleSheet(QStringLiteral("color: #0000FF"));

    auto* lines = new QVBoxLayout(panel);
    lines->setContentsMargins(charWidth, 4, charWidth, 4);
    lines->addLayout(line1);
    lines->addLayout(line2);
    lines->addStretch();
    status_ = caption(QString(), panel);
    status_->setStyleSheet(QStringLiteral("color: #008000"));
    auto* last = new QHBoxLayout;
    last->addWidget(status_);
    last->addStretch();
    last->addWidget(credit);
    lines->addLayout(last);
}

void EditorWindow::buildOpenDialog() {
    // Picture2: inside the grid area at its top right, over the cells, not modal.
    picture2_ = new QFrame(grid_);
    picture2_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    picture2_->setLineWidth(2);
    picture2_->setAutoFillBackground(true);
    // Its caption and background take no clicks of their own: without this a click
    // there would reach the grid cell underneath and paint it unseen.
    picture2_->setAttribute(Qt::WA_NoMousePropagation);
    picture2_->setGeometry(grid_->width() - kDialogWidth, 0, kDialogWidth, kDialogHeight);

    QLabel* title = caption(QStringLiteral("选择要读取的地图"), picture2_);  // lblshow(8)
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: #0000FF"));
    file1_ = new QListWidget(picture2_);
    connect(file1_, &QListWidget::currentRowChanged, this, [this](int row) { editor_.selectFile(row); });
    connect(file1_, &QListWidget::itemDoubleClicked, this, [this] { run(&MapEditor::File1_DblClick); });
    auto* cmdOK = new QPushButton(QStringLiteral("确定"), picture2_);
    auto* cmdCancel = new QPushButton(QStringLiteral("取消"), picture2_);
    connect(cmdOK, &QPushButton::clicked, this, [this] { run(&MapEditor::cmdOK_Click); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { run(&MapEditor::cmdCancel_Click); });
    // Esc closes the dialog as "取消" does; a hidden button's shortcut does not fire.
    cmdCancel->setShortcut(QKeySequence(Qt::Key_Escape));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* box = new QVBoxLayout(picture2_);
    box->setContentsMargins(6, 6, 6, 6);
    box->addWidget(title);
    box->addWidget(file1_);
    box->addLayout(buttons);
    picture2_->hide();
}

// Buttons and the file list's double click come through here, so the controls are refreshed once
// the handler has returned, whatever it changed in the model.
void EditorWindow::run(void (MapEditor::*handler)()) {
    (editor_.*handler)();
    sync();
}

// The limit is set before the text because QLineEdit cuts its text to the limit in force. With a
// maxLength of 4 and a handler's text of 6 characters the limit becomes 6; it returns to 4 at the
// first sync that finds the text short enough.
void EditorWindow::syncTextBox(QLineEdit* edit, const TextBox& box) {
    const QString text = qs(box.text);
    // The limit stops typing only: a longer text a handler put in stays whole.
    edit->setMaxLength(std::max<int>(box.maxLength, static_cast<int>(text.size())));
    // setText moves the cursor to the end and drops the selection and undo history, so an
    // unchanged text is left alone.
    if (edit->text() != text) edit->setText(text);
    edit->setEnabled(box.enabled);
}

void EditorWindow::sync() {
    const EditForm& f = editor_.form();
    {
        const QSignalBlocker b1(check1_), b2(text1_), b3(text2_), b4(text3_), b5(text4_), b6(file1_);
        check1_->setChecked(f.check1.ticked);
        status_->setText(qs(f.status));
        syncTextBox(text2_, f.text2);
        syncTextBox(text1_, f.text1);
        syncTextBox(text3_, f.text3);
        syncTextBox(text4_, f.text4);

        QStringList entries;
        for (const std::string& e : f.file1.entries) entries << qs(e);
        QStringList shown;
        for (int i = 0; i < file1_->count(); ++i) shown << file1_->item(i)->text();
        if (shown != entries) {
            file1_->clear();
            file1_->addItems(entries);
        }
        if (file1_->currentRow() != f.file1.listIndex) file1_->setCurrentRow(f.file1.listIndex);
    }
    picture2_->setVisible(f.picture2Visible);
    if (f.picture2Visible) picture2_->raise();
    grid_->update();

    if (f.focusSerial != focusSerial_) {
        focusSerial_ = f.focusSerial;
        QWidget* target = nullptr;
        switch (f.focusRequest) {
        case Control::Text1: target = text1_; break;
        case Control::Text2: target = text2_; break;
        case Control::Text3: target = text3_; break;
        case Control::Text4: target = text4_; break;
        case Control::Check1: target = check1_; break;
        case Control::CmdRead: target = cmdRead_; break;
        case Control::None: break;
        }
        if (target) target->setFocus(Qt::OtherFocusReason);
    }
}

// The framed window in the middle of the screen. Before it is shown the frame is not
// known and the window alone is centred.
void EditorWindow::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    const QSize outer = frameGeometry().size();
    // move() places the frame's corner, so the outer size is what counts: 1440 by 810 on a 1920 by
    // 1080 screen at the origin lands at (240, 135).
    move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

// A window manager puts its frame round the window only once the window is shown: it is
// centred again when the frame first shows, and never after, so a window the user moves
// stays where they put it.
bool EditorWindow::event(QEvent* event) {
    // The base class handles the event first; the frame is then recognised by its rectangle
    // differing from the inner one.
    const bool handled = QWidget::event(event);
    const auto type = event->type();
    if (!centredInFrame_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate) &&
        frameGeometry() != geometry()) {
        // Set before the move, because moving the window can raise another Move event that comes
        // back into this method.
        centredInFrame_ = true;
        centreOnScreen();
    }
    return handled;
}

}  // namespace youlong::editor::ui

// YoulongEdit: the map editor program, its window over the editor's model.
#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QStyleFactory>

#include "editor/map_editor.h"
#include "editor/ui/editor_window.h"
#include "editor/ui/qt_editor_platform.h"
#include "launch/command_line.h"
#include "launch/display_check.h"
#include "qtstart/leak_suppressions.h"
#include "qtstart/minimum_screen.h"
#include "qtstart/runtime_folder_box.h"

#include <cstdio>

namespace {

constexpr youlong::ProgramOption kOptions[] = {
    {"--help", "", "print this help and exit"},
    {"--version", "", "print the version and exit"},
};
constexpr youlong::ProgramDescription kProgram{
    "YoulongEdit", "The map editor of the game 游龙无双: paints and saves the .8H maps the game plays.", kOptions};

}  // namespace

// Several editors may run at once, beside the game too: each save goes through a
// temporary file and a rename, so a map is always one editor's whole save.
int main(int argc, char** argv) {
    const std::filesystem::path programDir = youlong::programDirOf(argv[0]);
    if (const auto status = youlong::answerCommandLine(kProgram, youlong::readCommandLine(kProgram, argc, argv),
                                                       programDir, YOULONG_INSTALLED_DATA))
        return *status;
    if (const std::string problem = youlong::displayProblem(); !problem.empty()) {
        std::fprintf(stderr, "YoulongEdit: %s\n", problem.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("YoulongEdit"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.youlong.YoulongEdit"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The window's text is in 宋体; these are the Song/Ming faces installed here.
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Zen Hei")});
    QApplication::setFont(QFont(QStringLiteral("宋体"), 9));
    if (!youlong::screenLargeEnough(QStringLiteral("YoulongEdit"), QStringLiteral("地图编辑器"))) return 1;

    // The same folder as the game's, so both see the same maps.
    const auto folder = youlong::openRuntimeFolder(QStringLiteral("YoulongEdit"), YOULONG_INSTALLED_DATA);
    if (!folder) return 1;

    using namespace youlong::editor;
    ui::QtEditorPlatform platform;
    MapEditor editor(platform, folder->appDir);
    editor.Form_Load();
    ui::EditorWindow window(editor);
    platform.setWindow(&window);
    window.show();
    return QApplication::exec();
}

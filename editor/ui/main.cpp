// YoulongEdit: the map editor program, its window over the editor's model.
#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QStyleFactory>

#include "editor/map_editor.h"
#include "editor/ui/editor_window.h"
#include "editor/ui/qt_editor_platform.h"
#include "qtstart/leak_suppressions.h"
#include "qtstart/minimum_screen.h"
#include "qtstart/runtime_folder_box.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("YoulongEdit"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The window's text is in 宋体; these are the Song/Ming faces installed here.
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Zen Hei")});
    QApplication::setFont(QFont(QStringLiteral("宋体"), 9));
    if (!youlong::screenLargeEnough(QStringLiteral("YoulongEdit"), QStringLiteral("地图编辑器")))
        return 1;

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
    return app.exec();
}

// The picture button beside the replay button: the selected map's kept record game
// written as an animated picture the player can keep or share.
#include "game/core/settings_panel.h"
#include "mapfile/file_name.h"

namespace youlong {

void SettingsPanel::showReplayButtons(bool shown) { cmdMovie.visible = cmdExport.visible = shown; }

void SettingsPanel::cmdExport_MouseMove() {
    cmdExport.bold = true;
    cmdOK.bold = cmdCancel.bold = cmdMovie.bold = cmdOptions.bold = false;
}

void SettingsPanel::cmdExport_Click() {
    // The map the replay button would play: the one selected in the list.
    const std::string* selected = maps_.selected();
    if (!cmdExport.visible || !selected) return;
    const std::string map = *selected;
    if (!isPlainFileName(map)) return;
    const ReplayPicture picture = platform_.writeReplayPicture(appDir_, map);
    if (picture.written) {
        platform_.messageBox("经典回放已存为动图：\n" + picture.file.string(), "游龙无双", MessageIcon::Information);
    } else if (picture.replayAtFault) {
        platform_.messageBox(
            "这段经典回放无法存为动图：回放文件缺失或损坏，或者不是在这种屏幕尺寸上录制的。\n(" + picture.problem + ")",
            "游龙无双", MessageIcon::Warning);
    } else {
        platform_.messageBox(
            "无法存为动图：" + picture.file.parent_path().string() + " 无法写入。\n(" + picture.problem + ")",
            "游龙无双", MessageIcon::Warning);
    }
}

}  // namespace youlong

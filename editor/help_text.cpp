// The editor's help message: how to paint, where the maps are kept and how to share one.
#include "editor/help_text.h"

#include <array>

namespace youlong::editor {

std::string helpText(const std::string& mapsFolder) {
    const std::array<std::string, 10> lines = {
        "<<地图编辑器>>使用说明:",
        "1. 单击鼠标左键 设置障碍",
        "2. 单击鼠标右键 取消障碍",
        "3. 松开鼠标按键,按住Shift并移动鼠标 批量设置障碍",
        "4. 松开鼠标按键,按住Ctrl并移动鼠标 批量取消障碍",
        "5. 双击方格 设置游龙的起始位置",
        "地图存放在: " + mapsFolder,
        "如果你有创意十足的地图,",
        "把其中的 .8H 文件复制给朋友,放进他的游戏的 Maps 文件夹,",
        "他就能在《自得其乐》里玩了,让更多的人一起分享:)",
    };
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n\r\n";
        text += lines[i];
    }
    return text;
}

}  // namespace youlong::editor

// The short captions that say a pad was taken or let go.
#include "game/pads/pad_captions.h"

namespace youlong {

std::string padCaptionOf(const PadEvent& event, bool pausedByIt) {
    const std::string pad = "手柄" + std::to_string(event.slot + 1);
    if (event.type == PadEvent::Unplugged) return pad + (pausedByIt ? "已断开，游戏暂停" : "已断开");
    if (event.type != PadEvent::Plugged) return {};
    std::string text = pad + "已连接";
    // Two snakes, two pads: a third one is read but steers none.
    if (event.slot == 0) text += "：操纵蛇1";
    else if (event.slot == 1) text += "：双雄模式操纵蛇2";
    else text += "：只在面板中使用";
    if (event.kind == PadKind::Generic) text += "（按键按通用布局）";
    return text;
}

}  // namespace youlong

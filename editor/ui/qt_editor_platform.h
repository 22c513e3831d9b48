// The editor's platform with Qt: screen size and modal message boxes.
#pragma once

#include <QWidget>

#include "editor/editor_platform.h"

namespace youlong::editor::ui {

class QtEditorPlatform : public EditorPlatform {
public:
    // Message boxes are centred on the window once it is set.
    void setWindow(QWidget* window) { window_ = window; }

    double screenWidthTwips() override;
    double screenHeightTwips() override;
    void messageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
    bool askYesNo(const std::string& text, const std::string& title) override;
    void closeWindow() override;

private:
    QWidget* window_ = nullptr;
};

}  // namespace youlong::editor::ui

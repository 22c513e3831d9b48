// What the editor asks of the machine: implemented with Qt for the program and as a fake for tests.
#pragma once

#include <string>

namespace youlong::editor {

enum class MessageIcon { Information, Warning, Error };

class EditorPlatform {
public:
    virtual ~EditorPlatform() = default;

    // Screen size in twips (logical pixels x 15).
    virtual double screenWidthTwips() = 0;
    virtual double screenHeightTwips() = 0;

    // A modal message box with an OK button.
    virtual void messageBox(const std::string& text, const std::string& title, MessageIcon icon) = 0;

    // A modal warning with the buttons Yes and No, No being the default; true for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& title) = 0;

    // Closes the editor's window, which ends the program.
    virtual void closeWindow() = 0;
};

}  // namespace youlong::editor

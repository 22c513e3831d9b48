// A recording fake of the editor's platform, with a screen size and answers set by the test.
#pragma once

#include <string>
#include <vector>

#include "editor/editor_platform.h"

namespace youlong::editor::testing {

// Stands in for the screen, the message boxes and the window, so editor tests run without a user
// interface. Message and question calls are stored in order for the test to read back, and a
// question gets the answer set beforehand.
struct Message {
    std::string text;
    std::string title;
    MessageIcon icon;
};

class FakeEditorPlatform : public EditorPlatform {
public:
    FakeEditorPlatform(double width = 15360, double height = 11520) : width_(width), height_(height) {}

    double screenWidthTwips() override { return width_; }
    double screenHeightTwips() override { return height_; }
    void messageBox(const std::string& text, const std::string& title, MessageIcon icon) override {
        messages.push_back({text, title, icon});
    }
    bool askYesNo(const std::string& text, const std::string& title) override {
        // The call carries no icon, so Warning is filled in here. Questions stay out of messages,
        // which tests count.
        questions.push_back({text, title, MessageIcon::Warning});
        return answerYes;
    }
    void closeWindow() override { ++closed; }

    std::vector<Message> messages;
    std::vector<Message> questions;
    bool answerYes = false;
    int closed = 0;

private:
    double width_;
    double height_;
};

}  // namespace youlong::editor::testing

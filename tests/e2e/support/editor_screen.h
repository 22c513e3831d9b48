// Where YoulongEdit's window shows things on a 1024 x 768 screen: its cells, their colours, its buttons.
#pragma once

namespace youlong::e2e::edit_screen {

constexpr unsigned kWhite = 0xFFFFFF;  // a free cell
constexpr unsigned kObstacle = 0xFFC080;
constexpr unsigned kStart = 0x80FF80;

// The window is 768 x 576 pixels, centred; cells are 384 twips.
constexpr int kWindowX = (1024 - 768) / 2;
constexpr int kWindowY = (768 - 576) / 2;

constexpr int cellX(int col) { return kWindowX + (col * 384 + 192) / 15; }
constexpr int cellY(int row) { return kWindowY + (row * 384 + 192) / 15; }

// The button column: tops at k/10 of the window's height, 37 pixels high.
constexpr int kNew = 2, kRead = 4, kSave = 5, kExit = 7;
constexpr int buttonX() { return kWindowX + 623 + 50; }
constexpr int buttonY(int tenths) { return kWindowY + 576 * tenths / 10 + 18; }

}  // namespace youlong::e2e::edit_screen

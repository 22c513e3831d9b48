// The game window's controls as plain records: the model sets them, the window layer draws them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace youlong {

// Colours are the platform's &H00BBGGRR& values.
using Colour = uint32_t;
constexpr Colour kMagenta = 0x00FF00FF;
constexpr Colour kBlue = 0x00FF0000;
constexpr Colour kRed = 0x000000FF;
constexpr Colour kGreen = 0x0000FF00;

// The playfield's shapes.
constexpr Colour kHead1 = 0x0000FF00;           // snake 1's head (#00FF00)
constexpr Colour kBody1 = 0x00C0FFC0;           // snake 1's body (#C0FFC0)
constexpr Colour kHead2 = 0x00FF80FF;           // snake 2's head (#FF80FF)
constexpr Colour kBody2 = 0x00FFC0FF;           // snake 2's body (#FFC0FF)
constexpr Colour kObstacle = 0x0080C0FF;        // obstacles (#FFC080)
constexpr Colour kFoodOnePlayer = 0x00FF80FF;   // food, one player (#FF80FF)
constexpr Colour kFoodTwoPlayers = 0x0080FFFF;  // food, two players (#FFFF80)

// A font as the records name it; the window layer maps the family to an installed face.
struct Font {
    std::string family;  // e.g. "仿宋_GB2312", "Trebuchet MS"
    double size = 9;     // points
    bool bold = false;
    bool italic = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// A transparent, auto-sized label. Width and height are the caption's extent in twips,
// as the platform's text metrics report it.
struct Label {
    std::string caption;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    Colour foreColour = 0;
    Font font;
    bool visible = false;
    friend bool operator==(const Label&, const Label&) = default;
};

enum class ShapeKind { RoundedRectangle, Circle };

// A shape of one cell: snake element, obstacle or food. Positions are single precision.
struct Shape {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    ShapeKind kind = ShapeKind::RoundedRectangle;
    Colour fillColour = 0;
    bool visible = false;
};

// A control array of shapes. Element 0 always exists; a loaded element copies element 0
// as it is at that moment and starts hidden.
class ShapeArray {
public:
    ShapeArray() : elements_(1) {}

    Shape& operator[](int i) { return elements_.at(static_cast<size_t>(i)); }
    const Shape& operator[](int i) const { return elements_.at(static_cast<size_t>(i)); }
    int ubound() const { return static_cast<int>(elements_.size()) - 1; }

    // Loads element i, which must be ubound() + 1.
    void load(int i);
    // Unloads the highest element i (i >= 1); element 0 never goes.
    void unload(int i);
    // Unloads every element above 0.
    void unloadAll() { elements_.resize(1); }

    const std::vector<Shape>& elements() const { return elements_; }

private:
    std::vector<Shape> elements_;
};

}  // namespace youlong

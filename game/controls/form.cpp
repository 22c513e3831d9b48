// Loading and unloading elements of a shape array.
#include "game/controls/form.h"

#include <cassert>

namespace youlong {

void ShapeArray::load(int i) {
    assert(i == ubound() + 1);
    (void)i;
    Shape copy = elements_.front();
    copy.visible = false;
    elements_.push_back(copy);
}

void ShapeArray::unload(int i) {
    assert(i >= 1 && i == ubound());
    (void)i;
    elements_.pop_back();
}

}  // namespace youlong

#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace zolvani::form {
struct ControlDescription;
}

namespace zolvani::win32 {

// The order, top first, in which to stack the controls (indexes into `controls`). Among siblings
// the stacking order is also the order in which the dialog keys move the focus and in which
// screen readers look for the label before an edit box:
// - the reading order (form/reading_order.h), so Tab follows the tab index and screen readers
//   name each box after the unit label right ahead of it (no label overlaps a box, so this
//   changes nothing that is drawn);
// - then a label placed on the window itself at the bottom, beneath the frames that overlap it.
std::vector<std::size_t> stackingOrder(std::span<const form::ControlDescription> controls);

}  // namespace zolvani::win32

/*
 * Derives the top-first stacking order from the reading order by moving labels that lie directly
 * on the window to the end.
 */
#include "stacking_order.h"

#include "form1_description.h"
#include "reading_order.h"

#include <algorithm>

namespace zolvani::win32 {

std::vector<std::size_t> stackingOrder(std::span<const form::ControlDescription> controls) {
    std::vector<std::size_t> order = form::readingOrder(controls);
    // The partition must be stable: both groups keep their reading order, which the Tab key
    // follows.
    std::stable_partition(order.begin(), order.end(), [controls](std::size_t index) {
        const form::ControlDescription& control = controls[index];
        const bool liesOnTheWindow =
            control.kind == form::ControlKind::Label && !control.unitOf && control.container.empty();
        return !liesOnTheWindow;
    });
    return order;
}

}  // namespace zolvani::win32

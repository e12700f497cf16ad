#include "stacking_order.h"

#include "form1_description.h"

#include <algorithm>
#include <numeric>

namespace zolvani::win32 {

namespace {

bool liesOnTheWindow(const form::ControlDescription& control) {
    return control.kind == form::ControlKind::Label && !control.unitOf && control.container.empty();
}

}  // namespace

std::vector<std::size_t> stackingOrder(std::span<const form::ControlDescription> controls) {
    std::vector<std::size_t> byTabIndex(controls.size());
    std::iota(byTabIndex.begin(), byTabIndex.end(), std::size_t{0});
    std::stable_sort(byTabIndex.begin(), byTabIndex.end(),
                     [controls](std::size_t first, std::size_t second) {
                         return controls[first].tabIndex < controls[second].tabIndex;
                     });

    std::vector<std::size_t> order;
    std::vector<std::size_t> bottom;
    for (std::size_t index : byTabIndex) {
        const form::ControlDescription& control = controls[index];
        if (control.unitOf) {
            continue;  // placed with its box
        }
        if (liesOnTheWindow(control)) {
            bottom.push_back(index);
            continue;
        }
        if (control.field) {
            for (std::size_t label = 0; label < controls.size(); ++label) {
                if (controls[label].unitOf == control.field) {
                    order.push_back(label);
                }
            }
        }
        order.push_back(index);
    }
    order.insert(order.end(), bottom.begin(), bottom.end());
    return order;
}

}  // namespace zolvani::win32

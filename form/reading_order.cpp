/*
 * Sorts indexes by tab index, then walks them, holding unit labels back until their box comes up.
 */
#include "reading_order.h"

#include "form1_description.h"

#include <algorithm>
#include <numeric>

namespace zolvani::form {

std::vector<std::size_t> readingOrder(std::span<const ControlDescription> controls) {
    std::vector<std::size_t> byTabIndex(controls.size());
    std::iota(byTabIndex.begin(), byTabIndex.end(), std::size_t{0});
    // Stable, so controls with equal tab indexes keep their given order.
    std::stable_sort(byTabIndex.begin(), byTabIndex.end(),
                     [controls](std::size_t first, std::size_t second) {
                         return controls[first].tabIndex < controls[second].tabIndex;
                     });

    std::vector<std::size_t> order;
    order.reserve(controls.size());
    for (std::size_t index : byTabIndex) {
        const ControlDescription& control = controls[index];
        // A label whose box is not in `controls` is left out altogether.
        if (control.unitOf) {
            continue;  // placed with its box
        }
        // Without this test, an empty field would equal the empty unitOf of every control that is
        // not a unit label. Frame4's tab order txtLiters, txtMilliter, txtliter, txtmillit becomes
        // txtLiters, txtliter, txtMilliter, txtmillit.
        if (control.field) {
            for (std::size_t label = 0; label < controls.size(); ++label) {
                if (controls[label].unitOf == control.field) {
                    order.push_back(label);
                }
            }
        }
        order.push_back(index);
    }
    return order;
}

}  // namespace zolvani::form

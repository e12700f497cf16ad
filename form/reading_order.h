#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace zolvani::form {

struct ControlDescription;

// The order in which a person moving with Tab, and a screen reader, meet the controls (indexes
// into `controls`): ascending tab index, except that each unit label comes directly ahead of its
// entry box. The labels' own tab indexes place no focus stop, and would put all the labels of a
// frame ahead of all its boxes. Each frame comes ahead of the controls inside it, since its tab
// index is lower than theirs.
std::vector<std::size_t> readingOrder(std::span<const ControlDescription> controls);

}  // namespace zolvani::form

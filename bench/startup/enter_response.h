#pragma once

#include "screen_watch.h"

#include <cstdint>
#include <vector>

namespace startup {

// With the focus in the Celsius box, replaces its text by a new number and presses Enter through
// XTest, `presses` times, alternating two numbers so that every Enter changes the answers. Returns
// for each press the nanoseconds from sending Enter until both the Fahrenheit and the Kelvin box
// show new pixels. Exits with a message when an answer does not show within timeoutSeconds.
std::vector<std::int64_t> enterResponses(ScreenWatch& screen, Window window, int presses, int timeoutSeconds);

}  // namespace startup

#pragma once

#include "bytes.h"

namespace zolvani::test {

// The program icon in .ico form, as the test program at hand finds it: each program that runs
// the icon tests links the one definition that fits it.
const Bytes& programIcon();

}  // namespace zolvani::test

// The icon tests' icon: the zolva101.ico that the build packs.
#include "program_icon.h"

namespace zolvani::test {

const Bytes& programIcon() {
    static const Bytes bytes = readBinaryFile(ZOLVANI_ICON_FILE);
    return bytes;
}

}  // namespace zolvani::test

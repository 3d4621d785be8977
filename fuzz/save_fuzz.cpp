// libFuzzer target for the save reader: every input must be refused with a reason or
// give a game the field can play on (fuzz/save_harness.h).

#include <cstdio>
#include <cstdlib>

#include "fuzz/save_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string broken = veldane::fuzzing::RunSaveInput(data, size);
    if (!broken.empty()) {
        std::fprintf(stderr, "save reader: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}

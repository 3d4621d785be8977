// libFuzzer target: MAP.TXT from the fuzzer's bytes, through the reader and the view.
//
//     build-fuzz/fuzz/veldane_map_fuzz -max_len=50000 corpus/ assets/ fuzz/regressions/
//
// A broken rule aborts with its description; keep the input in fuzz/regressions/.

#include <cstdio>
#include <cstdlib>

#include "fuzz/map_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string problem = veldane::fuzzing::RunMapInput(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "veldane map fuzz: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}

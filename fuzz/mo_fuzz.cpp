// libFuzzer target for the message catalogue reader (src/platform/mo_catalogue.h): any
// bytes are either refused with a reason or give a catalogue with a header, and never make
// the reader touch memory outside them (AddressSanitizer watches every read).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/mo_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const std::optional<veldane::platform::MoCatalogue> catalogue = veldane::platform::ReadMoCatalogue(bytes, problem);
    const char* broken = nullptr;
    if (!catalogue && problem.empty()) broken = "a catalogue refused without a reason";
    if (catalogue && (!problem.empty() || catalogue->header.empty())) broken = "a catalogue accepted with a problem or without its header";
    if (catalogue && catalogue->texts.size() * 8 > size) broken = "more texts than the file has room for";
    if (broken) {
        std::fprintf(stderr, "catalogue reader: %s\n", broken);
        std::abort();
    }
    return 0;
}

#include "platform/sdl/text_layout.h"

#include <linebreak.h>

#include <mutex>

namespace veldane::platform {

namespace {

void InitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { init_linebreak(); });
}

bool IsLineEndByte(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

std::string TrimEnd(std::string_view s) {
    size_t n = s.size();
    while (n > 0 && IsLineEndByte(s[n - 1])) --n;
    return std::string(s.substr(0, n));
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, int maxWidth, const MeasureText& measure,
                                    const std::string& language) {
    InitOnce();
    std::vector<std::string> lines;
    if (text.empty()) return lines;

    std::vector<char> brks(text.size());
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), language.c_str(), brks.data());

    auto fits = [&](size_t from, size_t to) {
        return maxWidth <= 0 || measure(TrimEnd(text.substr(from, to - from))) <= maxWidth;
    };

    size_t start = 0;     // first byte of the line being built
    size_t lastFit = 0;   // its last break opportunity so far (0: none)
    for (size_t i = 0; i < text.size(); ++i) {
        const char b = brks[i];
        if (b != LINEBREAK_ALLOWBREAK && b != LINEBREAK_MUSTBREAK) continue;
        size_t end = i + 1;  // a break after byte i
        if (!fits(start, end) && lastFit > start) {
            lines.push_back(TrimEnd(text.substr(start, lastFit - start)));
            start = lastFit;
        }
        // A word wider than the line stays whole on a line of its own (the label clips it).
        if (b == LINEBREAK_MUSTBREAK) {
            // The end of the text, or a line feed.
            lines.push_back(TrimEnd(text.substr(start, end - start)));
            start = end;
            lastFit = 0;
        } else {
            lastFit = end;
        }
    }
    if (start < text.size()) lines.push_back(TrimEnd(text.substr(start)));
    return lines;
}

}  // namespace veldane::platform

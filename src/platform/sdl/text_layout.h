#pragma once
// Line breaking for labels and message boxes. Break opportunities follow the Unicode
// line-breaking rules with the Japanese tailoring (libunibreak), so "、", "。" and "・・・"
// stay on the line of the word before them; widths come from the caller (the font).

#include <functional>
#include <string>
#include <string>
#include <string_view>
#include <vector>

namespace veldane::platform {

// Width in pixels of a piece of text as drawn.
using MeasureText = std::function<int(std::string_view)>;

// Splits text into lines no wider than maxWidth where the text allows it: a break at the
// last opportunity that fits and a forced break after a line feed. language tailors the
// rules ("ja": Japanese; "en": Latin text breaks at spaces only). A single word wider
// than the line is not cut: it stands alone on its line, to be clipped. Line ends are
// dropped (trailing spaces and the line feed itself). maxWidth <= 0 breaks at line feeds
// only.
std::vector<std::string> BreakLines(std::string_view text, int maxWidth, const MeasureText& measure,
                                    const std::string& language = "ja");

}  // namespace veldane::platform

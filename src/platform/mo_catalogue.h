#pragma once
// A GNU gettext message catalogue (.mo, as msgfmt writes it) read from its bytes by our own
// small reader, which checks the whole file before any text of it is used: the magic number
// in either byte order, the revision, every table inside the file, every string's offset
// and length inside the file and the string ended by a NUL, every translation valid UTF-8.
// A spoilt catalogue is refused with the reason; it can never make the game read outside
// the file. The optional hash table is not needed for look-ups and is ignored.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace veldane::platform {

struct MoCatalogue {
    // Each original text with its translation. Of a text with plural forms only the
    // singular and its first translation are kept: the game's texts have no plurals.
    std::unordered_map<std::string, std::string> texts;
    // The translation of the empty text: the catalogue's header ("Content-Type: ...").
    std::string header;
};

// The largest catalogue read (a whole game's texts take a few tens of kilobytes).
constexpr size_t kMaxCatalogueBytes = 8 * 1024 * 1024;

// The catalogue in bytes; none when it is spoilt, with the reason (in English, for a
// message) in problem.
std::optional<MoCatalogue> ReadMoCatalogue(std::string_view bytes, std::string& problem);

}  // namespace veldane::platform

#include "platform/mo_catalogue.h"

#include <cstdint>

namespace veldane::platform {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr size_t kHeaderBytes = 28;  // magic, revision, count, two table offsets, hash size and offset

// Whether text is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        size_t extra;
        uint32_t cp;
        if (b >= 0xc2 && b <= 0xdf) extra = 1, cp = b & 0x1f;
        else if (b >= 0xe0 && b <= 0xef) extra = 2, cp = b & 0x0f;
        else if (b >= 0xf0 && b <= 0xf4) extra = 3, cp = b & 0x07;
        else return false;
        if (text.size() - i <= extra) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3f);
        }
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xd800 && cp <= 0xdfff))) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10ffff)))
            return false;
        i += extra + 1;
    }
    return true;
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    // Reads the 32-bit word at offset in the file's byte order (offset + 4 <= size checked
    // by the caller).
    uint32_t Word(size_t offset) const {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data()) + offset;
        if (bigEndian_) return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
        return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
    }
    void SetBigEndian(bool big) { bigEndian_ = big; }

    // The string of table entry i (length, offset), checked to lie inside the file and to
    // end with a NUL; none with the reason otherwise.
    std::optional<std::string_view> String(uint32_t table, uint32_t i, const char* which, std::string& problem) const {
        const uint64_t entry = uint64_t{table} + uint64_t{i} * 8;  // inside the file: checked with the table
        const uint64_t length = Word(entry), offset = Word(entry + 4);
        if (offset + length >= bytes_.size()) {
            problem = std::string(which) + " text " + std::to_string(i) + " lies past the end of the file";
            return std::nullopt;
        }
        if (bytes_[offset + length] != '\0') {
            problem = std::string(which) + " text " + std::to_string(i) + " is not ended";
            return std::nullopt;
        }
        return bytes_.substr(offset, length);
    }

private:
    std::string_view bytes_;
    bool bigEndian_ = false;
};

}  // namespace

std::optional<MoCatalogue> ReadMoCatalogue(std::string_view bytes, std::string& problem) {
    if (bytes.size() > kMaxCatalogueBytes) {
        problem = "the file is far too large for a catalogue";
        return std::nullopt;
    }
    if (bytes.size() < kHeaderBytes) {
        problem = "the file is too short for a catalogue";
        return std::nullopt;
    }
    Reader r(bytes);
    if (r.Word(0) != kMagic) {
        r.SetBigEndian(true);
        if (r.Word(0) != kMagic) {
            problem = "the file is no message catalogue";
            return std::nullopt;
        }
    }
    // Major revisions 0 and 1 share the tables read here (1 adds tables for system-dependent
    // texts, which the game does not use).
    if ((r.Word(4) >> 16) > 1) {
        problem = "the catalogue is of an unknown revision";
        return std::nullopt;
    }
    const uint64_t count = r.Word(8), originals = r.Word(12), translations = r.Word(16);
    for (uint64_t table : {originals, translations}) {
        if (table + count * 8 > bytes.size()) {
            problem = "a table of the catalogue lies past the end of the file";
            return std::nullopt;
        }
    }
    MoCatalogue catalogue;
    bool hasHeader = false;
    for (uint32_t i = 0; i < count; ++i) {
        const auto original = r.String(static_cast<uint32_t>(originals), i, "original", problem);
        if (!original) return std::nullopt;
        const auto translation = r.String(static_cast<uint32_t>(translations), i, "translated", problem);
        if (!translation) return std::nullopt;
        if (!IsUtf8(*original) || !IsUtf8(*translation)) {
            problem = "text " + std::to_string(i) + " is not UTF-8";
            return std::nullopt;
        }
        // Plural forms follow the singular after a NUL, in both texts.
        const std::string_view singular = original->substr(0, original->find('\0'));
        const std::string_view first = translation->substr(0, translation->find('\0'));
        if (original->empty()) {
            catalogue.header = std::string(first);
            hasHeader = true;
        } else if (!first.empty()) {
            catalogue.texts.emplace(singular, first);
        }
    }
    // msgfmt always writes the header; a catalogue without one was not written by it.
    if (!hasHeader || catalogue.header.empty()) {
        problem = "the catalogue has no header";
        return std::nullopt;
    }
    // The game draws UTF-8: a catalogue in another encoding would show as garbage.
    const size_t charset = catalogue.header.find("charset=");
    if (charset != std::string::npos) {
        std::string name = catalogue.header.substr(charset + 8, catalogue.header.find_first_of(" ;\n", charset) - charset - 8);
        for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        if (name != "UTF-8") {
            problem = "the catalogue is not in UTF-8";
            return std::nullopt;
        }
    }
    problem.clear();
    return catalogue;
}

}  // namespace veldane::platform

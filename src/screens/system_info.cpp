/*
 * Owns the registry and program starter handed to SystemInfo, and reads one registry value as text
 * with GetKeyValue. It opens the key, queries into a fixed 1024-byte buffer, converts the bytes by
 * their type, and closes the key on every path after a successful open.
 */
#include "screens/system_info.h"

#include <algorithm>
#include <array>

namespace veldane {

SystemInfo::SystemInfo(std::unique_ptr<registry::Registry> registry, std::unique_ptr<ProgramStarter> programs)
    : registry_(std::move(registry)), programs_(std::move(programs)) {}

bool GetKeyValue(registry::Registry& reg, registry::Root keyRoot, std::string_view keyName,
                 std::string_view subKeyRef, std::string& keyVal) {
    std::optional<registry::Registry::Key> key = reg.OpenKey(keyRoot, keyName);
    if (!key) {
        keyVal.clear();
        return false;
    }
    // A value larger than this buffer fails the query, so keyVal comes back empty with false.
    std::array<uint8_t, 1024> buffer{};
    std::optional<registry::Registry::Queried> got = reg.QueryValue(*key, subKeyRef, buffer);
    if (!got) {
        keyVal.clear();
        reg.CloseKey(*key);
        return false;
    }
    // Keep the bytes the registry counted, less a terminating zero.
    size_t count = std::min<size_t>(got->count, buffer.size());
    if (count > 0 && buffer[count - 1] == 0) --count;

    if (got->type == registry::kText) {
        keyVal.assign(reinterpret_cast<const char*>(buffer.data()), count);
    } else if (got->type == registry::kNumber) {
        // Least significant byte first; a zero top byte may have gone with the trimming.
        uint32_t value = 0;
        // Example: bytes 2A 01 00 00 give 0x12A = 298; after one trailing zero is trimmed only
        // three bytes are read, which gives the same number.
        for (size_t i = 0; i < std::min<size_t>(count, 4); ++i) value |= uint32_t(buffer[i]) << (8 * i);
        keyVal = std::to_string(value);
    }
    reg.CloseKey(*key);
    return true;
}

}  // namespace veldane

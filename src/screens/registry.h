#pragma once
// A small layer of our own over the Windows registry, as far as the about dialog needs
// it: open a key for reading, query one value into a caller's buffer, close the key.
// The game only ever reads; there is no way here to open a key for writing.
// The operating system's registry is made in platform/os (on a system without a registry
// every open fails); the headless game's MemoryRegistry lives with the test support.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace veldane::registry {

enum class Root { ClassesRoot, CurrentUser, LocalMachine, Users };

// Value types, with the registry's numbers.
constexpr uint32_t kText = 1;    // text with its terminating zero
constexpr uint32_t kNumber = 4;  // a 32-bit number, least significant byte first

class Registry {
public:
    using Key = uint64_t;

    virtual ~Registry() = default;

    // Opens the key at path (parts separated by "\") under root, with query access only.
    virtual std::optional<Key> OpenKey(Root root, std::string_view path) = 0;

    struct Queried {
        uint32_t type = 0;
        uint32_t count = 0;  // bytes written to the buffer
    };
    // Copies the bytes of the value called name into buffer, as they are stored (a text
    // value with its terminating zero). Fails when there is no such value or it does not
    // fit the buffer.
    virtual std::optional<Queried> QueryValue(Key key, std::string_view name, std::span<uint8_t> buffer) = 0;

    virtual void CloseKey(Key key) = 0;
};

}  // namespace veldane::registry

#pragma once
// A small layer of our own over the Windows registry, as far as the about dialog needs
// it: open a key for reading, query one value into a caller's buffer, close the key.
// The game only ever reads; there is no way here to open a key for writing.
// MemoryRegistry holds keys and values for tests; the operating system's registry is made
// in platform/os (on a system without a registry every open fails).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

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

// Keys and values kept in memory. Key paths compare without regard to ASCII case, as
// the registry's do; value names too.
class MemoryRegistry : public Registry {
public:
    // A key, with no values yet.
    void AddKey(Root root, std::string_view path);
    // A value with exactly these bytes (the key is added when missing).
    void SetValue(Root root, std::string_view path, std::string_view name, uint32_t type,
                  std::vector<uint8_t> bytes);
    // A text value stored with its terminating zero.
    void SetText(Root root, std::string_view path, std::string_view name, std::string_view text);
    void SetNumber(Root root, std::string_view path, std::string_view name, uint32_t value);

    std::optional<Key> OpenKey(Root root, std::string_view path) override;
    std::optional<Queried> QueryValue(Key key, std::string_view name, std::span<uint8_t> buffer) override;
    void CloseKey(Key key) override;

    // Every key path asked for by OpenKey, found or not, in order.
    const std::vector<std::string>& Opened() const { return opened_; }
    // Keys opened and not closed yet.
    size_t OpenHandles() const { return handles_.size(); }

private:
    struct Value {
        uint32_t type;
        std::vector<uint8_t> bytes;
    };
    using KeyId = std::tuple<Root, std::string>;
    static std::string Fold(std::string_view s);

    std::map<KeyId, std::map<std::string, Value>> keys_;
    std::map<Key, KeyId> handles_;
    Key next_ = 1;
    std::vector<std::string> opened_;
};

}  // namespace veldane::registry

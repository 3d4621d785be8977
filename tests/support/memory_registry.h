#pragma once
// A registry held in memory, for the headless game and the tests of the about dialog.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "screens/registry.h"

namespace veldane::registry {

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

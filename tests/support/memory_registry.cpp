#include "support/memory_registry.h"

#include <algorithm>

namespace veldane::registry {

std::string MemoryRegistry::Fold(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

void MemoryRegistry::AddKey(Root root, std::string_view path) { keys_[{root, Fold(path)}]; }

void MemoryRegistry::SetValue(Root root, std::string_view path, std::string_view name, uint32_t type,
                              std::vector<uint8_t> bytes) {
    keys_[{root, Fold(path)}][Fold(name)] = Value{type, std::move(bytes)};
}

void MemoryRegistry::SetText(Root root, std::string_view path, std::string_view name, std::string_view text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    SetValue(root, path, name, kText, std::move(bytes));
}

void MemoryRegistry::SetNumber(Root root, std::string_view path, std::string_view name, uint32_t value) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    SetValue(root, path, name, kNumber, std::move(bytes));
}

std::optional<Registry::Key> MemoryRegistry::OpenKey(Root root, std::string_view path) {
    opened_.emplace_back(path);
    KeyId id{root, Fold(path)};
    if (!keys_.contains(id)) return std::nullopt;
    Key key = next_++;
    handles_[key] = id;
    return key;
}

std::optional<Registry::Queried> MemoryRegistry::QueryValue(Key key, std::string_view name,
                                                            std::span<uint8_t> buffer) {
    auto handle = handles_.find(key);
    if (handle == handles_.end()) return std::nullopt;
    const auto& values = keys_.at(handle->second);
    auto value = values.find(Fold(name));
    if (value == values.end()) return std::nullopt;
    const std::vector<uint8_t>& bytes = value->second.bytes;
    if (bytes.size() > buffer.size()) return std::nullopt;
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    return Queried{value->second.type, static_cast<uint32_t>(bytes.size())};
}

void MemoryRegistry::CloseKey(Key key) { handles_.erase(key); }

}  // namespace veldane::registry

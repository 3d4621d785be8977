// The registry of the system the game runs on. Windows has one, reached through
// advapi32; every key is opened with query access only. Elsewhere there is none:
// every key is missing.

#include "platform/os/os_services.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace veldane::registry {

namespace {

#ifdef _WIN32

class WindowsRegistry : public Registry {
public:
    std::optional<Key> OpenKey(Root root, std::string_view path) override {
        HKEY opened = nullptr;
        const std::string p(path);
        if (RegOpenKeyExA(RootKey(root), p.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
            return std::nullopt;
        return reinterpret_cast<Key>(opened);
    }

    std::optional<Queried> QueryValue(Key key, std::string_view name, std::span<uint8_t> buffer) override {
        const std::string n(name);
        DWORD type = 0;
        DWORD count = static_cast<DWORD>(buffer.size());
        if (RegQueryValueExA(reinterpret_cast<HKEY>(key), n.c_str(), nullptr, &type, buffer.data(), &count) !=
            ERROR_SUCCESS)
            return std::nullopt;
        return Queried{static_cast<uint32_t>(type), static_cast<uint32_t>(count)};
    }

    void CloseKey(Key key) override { RegCloseKey(reinterpret_cast<HKEY>(key)); }

private:
    static HKEY RootKey(Root root) {
        switch (root) {
            case Root::ClassesRoot: return HKEY_CLASSES_ROOT;
            case Root::CurrentUser: return HKEY_CURRENT_USER;
            case Root::LocalMachine: return HKEY_LOCAL_MACHINE;
            case Root::Users: return HKEY_USERS;
        }
        return HKEY_LOCAL_MACHINE;
    }
};

#else

// No registry on this system: no key can be opened.
class AbsentRegistry : public Registry {
public:
    std::optional<Key> OpenKey(Root, std::string_view) override { return std::nullopt; }
    std::optional<Queried> QueryValue(Key, std::string_view, std::span<uint8_t>) override { return std::nullopt; }
    void CloseKey(Key) override {}
};

#endif

}  // namespace

std::unique_ptr<Registry> MakePlatformRegistry() {
#ifdef _WIN32
    return std::make_unique<WindowsRegistry>();
#else
    return std::make_unique<AbsentRegistry>();
#endif
}

}  // namespace veldane::registry

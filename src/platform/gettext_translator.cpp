#include "platform/gettext_translator.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <memory>

namespace veldane::platform {

namespace {
constexpr const char* kDomain = "veldane";
}

std::filesystem::path GettextTranslator::CatalogueFile(const std::filesystem::path& localeDir,
                                                       const std::string& language) {
    return localeDir / language / "LC_MESSAGES" / (std::string(kDomain) + ".mo");
}

GettextTranslator::GettextTranslator(const std::filesystem::path& localeDir, std::string language)
    : language_(std::move(language)) {
    const std::filesystem::path file = CatalogueFile(localeDir, language_);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw CatalogueError("The " + language_ + " texts of the game (" + file.string() +
                             ") are missing. Rebuild or reinstall VELDANE, or start it with --lang ja.");
    // gettext picks the catalogue from LANGUAGE, which it reads only when the messages
    // locale is not plain "C"; C.UTF-8 is always there in glibc and leaves the player's
    // own locale (and every other category) alone.
    if (!std::setlocale(LC_MESSAGES, "C.UTF-8"))
        throw CatalogueError("The C.UTF-8 locale is missing, so the " + language_ +
                             " texts cannot be read. Start VELDANE with --lang ja.");
    setenv("LANGUAGE", language_.c_str(), 1);
    bindtextdomain(kDomain, localeDir.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    // The catalogue's header is the translation of the empty text: none means gettext
    // could not read the file.
    const char* header = dgettext(kDomain, "");
    if (!header || !*header)
        throw CatalogueError("The " + language_ + " texts of the game (" + file.string() +
                             ") cannot be read. Rebuild or reinstall VELDANE, or start it with --lang ja.");
}

std::string GettextTranslator::Text(std::string_view japanese) const {
    if (japanese.empty()) return {};
    const std::string id(japanese);
    return dgettext(kDomain, id.c_str());
}

std::unique_ptr<ui::Translator> MakeTranslator(const std::filesystem::path& localeDir, const std::string& language) {
    if (language == "ja") return std::make_unique<ui::NoTranslation>();
    return std::make_unique<GettextTranslator>(localeDir, language);
}

}  // namespace veldane::platform

#include "game/language_choice.h"

namespace veldane {

namespace {

// A language with its country ("en_GB", "ja_JP") is the game's language of that name when
// the game has no catalogue for the country: Japanese for "ja_*", else the language's own.
std::string LanguageOf(const std::string& code, const std::function<bool(const std::string&)>& hasCatalogue) {
    const size_t country = code.find('_');
    if (country == std::string::npos || hasCatalogue(code)) return code;
    const std::string language = code.substr(0, country);
    return language == "ja" || hasCatalogue(language) ? language : code;
}

}  // namespace

LanguageChoice ChooseLanguage(const std::optional<std::string>& given, const std::string& remembered,
                              const std::function<bool(const std::string&)>& hasCatalogue) {
    // The remembered language is read by the same rule as the command line's: "en_GB" in
    // the settings file is the game's English as --lang en_GB is.
    const std::string before = remembered.empty() ? "" : LanguageOf(remembered, hasCatalogue);
    if (given) {
        const std::string language = LanguageOf(*given, hasCatalogue);
        return {language, language != before, false, language};
    }
    if (before.empty() || before == "ja") return {"ja", false, false, "ja"};
    // A language remembered from an install that had its catalogue: this one may not.
    if (!hasCatalogue(before)) return {"ja", false, true, remembered};
    return {before, false, false, before};
}

}  // namespace veldane

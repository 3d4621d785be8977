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
    if (given) {
        const std::string language = LanguageOf(*given, hasCatalogue);
        return {language, language != remembered, false, language};
    }
    if (remembered.empty() || remembered == "ja") return {"ja", false, false, "ja"};
    // A language remembered from an install that had its catalogue: this one may not.
    if (!hasCatalogue(remembered)) return {"ja", false, true, remembered};
    return {remembered, false, false, remembered};
}

}  // namespace veldane

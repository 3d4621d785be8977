#pragma once
// Which language a run shows: the one asked for on the command line, else the one the
// player chose last time (kept in the settings file), else Japanese, the game's own
// language, whatever the desktop's locale is.

#include <functional>
#include <optional>
#include <string>

namespace veldane {

struct LanguageChoice {
    std::string language;
    bool remember = false;     // a new choice: write it to the settings file
    bool unavailable = false;  // the remembered language has no catalogue: Japanese instead
    std::string asked;         // the language asked for or remembered (language unless unavailable)
};

// given: --lang, if any ("en", or with a country, "en_GB": the game's English when it
// has no catalogue for that country); remembered: the settings file's language ("" for
// none), read by the same rule as given; hasCatalogue: whether a language other than
// Japanese can be shown.
LanguageChoice ChooseLanguage(const std::optional<std::string>& given, const std::string& remembered,
                              const std::function<bool(const std::string&)>& hasCatalogue);

}  // namespace veldane

#include "game/language_choice.h"

namespace veldane {

LanguageChoice ChooseLanguage(const std::optional<std::string>& given, const std::string& remembered,
                              const std::function<bool(const std::string&)>& hasCatalogue) {
    if (given) return {*given, *given != remembered, false, *given};
    if (remembered.empty() || remembered == "ja") return {"ja", false, false, "ja"};
    // A language remembered from an install that had its catalogue: this one may not.
    if (!hasCatalogue(remembered)) return {"ja", false, true, remembered};
    return {remembered, false, false, remembered};
}

}  // namespace veldane

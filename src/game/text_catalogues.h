#pragma once
// The game's texts in each language it can show: Japanese is the game's own; another
// language's come from its catalogue file. A service passed in from outside: the program
// reads the catalogues installed beside the data (platform/gettext_translator.h); tests
// pass languages of their own.

#include <memory>
#include <string>

#include "ui/translator.h"

namespace veldane {

class TextCatalogues {
public:
    virtual ~TextCatalogues() = default;
    // Whether the language's catalogue is there (Japanese needs none).
    virtual bool Has(const std::string& language) const = 0;
    // The file a language's texts are read from, as messages name it.
    virtual std::string FileOf(const std::string& language) const = 0;
    // The texts of the language ("ja": the game's own). Null when the catalogue is there
    // but cannot be used, with why in problem ("<file>: <reason>"). A language that is not
    // installed at all throws: the program cannot start in a language it has no texts for.
    virtual std::unique_ptr<ui::Translator> Load(const std::string& language, std::string& problem) = 0;
};

}  // namespace veldane

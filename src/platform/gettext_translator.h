#pragma once
// Another language than Japanese: the game's texts looked up in a GNU gettext message
// catalogue, <localeDir>/<language>/LC_MESSAGES/veldane.mo, compiled from po/<language>.po
// at build time.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "ui/translator.h"

namespace veldane::platform {

// The catalogue of the language asked for cannot be read.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GettextTranslator : public ui::Translator {
public:
    // Binds the game's text domain to the catalogue of language; throws CatalogueError
    // when it is missing or unreadable. gettext keeps its choice for the whole process:
    // build one translator per program.
    GettextTranslator(const std::filesystem::path& localeDir, std::string language);

    std::string Text(std::string_view japanese) const override;
    std::string Language() const override { return language_; }

    // The catalogue file of language under localeDir.
    static std::filesystem::path CatalogueFile(const std::filesystem::path& localeDir, const std::string& language);

private:
    std::string language_;
};

// The translator for the language: the Japanese game's own texts for "ja", else the
// language's catalogue (throws CatalogueError when it is missing).
std::unique_ptr<ui::Translator> MakeTranslator(const std::filesystem::path& localeDir, const std::string& language);

}  // namespace veldane::platform

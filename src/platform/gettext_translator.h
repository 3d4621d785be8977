#pragma once
// Another language than Japanese: the game's texts looked up in a GNU gettext message
// catalogue, <localeDir>/<language>/LC_MESSAGES/veldane.mo, compiled from po/<language>.po
// at build time by msgfmt. The catalogue is read by our own reader (mo_catalogue.h), which
// checks the whole file before any text of it is used, rather than by the C library's
// gettext: a spoilt file is refused with a reason instead of crashing the game, and the
// Windows build needs no libintl.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "game/text_catalogues.h"
#include "ui/translator.h"

namespace veldane::platform {

// The catalogue of the language asked for cannot be used.
class CatalogueError : public std::runtime_error {
public:
    // missing: there is no catalogue file at all (the language is not installed), as
    // opposed to a file that is there but unreadable or spoilt (reason says why).
    CatalogueError(const std::string& message, bool missing, std::string file, std::string reason)
        : std::runtime_error(message), missing_(missing), file_(std::move(file)), reason_(std::move(reason)) {}
    bool Missing() const { return missing_; }
    const std::string& File() const { return file_; }
    const std::string& Reason() const { return reason_; }

private:
    bool missing_;
    std::string file_, reason_;
};

class GettextTranslator : public ui::Translator {
public:
    // Reads and checks the catalogue of language; throws CatalogueError when it is
    // missing, unreadable or spoilt.
    GettextTranslator(const std::filesystem::path& localeDir, std::string language);

    std::string Text(std::string_view japanese) const override;
    std::string Language() const override { return language_; }

    // The catalogue file of language under localeDir.
    static std::filesystem::path CatalogueFile(const std::filesystem::path& localeDir, const std::string& language);

private:
    std::string language_;
    std::unordered_map<std::string, std::string> texts_;
};

// The translator for the language: the Japanese game's own texts for "ja", else the
// language's catalogue (throws CatalogueError when it is missing or spoilt).
std::unique_ptr<ui::Translator> MakeTranslator(const std::filesystem::path& localeDir, const std::string& language);

// The catalogues installed in localeDir, as the start-up asks for them.
class CatalogueFolder : public TextCatalogues {
public:
    explicit CatalogueFolder(std::filesystem::path localeDir) : localeDir_(std::move(localeDir)) {}

    bool Has(const std::string& language) const override;
    std::string FileOf(const std::string& language) const override;
    // Throws CatalogueError for a language whose catalogue is missing.
    std::unique_ptr<ui::Translator> Load(const std::string& language, std::string& problem) override;

private:
    std::filesystem::path localeDir_;
};

}  // namespace veldane::platform

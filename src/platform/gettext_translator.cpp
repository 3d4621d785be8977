/*
 * Loads a non-Japanese language's texts from its compiled message catalogue under the locale
 * folder and answers look-ups from them. The constructor reads the file with ReadSmallFile, has
 * ReadMoCatalogue check it, and throws CatalogueError, marked as missing or not. MakeTranslator
 * gives NoTranslation for "ja". CatalogueFolder probes and loads catalogues in one folder, turning
 * a spoilt catalogue into a reason in problem while a missing one still throws.
 */
#include "platform/gettext_translator.h"

#include <memory>

#include "core/utf8_path.h"
#include "platform/mo_catalogue.h"
#include "platform/os/atomic_file.h"

namespace veldane::platform {

std::filesystem::path GettextTranslator::CatalogueFile(const std::filesystem::path& localeDir,
                                                       const std::string& language) {
    return localeDir / language / "LC_MESSAGES" / "veldane.mo";
}

GettextTranslator::GettextTranslator(const std::filesystem::path& localeDir, std::string language)
    : language_(std::move(language)) {
    const std::filesystem::path file = CatalogueFile(localeDir, language_);
    // At most one byte past the limit is read, so an oversized file still reaches ReadMoCatalogue,
    // which refuses it as far too large.
    const FileRead read = ReadSmallFile(file, kMaxCatalogueBytes);
    std::string problem;
    switch (read.kind) {
        case FileRead::Kind::Missing:
            throw CatalogueError("The " + language_ + " texts of the game (" + PathText(file) +
                                     ") are missing. Rebuild or reinstall VELDANE, or start it with --lang ja.",
                                 true, PathText(file), "the file is missing");
        case FileRead::Kind::Unreadable: problem = read.reason; break;
        case FileRead::Kind::Text:
            // On success ReadMoCatalogue clears problem, so problem stays empty only for a usable
            // catalogue.
            if (std::optional<MoCatalogue> catalogue = ReadMoCatalogue(read.text, problem))
                texts_ = std::move(catalogue->texts);
            break;
    }
    // Unreadable and spoilt files both end here, marked as not missing.
    if (!problem.empty())
        throw CatalogueError("The " + language_ + " texts of the game (" + PathText(file) + ") cannot be read: " +
                                 problem + ". Rebuild or reinstall VELDANE.",
                             false, PathText(file), problem);
}

std::string GettextTranslator::Text(std::string_view japanese) const {
    // The catalogue's empty original is its header and is kept out of texts.
    if (japanese.empty()) return {};
    const auto found = texts_.find(std::string(japanese));
    // A text with no translation falls back to the Japanese original.
    return found == texts_.end() ? std::string(japanese) : found->second;
}

std::unique_ptr<ui::Translator> MakeTranslator(const std::filesystem::path& localeDir, const std::string& language) {
    if (language == "ja") return std::make_unique<ui::NoTranslation>();
    return std::make_unique<GettextTranslator>(localeDir, language);
}

bool CatalogueFolder::Has(const std::string& language) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(GettextTranslator::CatalogueFile(localeDir_, language), ec);
}

std::string CatalogueFolder::FileOf(const std::string& language) const {
    return PathText(GettextTranslator::CatalogueFile(localeDir_, language));
}

std::unique_ptr<ui::Translator> CatalogueFolder::Load(const std::string& language, std::string& problem) {
    try {
        return MakeTranslator(localeDir_, language);
    } catch (const CatalogueError& e) {
        // A missing catalogue is rethrown so the caller can tell an uninstalled language from a
        // spoilt one.
        if (e.Missing()) throw;
        problem = e.File() + ": " + e.Reason();
        return nullptr;
    }
}

}  // namespace veldane::platform

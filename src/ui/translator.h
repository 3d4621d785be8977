#pragma once
// The player's language. The game's own texts are Japanese and every screen writes them
// through a Translator: the Japanese game uses NoTranslation, which hands every text back
// unchanged, and another language looks the text up in its message catalogue (the
// platform's gettext, src/platform/). Texts that join names and numbers are patterns with
// numbered places, "{0}の攻撃！", filled after the look-up, so a language may put the
// pieces in its own order.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veldane::ui {

class Translator {
public:
    virtual ~Translator() = default;
    // The text in the player's language; the text itself where the catalogue has none.
    virtual std::string Text(std::string_view japanese) const = 0;
    // The language's code ("ja", "en"): for line breaking and the choice of fonts.
    virtual std::string Language() const = 0;
};

// The Japanese game: every text as it is.
class NoTranslation : public Translator {
public:
    std::string Text(std::string_view japanese) const override { return std::string(japanese); }
    std::string Language() const override { return "ja"; }
};

// The game's own language (a NoTranslation).
const Translator& JapaneseTexts();

// Where the translators come from: the platform reads a language's catalogue, a test
// its own stand-in.
class TranslationSource {
public:
    virtual ~TranslationSource() = default;
    // The translator for the language code ("ja", "en"); null with the reason when its
    // texts cannot be loaded (no catalogue, or a spoilt one).
    virtual std::unique_ptr<Translator> Load(const std::string& code, std::string& error) const = 0;
};

// Whoever draws the texts and must follow a change of language: the platform picks the
// fonts and the line breaking of a language and writes a few texts of its own (the
// message box's buttons).
class LanguageListener {
public:
    virtual ~LanguageListener() = default;
    // Gets ready to show next's language. False with the reason when it cannot (the
    // language's fonts are missing, say): then nothing of it has changed.
    virtual bool LanguageChanging(const Translator& next, std::string& error) = 0;
};

// The pattern with "{0}", "{1}" ... replaced by the arguments; a place without an
// argument, and any other brace, stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);
std::string Fill(std::string_view pattern, const std::vector<std::string>& args);

// A text of the game as it was written, so that it can be shown again in another
// language: a Japanese text or pattern, looked up in the catalogue, with the arguments
// of its places, each again such a text; or a text shown as it is (a number, a file's
// name).
struct TextSource {
    std::string text;
    bool lookedUp = true;
    std::vector<TextSource> args;

    // A text of the game, looked up; a text shown as it is.
    static TextSource Of(std::string japanese) { return {std::move(japanese), true, {}}; }
    static TextSource AsIs(std::string text) { return {std::move(text), false, {}}; }
    // The text in translator's language.
    std::string In(const Translator& translator) const;
};

// A text in the player's language that keeps the Japanese it came from: a label (a
// caption, a button) given one shows it again in another language when the player
// changes the language. For every other use it is the text itself.
class Translated : public std::string {
public:
    // The empty text.
    Translated() : source_(TextSource::AsIs({})) {}
    Translated(const Translator& translator, TextSource source)
        : std::string(source.In(translator)), source_(std::move(source)) {}
    // A text shown as it is, in every language.
    static Translated AsIs(std::string text) { return Translated(text, TextSource::AsIs(text)); }
    // A text already shown, with where it came from.
    Translated(std::string shown, TextSource source) : std::string(std::move(shown)), source_(std::move(source)) {}

    const TextSource& Source() const { return source_; }

private:
    TextSource source_;
};

class Container;
class Screen;

// Every label of the container (and of the frames in it) shows its text in the player's
// language: the texts a screen declares with its widgets. Each keeps its Japanese, so
// RetranslateScreen can show it in another language.
void TranslateLabels(Container& container, const Translator& translator);

// Every text of the screen that keeps where it came from (its caption, labels and
// buttons) shown again in translator's language, then the screen's own
// OnLanguageChanged for the texts it builds otherwise. Texts shown as they are stay.
void RetranslateScreen(Screen& screen, const Translator& translator);

}  // namespace veldane::ui

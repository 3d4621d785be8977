#pragma once
// The player's language. The game's own texts are Japanese and every screen writes them
// through a Translator: the Japanese game uses NoTranslation, which hands every text back
// unchanged, and another language looks the text up in its message catalogue (the
// platform's gettext, src/platform/). Texts that join names and numbers are patterns with
// numbered places, "{0}の攻撃！", filled after the look-up, so a language may put the
// pieces in its own order.

#include <initializer_list>
#include <string>
#include <string_view>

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

// The pattern with "{0}", "{1}" ... replaced by the arguments; a place without an
// argument, and any other brace, stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

class Container;

// Every label of the container (and of the frames in it) shows its text in the player's
// language: the texts a screen declares with its widgets.
void TranslateLabels(Container& container, const Translator& translator);

}  // namespace veldane::ui

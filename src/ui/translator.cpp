/*
 * Fills numbered places in patterns, translates TextSource trees and walks a screen's widget tree
 * to set or refresh translated texts. TranslateLabels runs over declared labels to attach their
 * Japanese source. RetranslateScreen later replays every kept source through a new translator,
 * then lets the screen rebuild its own texts.
 */
#include "ui/translator.h"

#include <span>

#include "ui/screen.h"
#include "ui/widgets.h"

namespace veldane::ui {

const Translator& JapaneseTexts() {
    // One NoTranslation shared by every caller, made on first use.
    static const NoTranslation japanese;
    return japanese;
}

namespace {

template <class Arg>
std::string FillPlaces(std::string_view pattern, std::span<const Arg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        const size_t open = pattern.find('{', i);
        if (open == std::string_view::npos) break;
        const size_t close = pattern.find('}', open);
        out.append(pattern.substr(i, open - i));
        size_t n = 0;
        // A place must be all digits and index an argument: "{1}{0}" with ("a", "b") gives "ba".
        // "{x}", "{}" and "{5}" with two arguments keep their '{', and scanning resumes just after
        // it, so later places still fill.
        bool number = close != std::string_view::npos && close > open + 1;
        for (size_t k = open + 1; number && k < close; ++k) {
            if (pattern[k] < '0' || pattern[k] > '9') number = false;
            else n = n * 10 + static_cast<size_t>(pattern[k] - '0');
        }
        if (number && n < args.size()) {
            out.append(args[n]);
            i = close + 1;
        } else {
            out.push_back('{');
            i = open + 1;
        }
    }
    // Whatever follows the last '{' handled is copied as it is.
    out.append(pattern.substr(i));
    return out;
}

}  // namespace

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    return FillPlaces(pattern, std::span<const std::string_view>(args.begin(), args.size()));
}

std::string Fill(std::string_view pattern, const std::vector<std::string>& args) {
    return FillPlaces(pattern, std::span<const std::string>(args));
}

std::string TextSource::In(const Translator& translator) const {
    if (!lookedUp) return text;
    // A text shown as it is skips the catalogue. A looked-up pattern has each argument translated
    // first, recursively, and then filled into the translated pattern, so a language may reorder
    // them.
    if (args.empty()) return translator.Text(text);
    std::vector<std::string> filled;
    filled.reserve(args.size());
    for (const TextSource& arg : args) filled.push_back(arg.In(translator));
    return Fill(translator.Text(text), filled);
}

void TranslateLabels(Container& container, const Translator& translator) {
    for (Widget* w : container.Children()) {
        if (w->Kind() == WidgetKind::Label) {
            auto& label = static_cast<Label&>(*w);
            // Only labels with text and no source get one, the current text taken as the Japanese,
            // so a second call does not look up an already translated text.
            if (!label.Text().empty() && !label.Source()) label.SetText(Translated(translator, TextSource::Of(label.Text())));
        } else if (w->Kind() == WidgetKind::Frame) {
            TranslateLabels(static_cast<Frame&>(*w), translator);
        }
    }
}

namespace {

void RetranslateWidgets(Container& container, const Translator& translator) {
    for (Widget* w : container.Children()) {
        switch (w->Kind()) {
            case WidgetKind::Label: static_cast<Label&>(*w).Retranslate(translator); break;
            case WidgetKind::Button: static_cast<Button&>(*w).Retranslate(translator); break;
            case WidgetKind::Frame: RetranslateWidgets(static_cast<Frame&>(*w), translator); break;
            default: break;
        }
    }
}

}  // namespace

void RetranslateScreen(Screen& screen, const Translator& translator) {
    screen.RetranslateCaption(translator);
    // Caption, then widgets, then the hook, so OnLanguageChanged sees its labels and buttons
    // already in the new language.
    RetranslateWidgets(screen, translator);
    screen.OnLanguageChanged();
    // The same texts in another language's fonts: drawn anew even where no text changed.
    screen.Invalidate();
}

}  // namespace veldane::ui

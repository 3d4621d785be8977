#include "ui/translator.h"

#include "ui/widgets.h"

namespace veldane::ui {

const Translator& JapaneseTexts() {
    static const NoTranslation japanese;
    return japanese;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        const size_t open = pattern.find('{', i);
        if (open == std::string_view::npos) break;
        const size_t close = pattern.find('}', open);
        out.append(pattern.substr(i, open - i));
        size_t n = 0;
        bool number = close != std::string_view::npos && close > open + 1;
        for (size_t k = open + 1; number && k < close; ++k) {
            if (pattern[k] < '0' || pattern[k] > '9') number = false;
            else n = n * 10 + static_cast<size_t>(pattern[k] - '0');
        }
        if (number && n < args.size()) {
            out.append(*(args.begin() + n));
            i = close + 1;
        } else {
            out.push_back('{');
            i = open + 1;
        }
    }
    out.append(pattern.substr(i));
    return out;
}

void TranslateLabels(Container& container, const Translator& translator) {
    for (Widget* w : container.Children()) {
        if (w->Kind() == WidgetKind::Label) {
            auto& label = static_cast<Label&>(*w);
            if (std::string text = translator.Text(label.Text()); text != label.Text()) label.SetText(std::move(text));
        } else if (w->Kind() == WidgetKind::Frame) {
            TranslateLabels(static_cast<Frame&>(*w), translator);
        }
    }
}

}  // namespace veldane::ui

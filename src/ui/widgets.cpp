/*
 * Implements the widget tree: each widget joins its parent container's children on construction
 * and leaves on destruction, so Children lists living widgets in declaration order. Setters call
 * Changed, which invalidates the owning screen found through the parent chain; most compare first
 * and skip equal values. Frames are both widgets and containers, so place and visibility add up
 * through ContentLeft, ContentTop and ContentShown. Also parses '&'-marked captions into shown
 * text, plain text, access key and underline position.
 */
#include "ui/widgets.h"

#include <algorithm>
#include <cctype>

#include "ui/screen.h"

namespace veldane::ui {

Widget::Widget(Container& parent, int left, int top, int width, int height)
    : parent_(&parent), left_(left), top_(top), width_(width), height_(height) {
    // The parent must outlive the widget, since the destructor reaches back into its children
    // list.
    parent.children_.push_back(this);
}

Widget::~Widget() {
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

// A Frame answers OwnerScreen through its own Owner, so the lookup climbs until it reaches the
// Screen, which returns itself.
Screen& Widget::Owner() const { return parent_->OwnerScreen(); }

void Widget::Changed() { Owner().Invalidate(); }

void Widget::SetLeft(int twips) {
    if (left_ != twips) { left_ = twips; Changed(); }
}
void Widget::SetTop(int twips) {
    if (top_ != twips) { top_ = twips; Changed(); }
}
void Widget::SetSize(int width, int height) {
    if (width_ != width || height_ != height) { width_ = width; height_ = height; Changed(); }
}
void Widget::SetVisible(bool visible) {
    if (visible_ != visible) { visible_ = visible; Changed(); }
}

// Recurses through frames: a widget in a hidden frame is not shown though its own flag is true.
bool Widget::Shown() const { return visible_ && parent_->ContentShown(); }
// Offsets add up: a label at 150 inside a frame at 300 on the screen lands at 450.
int Widget::ScreenLeft() const { return parent_->ContentLeft() + left_; }
int Widget::ScreenTop() const { return parent_->ContentTop() + top_; }

Label::Label(Container& parent, int left, int top, int width, int height, std::string text)
    : Widget(parent, left, top, width, height), text_(std::move(text)) {}

void Label::SetText(std::string text) {
    source_.reset();
    if (text_ != text) { text_ = std::move(text); Changed(); }
}
void Label::SetText(Translated text) {
    // The source is taken even when the text is unchanged, so it becomes retranslatable without a
    // repaint.
    source_ = text.Source();
    if (text_ != text) { text_ = std::move(static_cast<std::string&>(text)); Changed(); }
}
void Label::Retranslate(const Translator& translator) {
    if (!source_) return;
    if (std::string text = source_->In(translator); text != text_) { text_ = std::move(text); Changed(); }
}
// These setters mark a change even when the value is the same.
void Label::SetFont(Font font) { font_ = font; Changed(); }
void Label::SetForeColor(Rgb c) { fore_ = c; Changed(); }
// Giving a colour clears transparency, making the background solid.
void Label::SetBackColor(Rgb c) { back_ = c; transparent_ = false; Changed(); }
void Label::SetTransparent(bool t) { transparent_ = t; Changed(); }
void Label::SetAlignment(Align a) { align_ = a; Changed(); }
void Label::SetBorder(bool b) {
    if (border_ != b) { border_ = b; Changed(); }
}

PictureBox::PictureBox(Container& parent, int left, int top, int width, int height)
    : Widget(parent, left, top, width, height) {}

void PictureBox::SetPicture(const Image& image) {
    picture_ = image;
    picture_.Touch();
    // Pixels become twips: a 32 x 32 image gives a 480 x 480 box.
    if (autoSize_) SetSize(picture_.Width() * kTwipsPerPixel, picture_.Height() * kTwipsPerPixel);
    Changed();
}
void PictureBox::Repaint() { picture_.Touch(); Changed(); }
void PictureBox::SetBackColor(Rgb c) { back_ = c; Changed(); }
void PictureBox::SetAutoSize(bool on) {
    autoSize_ = on;
    // Turning auto-size on with an empty picture keeps the current size; turning it off never
    // resizes.
    if (on && !picture_.Empty()) SetSize(picture_.Width() * kTwipsPerPixel, picture_.Height() * kTwipsPerPixel);
}

Shape::Shape(Container& parent, int left, int top, int width, int height, Rgb border, int borderPixels)
    : Widget(parent, left, top, width, height), border_(border), borderPixels_(borderPixels) {}

Line::Line(Container& parent, int x1, int y1, int x2, int y2, Rgb colour, int pixels)
    : Widget(parent, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)),
      x1_(x1), y1_(y1), x2_(x2), y2_(y2), colour_(colour), pixels_(pixels) {}

Frame::Frame(Container& parent, int left, int top, int width, int height, Rgb back)
    : Widget(parent, left, top, width, height), back_(back) {}

Button::Button(Container& parent, int left, int top, int width, int height, std::string caption,
               std::function<void()> onClick)
    : Widget(parent, left, top, width, height), caption_(std::move(caption)), onClick_(std::move(onClick)) {}

Button::Button(Container& parent, int left, int top, int width, int height, Translated caption,
               std::function<void()> onClick)
    : Widget(parent, left, top, width, height),
      caption_(caption),
      source_(caption.Source()),
      onClick_(std::move(onClick)) {}

void Button::Retranslate(const Translator& translator) {
    if (!source_) return;
    if (std::string caption = source_->In(translator); caption != caption_) {
        caption_ = std::move(caption);
        Changed();
    }
}

AccessCaption ParseAccessCaption(std::string_view marked) {
    AccessCaption out;
    for (size_t i = 0; i < marked.size(); ++i) {
        // A '&' as the last character is kept as it is.
        if (marked[i] != '&' || i + 1 >= marked.size()) {
            out.shown += marked[i];
            out.plain += marked[i];
            continue;
        }
        const char next = marked[++i];
        if (next == '&' || out.key != 0 || !std::isalnum(static_cast<unsigned char>(next))) {
            out.shown += next;  // "&&", a second mark or a mark before no letter: the character itself
            out.plain += next;
            continue;
        }
        // Stored upper-case: "&how" gives 'H'.
        out.key = std::toupper(static_cast<unsigned char>(next));
        // "(&H)" names the key after the word: shown as "(H)", and not at all without the key.
        if (!out.plain.empty() && out.plain.back() == '(' && i + 1 < marked.size() && marked[i + 1] == ')') {
            out.shown += next;
            out.shown += ')';
            // Dropping the '(' and skipping the ')' leaves plain as "遊び方", and underline stays
            // npos.
            out.plain.pop_back();
            ++i;
            continue;
        }
        // A byte offset in shown, taken before the letter is appended: "E&xit" gives 1.
        out.underline = out.shown.size();
        out.shown += next;
        out.plain += next;
    }
    return out;
}

void Button::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Changed();
}

// The caption is parsed anew on each call; nothing is cached.
int Button::AccessKey() const { return ParseAccessCaption(caption_).key; }

}  // namespace veldane::ui

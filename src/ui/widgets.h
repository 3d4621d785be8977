#pragma once
// Widgets are plain data: a place in twips inside their container, what they show,
// and whether they are visible. A screen declares them as members; the platform draws
// the tree. Every change marks the owning screen for a repaint.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/image.h"
#include "ui/keys.h"
#include "ui/translator.h"
#include "ui/types.h"

namespace veldane::ui {

class Screen;
class Container;

enum class WidgetKind { Label, PictureBox, Shape, Line, Frame, Button };

class Widget {
public:
    Widget(Container& parent, int left, int top, int width, int height);
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    virtual WidgetKind Kind() const = 0;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Visible() const { return visible_; }

    void SetLeft(int twips);
    void SetTop(int twips);
    void SetSize(int width, int height);
    void SetVisible(bool visible);

    // Visible and inside visible containers.
    bool Shown() const;
    // Left and top in twips from the screen's content origin.
    int ScreenLeft() const;
    int ScreenTop() const;

    Container& Parent() const { return *parent_; }
    Screen& Owner() const;

protected:
    void Changed();

private:
    Container* parent_;
    int left_, top_, width_, height_;
    bool visible_ = true;
};

// Holds child widgets in declaration order (later ones are drawn on top).
class Container {
public:
    virtual ~Container() = default;
    const std::vector<Widget*>& Children() const { return children_; }
    virtual Screen& OwnerScreen() = 0;
    // Offset of the container's content from the screen's content origin, in twips.
    virtual int ContentLeft() const { return 0; }
    virtual int ContentTop() const { return 0; }
    virtual bool ContentShown() const { return true; }

private:
    friend class Widget;
    std::vector<Widget*> children_;
};

class Label : public Widget {
public:
    Label(Container& parent, int left, int top, int width, int height, std::string text = {});
    WidgetKind Kind() const override { return WidgetKind::Label; }

    const std::string& Text() const { return text_; }
    // A text shown as it is, in every language (a number, say).
    void SetText(std::string text);
    // A text of the game: shown again in another language when the player changes it.
    void SetText(Translated text);
    // Where the text came from (none for a text shown as it is).
    const TextSource* Source() const { return source_ ? &*source_ : nullptr; }
    // The text shown, with where it came from.
    Translated TranslatedText() const { return source_ ? Translated(text_, *source_) : Translated::AsIs(text_); }
    // The text shown again in translator's language (a text shown as it is stays).
    void Retranslate(const Translator& translator);

    const Font& GetFont() const { return font_; }
    void SetFont(Font font);
    Rgb ForeColor() const { return fore_; }
    void SetForeColor(Rgb c);
    Rgb BackColor() const { return back_; }
    void SetBackColor(Rgb c);  // also makes the background solid
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool t);
    Align Alignment() const { return align_; }
    void SetAlignment(Align a);
    // A single-line border around the label (drawn in the text colour).
    bool Border() const { return border_; }
    void SetBorder(bool b);

private:
    std::string text_;
    std::optional<TextSource> source_;
    Font font_{};
    Rgb fore_ = colours::kBlack;
    Rgb back_ = colours::kBlack;
    bool transparent_ = true;
    Align align_ = Align::Left;
    bool border_ = false;
};

class PictureBox : public Widget {
public:
    PictureBox(Container& parent, int left, int top, int width, int height);
    WidgetKind Kind() const override { return WidgetKind::PictureBox; }

    const Image& Picture() const { return picture_; }
    // Takes a copy of another picture.
    void SetPicture(const Image& image);
    // Direct pixel access, for drawing into the box; call Repaint() afterwards.
    Image& Canvas() { return picture_; }
    void Repaint();

    Rgb BackColor() const { return back_; }
    void SetBackColor(Rgb c);
    // With auto-size on, the box takes the size of its picture.
    void SetAutoSize(bool on);

private:
    Image picture_;
    Rgb back_ = colours::kBlack;
    bool autoSize_ = false;
};

// A rectangle with rounded corners, outlined only.
class Shape : public Widget {
public:
    Shape(Container& parent, int left, int top, int width, int height, Rgb border = colours::kWhite,
          int borderPixels = 1);
    WidgetKind Kind() const override { return WidgetKind::Shape; }
    Rgb BorderColor() const { return border_; }
    int BorderPixels() const { return borderPixels_; }

private:
    Rgb border_;
    int borderPixels_;
};

// A straight line from (x1, y1) to (x2, y2), twips in its container.
class Line : public Widget {
public:
    Line(Container& parent, int x1, int y1, int x2, int y2, Rgb colour, int pixels = 1);
    WidgetKind Kind() const override { return WidgetKind::Line; }
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    Rgb Colour() const { return colour_; }
    int Pixels() const { return pixels_; }

private:
    int x1_, y1_, x2_, y2_;
    Rgb colour_;
    int pixels_;
};

// A borderless container with a background.
class Frame : public Widget, public Container {
public:
    Frame(Container& parent, int left, int top, int width, int height, Rgb back = colours::kBlack);
    WidgetKind Kind() const override { return WidgetKind::Frame; }
    Rgb BackColor() const { return back_; }
    Screen& OwnerScreen() override { return Owner(); }
    int ContentLeft() const override { return ScreenLeft(); }
    int ContentTop() const override { return ScreenTop(); }
    bool ContentShown() const override { return Shown(); }

private:
    Rgb back_;
};

// A caption with its access key marked by '&', the way each language writes it. English
// marks a letter of the word, which is shown underlined: "&How to Play" shows "How to Play"
// with the H underlined. Japanese names the key in brackets after the word, "遊び方(&H)",
// shown "遊び方(H)" with nothing underlined. "&&" shows one '&'.
struct AccessCaption {
    std::string shown;  // as drawn
    std::string plain;  // without the key: "How to Play", "遊び方"
    int key = 0;        // the access key's virtual key code ('A'..'Z', '0'..'9'); 0: none
    // Where the underlined letter starts in `shown` (one byte); npos: nothing underlined.
    size_t underline = std::string::npos;
};
AccessCaption ParseAccessCaption(std::string_view marked);

// A push button. The confirm key (Space) presses the focused button, the cancel key ("V") the
// cancel button.
class Button : public Widget {
public:
    Button(Container& parent, int left, int top, int width, int height, std::string caption,
           std::function<void()> onClick);
    // A caption of the game, shown again in another language when the player changes it.
    Button(Container& parent, int left, int top, int width, int height, Translated caption,
           std::function<void()> onClick);
    WidgetKind Kind() const override { return WidgetKind::Button; }
    // The caption with its access key marked by '&' (see AccessCaption).
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    std::string ShownCaption() const { return ParseAccessCaption(caption_).shown; }
    // The access key's virtual key code, or 0.
    int AccessKey() const;
    void Click() const { if (onClick_) onClick_(); }
    // The caption shown again in translator's language (one shown as it is stays).
    void Retranslate(const Translator& translator);

    bool IsDefault() const { return default_; }
    bool IsCancel() const { return cancel_; }
    void SetDefault(bool d) { default_ = d; }
    void SetCancel(bool c) { cancel_ = c; }

private:
    std::string caption_;
    std::optional<TextSource> source_;
    std::function<void()> onClick_;
    bool default_ = false;
    bool cancel_ = false;
};

struct MenuEntry {
    std::string caption;
    std::function<void()> onClick;
    std::optional<Command> command{};  // the command that also clicks the entry (none: none)
    // The letter key ('A'..'Z') that opens the entry while the menu bar has the keyboard (0: none).
    int accessKey = 0;
    // The caption while the menu bar has the keyboard, with the access key marked by '&'
    // (see AccessCaption) and its command's key: "遊び方(&H) F1", "&How to Play F1"; empty:
    // the caption.
    std::string keyCaption{};
    const std::string& KeyCaption() const { return keyCaption.empty() ? caption : keyCaption; }
};

}  // namespace veldane::ui

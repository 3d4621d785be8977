/*
 * Draws a ui::Screen into an SDL renderer and answers where its menu entries and buttons lie. Draw
 * fills the background, draws the menu bar, then clips to the content area below it and walks the
 * widgets by kind, drawing the paint handler's lines on top last. Widget places come from twips
 * converted to pixels and then multiplied by the display scale, so every edge sits on a multiple
 * of scale_ below the menu bar. Rendered text and pictures are cached in maps and stamped with the
 * frame counter; EndFrame frees those not used in the last kKeepFrames frames. Every PushClip must
 * be matched by a PopClip, whatever it returned.
 */
#include "platform/sdl/screen_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/sdl/text_layout.h"
#include "ui/painter.h"

namespace veldane::platform {

namespace {

// Gives unscaled pixels; each caller still multiplies by scale_ or hands the value to
// DrawBlockLine, which does.
constexpr int ToPx(int twips) { return ui::ToPixels(twips); }

// Text and pictures not drawn for this many frames are let go.
constexpr uint64_t kKeepFrames = 16;

SDL_Color ToSdl(ui::Rgb c) { return SDL_Color{c.r, c.g, c.b, 255}; }

// Half-open: a point on the right or bottom edge is outside, and a rectangle of zero width or
// height contains nothing.
bool Contains(const SDL_Rect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

// Horizontal inset of a rounded rectangle's outline at row y of h rows, corner radius r.
int CornerInset(int y, int h, int r) {
    if (r <= 0) return 0;
    // dy counts rows into a corner from its outer edge, and stays -1 for middle rows, which get no
    // inset.
    int dy = -1;
    if (y < r) dy = r - y;
    else if (y >= h - r) dy = y - (h - r) + 1;
    if (dy < 0) return 0;
    // Measured at the row's centre: for r 4 and y 0, dy is 4 and d is 3.5, and 4 - sqrt(16 -
    // 12.25) rounds to an inset of 2. At y 3, dy is 1 and the inset rounds to 0. Row h - 1 mirrors
    // row 0.
    const double d = dy - 0.5;
    return static_cast<int>(std::lround(r - std::sqrt(std::max(0.0, double(r) * r - d * d))));
}

// The paint handler's lines, kept until the widgets are drawn: the handler runs before
// them, so that whatever it changes in the widgets (the field composes its view there)
// shows in the same frame, while its lines still lie on top of the widgets.
class LinePainter : public ui::Painter {
public:
    // Only records the line; nothing reaches the renderer until DrawAll.
    void Line(int x1, int y1, int x2, int y2, ui::Rgb c) override { lines_.push_back({x1, y1, x2, y2, c}); }
    // Draws the kept lines as blocks of the display scale, below the menu bar.
    void DrawAll(SDL_Renderer* r, int scale, int top) const {
        for (const Kept& l : lines_) {
            SDL_SetRenderDrawColor(r, l.colour.r, l.colour.g, l.colour.b, 255);
            // The coordinates are unscaled pixels of the content area, so the offset is the
            // content's top and x needs none.
            DrawBlockLine(r, l.x1, l.y1, l.x2, l.y2, scale, 0, top);
        }
    }

private:
    struct Kept {
        int x1, y1, x2, y2;
        ui::Rgb colour;
    };
    std::vector<Kept> lines_;
};

}  // namespace

// Every block of the line is collected first and filled in one SDL call.
void DrawBlockLine(SDL_Renderer* renderer, int x1, int y1, int x2, int y2, int block, int offsetX, int offsetY,
                   int thickness) {
    // Bresenham on the unscaled pixel grid; each pixel becomes a block.
    std::vector<SDL_Rect> rects;
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // Centres a thick line on its pixel: thickness 3 starts one pixel up and left, three blocks
    // wide. An even thickness leans right and down, since 2 gives back 0.
    const int back = (thickness - 1) / 2;
    int err = dx + dy, x = x1, y = y1;
    for (;;) {
        // With block 2, offset 0 and thickness 1, pixel (5, 3) becomes the rectangle {10, 6, 2,
        // 2}.
        rects.push_back({offsetX + (x - back) * block, offsetY + (y - back) * block, thickness * block,
                         thickness * block});
        // Both end points are drawn, and a line from a point to itself gives a single block.
        if (x == x2 && y == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
    SDL_RenderFillRects(renderer, rects.data(), static_cast<int>(rects.size()));
}

ScreenRenderer::ScreenRenderer(SDL_Renderer* renderer, FontLibrary& fonts, int scale)
    : renderer_(renderer), fonts_(fonts), scale_(scale) {}

// Frees every cached text and picture texture; the renderer and fonts it was given are not
// destroyed here.
ScreenRenderer::~ScreenRenderer() {
    for (auto& [key, block] : texts_)
        for (auto& line : block.lines)
            if (line.texture) SDL_DestroyTexture(line.texture);
    for (auto& [box, pic] : pictures_)
        if (pic.texture) SDL_DestroyTexture(pic.texture);
}

// The origin is 0, 0 because drawing coordinates are relative to the viewport.
SDL_Rect ScreenRenderer::Bounds() const {
    // The viewport: the whole window, or the part a full-screen window draws the screen in.
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer_, &viewport);
    return SDL_Rect{0, 0, viewport.w, viewport.h};
}

int ScreenRenderer::ContentTop(const ui::Screen& screen) const {
    // A screen without a menu bar uses the window from its top row.
    return screen.Menu().empty() ? 0 : kMenuBarPixels * scale_;
}

SDL_Rect ScreenRenderer::PlaceOf(const ui::Widget& w, const ui::Screen& screen) const {
    return SDL_Rect{ToPx(w.ScreenLeft()) * scale_, ContentTop(screen) + ToPx(w.ScreenTop()) * scale_,
                    ToPx(w.Width()) * scale_, ToPx(w.Height()) * scale_};
}

void ScreenRenderer::SetColour(ui::Rgb c) { SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255); }

void ScreenRenderer::Fill(const SDL_Rect& r, ui::Rgb c) {
    SetColour(c);
    SDL_RenderFillRect(renderer_, &r);
}

// The bottom and right strips run the full length; the top and left ones stop t short, so both
// outer corners keep the bottom-right colour.
void ScreenRenderer::Ring(const SDL_Rect& r, ui::Rgb topLeft, ui::Rgb bottomRight, int t) {
    Fill({r.x, r.y + r.h - t, r.w, t}, bottomRight);
    Fill({r.x + r.w - t, r.y, t, r.h}, bottomRight);
    Fill({r.x, r.y, r.w - t, t}, topLeft);
    Fill({r.x, r.y, t, r.h - t}, topLeft);
}

// An empty clip, from an empty rectangle or from no overlap with the enclosing clip, is still
// pushed so that PopClip stays balanced. It returns false without touching the renderer's clip, so
// the caller must draw nothing.
bool ScreenRenderer::PushClip(const SDL_Rect& r) {
    SDL_Rect clip = r;
    if (!clips_.empty() && !SDL_IntersectRect(&clips_.back(), &r, &clip)) clip = SDL_Rect{0, 0, 0, 0};
    if (r.w <= 0 || r.h <= 0) clip = SDL_Rect{0, 0, 0, 0};
    clips_.push_back(clip);
    if (clip.w <= 0 || clip.h <= 0) return false;
    SDL_RenderSetClipRect(renderer_, &clip);
    return true;
}

// Restores the enclosing clip, or none at the bottom of the stack; an empty enclosing entry is not
// applied to the renderer.
void ScreenRenderer::PopClip() {
    clips_.pop_back();
    if (clips_.empty()) SDL_RenderSetClipRect(renderer_, nullptr);
    else if (clips_.back().w > 0 && clips_.back().h > 0) SDL_RenderSetClipRect(renderer_, &clips_.back());
}

// The paint handler runs first, into LinePainter, so whatever it changes in the widgets shows in
// this same frame.
void ScreenRenderer::Draw(ui::Screen& screen) {
    ++frame_;
    LinePainter lines;
    screen.OnPaint(lines);

    // The stack is cleared at the start of each frame.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Filled, not cleared: a clear would paint the whole window, past the viewport.
    const SDL_Rect all = Bounds();
    Fill(all, screen.BackColor());
    if (!screen.Menu().empty()) DrawMenuBar(screen);

    const int top = ContentTop(screen);
    // Widgets and the handler's lines are clipped below the menu bar, so they never cover it.
    if (PushClip({0, top, all.w, all.h - top})) {
        DrawChildren(screen, screen);
        lines.DrawAll(renderer_, scale_, top);
    }
    // Pops even when the push failed, since an empty clip was pushed then too.
    PopClip();
}

// Call once after each frame. With frame_ at 20, oldest is 4: entries last used at frame 3 or
// before are freed, while those used at frame 4 or later stay.
void ScreenRenderer::EndFrame() {
    // Also keeps frame_ - kKeepFrames from wrapping below zero in the unsigned type.
    if (frame_ <= kKeepFrames) return;
    const uint64_t oldest = frame_ - kKeepFrames;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastUsed < oldest) {
            for (auto& line : it->second.lines)
                if (line.texture) SDL_DestroyTexture(line.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (it->second.lastUsed < oldest) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Children are drawn in list order, so a later child lies over an earlier one. A frame's children
// are drawn inside the frame's clip, nested within its parent's.
void ScreenRenderer::DrawChildren(const ui::Container& container, const ui::Screen& screen) {
    for (const ui::Widget* w : container.Children()) {
        if (!w->Visible()) continue;
        switch (w->Kind()) {
            case ui::WidgetKind::Label:
                DrawLabel(static_cast<const ui::Label&>(*w), screen);
                break;
            case ui::WidgetKind::PictureBox:
                DrawPicture(static_cast<const ui::PictureBox&>(*w), screen);
                break;
            // Shapes and lines push no clip of their own: only the enclosing frame or content clip
            // limits them.
            case ui::WidgetKind::Shape:
                DrawShape(static_cast<const ui::Shape&>(*w), screen);
                break;
            case ui::WidgetKind::Line:
                DrawLine(static_cast<const ui::Line&>(*w), screen);
                break;
            case ui::WidgetKind::Frame: {
                const auto& frame = static_cast<const ui::Frame&>(*w);
                const SDL_Rect r = PlaceOf(frame, screen);
                if (PushClip(r)) {
                    Fill(r, frame.BackColor());
                    DrawChildren(frame, screen);
                }
                PopClip();
                break;
            }
            case ui::WidgetKind::Button: {
                const auto& b = static_cast<const ui::Button&>(*w);
                const SDL_Rect r = PlaceOf(b, screen);
                if (PushClip(r)) DrawButton(r, b.Caption(), screen.FocusedButton() == &b, b.IsDefault());
                PopClip();
                break;
            }
        }
    }
}

void ScreenRenderer::DrawLabel(const ui::Label& label, const ui::Screen& screen) {
    const SDL_Rect r = PlaceOf(label, screen);
    if (PushClip(r)) {
        if (!label.Transparent()) Fill(r, label.BackColor());
        SDL_Rect inner = r;
        if (label.Border()) {
            Ring(r, label.ForeColor(), label.ForeColor(), scale_);
            inner = SDL_Rect{r.x + scale_, r.y + scale_, r.w - 2 * scale_, r.h - 2 * scale_};
        }
        if (!label.Text().empty() && inner.w > 0 && inner.h > 0)
            DrawText(label.Text(), label.GetFont(), label.ForeColor(), inner, label.Alignment());
    }
    PopClip();
}

// Textures are cached by the widget's address, one per PictureBox.
void ScreenRenderer::DrawPicture(const ui::PictureBox& box, const ui::Screen& screen) {
    const SDL_Rect r = PlaceOf(box, screen);
    if (!PushClip(r)) {
        PopClip();
        return;
    }
    Fill(r, box.BackColor());
    const ui::Image& image = box.Picture();
    if (!image.Empty()) {
        PictureTexture& pic = pictures_[&box];
        // A picture that changed size needs a new texture of that size.
        if (pic.texture && (pic.w != image.Width() || pic.h != image.Height())) {
            SDL_DestroyTexture(pic.texture);
            pic = PictureTexture{};
        }
        if (!pic.texture) {
            pic.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                            image.Width(), image.Height());
            pic.w = image.Width();
            pic.h = image.Height();
            pic.version = 0;
            if (pic.texture) {
                SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(pic.texture, SDL_ScaleModeNearest);
            }
        }
        // The pixels are uploaded again only when the image's version differs from the one last
        // uploaded.
        if (pic.texture && pic.version != image.Version()) {
            // The pitch is width * 4, because ARGB8888 keeps four bytes a pixel in rows without
            // gaps.
            SDL_UpdateTexture(pic.texture, nullptr, image.Pixels().data(), image.Width() * 4);
            pic.version = image.Version();
        }
        pic.lastUsed = frame_;
        if (pic.texture) {
            // The image is drawn at its own size times the scale, not stretched to the box; the
            // clip cuts off whatever overhangs the box.
            const SDL_Rect dst{r.x, r.y, image.Width() * scale_, image.Height() * scale_};
            SDL_RenderCopy(renderer_, pic.texture, nullptr, &dst);
        }
    }
    PopClip();
}

// Draws only the rounded outline, one row at a time, as horizontal spans filled in one call.
void ScreenRenderer::DrawShape(const ui::Shape& shape, const ui::Screen& screen) {
    const SDL_Rect r = PlaceOf(shape, screen);
    if (r.w <= 0 || r.h <= 0) return;
    // The border is at least one unscaled pixel, then scaled.
    const int t = std::max(1, shape.BorderPixels()) * scale_;
    // The corner radius is an eighth of the shorter side: 80 by 40 display pixels gives 5.
    const int radius = std::min(r.w, r.h) / 8;
    const int innerRadius = std::max(0, radius - t);
    std::vector<SDL_Rect> spans;
    for (int y = 0; y < r.h; ++y) {
        const int outer = CornerInset(y, r.h, radius);
        // The top and bottom t rows are solid, between the outer corner insets.
        if (y < t || y >= r.h - t) {
            spans.push_back({r.x + outer, r.y + y, r.w - 2 * outer, 1});
            continue;
        }
        // The inner edge follows a rectangle t smaller on each side with a radius reduced by t,
        // and its inset is measured from the outer edge.
        const int inner = t + CornerInset(y - t, r.h - 2 * t, innerRadius);
        // Clamped so a corner row where the inner edge lies outside the outer one adds nothing.
        const int width = std::max(0, inner - outer);
        spans.push_back({r.x + outer, r.y + y, width, 1});
        spans.push_back({r.x + r.w - inner, r.y + y, width, 1});
    }
    SetColour(shape.BorderColor());
    SDL_RenderFillRects(renderer_, spans.data(), static_cast<int>(spans.size()));
}

// Line ends are twips relative to the parent's content origin. They are turned into unscaled
// pixels here, and DrawBlockLine scales them.
void ScreenRenderer::DrawLine(const ui::Line& line, const ui::Screen& screen) {
    const ui::Container& parent = line.Parent();
    const int x1 = ToPx(parent.ContentLeft() + line.X1()), y1 = ToPx(parent.ContentTop() + line.Y1());
    const int x2 = ToPx(parent.ContentLeft() + line.X2()), y2 = ToPx(parent.ContentTop() + line.Y2());
    SetColour(line.Colour());
    DrawBlockLine(renderer_, x1, y1, x2, y2, scale_, 0, ContentTop(screen), std::max(1, line.Pixels()));
}

void ScreenRenderer::DrawButton(const SDL_Rect& r, const std::string& caption, bool focused, bool isDefault) {
    const int s = scale_;
    Fill(r, chrome::kFace);
    SDL_Rect edge = r;
    // A focused or default button gets a black outer ring, and its bevel moves in by one scaled
    // pixel.
    if (focused || isDefault) {
        // The button that Enter presses wears a black frame.
        Ring(edge, chrome::kDarkShadow, chrome::kDarkShadow, s);
        edge = SDL_Rect{edge.x + s, edge.y + s, edge.w - 2 * s, edge.h - 2 * s};
    }
    Ring(edge, chrome::kHighlight, chrome::kDarkShadow, s);
    Ring({edge.x + s, edge.y + s, edge.w - 2 * s, edge.h - 2 * s}, chrome::kLight, chrome::kShadow, s);
    const int lineSkip = LineSkip(chrome::kButtonFont);
    const SDL_Rect text{r.x + 2 * s, r.y + (r.h - lineSkip) / 2, r.w - 4 * s, lineSkip};
    DrawAccessText(ui::ParseAccessCaption(caption), chrome::kButtonFont, ui::colours::kBlack, text);
    if (focused) {
        // The dotted focus rectangle, four pixels in.
        const SDL_Rect f{r.x + 4 * s, r.y + 4 * s, r.w - 8 * s, r.h - 8 * s};
        std::vector<SDL_Rect> dots;
        // Dots of one scaled pixel every two scaled pixels, along all four sides of the focus
        // rectangle.
        for (int x = f.x; x < f.x + f.w; x += 2 * s) {
            dots.push_back({x, f.y, s, s});
            dots.push_back({x, f.y + f.h - s, s, s});
        }
        for (int y = f.y; y < f.y + f.h; y += 2 * s) {
            dots.push_back({f.x, y, s, s});
            dots.push_back({f.x + f.w - s, y, s, s});
        }
        SetColour(chrome::kDarkShadow);
        SDL_RenderFillRects(renderer_, dots.data(), static_cast<int>(dots.size()));
    }
}

namespace {
// While the menu bar has the keyboard every entry shows its access key and accelerator.
ui::AccessCaption ShownCaption(const ui::Screen& screen, const ui::MenuEntry& e) {
    if (!screen.MenuHighlight()) return ui::AccessCaption{e.caption, e.caption};
    return ui::ParseAccessCaption(e.KeyCaption());
}
}  // namespace

// Entries run left to right from two scaled pixels in, each its caption's width plus 7 scaled
// pixels either side. Drawing and hit-testing both use this, so a click finds the entry drawn
// there.
std::vector<SDL_Rect> ScreenRenderer::MenuEntryPlaces(const ui::Screen& screen) {
    std::vector<SDL_Rect> places;
    const int pad = 7 * scale_;
    int x = 2 * scale_;
    for (const ui::MenuEntry& e : screen.Menu()) {
        const int w = TextWidth(ShownCaption(screen, e).shown, chrome::kMenuFont) + 2 * pad;
        // Two rows short of the bar, leaving the etched line below the entries.
        places.push_back({x, 0, w, (kMenuBarPixels - 2) * scale_});
        x += w;
    }
    return places;
}

void ScreenRenderer::DrawMenuBar(const ui::Screen& screen) {
    const SDL_Rect all = Bounds();
    const int h = kMenuBarPixels * scale_;
    Fill({0, 0, all.w, h}, chrome::kMenuBar);
    // An etched line between the menu bar and the window's content.
    Fill({0, h - 2 * scale_, all.w, scale_}, chrome::kShadow);
    Fill({0, h - scale_, all.w, scale_}, chrome::kHighlight);
    const auto places = MenuEntryPlaces(screen);
    const int lineSkip = LineSkip(chrome::kMenuFont);
    for (size_t i = 0; i < places.size(); ++i) {
        const SDL_Rect& p = places[i];
        // The entry the keyboard has selected: white on the caption blue.
        const bool selected = screen.MenuHighlight() == i;
        if (selected) Fill({p.x, p.y + scale_, p.w, p.h - scale_}, chrome::kCaption);
        const SDL_Rect text{p.x, p.y + (p.h - lineSkip) / 2, p.w, lineSkip};
        DrawAccessText(ShownCaption(screen, screen.Menu()[i]), chrome::kMenuFont,
                       selected ? chrome::kHighlight : ui::colours::kBlack, text);
    }
}

std::optional<size_t> ScreenRenderer::MenuEntryAt(const ui::Screen& screen, int x, int y) {
    if (screen.Menu().empty()) return std::nullopt;
    const auto places = MenuEntryPlaces(screen);
    for (size_t i = 0; i < places.size(); ++i)
        if (Contains(places[i], x, y)) return i;
    return std::nullopt;
}

// Where shown buttons overlap, the last of them in Buttons() order that contains the point is
// returned.
ui::Button* ScreenRenderer::ButtonAt(const ui::Screen& screen, int x, int y) const {
    ui::Button* hit = nullptr;
    for (ui::Button* b : screen.Buttons())
        if (b->Shown() && Contains(PlaceOf(*b, screen), x, y)) hit = b;
    return hit;
}

int ScreenRenderer::LineSkip(const ui::Font& font) { return fonts_.LineSkip(font, scale_); }

int ScreenRenderer::TextWidth(std::string_view text, const ui::Font& font) {
    return fonts_.Width(font, scale_, text);
}

std::vector<std::string> ScreenRenderer::Wrap(std::string_view text, const ui::Font& font, int width) {
    return BreakLines(
        text, width, [&](std::string_view piece) { return fonts_.Width(font, scale_, piece); }, fonts_.Language());
}

// The cache key holds the text, face, pixel size, boldness, packed colour and wrap width, so a
// change in any of them renders and caches a new block.
const ScreenRenderer::TextBlock& ScreenRenderer::Text(std::string_view text, const ui::Font& font, ui::Rgb colour,
                                                      int wrapWidth) {
    TextKey key{std::string(text), static_cast<int>(font.face), ui::FontPixels(font) * scale_, font.bold,
                ui::Image::Pack(colour), wrapWidth};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextBlock block;
        block.lineSkip = fonts_.LineSkip(font, scale_);
        // Japanese lines are drawn whole; a Latin line is cut to the line skip, so the rows
        // its face keeps free below the letters never cover the next line.
        const bool cut = fonts_.Language() != "ja";
        for (const std::string& line : Wrap(text, font, wrapWidth)) {
            LineTexture lt;
            // A line that fails to render is still kept, with no texture, so the lines below keep
            // their places.
            if (SDL_Surface* surface = fonts_.RenderLine(font, scale_, line, ToSdl(colour))) {
                lt.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                lt.w = surface->w;
                // Cutting to the line skip only narrows the source rectangle DrawText copies from;
                // the texture keeps its full height.
                lt.h = cut ? std::min(surface->h, block.lineSkip) : surface->h;
                SDL_FreeSurface(surface);
            }
            block.lines.push_back(lt);
        }
        it = texts_.emplace(std::move(key), std::move(block)).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

void ScreenRenderer::DrawAccessText(const ui::AccessCaption& caption, const ui::Font& font, ui::Rgb colour,
                                    const SDL_Rect& box) {
    DrawText(caption.shown, font, colour, box, ui::Align::Centre);
    // An underline index at or past the end of the caption marks no letter, so only the text is
    // drawn.
    if (caption.underline >= caption.shown.size() || box.w <= 0) return;
    // One line, centred as DrawText centres it: the underline runs under the marked
    // letter, one pixel of the display scale thick, one below the letters' baseline.
    TTF_Font* f = fonts_.Get(font, scale_);
    const int lineWidth = TextWidth(caption.shown, font);
    const int before = TextWidth(std::string_view(caption.shown).substr(0, caption.underline), font);
    const int letter = TextWidth(std::string_view(caption.shown).substr(caption.underline, 1), font);
    const int baseline = TTF_FontAscent(f) - fonts_.TrimOf(f).top;
    // It may lie just below the box of the line's letters: only the caller's clip holds it.
    Fill(SDL_Rect{box.x + (box.w - lineWidth) / 2 + before, box.y + baseline + scale_, letter, scale_}, colour);
}

void ScreenRenderer::DrawText(std::string_view text, const ui::Font& font, ui::Rgb colour, const SDL_Rect& box,
                              ui::Align align) {
    // An empty text or a box with no width draws nothing, and caches nothing either.
    if (text.empty() || box.w <= 0) return;
    const TextBlock& block = Text(text, font, colour, box.w);
    if (!PushClip(box)) {
        PopClip();
        return;
    }
    int y = box.y;
    for (const LineTexture& line : block.lines) {
        if (line.texture) {
            int x = box.x;
            if (align == ui::Align::Right) x = box.x + box.w - line.w;
            if (align == ui::Align::Centre) x = box.x + (box.w - line.w) / 2;
            const SDL_Rect src{0, 0, line.w, line.h};
            const SDL_Rect dst{x, y, line.w, line.h};
            SDL_RenderCopy(renderer_, line.texture, &src, &dst);
        }
        y += block.lineSkip;
        // Stops at the first line that would start at or below the box's bottom edge, so text
        // taller than the box is cut off.
        if (y >= box.y + box.h) break;
    }
    PopClip();
}

}  // namespace veldane::platform

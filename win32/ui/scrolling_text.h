#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "form/control.h"
#include "form/font.h"
#include "form/scroll_pictures.h"
#include "frontend/scrolling_text.h"
#include "win32/ui/dpi.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

using form::TColor;
using form::TTextDirection;
using form::TTextLayout;

// A one-line marquee, the status text Stav: the text scrolls through the
// control over and over and fades into the background over a few columns at
// both edges. A child window of its own (class TScrollingText) with its own
// timer.
//
// What it does and when is the status text's model (frontend/scrolling_text.h),
// the same in both editions: the properties, the pictures, the position, the
// steps and the timer's sleep off the screen. The window gives it Win32: GDI
// measures the text, draws its glyphs without smoothing into the text
// picture (through a 32-bit top-down DIB section, so that every glyph pixel
// is exactly the key colour) and puts each frame on the screen in one copy,
// so nothing flickers; SetTimer ticks.
//
// Sizes, positions, jumps and fade columns are pixels of the layout (96
// dpi); the pictures hold the window's device pixels for them at its DPI.
// The control's own enabled state (not its parent's) freezes the scroll;
// the text is never drawn greyed. Its properties, steps and timer are the
// model's, the same as the Linux edition's.
class TScrollingText : private frontend::ScrollingTextHooks, public frontend::ScrollingText {
public:
    static constexpr wchar_t kClassName[] = L"TScrollingText";

    // A control with the defaults, at the default size, a child of parent
    // with the id, in the font (the parent's) at the DPI. Its timer ticks
    // from here on.
    TScrollingText(HWND parent, int id, const form::Font& font, int dpi);
    ~TScrollingText() override;
    TScrollingText(const TScrollingText&) = delete;
    TScrollingText& operator=(const TScrollingText&) = delete;

    // A control made with a layout's stored values: bounds, text and the
    // properties it gives; the rest keep their defaults. Then the end of
    // loading puts the text at its start position.
    static std::unique_ptr<TScrollingText> Load(HWND parent, int id, const form::Control& control,
                                                const form::Font& font, int dpi);

    HWND handle() const { return window_; }

    // The bounds in the layout's pixels, placed at a DPI; a change rebuilds
    // the pictures (outside loading).
    const form::Bounds& Bounds() const { return bounds_; }
    void setBounds(const form::Bounds& bounds, int dpi);
    // The font the text is drawn in, at the DPI of the bounds.
    void setFont(const form::Font& font);
    int Dpi() const { return dpi_; }

private:
    class GlyphFont;
    template <typename Owner>
    friend LRESULT CALLBACK ObjectWindowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Composes a frame and copies it onto the control.
    void Paint(HDC dc);
    void killTimer();

    // The hooks of the model.
    form::TColor colour(form::SystemColor color) const override;
    int Width() const override { return bounds_.width; }
    int Height() const override { return bounds_.height; }
    double Scale() const override { return static_cast<double>(dpi_) / kDesignDpi; }
    void Place(const form::Bounds& bounds) override { setBounds(bounds, dpi_); }
    frontend::TextExtent MeasureText(std::string_view text) override;
    void DrawGlyphs(form::ScrollPictures& pictures, std::string_view text) override;
    // Also the window's text.
    void TextChanged(std::string_view text) override;
    void PaintNow() override;
    bool OnScreen() const override;
    bool OwnEnabled() const override;
    void StartTimer(int period) override;
    void StopTimer() override { killTimer(); }

    HWND window_ = nullptr;
    form::Font font_;
    int dpi_ = kDesignDpi;
    form::Bounds bounds_{0, 0, form::scrolling_text_defaults::Width,
                         form::scrolling_text_defaults::Height};
    // The font the text was measured in, for drawing it right after.
    std::unique_ptr<GlyphFont> glyphFont_;
    bool timerSet_ = false;
};

}  // namespace zelvar::win32::ui

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "form/control.h"
#include "form/font.h"
#include "form/scroll_pictures.h"
#include "form/scroll_position.h"
#include "form/scrolling_text_values.h"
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
// The pictures, the frames made of them and the positions are the form's
// (form/scroll_pictures.h, form/scroll_position.h), the same in both
// editions; GDI measures the text, draws its glyphs without smoothing into
// the text picture (through a 32-bit top-down DIB section, so that every
// glyph pixel is exactly the key colour) and puts each frame on the screen
// in one copy, so nothing flickers. A tick only moves the position and
// composes a frame from the pictures.
//
// Sizes, positions, jumps and fade columns are pixels of the layout (96
// dpi); the pictures hold the window's device pixels for them at its DPI.
//
// Property writes of the current value do nothing; no write asks for a
// repaint, the next tick shows it. The control's own enabled state (not its
// parent's) freezes the scroll; the text is never drawn greyed.
class TScrollingText {
public:
    static constexpr wchar_t kClassName[] = L"TScrollingText";

    // A control with the defaults, at the default size, a child of parent
    // with the id, in the font (the parent's) at the DPI. Its timer ticks
    // from here on.
    TScrollingText(HWND parent, int id, const form::Font& font, int dpi);
    ~TScrollingText();
    TScrollingText(const TScrollingText&) = delete;
    TScrollingText& operator=(const TScrollingText&) = delete;

    // A control made with a layout's stored values: bounds, text and the
    // properties it gives; the rest keep their defaults. Then the end of
    // loading puts the text at its start position.
    static std::unique_ptr<TScrollingText> Load(HWND parent, int id, const form::Control& control,
                                                const form::Font& font, int dpi);

    HWND handle() const { return window_; }

    const std::string& Text() const { return FText; }
    // UTF-8; also the window's text.
    void setText(const std::string& value);
    // Tick period in milliseconds; 0 or less means no ticks.
    int Speed() const { return FSpeed; }
    void setSpeed(int value);
    TColor BackgroundColor() const { return FBackgroundColor; }
    void setBackgroundColor(TColor value);
    TColor FontColor() const { return FFontColor; }
    void setFontColor(TColor value);
    int EdgeFadeWidth() const { return FEdgeFadeWidth; }
    void setEdgeFadeWidth(int value);
    TTextLayout Layout() const { return FLayout; }
    void setLayout(TTextLayout value);
    TTextDirection TextDirection() const { return FTextDirection; }
    // Restarts the scroll from the new direction's start.
    void setTextDirection(TTextDirection value);
    int PixelJump() const { return FPixelJump; }
    void setPixelJump(int value) { FPixelJump = value; }

    // The bounds in the layout's pixels, placed at a DPI; a change rebuilds
    // the pictures (outside loading).
    const form::Bounds& Bounds() const { return FBounds; }
    void setBounds(const form::Bounds& bounds, int dpi);
    // The font the text is drawn in, at the DPI of the bounds.
    void setFont(const form::Font& font);

    void BeginLoading() { FLoading = true; }
    // The end of loading: rebuilds the pictures and puts the text at the
    // start position of its direction, just outside the control.
    void Loaded();

    // One step of the scroll, then the frame straight onto the screen while
    // the control is shown there. Called by the control's own timer. Off the
    // screen (the window hidden, minimized or in the tray) the timer goes to
    // sleep after the step, and the steps it sleeps through are made up when
    // the control is next painted.
    void ScrollTick();
    // Makes the steps of the given number of missed ticks at once.
    void CatchUp(std::int64_t ticks);
    // Prepares the three pictures from the current inputs. Throws
    // form::EOutOfResources when a picture cannot be made; the old pictures
    // are kept then.
    void RebuildImages();

    int ScrollPos() const { return FScrollPos; }
    int TextImageWidth() const { return FPictures.textPictureWidth(); }
    const form::ScrollPictures& Pictures() const { return FPictures; }
    // Whether the timer runs: not while asleep, nor with no period.
    bool TimerActive() const { return FTimerActive; }
    bool Asleep() const { return FAsleep; }
    int Dpi() const { return FDpi; }

private:
    template <typename Owner>
    friend LRESULT CALLBACK ObjectWindowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Composes a frame and copies it onto the control.
    void Paint(HDC dc);
    void PaintNow();
    form::ScrollGeometry Geometry() const;
    int StartPosition() const;
    bool OwnEnabled() const;
    bool IsOnScreen() const;
    void Step();
    void startTimer();
    void stopTimer();
    void Sleep();
    void WakeUp();

    HWND window_ = nullptr;
    form::Font FFontDescription;
    int FDpi = kDesignDpi;
    form::Bounds FBounds{0, 0, form::scrolling_text_defaults::Width,
                         form::scrolling_text_defaults::Height};
    std::string FText{form::scrolling_text_defaults::Text};
    form::ScrollPictures FPictures;
    int FSpeed = form::scrolling_text_defaults::Speed;
    TColor FBackgroundColor = form::scrolling_text_defaults::BackgroundColor;
    TColor FFontColor = form::scrolling_text_defaults::FontColor;
    int FScrollPos = 0;
    int FEdgeFadeWidth = form::scrolling_text_defaults::EdgeFadeWidth;
    TTextLayout FLayout = form::scrolling_text_defaults::Layout;
    TTextDirection FTextDirection = form::scrolling_text_defaults::TextDirection;
    int FPixelJump = form::scrolling_text_defaults::PixelJump;
    bool FLoading = false;
    bool FTimerActive = false;
    // Set while the timer sleeps off the screen, with the tick count it fell
    // asleep at.
    bool FAsleep = false;
    ULONGLONG FAsleepSince = 0;
};

}  // namespace zelvar::win32::ui

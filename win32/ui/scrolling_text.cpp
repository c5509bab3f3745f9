#include "win32/ui/scrolling_text.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "form/errors.h"
#include "win32/platform/utf16.h"
#include "win32/ui/colours.h"
#include "win32/ui/form_font.h"
#include "win32/ui/guarded.h"
#include "win32/ui/modal_owner.h"
#include "win32/ui/window_class.h"

namespace zelvar::win32::ui {

namespace {

constexpr UINT_PTR kScrollTimer = 1;

// A 32-bit top-down DIB's header for a picture: its memory as it is, rows of
// 0x00RRGGBB pixels without padding.
BITMAPINFO BitmapInfoOf(const form::PixelBuffer& picture) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture.width();
    info.bmiHeader.biHeight = -picture.height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// The text's extent in the font, in device pixels.
SIZE MeasureText(const std::wstring& text, HFONT font) {
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) {
        throw form::EOutOfResources("Out of system resources");
    }
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    if (text.empty()) {
        // The height of a line all the same, as the font's cell has it.
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        extent.cy = metrics.tmHeight;
    } else {
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    return extent;
}

// Device pixels to the layout's, rounded up so that the pictures hold every
// glyph column.
int LogicalPixels(LONG device, double scale) {
    return static_cast<int>(std::ceil(static_cast<double>(device) / scale - 1e-9));
}

// Draws the glyphs into the text picture: GDI draws into a DIB section, which
// holds a copy of the picture, and the result is copied back.
void DrawGlyphs(form::ScrollPictures& pictures, const std::wstring& text, HFONT font) {
    form::PixelBuffer& picture = pictures.textPicture();
    if (picture.empty() || text.empty()) {
        return;
    }
    const BITMAPINFO info = BitmapInfoOf(picture);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = section ? CreateCompatibleDC(nullptr) : nullptr;
    if (!dc) {
        if (section) {
            DeleteObject(section);
        }
        throw form::EOutOfResources("Out of system resources");
    }
    const std::size_t bytes = static_cast<std::size_t>(picture.bytesPerLine()) *
                              static_cast<std::size_t>(picture.height());
    std::memcpy(bits, picture.data(), bytes);
    HGDIOBJ oldBitmap = SelectObject(dc, section);
    HGDIOBJ oldFont = SelectObject(dc, font);
    const form::Pixel key = pictures.keyPixel();
    SetTextColor(dc, RGB(key >> 16 & 0xFFU, key >> 8 & 0xFFU, key & 0xFFU));
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    const double scale = picture.scale();
    TextOutW(dc, static_cast<int>(form::DevicePixels(pictures.textLeft(), scale)),
             static_cast<int>(form::DevicePixels(pictures.textTop(), scale)), text.c_str(),
             static_cast<int>(text.size()));
    GdiFlush();
    std::memcpy(picture.data(), bits, bytes);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    DeleteObject(section);
}

}  // namespace

// The window's font for the glyphs, at the DPI, drawn without smoothing so
// that every glyph pixel is exactly the colour it is drawn in (a scaled
// font at a higher DPI may be an outline one), with the text it is for.
class TScrollingText::GlyphFont {
public:
    GlyphFont(const form::Font& font, int dpi, std::wstring text) : text_(std::move(text)) {
        LOGFONTW description = FormFont::ForText(font, dpi, text_).description();
        description.lfQuality = NONANTIALIASED_QUALITY;
        font_ = CreateFontIndirectW(&description);
        if (!font_) {
            throw form::EOutOfResources("Out of system resources");
        }
    }
    ~GlyphFont() { DeleteObject(font_); }
    GlyphFont(const GlyphFont&) = delete;
    GlyphFont& operator=(const GlyphFont&) = delete;
    HFONT get() const { return font_; }
    const std::wstring& text() const { return text_; }

private:
    std::wstring text_;
    HFONT font_ = nullptr;
};

TScrollingText::TScrollingText(HWND parent, int id, const form::Font& font, int dpi)
    : ScrollingText(static_cast<frontend::ScrollingTextHooks&>(*this)), font_(font), dpi_(dpi) {
    RegisterWindowClass(kClassName, &ObjectWindowProcedure<TScrollingText>, IDC_ARROW);
    window_ = CreateWindowExW(
        0, kClassName, platform::ToUtf16(Text()).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
        0, 0, ScaledToDpi(bounds_.width, dpi), ScaledToDpi(bounds_.height, dpi), parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), this);
    if (!window_) {
        throw std::runtime_error("the status text cannot be made");
    }
    Created();
}

TScrollingText::~TScrollingText() {
    // No tick may come once the pictures are going.
    killTimer();
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

std::unique_ptr<TScrollingText> TScrollingText::Load(HWND parent, int id,
                                                     const form::Control& control,
                                                     const form::Font& font, int dpi) {
    auto made = std::make_unique<TScrollingText>(parent, id, font, dpi);
    made->ScrollingText::Load(frontend::StoredOf(control));
    return made;
}

void TScrollingText::setBounds(const form::Bounds& bounds, int dpi) {
    bounds_ = bounds;
    dpi_ = dpi;
    const RECT place = ScaledBounds(bounds, dpi);
    SetWindowPos(window_, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    Resize();
}

void TScrollingText::setFont(const form::Font& font) {
    font_ = font;
    FontChanged();
}

void TScrollingText::Paint(HDC dc) {
    const form::PixelBuffer& frame = Compose();
    if (frame.empty()) {
        return;
    }
    const BITMAPINFO info = BitmapInfoOf(frame);
    StretchDIBits(dc, 0, 0, frame.width(), frame.height(), 0, 0, frame.width(), frame.height(),
                  frame.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

void TScrollingText::PaintNow() {
    // Straight onto the control's area, without waiting for a repaint.
    if (HDC dc = GetDC(window_)) {
        Paint(dc);
        ReleaseDC(window_, dc);
    }
}

form::TColor TScrollingText::colour(form::SystemColor color) const {
    return WindowsSystemColors().colour(color);
}

frontend::TextExtent TScrollingText::MeasureText(std::string_view text) {
    glyphFont_ = std::make_unique<GlyphFont>(font_, dpi_, platform::ToUtf16(text));
    const SIZE extent = ui::MeasureText(glyphFont_->text(), glyphFont_->get());
    return {LogicalPixels(extent.cx, Scale()), LogicalPixels(extent.cy, Scale())};
}

void TScrollingText::DrawGlyphs(form::ScrollPictures& pictures, std::string_view /*text*/) {
    // The font is needed no longer than this.
    const std::unique_ptr<GlyphFont> font = std::move(glyphFont_);
    if (font) {
        ui::DrawGlyphs(pictures, font->text(), font->get());
    }
}

void TScrollingText::TextChanged(std::string_view text) {
    SetWindowTextW(window_, platform::ToUtf16(text).c_str());
}

bool TScrollingText::OnScreen() const {
    return IsWindowVisible(window_) && !IsIconic(GetAncestor(window_, GA_ROOT));
}

bool TScrollingText::OwnEnabled() const {
    return (GetWindowLongPtrW(window_, GWL_STYLE) & WS_DISABLED) == 0;
}

void TScrollingText::StartTimer(int period) {
    timerSet_ = SetTimer(window_, kScrollTimer, static_cast<UINT>(period), nullptr) != 0;
    if (!timerSet_) {
        throw form::EOutOfResources("Out of system resources");
    }
}

void TScrollingText::killTimer() {
    if (timerSet_) {
        KillTimer(window_, kScrollTimer);
        timerSet_ = false;
    }
}

LRESULT TScrollingText::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (RunGuarded(modalOwner(), [&] { result = handleMessage(message, wParam, lParam); })) {
        return result;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT TScrollingText::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (wParam == kScrollTimer) {
                ScrollTick();
                return 0;
            }
            break;
        case WM_ERASEBKGND:
            // Every paint covers the whole control.
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window_, &paint);
            // Whatever brings the control back on the screen paints it; the
            // position it slept through comes first. Guarded each, so that
            // the paint always ends.
            RunGuarded(modalOwner(), [this] { WakeUp(); });
            RunGuarded(modalOwner(), [this, dc] { Paint(dc); });
            EndPaint(window_, &paint);
            return 0;
        }
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace zelvar::win32::ui

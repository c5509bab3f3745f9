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

template <typename T>
bool Store(T& field, const T& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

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

// The window's font for the glyphs, at the DPI, drawn without smoothing so
// that every glyph pixel is exactly the colour it is drawn in (a scaled
// font at a higher DPI may be an outline one). Deleted with the object.
class GlyphFont {
public:
    GlyphFont(const form::Font& font, int dpi, const std::wstring& text) {
        LOGFONTW description = FormFont::ForText(font, dpi, text).description();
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

private:
    HFONT font_ = nullptr;
};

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

TScrollingText::TScrollingText(HWND parent, int id, const form::Font& font, int dpi)
    : FFontDescription(font), FDpi(dpi) {
    RegisterWindowClass(kClassName, &ObjectWindowProcedure<TScrollingText>, IDC_ARROW);
    window_ = CreateWindowExW(
        0, kClassName, platform::ToUtf16(FText).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0,
        0, ScaledToDpi(FBounds.width, dpi), ScaledToDpi(FBounds.height, dpi), parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), this);
    if (!window_) {
        throw std::runtime_error("the status text cannot be made");
    }
    startTimer();
    FScrollPos = -FBounds.width;
    // Ready to paint at once, not only after its first change.
    RebuildImages();
}

TScrollingText::~TScrollingText() {
    // No tick may come once the pictures are going.
    stopTimer();
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

std::unique_ptr<TScrollingText> TScrollingText::Load(HWND parent, int id,
                                                     const form::Control& control,
                                                     const form::Font& font, int dpi) {
    auto made = std::make_unique<TScrollingText>(parent, id, font, dpi);
    const form::ScrollingTextValues& stored = control.scrolling;
    made->BeginLoading();
    made->setBounds(control.bounds, dpi);
    made->setText(std::string(control.caption.literal));
    if (stored.Speed) {
        made->setSpeed(*stored.Speed);
    }
    if (stored.BackgroundColor) {
        made->setBackgroundColor(*stored.BackgroundColor);
    }
    if (stored.EdgeFadeWidth) {
        made->setEdgeFadeWidth(*stored.EdgeFadeWidth);
    }
    if (stored.Layout) {
        made->setLayout(*stored.Layout);
    }
    if (stored.TextDirection) {
        made->setTextDirection(*stored.TextDirection);
    }
    if (stored.PixelJump) {
        made->setPixelJump(*stored.PixelJump);
    }
    made->Loaded();
    return made;
}

void TScrollingText::setText(const std::string& value) {
    if (Store(FText, value)) {
        SetWindowTextW(window_, platform::ToUtf16(FText).c_str());
        RebuildImages();
    }
}

void TScrollingText::setSpeed(int value) {
    if (!Store(FSpeed, value)) {
        return;
    }
    // A sleeping timer stays asleep; it wakes with the new period.
    if (!FAsleep) {
        startTimer();
    }
}

void TScrollingText::setBackgroundColor(TColor value) {
    if (Store(FBackgroundColor, value)) {
        RebuildImages();
    }
}

void TScrollingText::setFontColor(TColor value) {
    if (Store(FFontColor, value)) {
        RebuildImages();
    }
}

void TScrollingText::setEdgeFadeWidth(int value) {
    if (Store(FEdgeFadeWidth, value)) {
        RebuildImages();
    }
}

void TScrollingText::setLayout(TTextLayout value) {
    if (Store(FLayout, value)) {
        RebuildImages();
    }
}

void TScrollingText::setTextDirection(TTextDirection value) {
    if (!Store(FTextDirection, value)) {
        return;
    }
    FScrollPos = StartPosition();
    RebuildImages();
}

void TScrollingText::setBounds(const form::Bounds& bounds, int dpi) {
    FBounds = bounds;
    FDpi = dpi;
    const RECT place = ScaledBounds(bounds, dpi);
    SetWindowPos(window_, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (!FLoading) {
        RebuildImages();
    }
}

void TScrollingText::setFont(const form::Font& font) {
    FFontDescription = font;
    RebuildImages();
}

void TScrollingText::Loaded() {
    FLoading = false;
    RebuildImages();
    FScrollPos = StartPosition();
}

void TScrollingText::ScrollTick() {
    Step();
    if (IsOnScreen()) {
        PaintNow();
    } else {
        Sleep();
    }
}

void TScrollingText::Step() {
    if (!OwnEnabled()) {
        return;
    }
    FScrollPos = form::ScrollStep(FScrollPos, FPixelJump, FTextDirection, Geometry()).position;
}

void TScrollingText::CatchUp(std::int64_t ticks) {
    if (!OwnEnabled()) {
        return;
    }
    FScrollPos = form::CatchUp(FScrollPos, ticks, FPixelJump, FTextDirection, Geometry());
}

void TScrollingText::RebuildImages() {
    const double scale = static_cast<double>(FDpi) / kDesignDpi;
    const std::wstring text = platform::ToUtf16(FText);
    const GlyphFont font(FFontDescription, FDpi, text);
    const SIZE extent = MeasureText(text, font.get());
    // Built aside first, so that a picture that cannot be made leaves the old
    // ones in place.
    form::ScrollPictures pictures =
        form::ScrollPictures::Prepare({.width = FBounds.width,
                                       .height = FBounds.height,
                                       .scale = scale,
                                       .textWidth = LogicalPixels(extent.cx, scale),
                                       .textHeight = LogicalPixels(extent.cy, scale),
                                       .layout = FLayout,
                                       .background = FBackgroundColor,
                                       .font = FFontColor,
                                       .EdgeFadeWidth = FEdgeFadeWidth},
                                      WindowsSystemColors());
    DrawGlyphs(pictures, text, font.get());
    FPictures = std::move(pictures);
    FScrollPos = form::KeepCovered(FScrollPos, Geometry());
}

void TScrollingText::Paint(HDC dc) {
    FPictures.Compose(FScrollPos);
    const form::PixelBuffer& frame = FPictures.frame();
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

form::ScrollGeometry TScrollingText::Geometry() const {
    return {.width = FBounds.width, .textPictureWidth = FPictures.textPictureWidth()};
}

int TScrollingText::StartPosition() const {
    return form::StartPosition(FTextDirection, Geometry());
}

bool TScrollingText::OwnEnabled() const {
    return (GetWindowLongPtrW(window_, GWL_STYLE) & WS_DISABLED) == 0;
}

bool TScrollingText::IsOnScreen() const {
    return IsWindowVisible(window_) && !IsIconic(GetAncestor(window_, GA_ROOT));
}

void TScrollingText::startTimer() {
    // A zero or negative period means no ticks.
    if (FSpeed > 0) {
        FTimerActive = SetTimer(window_, kScrollTimer, static_cast<UINT>(FSpeed), nullptr) != 0;
        if (!FTimerActive) {
            throw form::EOutOfResources("Out of system resources");
        }
    } else {
        stopTimer();
    }
}

void TScrollingText::stopTimer() {
    if (FTimerActive) {
        KillTimer(window_, kScrollTimer);
        FTimerActive = false;
    }
}

void TScrollingText::Sleep() {
    if (FAsleep || !FTimerActive) {
        return;
    }
    stopTimer();
    FAsleepSince = GetTickCount64();
    FAsleep = true;
}

void TScrollingText::WakeUp() {
    if (!FAsleep) {
        return;
    }
    FAsleep = false;
    if (FSpeed > 0) {
        CatchUp(static_cast<std::int64_t>((GetTickCount64() - FAsleepSince) /
                                          static_cast<ULONGLONG>(FSpeed)));
        startTimer();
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
            // position it slept through comes first.
            RunGuarded(modalOwner(), [this] { WakeUp(); });
            Paint(dc);
            EndPaint(window_, &paint);
            return 0;
        }
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace zelvar::win32::ui

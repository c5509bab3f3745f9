#include "win32/ui/form_font.h"

#include <algorithm>
#include <utility>

#include "form/errors.h"
#include "win32/platform/utf16.h"
#include "win32/ui/dpi.h"

namespace zelvar::win32::ui {

LOGFONTW LogFontOf(const form::Font& font, UINT dpi, BYTE quality) {
    LOGFONTW description{};
    description.lfHeight = Scaled(font.height, dpi);
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfUnderline = font.underline ? TRUE : FALSE;
    // The texts are Slovak: the default character set of the system they
    // were laid out on is the Central European one, which a font of another
    // system's default set would lack the letters of (a bitmap font such as
    // MS Sans Serif shows "č" and "ť" as other characters).
    description.lfCharSet = font.charset == form::Charset::Default
                                ? static_cast<BYTE>(EASTEUROPE_CHARSET)
                                : static_cast<BYTE>(font.charset);
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = quality;
    description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring face = platform::ToUtf16(font.face);
    std::copy_n(face.begin(), std::min(face.size(), std::size(description.lfFaceName) - 1),
                description.lfFaceName);
    return description;
}

FormFont::FormFont(const form::Font& font, UINT dpi, BYTE quality) {
    const LOGFONTW description = LogFontOf(font, dpi, quality);
    font_ = CreateFontIndirectW(&description);
    if (!font_) {
        throw form::EOutOfResources("Out of system resources");
    }
}

FormFont::~FormFont() {
    if (font_) {
        DeleteObject(font_);
    }
}

FormFont::FormFont(FormFont&& other) noexcept : font_(std::exchange(other.font_, nullptr)) {}

FormFont& FormFont::operator=(FormFont&& other) noexcept {
    if (this != &other) {
        if (font_) {
            DeleteObject(font_);
        }
        font_ = std::exchange(other.font_, nullptr);
    }
    return *this;
}

}  // namespace zelvar::win32::ui

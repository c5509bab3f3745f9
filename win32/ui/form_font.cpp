#include "win32/ui/form_font.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "win32/platform/utf16.h"
#include "win32/ui/dpi.h"

namespace zelvar::win32::ui {

namespace {

// A screen DC with the font selected, for measuring.
class MeasuringDc {
public:
    explicit MeasuringDc(HFONT font) : dc_(GetDC(nullptr)) { old_ = SelectObject(dc_, font); }
    ~MeasuringDc() {
        SelectObject(dc_, old_);
        ReleaseDC(nullptr, dc_);
    }
    MeasuringDc(const MeasuringDc&) = delete;
    MeasuringDc& operator=(const MeasuringDc&) = delete;

    HDC get() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ old_ = nullptr;
};

}  // namespace

LOGFONTW LogFontOf(const form::Font& font, int dpi) {
    LOGFONTW description{};
    description.lfHeight = ScaledToDpi(font.height, dpi);
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfUnderline = font.underline ? TRUE : FALSE;
    description.lfCharSet = static_cast<BYTE>(font.charset);
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring face = platform::ToUtf16(font.face);
    const std::size_t length = std::min(face.size(), std::size(description.lfFaceName) - 1);
    std::copy_n(face.data(), length, description.lfFaceName);
    return description;
}

FormFont::FormFont(const form::Font& font, int dpi) : FormFont(LogFontOf(font, dpi)) {}

FormFont::FormFont(const LOGFONTW& description)
    : font_(CreateFontIndirectW(&description)), description_(description) {
    if (!font_) {
        throw std::runtime_error("a font of the window cannot be made");
    }
}

FormFont FormFont::ForText(const form::Font& font, int dpi, std::wstring_view text) {
    FormFont chosen(font, dpi);
    if (font.charset != form::Charset::Default || ShowsEveryCharacter(chosen.get(), text)) {
        return chosen;
    }
    LOGFONTW centralEuropean = chosen.description();
    centralEuropean.lfCharSet = EASTEUROPE_CHARSET;
    FormFont other(centralEuropean);
    return ShowsEveryCharacter(other.get(), text) ? std::move(other) : std::move(chosen);
}

FormFont::~FormFont() {
    if (font_) {
        DeleteObject(font_);
    }
}

FormFont::FormFont(FormFont&& other) noexcept
    : font_(std::exchange(other.font_, nullptr)), description_(other.description_) {}

FormFont& FormFont::operator=(FormFont&& other) noexcept {
    if (this != &other) {
        if (font_) {
            DeleteObject(font_);
        }
        font_ = std::exchange(other.font_, nullptr);
        description_ = other.description_;
    }
    return *this;
}

bool ShowsEveryCharacter(HFONT font, std::wstring_view text) {
    if (text.empty()) {
        return true;
    }
    const MeasuringDc dc(font);
    std::vector<WORD> glyphs(text.size());
    if (GetGlyphIndicesW(dc.get(), text.data(), static_cast<int>(text.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
        return true;  // nothing to tell: the font is taken as it is
    }
    return std::find(glyphs.begin(), glyphs.end(), WORD{0xFFFF}) == glyphs.end();
}

SIZE TextSize(HFONT font, std::wstring_view text) {
    const MeasuringDc dc(font);
    RECT box{0, 0, 0, 0};
    if (text.empty()) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc.get(), &metrics);
        return {0, metrics.tmHeight};
    }
    DrawTextW(dc.get(), text.data(), static_cast<int>(text.size()), &box,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
    return {box.right - box.left, box.bottom - box.top};
}

}  // namespace zelvar::win32::ui

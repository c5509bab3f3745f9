/*
 * Turns the form's font descriptions into GDI fonts, picks a character set that can show a given
 * text, and measures text. A description becomes a LOGFONTW, from which FormFont creates and then
 * owns the HFONT. Both the glyph check and the size are worked out in a DC that has the font
 * selected: a bare HFONT gets a screen DC for the one call, while a FormFont lends its own memory
 * DC, made on first use and kept until the font is released or moved on.
 */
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
    // The previously selected object is remembered so that the destructor can put it back before
    // the DC is released; the caller's font is then free to be deleted.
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

// The two measures in a DC that has the font selected.
bool ShowsEveryCharacterIn(HDC dc, std::wstring_view text) {
    // One slot for each UTF-16 unit of the text. A character the font lacks is marked 0xFFFF, so a
    // single such mark makes the answer false.
    std::vector<WORD> glyphs(text.size());
    if (GetGlyphIndicesW(dc, text.data(), static_cast<int>(text.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
        return true;  // nothing to tell: the font is taken as it is
    }
    return std::find(glyphs.begin(), glyphs.end(), WORD{0xFFFF}) == glyphs.end();
}

SIZE TextSizeIn(HDC dc, std::wstring_view text) {
    RECT box{0, 0, 0, 0};
    // An empty text still gets the height of a line, with width 0, so what is sized by it does not
    // collapse.
    if (text.empty()) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        return {0, metrics.tmHeight};
    }
    // DT_CALCRECT only widens the box to fit the text and draws nothing.
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &box,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
    return {box.right - box.left, box.bottom - box.top};
}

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
    // One place is left for the terminating null, which the zeroed structure already holds: the
    // array has 32 characters, so a face name of 40 is cut to 31.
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
    // A character set the form names itself is kept without looking at the text.
    if (font.charset != form::Charset::Default || ShowsEveryCharacter(chosen, text)) {
        return chosen;
    }
    LOGFONTW centralEuropean = chosen.description();
    centralEuropean.lfCharSet = EASTEUROPE_CHARSET;
    FormFont other(centralEuropean);
    // If neither font shows the whole text, the form's own choice stays. The moves are needed
    // because a FormFont cannot be copied; the font not returned is deleted here.
    return ShowsEveryCharacter(other, text) ? std::move(other) : std::move(chosen);
}

FormFont::~FormFont() {
    release();
}

// The source is left without handles, so its destructor deletes nothing.
FormFont::FormFont(FormFont&& other) noexcept
    : font_(std::exchange(other.font_, nullptr)),
      description_(other.description_),
      measuring_(std::exchange(other.measuring_, nullptr)) {}

FormFont& FormFont::operator=(FormFont&& other) noexcept {
    // Without this test, assigning a font to itself would delete the handles it is about to keep.
    if (this != &other) {
        release();
        font_ = std::exchange(other.font_, nullptr);
        description_ = other.description_;
        measuring_ = std::exchange(other.measuring_, nullptr);
    }
    return *this;
}

void FormFont::release() {
    // The DC first: a font is not deleted while a DC holds it.
    if (measuring_) {
        DeleteDC(measuring_);
        measuring_ = nullptr;
    }
    if (font_) {
        DeleteObject(font_);
        font_ = nullptr;
    }
}

HDC FormFont::measuringDc() const {
    // A FormFont without a font gets no DC, and null is returned.
    if (!measuring_ && font_) {
        measuring_ = CreateCompatibleDC(nullptr);
        if (!measuring_) {
            throw std::runtime_error("a font of the window cannot be measured");
        }
        SelectObject(measuring_, font_);
    }
    return measuring_;
}

bool ShowsEveryCharacter(HFONT font, std::wstring_view text) {
    if (text.empty()) {
        return true;
    }
    const MeasuringDc dc(font);
    return ShowsEveryCharacterIn(dc.get(), text);
}

bool ShowsEveryCharacter(const FormFont& font, std::wstring_view text) {
    // The empty text is answered first, which spares making the memory DC.
    return text.empty() || ShowsEveryCharacterIn(font.measuringDc(), text);
}

SIZE TextSize(HFONT font, std::wstring_view text) {
    const MeasuringDc dc(font);
    return TextSizeIn(dc.get(), text);
}

SIZE TextSize(const FormFont& font, std::wstring_view text) {
    return TextSizeIn(font.measuringDc(), text);
}

}  // namespace zelvar::win32::ui

#pragma once

#include <string_view>

#include "form/font.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// A font of the form as CreateFontIndirectW takes it: the face, the
// character height scaled from 96 dpi to dpi, bold, underline and the
// character set. The colour is no part of a GDI font.
LOGFONTW LogFontOf(const form::Font& font, int dpi);

// A GDI font of the form, deleted with this object. For the windows and
// controls of the program; the main window makes its controls' fonts here
// too.
class FormFont {
public:
    FormFont() = default;
    // The font as the form gives it.
    FormFont(const form::Font& font, int dpi);
    // The font for showing text: as the form gives it, unless the form
    // leaves the character set to the system (Charset::Default) and the
    // system's choice cannot show every character of text. The default
    // character set of an English Windows is Western, and "MS Sans Serif"
    // there, a bitmap font, has no "ť", "č" or "ľ"; the Central European
    // one of the same face has them all, in the same metrics, as a Slovak
    // Windows gives by default.
    static FormFont ForText(const form::Font& font, int dpi, std::wstring_view text);

    ~FormFont();
    FormFont(FormFont&& other) noexcept;
    FormFont& operator=(FormFont&& other) noexcept;
    FormFont(const FormFont&) = delete;
    FormFont& operator=(const FormFont&) = delete;

    HFONT get() const { return font_; }
    // What the font was made from.
    const LOGFONTW& description() const { return description_; }
    // A memory DC with the font selected, for measuring text in it: made on
    // the first measure and kept with the font. Labels are measured again at
    // every new text (the time, once a second, in the tray too), and the
    // costly part of that is selecting the font (under Wine a look at the X
    // server's font settings each time), not the measuring.
    HDC measuringDc() const;

private:
    explicit FormFont(const LOGFONTW& description);
    void release();

    HFONT font_ = nullptr;
    LOGFONTW description_{};
    mutable HDC measuring_ = nullptr;
};

// Whether every character of text has a glyph in the font (a blank text:
// true).
bool ShowsEveryCharacter(HFONT font, std::wstring_view text);
bool ShowsEveryCharacter(const FormFont& font, std::wstring_view text);

// The size of a single line of text in the font, prefixes ("&") shown as
// they are: the size a label takes.
SIZE TextSize(HFONT font, std::wstring_view text);
SIZE TextSize(const FormFont& font, std::wstring_view text);

}  // namespace zelvar::win32::ui

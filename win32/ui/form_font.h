#pragma once

#include "form/font.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// A font of the layout (form::Font) made for a DPI: its face, its character
// height scaled from 96 dpi, bold, underline and character set (the default
// one made Central European, as the Slovak texts need). Owns the handle and
// deletes it when it goes.
class FormFont {
public:
    FormFont() = default;
    FormFont(const form::Font& font, UINT dpi, BYTE quality = DEFAULT_QUALITY);
    ~FormFont();
    FormFont(FormFont&& other) noexcept;
    FormFont& operator=(FormFont&& other) noexcept;
    FormFont(const FormFont&) = delete;
    FormFont& operator=(const FormFont&) = delete;

    HFONT handle() const { return font_; }

private:
    HFONT font_ = nullptr;
};

// The LOGFONT such a font is made from.
LOGFONTW LogFontOf(const form::Font& font, UINT dpi, BYTE quality = DEFAULT_QUALITY);

}  // namespace zelvar::win32::ui

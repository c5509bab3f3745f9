// Whether the texts of another program's window fit their controls, for the
// tests of the installer's pages on a desktop:
//   text_fit CAPTION FONTS
// FONTS is a UTF-8 file with a line per control, as control_reader read
// them (the fonts can only be read inside the other program):
//   id <tab> left <tab> top <tab> height <tab> weight <tab> italic <tab> face
// with the control's place in the window's coordinates. For every visible
// label, push button, check box, radio button and group box of the window
// that has a text and a line in FONTS, it prints the room the control gives
// its text and the room that text needs in that font, laid out as the
// control lays it out (a label wraps at its width unless its style says
// otherwise; a button's text stands on one line beside its box or inside
// its frame), as one JSON list. Answers 1 when no window has the caption.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "win32/platform/utf16.h"

#include "win32/platform/windows_api.h"

namespace {

using zelvar::win32::platform::ToUtf16;
using zelvar::win32::platform::ToUtf8;

struct FontLine {
    int height = 0;
    int weight = 0;
    bool italic = false;
    std::wstring face;
};

using Place = std::tuple<int, long, long>;  // id, left, top in the window

std::map<Place, FontLine> readFonts(const wchar_t* path) {
    std::map<Place, FontLine> fonts;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        int id = 0;
        long left = 0;
        long top = 0;
        int italic = 0;
        FontLine font;
        if (fields >> id >> left >> top >> font.height >> font.weight >> italic) {
            std::string face;
            fields.ignore(1);
            std::getline(fields, face);
            font.italic = italic != 0;
            font.face = ToUtf16(face);
            fonts[{id, left, top}] = font;
        }
    }
    return fonts;
}

std::wstring textOf(HWND control) {
    const auto length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

std::string json(const std::wstring& text) {
    std::string out = "\"";
    for (const char c : ToUtf8(text)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof(escape), "\\u%04x", static_cast<unsigned char>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// How a control lays its text out: the room it leaves around the text,
// and the DrawText flags it draws with.
struct Layout {
    const char* kind = nullptr;  // null: the control shows no text of its own
    int besideText = 0;          // pixels of the width that are not the text's
    int aroundText = 0;          // pixels of the height that are not the text's
    UINT flags = 0;
};

Layout layoutOf(const std::wstring& className, LONG style) {
    const int box = GetSystemMetrics(SM_CXMENUCHECK);
    if (CompareStringOrdinal(className.c_str(), -1, L"Static", -1, TRUE) == CSTR_EQUAL) {
        const UINT prefix = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
        switch (style & SS_TYPEMASK) {
            case SS_LEFT:
            case SS_CENTER:
            case SS_RIGHT:
                return {"label", 0, 0, DT_WORDBREAK | DT_EXPANDTABS | prefix};
            case SS_LEFTNOWORDWRAP:
            case SS_SIMPLE:
                return {"label on one line", 0, 0, DT_SINGLELINE | DT_EXPANDTABS | prefix};
            default:
                return {};
        }
    }
    if (CompareStringOrdinal(className.c_str(), -1, L"Button", -1, TRUE) == CSTR_EQUAL) {
        const UINT lines = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
        switch (style & BS_TYPEMASK) {
            case BS_PUSHBUTTON:
            case BS_DEFPUSHBUTTON:
                // The frame and the focus rectangle inside it.
                return {"push button", 8, 4, lines};
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX:
            case BS_3STATE:
            case BS_AUTO3STATE:
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON:
                // The box and the gap before the text.
                return {"check box", box + 4, 0, lines};
            case BS_GROUPBOX:
                // The caption sits in the top border, inset from both ends.
                return {"group box", 16, 0, DT_SINGLELINE};
            default:
                return {};
        }
    }
    return {};
}

struct Reading {
    HWND top;
    const std::map<Place, FontLine>& fonts;
    std::vector<std::string> entries;
};

RECT boxIn(HWND control, HWND reference) {
    RECT box{};
    GetWindowRect(control, &box);
    MapWindowPoints(HWND_DESKTOP, reference, reinterpret_cast<POINT*>(&box), 2);
    return box;
}

BOOL CALLBACK measure(HWND control, LPARAM context) {
    auto& reading = *reinterpret_cast<Reading*>(context);
    if (!IsWindowVisible(control)) {
        return TRUE;
    }
    wchar_t className[64] = {};
    GetClassNameW(control, className, 64);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    const Layout layout = layoutOf(className, style);
    const std::wstring text = textOf(control);
    const RECT inWindow = boxIn(control, reading.top);
    const auto font = reading.fonts.find({GetDlgCtrlID(control), inWindow.left, inWindow.top});
    if (!layout.kind || text.empty() || font == reading.fonts.end()) {
        return TRUE;
    }
    RECT client{};
    GetClientRect(control, &client);
    const int roomWidth = client.right - layout.besideText;
    const int roomHeight = client.bottom - layout.aroundText;

    LOGFONTW description{};
    description.lfHeight = font->second.height;
    description.lfWeight = font->second.weight;
    description.lfItalic = font->second.italic ? TRUE : FALSE;
    description.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(description.lfFaceName, font->second.face.c_str(), LF_FACESIZE);
    HFONT made = CreateFontIndirectW(&description);
    HDC screen = GetDC(nullptr);
    HGDIOBJ before = SelectObject(screen, made);
    // A wrapped text keeps the control's width and grows downwards; a word
    // wider than that width makes the rectangle wider.
    RECT needed{0, 0, roomWidth, 0};
    DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &needed,
              layout.flags | DT_CALCRECT);
    SelectObject(screen, before);
    ReleaseDC(nullptr, screen);
    DeleteObject(made);

    const bool fits = needed.right <= roomWidth && needed.bottom <= roomHeight;
    reading.entries.push_back(
        "{\"id\": " + std::to_string(GetDlgCtrlID(control)) + ", \"kind\": \"" + layout.kind +
        "\", \"text\": " + json(text) + ", \"room\": [" + std::to_string(roomWidth) + ", " +
        std::to_string(roomHeight) + "], \"needed\": [" + std::to_string(needed.right) + ", " +
        std::to_string(needed.bottom) + "], \"fits\": " + (fits ? "true" : "false") + "}");
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::printf("usage: text_fit CAPTION FONTS\n");
        return 2;
    }
    HWND top = FindWindowW(nullptr, argv[1]);
    if (!top) {
        std::printf("{\"error\": \"no window captioned %s\"}\n", ToUtf8(argv[1]).c_str());
        return 1;
    }
    const auto fonts = readFonts(argv[2]);
    Reading reading{top, fonts, {}};
    EnumChildWindows(top, measure, reinterpret_cast<LPARAM>(&reading));
    std::string out = "[";
    for (std::size_t index = 0; index < reading.entries.size(); ++index) {
        out += (index ? ",\n " : "") + reading.entries[index];
    }
    out += "]\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

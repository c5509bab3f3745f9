// Reads the controls of a top-level window of another program in the same
// Wine session, for the tests on a desktop (Wine has no accessibility bridge
// that would show them from outside):
//   control_reader CAPTION
// prints one JSON object: the window's caption, its client size and whether
// it is visible, then every child window in the order EnumChildWindows finds
// them, each with its class, text, control id, enabled, visible, focused,
// the check state of a button, its rectangle in the parent's client
// coordinates and in the window's, and its font (face, height, weight,
// italic, underline; null when the control has none set); and whether the
// window is minimized (iconic), maximized (zoomed) or the session's
// foreground window (foreground). Answers 1 when no
// window has the caption. control_font_hook.dll must lie beside it.
//   control_reader --top-levels
// prints every visible top-level window of the session.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/win32/desktop/json_text.h"
#include "win32/platform/utf16.h"

#include "win32/platform/windows_api.h"

namespace {

using zelvar::win32::platform::ToUtf8;

std::string quoted(const std::wstring& text) {
    return JsonQuoted(ToUtf8(text));
}

std::wstring textOf(HWND window) {
    // WM_GETTEXT rather than GetWindowText, which does not ask another
    // process's controls.
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied =
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

std::wstring classOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::string rectangle(RECT box) {
    return "[" + std::to_string(box.left) + ", " + std::to_string(box.top) + ", " +
           std::to_string(box.right - box.left) + ", " + std::to_string(box.bottom - box.top) + "]";
}

RECT boxIn(HWND child, HWND reference) {
    RECT box{};
    GetWindowRect(child, &box);
    MapWindowPoints(HWND_DESKTOP, reference, reinterpret_cast<POINT*>(&box), 2);
    return box;
}

// The fonts come from control_font_hook.dll inside the other program.
class FontReader {
public:
    explicit FontReader(DWORD thread) {
        window_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                                  nullptr);
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&procedure));
        library_ = LoadLibraryW(L"control_font_hook.dll");
        const auto hook = reinterpret_cast<HOOKPROC>(
            reinterpret_cast<void*>(GetProcAddress(library_, "ZelvarControlFontHook")));
        hook_ = hook ? SetWindowsHookExW(WH_CALLWNDPROC, hook, library_, thread) : nullptr;
    }
    ~FontReader() {
        if (hook_) {
            UnhookWindowsHookEx(hook_);
        }
        DestroyWindow(window_);
    }

    // Null when the control has no font set, or when the hook is missing.
    const LOGFONTW* fontOf(HWND control) {
        found_ = false;
        if (hook_) {
            DWORD_PTR ignored = 0;
            SendMessageTimeoutW(control, RegisterWindowMessageW(L"Zelvar.ControlReader.Font"),
                                reinterpret_cast<WPARAM>(window_), 0, SMTO_ABORTIFHUNG, 5000,
                                &ignored);
        }
        return found_ ? &font_ : nullptr;
    }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<FontReader*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_COPYDATA && self) {
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            self->found_ = data->dwData == 1 && data->cbData == sizeof(LOGFONTW);
            if (self->found_) {
                self->font_ = *static_cast<const LOGFONTW*>(data->lpData);
            }
            return TRUE;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND window_ = nullptr;
    HMODULE library_ = nullptr;
    HHOOK hook_ = nullptr;
    bool found_ = false;
    LOGFONTW font_{};
};

std::string fontOf(FontReader& fonts, HWND control) {
    const LOGFONTW* font = fonts.fontOf(control);
    if (!font) {
        return "null";
    }
    const LOGFONTW& description = *font;
    return "{\"face\": " + quoted(description.lfFaceName) +
           ", \"height\": " + std::to_string(description.lfHeight) +
           ", \"weight\": " + std::to_string(description.lfWeight) +
           ", \"italic\": " + (description.lfItalic ? "true" : "false") +
           ", \"underline\": " + (description.lfUnderline ? "true" : "false") + "}";
}

const char* truth(bool value) {
    return value ? "true" : "false";
}

struct Reading {
    HWND top;
    HWND focus;
    FontReader& fonts;
    std::vector<std::string> controls;
};

BOOL CALLBACK readControl(HWND control, LPARAM context) {
    auto& reading = *reinterpret_cast<Reading*>(context);
    const std::wstring className = classOf(control);
    std::string checked = "null";
    if (CompareStringOrdinal(className.c_str(), -1, L"Button", -1, TRUE) == CSTR_EQUAL) {
        checked = std::to_string(SendMessageW(control, BM_GETCHECK, 0, 0));
    }
    reading.controls.push_back(
        "{\"class\": " + quoted(className) + ", \"text\": " + quoted(textOf(control)) +
        ", \"id\": " + std::to_string(GetDlgCtrlID(control)) + ", \"enabled\": " +
        truth(IsWindowEnabled(control)) + ", \"visible\": " + truth(IsWindowVisible(control)) +
        ", \"focused\": " + truth(control == reading.focus) + ", \"checked\": " + checked +
        ", \"parent_is_window\": " + truth(GetParent(control) == reading.top) +
        ", \"rect\": " + rectangle(boxIn(control, GetParent(control))) +
        ", \"window_rect\": " + rectangle(boxIn(control, reading.top)) +
        ", \"font\": " + fontOf(reading.fonts, control) + "}");
    return TRUE;
}

BOOL CALLBACK readTopLevel(HWND window, LPARAM context) {
    if (IsWindowVisible(window)) {
        RECT box{};
        GetWindowRect(window, &box);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        reinterpret_cast<std::vector<std::string>*>(context)->push_back(
            "{\"class\": " + quoted(classOf(window)) + ", \"text\": " + quoted(textOf(window)) +
            ", \"rect\": " + rectangle(box) + ", \"process\": " + std::to_string(process) + "}");
    }
    return TRUE;
}

// Every visible top-level window of the session, such as a tooltip of the
// tray, as a JSON list.
int listTopLevels() {
    std::vector<std::string> windows;
    EnumWindows(readTopLevel, reinterpret_cast<LPARAM>(&windows));
    std::string out = "[";
    for (std::size_t index = 0; index < windows.size(); ++index) {
        out += (index ? ",\n " : "") + windows[index];
    }
    out += "]\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 2 && std::wstring(argv[1]) == L"--top-levels") {
        return listTopLevels();
    }
    if (argc != 2) {
        std::printf("usage: control_reader CAPTION | --top-levels\n");
        return 2;
    }
    HWND top = FindWindowW(nullptr, argv[1]);
    if (!top) {
        std::printf("{\"error\": \"no window captioned %s\"}\n", ToUtf8(argv[1]).c_str());
        return 1;
    }
    const DWORD threadId = GetWindowThreadProcessId(top, nullptr);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    GetGUIThreadInfo(threadId, &thread);
    FontReader fonts(threadId);
    Reading reading{top, thread.hwndFocus, fonts, {}};
    EnumChildWindows(top, readControl, reinterpret_cast<LPARAM>(&reading));

    RECT client{};
    GetClientRect(top, &client);
    std::string out =
        "{\"caption\": " + quoted(textOf(top)) + ", \"client\": [" + std::to_string(client.right) +
        ", " + std::to_string(client.bottom) + "], \"visible\": " + truth(IsWindowVisible(top)) +
        ", \"iconic\": " + truth(IsIconic(top)) + ", \"zoomed\": " + truth(IsZoomed(top)) +
        ", \"foreground\": " + truth(GetForegroundWindow() == top) + ", \"controls\": [";
    for (std::size_t index = 0; index < reading.controls.size(); ++index) {
        out += (index ? ",\n  " : "\n  ") + reading.controls[index];
    }
    out += "]}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

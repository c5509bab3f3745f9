// A hook that the control reader sets on another program's GUI thread: Wine
// loads this DLL into that program, where the font of a control can be read
// (a font handle means nothing in another process). For the reader's query
// message it sends the control's LOGFONTW back to the reader's window as
// WM_COPYDATA (dwData 1 with a font, 0 without one).
#include "win32/platform/windows_api.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK
    ZelvarControlFontHook(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT query = RegisterWindowMessageW(L"Zelvar.ControlReader.Font");
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == query) {
        LOGFONTW font{};
        const auto handle = reinterpret_cast<HFONT>(SendMessageW(call->hwnd, WM_GETFONT, 0, 0));
        const bool found =
            handle && GetObjectW(handle, sizeof(font), &font) == static_cast<int>(sizeof(font));
        COPYDATASTRUCT data{found ? 1u : 0u, sizeof(font), &font};
        SendMessageW(reinterpret_cast<HWND>(call->wParam), WM_COPYDATA,
                     reinterpret_cast<WPARAM>(call->hwnd), reinterpret_cast<LPARAM>(&data));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

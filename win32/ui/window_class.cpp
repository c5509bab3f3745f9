#include "win32/ui/window_class.h"

#include <stdexcept>

namespace zelvar::win32::ui {

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, LPCWSTR cursor,
                         void (*more)(WNDCLASSEXW& windowClass)) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &windowClass)) {
        return;
    }
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, cursor);
    windowClass.lpszClassName = name;
    if (more) {
        more(windowClass);
    }
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        throw std::runtime_error("a window class of the program cannot be registered");
    }
}

}  // namespace zelvar::win32::ui

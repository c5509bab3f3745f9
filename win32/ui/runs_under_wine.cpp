#include "win32/ui/runs_under_wine.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

bool RunsUnderWine() {
    // Wine's ntdll exports its version; Windows' has no such function.
    static const bool underWine = [] {
        HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
    }();
    return underWine;
}

}  // namespace zelvar::win32::ui

#include "win32/ui/class_query.h"

namespace zelvar::win32::ui {

LRESULT AskClassProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto procedure = reinterpret_cast<WNDPROC>(GetClassLongPtrW(control, GCLP_WNDPROC));
    if (procedure == nullptr) {
        return SendMessageW(control, message, wParam, lParam);
    }
    return CallWindowProcW(procedure, control, message, wParam, lParam);
}

}  // namespace zelvar::win32::ui

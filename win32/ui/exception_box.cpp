#include "win32/ui/exception_box.h"

#include "core/exception_message.h"
#include "core/texts.h"
#include "frontend/menu_entry_boxes.h"
#include "win32/platform/utf16.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

void ShowExceptionBox(const std::string& message, core::WindowHandle owner) {
    // The box counts in for the tray menu entry whose handling shows it.
    const frontend::EntryBox waiting;
    MessageBoxW(reinterpret_cast<HWND>(owner),
                platform::ToUtf16(core::ExceptionMessageText(message)).c_str(),
                platform::ToUtf16(core::texts::kApplicationTitle).c_str(), MB_OK | MB_ICONSTOP);
}

}  // namespace zelvar::win32::ui

#include "win32/ui/application_message_box.h"

#include "core/texts.h"
#include "frontend/menu_entry_boxes.h"
#include "win32/platform/utf16.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

void ApplicationMessageBox::ShowMessage(const std::string& text) {
    // The box counts in for the tray menu entry whose handling shows it.
    const frontend::EntryBox waiting;
    MessageBoxW(reinterpret_cast<HWND>(owner_), platform::ToUtf16(text).c_str(),
                platform::ToUtf16(core::texts::kApplicationTitle).c_str(), MB_OK);
}

}  // namespace zelvar::win32::ui

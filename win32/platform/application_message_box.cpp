#include "win32/platform/application_message_box.h"

#include "core/texts.h"
#include "win32/platform/utf16.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {

void ApplicationMessageBox::ShowMessage(const std::string& text) {
    MessageBoxW(reinterpret_cast<HWND>(owner_), ToUtf16(text).c_str(),
                ToUtf16(core::texts::kApplicationTitle).c_str(), MB_OK);
}

}  // namespace zelvar::win32::platform

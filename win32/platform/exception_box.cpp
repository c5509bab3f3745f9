#include "win32/platform/exception_box.h"

#include "core/exception_message.h"
#include "core/texts.h"
#include "win32/platform/utf16.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {

void ShowExceptionBox(const std::string& message, core::WindowHandle owner) {
    MessageBoxW(reinterpret_cast<HWND>(owner), ToUtf16(core::ExceptionMessageText(message)).c_str(),
                ToUtf16(core::texts::kApplicationTitle).c_str(), MB_OK | MB_ICONSTOP);
}

}  // namespace zelvar::win32::platform

#pragma once

#include <string>

#include "core/message_box.h"
#include "core/shell.h"

namespace zelvar::win32::ui {

// The plain message box: no icon, the one button OK, captioned with the
// application title, modal to the owner window once there is one.
class ApplicationMessageBox : public core::MessageBox {
public:
    void setOwner(core::WindowHandle owner) { owner_ = owner; }
    void ShowMessage(const std::string& text) override;

private:
    core::WindowHandle owner_ = 0;
};

}  // namespace zelvar::win32::ui

#pragma once

#include <string>

#include "core/message_box.h"

namespace zelvar::ui {

// The plain message box: no icon, the one button OK, captioned with the
// application title.
class ApplicationMessageBox : public core::MessageBox {
public:
    void ShowMessage(const std::string& text) override;
};

}  // namespace zelvar::ui

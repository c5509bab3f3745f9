#include "qt/platform/tray_notices.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace zelvar::platform {

TrayNotices::TrayNotices(Tray& tray, QString title) : tray_(tray), title_(std::move(title)) {}

void TrayNotices::notify(const std::string& text) {
    // One line, even for a path with a line break in it.
    std::string line = text;
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    std::fprintf(stderr, "zelvar: %s\n", line.c_str());
    std::fflush(stderr);
    if (!shownInTray_ && tray_.isIconShown()) {
        shownInTray_ = true;
        tray_.showMessage(title_, QString::fromStdString(text));
    }
}

}  // namespace zelvar::platform

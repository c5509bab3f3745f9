#pragma once

#include <string>
#include <vector>

#include "core/second_start.h"

namespace zelvar::fakes {

// A main window, minimized or shown, that keeps what a second start asked of it.
class RecordingSecondStartWindow : public core::SecondStartWindow {
public:
    explicit RecordingSecondStartWindow(bool minimized) : minimized_(minimized) {}
    bool startsMinimized() const override { return minimized_; }
    void Obnovi1Click() override { calls.push_back("Obnovi1Click"); }
    void bringToFront() override { calls.push_back("bringToFront"); }

    std::vector<std::string> calls;

private:
    bool minimized_;
};

}  // namespace zelvar::fakes

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frontend/spin_edit_model.h"

namespace zelvar::fakes {

// A toolkit for the spin box's model that records what the model asks of it:
// the texts shown, the focus, the repeat timer (its period while it runs,
// 0 while stopped) and the marks of the steps and the arrow's drawing.
class RecordingSpinEditHooks : public frontend::SpinEditHooks {
public:
    void ShowValue(int value, std::string_view text) override {
        shownValue = value;
        shown.emplace_back(text);
    }
    void StepShown() override { ++stepsShown; }
    void ArrowDrawingChanged() override { ++drawings; }
    void TakeFocus() override { ++focusTaken; }
    void StartRepeat(int period) override { repeatPeriod = period; }
    void StopRepeat() override { repeatPeriod = 0; }

    int shownValue = -1;
    std::vector<std::string> shown;
    int stepsShown = 0;
    int drawings = 0;
    int focusTaken = 0;
    int repeatPeriod = 0;
};

}  // namespace zelvar::fakes

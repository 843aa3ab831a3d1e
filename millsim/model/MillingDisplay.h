#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/Alert.h"

namespace millsim {

// What the face-milling model asks of the window. The main window implements it; tests and
// the batch runner implement it with recorders.
class MillingDisplay {
  public:
    virtual ~MillingDisplay() = default;

    // Shows the text in the tooth-count box.
    virtual void ShowToothCount(const std::string& text) = 0;
    // Shows the text in the allowance box.
    virtual void ShowAllowance(const std::string& text) = 0;
    // Sets the upper limit of the allowance spin control, in tenths of mm; its current value
    // and text stay as they are.
    virtual void SetAllowanceLimit(std::int32_t tenths) = 0;
    // Draws the process view anew from the model's current fields before returning.
    virtual void RedrawView() = 0;
    // Shows exactly the 280 points of each of the three value traces against TimeAxis as
    // they stand at the call.
    virtual void RefreshOscilloscope() = 0;
    // A warning sound, then a modal message box of the kind with the text; returns when the
    // user has closed it. The milling model raises only warnings.
    virtual void Alert(std::string_view text, cutsim::AlertKind kind) = 0;
    // true: Tick is called every 50 ms from then on; false: no further Tick until set again.
    virtual void SetRunning(bool running) = 0;
};

}  // namespace millsim

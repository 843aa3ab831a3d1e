#pragma once

#include <string>
#include <string_view>

#include "common/core/Alert.h"

namespace drillsim {

// What the drilling model asks of the window. The model calls these at fixed points of its
// operations and never touches a control itself; a test can record the calls instead.
class DrillingDisplay {
  public:
    virtual ~DrillingDisplay() = default;

    // The drill diameter in mm as text, for the diameter box.
    virtual void ShowDrillDiameter(const std::string& text) = 0;
    // The feed in mm/rev as text, for the feed box.
    virtual void ShowFeed(const std::string& text) = 0;
    // Draws the process view anew from the model's fields before returning.
    virtual void RedrawView() = 0;
    // Shows exactly the 277 points of the time axis and the two traces as they stand.
    virtual void RefreshOscilloscope() = 0;
    // Beeps and shows a modal message of the given kind; returns when the user closed it.
    virtual void Alert(std::string_view text, cutsim::AlertKind kind) = 0;
    // true: Tick is called every 50 ms from now on; false: no Tick until it is set again.
    virtual void SetRunning(bool running) = 0;
};

}  // namespace drillsim

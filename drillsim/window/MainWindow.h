#pragma once

#include "common/form/SimulatorForm.h"
#include "common/frame/FormMessages.h"

namespace drillsim {

class TForm1;

// The drilling simulator's main window: TForm1, the described client area, inside the frame of
// menus, live readouts, run record, exports and reference run.
class MainWindow : public cutsim::desktop::FormWindow<TForm1> {
    Q_OBJECT

  public:
    // `presenter`, when given, shows every message of the form in place of the modal boxes.
    explicit MainWindow(cutsim::desktop::MessagePresenter presenter = {});
};

}  // namespace drillsim

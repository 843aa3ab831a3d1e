#pragma once

#include "common/desktop/Dialogs.h"
#include "common/desktop/LabWindow.h"

namespace millsim {

class TForm1;

// The face-milling simulator's main window: TForm1, the described client area, inside the frame of
// menus, live readouts, run record, exports and reference run.
class MainWindow : public cutsim::desktop::LabWindow {
    Q_OBJECT

  public:
    // `presenter`, when given, shows every message of the form in place of the modal boxes.
    explicit MainWindow(cutsim::desktop::MessagePresenter presenter = {});

    TForm1& Form() const { return *Form_; }

  private:
    explicit MainWindow(TForm1* form);

    TForm1* Form_;
};

}  // namespace millsim

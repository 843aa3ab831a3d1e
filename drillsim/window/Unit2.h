#pragma once

#include <QString>

#include "common/form/SimulatorForm.h"

class QLabel;

namespace drillsim {

// The instructions window: one picture of the instruction page, shown unscaled from its
// top-left corner.
class TForm2 : public cutsim::desktop::HelpForm {
    Q_OBJECT

  public:
    explicit TForm2(QWidget* parent = nullptr);

    QLabel* Image1;

    // The instruction page of the language in use, as a compiled-in resource.
    static QString InstructionPage();

  private:
    void RetranslateUi() override;
};

}  // namespace drillsim

#pragma once

#include <QString>

#include "common/form/SimulatorForm.h"

class QLabel;

namespace millsim {

// The lettering of both windows, px. The layout was drawn for an 8-point (11 px) font;
// DejaVu Sans runs wider, so it is set one pixel smaller and every caption fits its place.
inline constexpr int FontPixelSize = 10;

// The instructions window: the page of instructions and a picture of a face mill, both shown
// unscaled from their top-left corners.
class TForm2 : public cutsim::desktop::HelpForm {
    Q_OBJECT

  public:
    explicit TForm2(QWidget* parent = nullptr);

    QLabel* Image2;  // the instruction text, 378 × 447
    QLabel* Image1;  // the face mill; its left 273 columns show

    // The instruction page of the language in use, as a compiled-in resource.
    static QString InstructionPage();

  private:
    void RetranslateUi() override;
};

}  // namespace millsim

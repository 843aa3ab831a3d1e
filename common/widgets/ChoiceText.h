#pragma once

#include <QString>

class QComboBox;

namespace cutsim::desktop {

// Keeps what an editable drop-down list shows in step with what it stands for. The student may
// type into the box; a typed text that is no item selects nothing, so the program goes on with
// the item chosen before. When the box then loses the focus (to a control, a message box or
// another window; not to its own list), it shows the chosen item's text again, or `prompt` if
// no item was ever chosen. A text that is the chosen item's own stays as it is.
//
// Called again for the same box (the window in another language), it only changes the prompt,
// and a box that shows the old prompt shows the new one at once.
//
// The box must live as long as the program uses it; the helper goes with it.
void KeepChoiceShown(QComboBox* box, const QString& prompt);

}  // namespace cutsim::desktop

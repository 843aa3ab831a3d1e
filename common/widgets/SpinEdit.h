#pragma once

#include <QAbstractSpinBox>
#include <QString>

namespace cutsim::desktop {

// The integer of a text: an optional sign '+' or '-' followed by one or more ASCII digits
// 0-9, nothing else (no blanks, no other digits, no exponent, no separators), within the
// signed 32-bit range. Anything else throws PlatformError "'<text>' is not a valid integer
// value" with the text as given.
int StrToInt(const QString& text);

// A spin box for whole numbers that passes its text on, as typed, on every change.
//
// - Changed(text) is emitted on every change of the text: typing, stepping, the clamp on focus
//   loss and SetValue/SetText alike (not when a step or clamp leaves the text as it was).
//   Connect it after setting the start value if that first text should raise nothing.
// - Typing is not checked against the range: a typed 300 in a box of 60 .. 250 stays 300 and is
//   passed on until the box loses the focus to another control of its window (Tab, a click
//   elsewhere in the window); then the box writes the value clamped into the range, which
//   raises Changed again. A message box or another window that takes the focus for a while
//   clamps nothing: the box gets the focus back when it closes, with the typed text as it was
//   (should the window's focus go to another of its controls instead, the clamp is done then).
//   A text that is no integer (empty, a lone sign, a decimal separator) stays as it is on focus
//   loss.
// - Keys: the digits, '+', '-' and the locale's decimal separator are let through; any other
//   character key (Enter included) is refused with a beep. Editing and moving keys (Backspace,
//   Delete, arrows left and right, Home, End, clipboard shortcuts) work as in any edit.
// - The arrow buttons and the Up and Down keys step from Value() by Increment() and clamp the
//   result into the range, whatever the text held before (an unreadable text steps from the
//   minimum: empty, Up, minimum 60, increment 10 gives 70).
// - Clamping: a value below MinValue() becomes MinValue(), else a value above MaxValue()
//   becomes MaxValue() (the minimum wins if the maximum has been set below it).
// - Given a width of 17 pixels (ArrowsOnlyWidthPx) or less the box shows just its two arrow
//   buttons; it still takes the focus and the keys.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT

  public:
    explicit SpinEdit(QWidget* parent = nullptr);

    int MinValue() const { return MinValue_; }
    int MaxValue() const { return MaxValue_; }
    int Increment() const { return Increment_; }
    // Changes the lower limit; the text is not touched.
    void SetMinValue(int value) { MinValue_ = value; }
    // Changes the upper limit; the text is not touched and nothing is raised, so a value above
    // the new limit stays until the box is next stepped or loses the focus.
    void SetMaxValue(int value) { MaxValue_ = value; }
    void SetIncrement(int value) { Increment_ = value; }

    // The integer of the text as it stands, not clamped; MinValue() when the text is no
    // integer.
    int Value() const;
    // Writes the value clamped into the range as the text.
    void SetValue(int value);
    QString Text() const;
    // Writes the text as given (for tests and for a start text that is not a number).
    void SetText(const QString& text);

    // The arrows step from Value() (an override of QAbstractSpinBox).
    void stepBy(int steps) override;

    static constexpr int ArrowsOnlyWidthPx = 17;

  signals:
    void Changed(const QString& text);

  protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QSize minimumSizeHint() const override;

  private:
    int Clamp(long long value) const;
    // True when the focus went to another control of the same window (Tab, a click elsewhere in
    // it), the only focus loss that clamps the text.
    bool FocusLeftForThisWindow(const QFocusEvent& event) const;
    // The application's focus moved to `now`: a clamp held back while another window had the
    // focus is done once the focus is on another control of this box's window.
    void FocusChanged(QWidget* now);
    // Writes a readable text that lies outside the range clamped into it.
    void ClampText();

    int MinValue_ = 0;
    int MaxValue_ = 100;
    int Increment_ = 1;
    bool ClampPending_ = false;
};

}  // namespace cutsim::desktop

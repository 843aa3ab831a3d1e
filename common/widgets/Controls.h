#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

class QComboBox;
class QLocale;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The control-making helpers both main windows build their forms with. Each takes the parent,
// the place in the parent's coordinates, then what the control shows.
namespace cutsim::desktop {

class SpinEdit;

// Place, range, step and start value of a spin box.
struct SpinSettings {
    QRect Place;
    int MinValue;
    int MaxValue;
    int Start;
    int Increment;
};

// The lettering of a window: DejaVu Sans at the given size in px. It is wider than the
// lettering the layouts were made for, so each program sets it as small as its captions need.
QFont FormFont(int pixelSize);
// `font` made `factor` times as large, in the unit it is given in: its pixel size when it has
// one (a form's lettering), else its point size; never below one pixel or point.
QFont ScaledFont(QFont font, double factor);

// The user's decimal separator, for the numbers the models write as text; a comma where the
// locale's separator is not a single character.
char DecimalSeparator();
// The same for the given locale.
char DecimalSeparator(const QLocale& locale);

// A caption sized to its text, its top-left corner at (left, top). `topRoomPx` is room left
// above the text, for the caron of a capital where the font is set small.
QLabel* MakeLabel(QWidget* parent, int left, int top, const QString& caption, int topRoomPx = 0);
// The size hint of a label of one line of plain text, found with one measurement of its text
// where the label's own sizeHint() lays the text out three times: for a readout whose text
// changes on every tick.
QSize OneLineLabelSize(const QLabel& label);
SpinEdit* MakeSpinEdit(QWidget* parent, const SpinSettings& settings);
// A box that only shows what the model writes into it; typing into it changes nothing.
QLineEdit* MakeEdit(QWidget* parent, QRect place, const QString& text);
// A plain framed panel.
QFrame* MakePanel(QWidget* parent, QRect place);
QGroupBox* MakeGroupBox(QWidget* parent, QRect place, const QString& caption);
QPushButton* MakeButton(QWidget* parent, QRect place, const QString& caption);
QRadioButton* MakeRadioButton(QWidget* parent, QRect place);
// An editable drop-down list that shows its prompt until an item is chosen; a typed text that
// is no item gives way to the chosen item (or the prompt) when the focus leaves it.
QComboBox* MakeComboBox(QWidget* parent, QRect place, const QString& prompt,
                        const QStringList& items);

// A picture shown unscaled from its top-left corner, loaded from `resource` (a file path or a
// compiled-in ":/..." resource).
QLabel* MakePicture(QWidget* parent, QRect place, const QString& resource);

// The window flags of a help window: a title bar with a close button only.
inline constexpr Qt::WindowFlags HelpWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                   Qt::WindowCloseButtonHint;

// The items of a list box, in the order of a model's table of names.
QStringList ListItems(std::span<const std::string_view> names);

// The items of a list box from a model's table of rows, each row's `Name` in table order.
template <class Rows>
QStringList NamedItems(const Rows& rows) {
    QStringList items;
    for (const auto& row : rows) {
        items << QString::fromUtf8(row.Name.data(), static_cast<qsizetype>(row.Name.size()));
    }
    return items;
}

}  // namespace cutsim::desktop

/*
 * Builds the form's Qt controls at fixed geometry, each with the same settings every time it is
 * made, and parents each to the given widget, which owns and deletes it. Fonts are made at a pixel
 * size and scaled either by pixels or by points, whichever the font was set in. The decimal
 * separator is reduced to one ASCII character. OneLineLabelSize measures a label's text the way
 * the comment inside it describes, for layouts that need a label's size.
 */
#include "common/widgets/Controls.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "common/widgets/ChoiceText.h"
#include "common/widgets/SpinEdit.h"

namespace cutsim::desktop {

QFont FormFont(int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

// A font set in pixels reports a point size of −1, so the pixel size is scaled instead. For
// example, 13 px × 1.5 rounds to 20. Both branches keep the size at least 1.
QFont ScaledFont(QFont font, double factor) {
    if (font.pointSizeF() <= 0.0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
    } else {
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * factor));
    }
    return font;
}

char DecimalSeparator() {
    return DecimalSeparator(QLocale());
}

char DecimalSeparator(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    // A separator of more than one character, or a non-ASCII one, falls back to ','.
    return point.size() == 1 && point.at(0).unicode() < 0x80 ? point.at(0).toLatin1() : ',';
}

QSize OneLineLabelSize(const QLabel& label) {
    // As the label measures itself: the text's bounding rectangle in a box 2000 pixels wide,
    // aligned as the label aligns it but never centred, within its margins, and no smaller
    // than its minimum size. An empty label is no text label to Qt, and measures itself.
    if (label.text().isEmpty()) return label.sizeHint();
    const QMargins margins = label.contentsMargins();
    const int extra = 2 * label.margin();
    const int flags = static_cast<int>(label.alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    const QRect text = label.fontMetrics().boundingRect(
        0, 0, 2000 - extra - margins.left() - margins.right(), 2000, flags, label.text());
    return QSize(text.width() + extra + margins.left() + margins.right(),
                 text.height() + extra + margins.top() + margins.bottom())
        .expandedTo(label.minimumSize());
}

QLabel* MakeLabel(QWidget* parent, int left, int top, const QString& caption, int topRoomPx) {
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(0, topRoomPx, 0, 0);
    label->move(left, top);
    // adjustSize comes after the top margin is set, so the label's height includes topRoomPx.
    label->adjustSize();
    return label;
}

SpinEdit* MakeSpinEdit(QWidget* parent, const SpinSettings& settings) {
    auto* box = new SpinEdit(parent);
    box->setGeometry(settings.Place);
    box->SetMinValue(settings.MinValue);
    box->SetMaxValue(settings.MaxValue);
    box->SetIncrement(settings.Increment);
    box->SetValue(settings.Start);
    return box;
}

QLineEdit* MakeEdit(QWidget* parent, QRect place, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setGeometry(place);
    // Shows a value without allowing it to be edited.
    edit->setReadOnly(true);
    return edit;
}

QFrame* MakePanel(QWidget* parent, QRect place) {
    auto* panel = new QFrame(parent);
    panel->setGeometry(place);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(1);
    return panel;
}

QGroupBox* MakeGroupBox(QWidget* parent, QRect place, const QString& caption) {
    auto* group = new QGroupBox(caption, parent);
    group->setGeometry(place);
    return group;
}

QPushButton* MakeButton(QWidget* parent, QRect place, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    // Qt makes an auto-default button the default when it has focus, so Enter could press it. This
    // button is kept out of that.
    button->setAutoDefault(false);
    return button;
}

QRadioButton* MakeRadioButton(QWidget* parent, QRect place) {
    auto* button = new QRadioButton(parent);
    button->setGeometry(place);
    return button;
}

QComboBox* MakeComboBox(QWidget* parent, QRect place, const QString& prompt,
                        const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setGeometry(place);
    box->setEditable(true);
    // Text typed by the user never becomes a new item.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    // No item is chosen at first, and the prompt shows in the edit field. KeepChoiceShown receives
    // the same prompt, so it can restore it on focus loss.
    box->setCurrentIndex(-1);
    box->setEditText(prompt);
    KeepChoiceShown(box, prompt);
    return box;
}

QLabel* MakePicture(QWidget* parent, QRect place, const QString& resource) {
    auto* picture = new QLabel(parent);
    picture->setGeometry(place);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The pixmap is shown at its own size from the top-left corner, never stretched to the label.
    picture->setScaledContents(false);
    picture->setPixmap(QPixmap(resource));
    return picture;
}

QStringList ListItems(std::span<const std::string_view> names) {
    QStringList items;
    for (std::string_view name : names) {
        // The length is passed explicitly, since a string_view need not end in a null character.
        items << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    return items;
}

}  // namespace cutsim::desktop

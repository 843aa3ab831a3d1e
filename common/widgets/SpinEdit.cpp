#include "common/widgets/SpinEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QWheelEvent>
#include <limits>

#include "common/core/PlatformError.h"

namespace cutsim::desktop {

int StrToInt(const QString& text) {
    const auto fail = [&text]() -> int {
        throw PlatformError("'" + text.toStdString() + "' is not a valid integer value");
    };
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size()) return fail();
    // Accumulated as a negative number, whose range includes the most negative int.
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return fail();
        value = value * 10 - (c - u'0');
        if (value < std::numeric_limits<int>::min()) return fail();
    }
    if (!negative) {
        value = -value;
        if (value > std::numeric_limits<int>::max()) return fail();
    }
    return static_cast<int>(value);
}

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    setKeyboardTracking(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::Changed);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

int SpinEdit::Clamp(long long value) const {
    if (value > MaxValue_) value = MaxValue_;
    if (value < MinValue_) value = MinValue_;
    return static_cast<int>(value);
}

int SpinEdit::Value() const {
    try {
        return StrToInt(Text());
    } catch (const PlatformError&) {
        return MinValue_;
    }
}

void SpinEdit::SetValue(int value) {
    SetText(QString::number(Clamp(value)));
}

QString SpinEdit::Text() const {
    return lineEdit()->text();
}

void SpinEdit::SetText(const QString& text) {
    if (text != lineEdit()->text()) lineEdit()->setText(text);
}

void SpinEdit::stepBy(int steps) {
    SetValue(Clamp(static_cast<long long>(Value()) + static_cast<long long>(steps) * Increment_));
}

QValidator::State SpinEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

void SpinEdit::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            stepBy(1);
            return;
        case Qt::Key_Down:
            stepBy(-1);
            return;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return;
        default:
            break;
    }
    const QString typed = event->text();
    const bool character = !typed.isEmpty() && !(event->modifiers() & Qt::ControlModifier) &&
                           (typed[0] >= u' ' || typed[0] == u'\r' || typed[0] == u'\n');
    if (character) {
        const QString separator = locale().decimalPoint();
        for (const QChar c : typed) {
            const bool allowed =
                (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || QString(c) == separator;
            if (!allowed) {
                QApplication::beep();
                event->accept();
                return;
            }
        }
    }
    QAbstractSpinBox::keyPressEvent(event);
}

bool SpinEdit::FocusLeftForThisWindow(const QFocusEvent& event) const {
    // A message box or another window that takes the focus for a while (the window is no longer
    // the active one, or a popup opened) is no leaving of the box: it gets the focus back when
    // that window closes. When the focus moves within the window, the focus widget is already
    // the new control while this event is delivered.
    if (event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason) {
        return false;
    }
    const QWidget* next = QApplication::focusWidget();
    return next == nullptr || next->window() == window();
}

void SpinEdit::focusInEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusInEvent(event);
    ClampPending_ = false;
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    if (FocusLeftForThisWindow(*event)) {
        ClampText();
    } else {
        // Clamped once the window's focus is found on another of its controls, in case it never
        // comes back to this box (a click elsewhere in the window while it was not active).
        ClampPending_ = true;
    }
}

void SpinEdit::FocusChanged(QWidget* now) {
    if (!ClampPending_ || now == nullptr || now == this || isAncestorOf(now) ||
        now->window() != window()) {
        return;
    }
    ClampPending_ = false;
    ClampText();
}

void SpinEdit::ClampText() {
    try {
        const int value = StrToInt(Text());
        if (Clamp(value) != value) SetValue(value);
    } catch (const PlatformError&) {
        // An unreadable text stands for the minimum, which needs no correction.
    }
}

void SpinEdit::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
    QAbstractSpinBox::resizeEvent(event);
    lineEdit()->setVisible(width() > ArrowsOnlyWidthPx);
}

QSize SpinEdit::minimumSizeHint() const {
    return QSize(ArrowsOnlyWidthPx, QAbstractSpinBox::minimumSizeHint().height());
}

}  // namespace cutsim::desktop

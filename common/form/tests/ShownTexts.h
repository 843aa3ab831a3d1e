#pragma once

// The texts a window shows, for the language tests of both programs: every caption, button,
// group box title, drop-down text and item, window title and chart title, with whether it
// stays inside its control.

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <vector>

#include "common/chart/Oscilloscope.h"

namespace cutsim::desktop::testing {

// Room a text needs inside a push button, a group box's frame and a drop-down list's arrow.
constexpr int ButtonPaddingPx = 8;
constexpr int GroupBoxPaddingPx = 16;
constexpr int ComboArrowPx = 20;

// One text a window shows, where it shows it, and whether it stays inside its place.
struct Shown {
    QString Where;
    QString Text;
    bool Fits = true;
    bool Item = false;  // an item of a list: a material code, the same in every language
};

inline QString PathOf(const QWidget* widget) {
    QString path = widget->objectName();
    for (const QWidget* p = widget->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        path = p->objectName() + "/" + path;
    }
    return path;
}

// A caption must end clear of its parent's frame and run into no control beside it (other
// captions stand over or under it and are not controls).
inline bool LabelFits(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    const QRect text(label->pos(),
                     QSize(metrics.horizontalAdvance(label->text()), label->height()));
    const QWidget* parent = label->parentWidget();
    if (text.right() >= parent->contentsRect().right()) return false;
    for (const QObject* child : parent->children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (!control || control == label || qobject_cast<const QLabel*>(control)) continue;
        if (control->geometry().intersects(text)) return false;
    }
    return true;
}

// Every text of `windows` in a fixed order, with its fit.
inline std::vector<Shown> ShownTexts(const std::vector<const QWidget*>& windows) {
    std::vector<Shown> shown;
    for (const QWidget* window : windows) {
        shown.push_back({window->objectName() + " title", window->windowTitle(), true});
        std::vector<const QWidget*> widgets{window};
        for (const QWidget* w : window->findChildren<const QWidget*>()) widgets.push_back(w);
        for (const QWidget* w : widgets) {
            if (const auto* label = qobject_cast<const QLabel*>(w)) {
                shown.push_back({PathOf(label), label->text(), LabelFits(label)});
            } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
                const int width = QFontMetrics(button->font()).horizontalAdvance(button->text());
                shown.push_back(
                    {PathOf(button), button->text(), width + ButtonPaddingPx <= button->width()});
            } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
                const int width = QFontMetrics(group->font()).horizontalAdvance(group->title());
                shown.push_back(
                    {PathOf(group), group->title(), width + GroupBoxPaddingPx <= group->width()});
            } else if (const auto* box = qobject_cast<const QComboBox*>(w)) {
                const QFontMetrics metrics(box->font());
                const int room = box->width() - ComboArrowPx;
                shown.push_back({PathOf(box), box->currentText(),
                                 metrics.horizontalAdvance(box->currentText()) <= room});
                for (int i = 0; i < box->count(); ++i) {
                    shown.push_back({PathOf(box) + " item", box->itemText(i),
                                     metrics.horizontalAdvance(box->itemText(i)) <= room, true});
                }
            }
        }
        if (const auto* chart = window->findChild<const cutsim::desktop::Oscilloscope*>()) {
            shown.push_back({"Chart1 title", chart->Title()});
            shown.push_back({"Chart1 bottom", chart->BottomTitle()});
            shown.push_back({"Chart1 left", chart->VerticalTitle(cutsim::desktop::AxisSide::Left)});
            shown.push_back(
                {"Chart1 right", chart->VerticalTitle(cutsim::desktop::AxisSide::Right)});
        }
    }
    return shown;
}

}  // namespace cutsim::desktop::testing

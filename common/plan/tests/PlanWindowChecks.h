#pragma once

// What a student sees of the plan window, checked the same way for both programs: every column
// of its tables shows whole at the window's opening size, the factor rows stay where they are
// while factors are ticked, and a whole session (open, run, compare, change the language,
// close) sends Qt no warning.

#include <qcustomplot.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <limits>
#include <vector>

#include "common/form/SimulatorForm.h"
#include "common/frame/Translation.h"
#include "common/plan/PlanPlot.h"
#include "common/plan/PlanWindow.h"

namespace cutsim::desktop::testing {

// The Qt messages of warning level and above while it lives, instead of on stderr.
class WarningCatcher {
  public:
    WarningCatcher() {
        Caught().clear();
        Previous_ = qInstallMessageHandler(&Catch);
    }
    ~WarningCatcher() { qInstallMessageHandler(Previous_); }
    WarningCatcher(const WarningCatcher&) = delete;
    WarningCatcher& operator=(const WarningCatcher&) = delete;

    static QStringList& Caught() {
        static QStringList caught;
        return caught;
    }

  private:
    static void Catch(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtDebugMsg || type == QtInfoMsg) return;
        // The offscreen platform of the tests says so of every window whose size limits change
        // and every window raised; a desktop's platform does them without a word.
        if (text.startsWith(QLatin1String("This plugin does not support "))) return;
        Caught() << text;
    }

    QtMessageHandler Previous_ = nullptr;
};

// Lets the layouts follow what changed, as the event loop does in the program.
inline void SettleLayouts() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

// Whether `text` shows whole in a rectangle of `width` × `height` px: on one line, or, where
// the control wraps, on as many lines as the height holds, no word cut.
inline bool ShowsWhole(const QFontMetrics& metrics, const QString& text, int width, int height,
                       bool wraps) {
    if (text.isEmpty()) return true;
    if (metrics.horizontalAdvance(text) <= width) return true;
    if (!wraps) return false;
    const QRect needed = metrics.boundingRect(
        QRect(0, 0, width, std::numeric_limits<int>::max() / 2), Qt::TextWordWrap, text);
    return needed.width() <= width && needed.height() <= height;
}

// Every shown column of `table` whole in the table's width: no scrolling sideways, every
// heading and every cell shown whole (wrapped where the table wraps), except the cells of
// column `shownElsewhere`.
inline void CheckColumnsShowWhole(const QTableWidget& table, const QString& where,
                                  int shownElsewhere = -1) {
    QVERIFY2(table.horizontalScrollBar()->maximum() == 0,
             qPrintable(where + QStringLiteral(": the table scrolls sideways by %1 px")
                                    .arg(table.horizontalScrollBar()->maximum())));
    const QHeaderView& header = *table.horizontalHeader();
    const int headerMargins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin);
    const bool headerWraps = (header.defaultAlignment() & Qt::TextWordWrap) != 0;
    // The text of a cell stands this far inside its borders on each side.
    const int cellMargins = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int c = 0; c < table.columnCount(); ++c) {
        if (table.isColumnHidden(c)) continue;
        const QString heading = table.horizontalHeaderItem(c)->text();
        QVERIFY2(
            ShowsWhole(header.fontMetrics(), heading, header.sectionSize(c) - headerMargins,
                       header.height(), headerWraps),
            qPrintable(
                where +
                QStringLiteral(": heading „%1“ in %2 px").arg(heading).arg(header.sectionSize(c))));
        for (int r = 0; r < table.rowCount() && c != shownElsewhere; ++r) {
            const QTableWidgetItem* item = table.item(r, c);
            if (item == nullptr) continue;
            const QFontMetrics metrics(item->font());
            QVERIFY2(ShowsWhole(metrics, item->text(), table.columnWidth(c) - cellMargins,
                                table.rowHeight(r), table.wordWrap()),
                     qPrintable(where + QStringLiteral(": „%1“ in %2 × %3 px")
                                            .arg(item->text())
                                            .arg(table.columnWidth(c))
                                            .arg(table.rowHeight(r))));
        }
    }
}

// Both tables of the plan window at its size in the language in use. A note that does not show
// whole in its cell shows whole under the table while its row is chosen.
inline void CheckPlanTablesShowWhole(PlanWindow& window) {
    const QString language = LanguageName(CurrentLanguage());
    QTableWidget& plan = *window.PlanTable;
    const int notes = plan.columnCount() - 1;
    CheckColumnsShowWhole(plan, QStringLiteral("plan table in ") + language, notes);
    if (QTest::currentTestFailed()) return;
    const QLabel& line = *window.NoteLabel;
    for (int r = 0; r < plan.rowCount(); ++r) {
        const QString note = plan.item(r, notes)->text();
        if (ShowsWhole(QFontMetrics(plan.item(r, notes)->font()), note, plan.columnWidth(notes) - 8,
                       plan.rowHeight(r), plan.wordWrap())) {
            continue;
        }
        plan.selectRow(r);
        SettleLayouts();
        QVERIFY2(line.text().endsWith(note), qPrintable(line.text()));
        QVERIFY2(ShowsWhole(line.fontMetrics(), line.text(), line.contentsRect().width(),
                            line.contentsRect().height(), true),
                 qPrintable(language + QStringLiteral(": „%1“ under the table in %2 × %3 px")
                                           .arg(line.text())
                                           .arg(line.contentsRect().width())
                                           .arg(line.contentsRect().height())));
    }
    CheckColumnsShowWhole(*window.FitTable, QStringLiteral("regression table in ") + language);
}

// Shows `window` at its opening size, runs its plan with the model's exponents beside the
// fitted ones, and checks both tables in each of `languages`.
inline void CheckRunTablesShowWhole(PlanWindow& window, const std::vector<Language>& languages) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.RunAllButton->click();
    window.CompareBox->setChecked(true);
    for (Language language : languages) {
        QVERIFY(SetLanguage(language));
        SettleLayouts();
        CheckPlanTablesShowWhole(window);
        if (QTest::currentTestFailed()) return;
    }
}

// Shows `window`, then ticks and unticks each factor that can be ticked: no factor row moves
// or changes its size.
inline void CheckFactorRowsStayStill(PlanWindow& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto places = [&window] {
        std::vector<QRect> rects;
        for (const PlanWindow::FactorControls& row : window.FactorRows) {
            for (const QWidget* control : {static_cast<QWidget*>(row.Chosen), row.Low, row.High}) {
                rects.emplace_back(control->mapTo(&window, QPoint(0, 0)), control->size());
            }
        }
        return rects;
    };
    SettleLayouts();
    const std::vector<QRect> start = places();
    for (std::size_t i = 0; i < window.FactorRows.size(); ++i) {
        QCheckBox* box = window.FactorRows[i].Chosen;
        if (!box->isEnabled()) continue;
        for (int click = 0; click < 2; ++click) {
            box->click();
            SettleLayouts();
            QVERIFY2(places() == start,
                     qPrintable(QStringLiteral("the rows moved when „%1“ was %2")
                                    .arg(box->text(), box->isChecked() ? "ticked" : "unticked")));
        }
    }
}

// A whole session in the plan window of `form`'s program: opened from the form, the plan run,
// "uporedi sa modelom" ticked, the language changed through all three and back, the window
// closed. Qt warns of nothing on the way.
inline void CheckQuietSession(SimulatorForm& form, const std::function<void()>& choosePlan) {
    const WarningCatcher catcher;
    form.ShowPlanWindow();
    PlanWindow* window = form.PlanWindow();
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The law stands out above the window's lettering; the plot's numbers are a little smaller.
    const int lettering = QFontInfo(window->font()).pixelSize();
    QVERIFY(QFontInfo(window->LawLabel->font()).pixelSize() > lettering);
    QVERIFY(QFontInfo(window->Plot->Chart->xAxis->tickLabelFont()).pixelSize() < lettering);
    choosePlan();
    window->RunAllButton->click();
    window->CompareBox->click();
    QVERIFY(window->CompareBox->isChecked());
    SettleLayouts();
    for (Language language :
         {Language::SerbianCyrillic, Language::English, Language::SerbianLatin}) {
        QVERIFY(SetLanguage(language));
        SettleLayouts();
    }
    window->CloseButton->click();
    SettleLayouts();
    QVERIFY(!window->isVisible());
    QVERIFY2(WarningCatcher::Caught().isEmpty(),
             qPrintable(WarningCatcher::Caught().join(QLatin1Char('\n'))));
}

}  // namespace cutsim::desktop::testing

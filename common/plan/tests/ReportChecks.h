#pragma once

// The student's report of the plan window, checked the same way for both programs: read back
// from the PDF with pdftotext, it holds the header, every reading and the fitted law as the
// window shows them, in each language; a failed save says why and writes nothing.

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <vector>

#include "common/chart/Oscilloscope.h"
#include "common/frame/Translation.h"
#include "common/plan/PlanWindow.h"
#include "common/plan/ReportDialog.h"

namespace cutsim::desktop::testing {

// The text of the PDF at `path`, its runs of white space as one space; empty when it cannot be
// read.
inline QString PdfText(const QString& pdftotext, const QString& path) {
    QProcess process;
    process.start(pdftotext,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!process.waitForFinished() || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// `window` holds a plan not yet run over the main window's `chart`. With its scatter and the
// model's exponents, one row run in the main window by `runRow` (for the oscillogram) and then
// the whole plan, the report holds the session in each language; the oscillogram carries the
// chart's title.
inline void CheckReportHoldsTheSession(PlanWindow& window, Oscilloscope& chart,
                                       const std::function<void()>& runRow,
                                       const std::vector<QString>& messages) {
    window.ScatterBox->setChecked(true);
    window.CompareBox->setChecked(true);
    window.SetOscilloscope(&chart);
    runRow();
    window.RunAllButton->click();
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        QSKIP("pdftotext (poppler-utils) is not installed: scripts/install-deps installs it");
    }
    SessionStudent() = {"Ana Anić", "123/2024", "3b", "17.12.2026."};
    QTemporaryDir folder;
    for (const Language language :
         {Language::SerbianLatin, Language::SerbianCyrillic, Language::English}) {
        SetLanguage(language);
        const QString path = folder.filePath(QStringLiteral("izvestaj.pdf"));
        QVERIFY(window.SaveReportTo(path));
        const QString text = PdfText(pdftotext, path);
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        // The mark of the measured row speaks the language in use, on the chart and the page.
        QVERIFY(chart.MarkShown());
        QCOMPARE(chart.MarkLabel().section(QLatin1Char(' '), 0, 0),
                 QCoreApplication::translate("cutsim::desktop::MainWindowRow", "Opit %1")
                     .section(QLatin1Char(' '), 0, 0));
        QStringList expected{QStringLiteral("Ana Anić"),
                             QStringLiteral("123/2024"),
                             QStringLiteral("3b"),
                             QStringLiteral("17.12.2026."),
                             window.LawText().simplified(),
                             chart.Title(),
                             chart.MarkLabel()};
        for (const QString& piece : window.QualityLabel->text().split(QStringLiteral(" · "))) {
            expected << piece.simplified();
        }
        // The readings stand after the run, its kind and the factors' levels.
        const QTableWidget& table = *window.PlanTable;
        const int first = 2 + static_cast<int>(window.Report()->Plan.Factors.size());
        const int responses = static_cast<int>(window.Report()->Responses.size());
        for (int r = 0; r < table.rowCount(); ++r) {
            for (int c = first; c < first + responses; ++c) {
                const QTableWidgetItem* item = table.item(r, c);
                if (item != nullptr && !item->text().isEmpty()) expected << item->text();
            }
        }
        for (const QString& piece : expected) {
            QVERIFY2(text.contains(piece), qPrintable(QStringLiteral("not in the report: ") +
                                                      piece + QStringLiteral("\n") + text));
        }
    }
    SetLanguage(Language::SerbianLatin);
    QVERIFY(messages.empty());
}

// With a run on the chart and a reference kept, the report draws the run the student chose:
// the reference alone carries its note, the current run alone does not, and without an
// oscillogram its heading is gone; the chart shows both runs again after each.
inline void CheckReportDrawsTheChosenRun(PlanWindow& window, Oscilloscope& chart,
                                         const std::function<void()>& runRow) {
    window.SetOscilloscope(&chart);
    runRow();
    window.RunAllButton->click();
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        QSKIP("pdftotext (poppler-utils) is not installed: scripts/install-deps installs it");
    }
    QVERIFY(chart.LiveShown());
    const QString note = QStringLiteral("Referenca: probni opit");
    chart.ShowReference({{AxisSide::Left, 0xff0000u, chart.Points(0)}}, note);
    SessionStudent() = {"Ana Anić", "123/2024", "3b", "17. 12. 2026."};
    using Runs = ReportDialog::Oscillogram;
    const struct {
        Runs Chosen;
        bool Heading, Note;
    } cases[]{{Runs::Both, true, true},
              {Runs::Reference, true, true},
              {Runs::Live, true, false},
              {Runs::None, false, false}};
    QTemporaryDir folder;
    for (const auto& c : cases) {
        const QString path = folder.filePath(QStringLiteral("izvestaj.pdf"));
        QVERIFY(window.SaveReportTo(path, c.Chosen));
        const QString text = PdfText(pdftotext, path);
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        QCOMPARE(text.contains(QStringLiteral("Oscilogram opita")), c.Heading);
        QCOMPARE(text.contains(note), c.Note);
        QCOMPARE(chart.RunsShown(), Oscilloscope::Runs::Both);
        QVERIFY(chart.ReferenceShown() && chart.LiveShown());
    }
    chart.HideReference();
}

// A report saved into a folder that is not there says why and writes nothing; a save elsewhere
// then works, nothing lost.
inline void CheckFailedReportSaveSaysWhy(PlanWindow& window, std::vector<QString>& messages) {
    window.RunAllButton->click();
    SessionStudent() = {"Ana Anić", "123/2024", "3b", "17.12.2026."};
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("nema/izvestaj.pdf"));
    QVERIFY(!window.SaveReportTo(path));
    QCOMPARE(messages.size(), std::size_t{1});
    QVERIFY2(messages[0].startsWith(QStringLiteral("Datoteka „") + path +
                                    QStringLiteral("“ nije sačuvana: ")),
             qPrintable(messages[0]));
    QVERIFY(!QFile::exists(path));
    QVERIFY(window.SaveReportTo(folder.filePath(QStringLiteral("izvestaj.pdf"))));
    QCOMPARE(messages.size(), std::size_t{1});
}

}  // namespace cutsim::desktop::testing

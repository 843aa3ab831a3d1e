#pragma once

// The plan window's plan files, checked the same way for both programs: a plan saved opens in a
// fresh window to the same plan, a file that cannot be read changes nothing and says its line
// and reason, opening with readings not saved asks first, and a failed save says why.

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QSpinBox>
#include <QStringList>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "common/form/tests/ModalAnswers.h"
#include "common/plan/PlanWindow.h"

namespace cutsim::desktop::testing {

// Every cell of the plan table with its heading, row by row.
inline QStringList PlanRows(const PlanWindow& window) {
    QStringList rows;
    const QTableWidget& table = *window.PlanTable;
    QStringList headings;
    for (int c = 0; c < table.columnCount(); ++c) {
        headings << table.horizontalHeaderItem(c)->text();
    }
    rows << headings.join(QLatin1Char('|'));
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c) {
            const QTableWidgetItem* item = table.item(r, c);
            cells << (item ? item->text() : QString());
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

inline void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

inline QByteArray ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `saved` holds a plan; saved and opened in `fresh`, it shows the same rows and choices there,
// the base included. `runnerReads` is what the program's batch runner reads of the file: empty
// when it takes it.
inline void CheckSavedPlanOpensTheSame(
    PlanWindow& saved, PlanWindow& fresh,
    const std::function<std::string(const std::string&)>& runnerReads,
    const std::function<int()>& messages) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plan.txt"));
    QVERIFY(saved.SavePlanTo(path));
    const QByteArray text = ReadText(path);
    QVERIFY2(text.startsWith("# "), text.constData());
    QCOMPARE(QString::fromStdString(runnerReads(text.toStdString())), QString());
    QVERIFY(PlanRows(fresh) != PlanRows(saved));
    QVERIFY(fresh.OpenPlanFrom(path));
    QCOMPARE(fresh.BaseLabel->text(), saved.BaseLabel->text());
    QCOMPARE(PlanRows(fresh), PlanRows(saved));
    const lab::PlanChoice was = saved.Choice();
    const lab::PlanChoice is = fresh.Choice();
    QCOMPARE(is.Factors.size(), was.Factors.size());
    for (std::size_t i = 0; i < was.Factors.size(); ++i) {
        QCOMPARE(is.Factors[i].Index, was.Factors[i].Index);
        QCOMPARE(is.Factors[i].Low, was.Factors[i].Low);
        QCOMPARE(is.Factors[i].High, was.Factors[i].High);
    }
    QCOMPARE(is.CentreRuns, was.CentreRuns);
    QCOMPARE(is.SigmaPercent, was.SigmaPercent);
    QCOMPARE(is.Seed, was.Seed);
    QCOMPARE(messages(), 0);
    // Saved again from the window that opened it, the file is the same.
    const QString again = folder.filePath(QStringLiteral("again.txt"));
    QVERIFY(fresh.SavePlanTo(again));
    QCOMPARE(ReadText(again), text);
}

// Files that no runner reads, with the reason it prints; each one opened gives one message with
// the file's name, line and reason, and leaves the window and `mainWindow()` (what the main
// window shows) as they were.
inline void CheckBadPlanFilesChangeNothing(PlanWindow& window,
                                           const std::function<QString()>& mainWindow,
                                           const std::vector<QString>& messages) {
    const auto lastMessage = [&messages] { return messages.empty() ? QString() : messages.back(); };
    const struct {
        const char* text;
        const char* why;
    } files[] = {
        {"# by hand\nSelectToolMaterial 1\nStart\n",
         "line 3: Start has no place in a plan: the plan runs each row itself"},
        {"SelectWorkMaterial 2\nSigma 200  # far too much\n",
         "line 2: Sigma takes 0..100 tenths of a percent"},
        {"SelectWorkMaterial 3\nCentreRuns 2\n", "the plan varies no factor (no Vary... line)"},
        {"SelectWorkMaterial 3\nVaryNothing 1 2\n", "line 2: unknown action 'VaryNothing'"},
    };
    QTemporaryDir folder;
    const QStringList rows = PlanRows(window);
    const QString base = window.BaseLabel->text();
    const QString main = mainWindow();
    std::size_t shown = messages.size();
    for (const auto& file : files) {
        const QString path = folder.filePath(QStringLiteral("plan.txt"));
        WriteText(path, file.text);
        QVERIFY2(!window.OpenPlanFrom(path), file.text);
        QCOMPARE(messages.size(), ++shown);
        QCOMPARE(lastMessage(),
                 QStringLiteral("Plan iz „plan.txt“ nije otvoren: ") + QString::fromUtf8(file.why));
        QCOMPARE(PlanRows(window), rows);
        QCOMPARE(window.BaseLabel->text(), base);
        QCOMPARE(mainWindow(), main);
    }
    // A file that is not there.
    QVERIFY(!window.OpenPlanFrom(folder.filePath(QStringLiteral("nema.txt"))));
    QCOMPARE(messages.size(), ++shown);
    QCOMPARE(lastMessage(),
             QStringLiteral("Plan iz „nema.txt“ nije otvoren: datoteka ne može da se pročita."));
    QCOMPARE(PlanRows(window), rows);
}

// `takeReadings` leaves readings not saved in `window`; opening the plan file `path` then asks,
// and each answer does what it says: stay keeps everything, discard opens the plan, save
// writes the table first and then opens it.
inline void CheckOpeningAsksForUnsavedReadings(PlanWindow& window, const QString& path,
                                               const std::function<void()>& takeReadings) {
    const QString question = QStringLiteral(
        "Očitavanja plana eksperimenta nisu sačuvana. Sačuvati tabelu plana pre otvaranja "
        "drugog plana?");
    takeReadings();
    const QStringList withReadings = PlanRows(window);
    ModalAnswers stay({ModalAnswers::Press(QStringLiteral("Otkaži"))});
    bool opened = true;
    stay.Run([&] { opened = window.OpenPlanFrom(path); });
    QVERIFY(!opened);
    QCOMPARE(stay.Shown(), QStringList{question});
    QCOMPARE(PlanRows(window), withReadings);

    ModalAnswers discard({ModalAnswers::Press(QStringLiteral("Odbaci"))});
    discard.Run([&] { opened = window.OpenPlanFrom(path); });
    QVERIFY(opened);
    QCOMPARE(discard.Shown(), QStringList{question});
    const QStringList fromFile = PlanRows(window);
    QVERIFY(fromFile != withReadings);
    for (const auto& run : window.Report()->Runs) QVERIFY(!run.has_value());

    takeReadings();
    QTemporaryDir folder;
    const QString table = folder.filePath(QStringLiteral("tabela.csv"));
    ModalAnswers save(
        {ModalAnswers::Press(QStringLiteral("Sačuvaj tabelu…")), ModalAnswers::Choose(table)});
    save.Run([&] { opened = window.OpenPlanFrom(path); });
    QVERIFY(opened);
    QCOMPARE(save.Unused(), std::size_t{0});
    QCOMPARE(save.Unanswered(), 0);
    QVERIFY(QFile::exists(table));
    QCOMPARE(PlanRows(window), fromFile);

    // Without readings nothing is asked.
    ModalAnswers none({});
    none.Run([&] { opened = window.OpenPlanFrom(path); });
    QVERIFY(opened);
    QVERIFY(none.Shown().isEmpty());
}

// A plan saved where no file can be written: one message saying why, no file, and the plan as
// it was; saved elsewhere afterwards, it is written.
inline void CheckFailedPlanSaveSaysWhy(PlanWindow& window, const std::vector<QString>& messages) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("nema/plan.txt"));
    const QStringList rows = PlanRows(window);
    const std::size_t shown = messages.size();
    QVERIFY(!window.SavePlanTo(path));
    QCOMPARE(messages.size(), shown + 1);
    QVERIFY2(messages.back().startsWith(QStringLiteral("Datoteka „") + path +
                                        QStringLiteral("“ nije sačuvana: ")),
             qPrintable(messages.back()));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(PlanRows(window), rows);
    QVERIFY(window.SavePlanTo(folder.filePath(QStringLiteral("plan.txt"))));
}

}  // namespace cutsim::desktop::testing

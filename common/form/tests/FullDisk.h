#pragma once

// Saves on a full disk, without filling a real one: while a FileSizeLimit lives, no file of the
// process may grow past its limit, and a write beyond it fails (EFBIG) just as a write fails on
// a disk that is full. CheckSaveOnFullDisk walks one kind of save through a save that has no
// room at all, one that runs out halfway and one that lacks its last byte.

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>
#include <utility>

#include "common/frame/MainFrame.h"
#include "common/plan/PlanWindow.h"

namespace cutsim::desktop::testing {

class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Past the limit the kernel sends SIGXFSZ, which ends the process unless ignored; ignored,
        // the write fails with EFBIG instead.
        OldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &Old_);
        rlimit limit = Old_;
        limit.rlim_cur = bytes;
        Set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Old_);
        std::signal(SIGXFSZ, OldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Set() const { return Set_; }

  private:
    rlimit Old_{};
    void (*OldHandler_)(int) = SIG_DFL;
    bool Set_ = false;
};

// One kind of save: `save` writes the file it is given and returns whether it did;
// `messages` counts the failure messages shown so far and `lastMessage` gives the newest. A
// save that does not fit must fail with one message naming the disk, and leave the file that
// was there byte for byte as it was, with nothing else beside it.
inline void CheckSaveOnFullDisk(const std::function<bool(const QString&)>& save,
                                const QString& extension,
                                const std::function<qsizetype()>& messages,
                                const std::function<QString()>& lastMessage) {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString whole = folder.filePath(QStringLiteral("whole.") + extension);
    QVERIFY(save(whole));
    const qint64 size = QFileInfo(whole).size();
    QVERIFY2(size > 1, qPrintable(QStringLiteral("%1 bytes").arg(size)));

    const QString old = folder.filePath(QStringLiteral("old.") + extension);
    const QByteArray oldContent = "OLD CONTENT\n";
    for (const qint64 room : {qint64{0}, size / 2, size - 1}) {
        {
            QFile file(old);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(oldContent), oldContent.size());
        }
        const qsizetype before = messages();
        bool saved = true;
        {
            const FileSizeLimit limit(static_cast<rlim_t>(room));
            QVERIFY(limit.Set());
            saved = save(old);
        }
        const QString context = QStringLiteral("room for %1 of %2 bytes").arg(room).arg(size);
        QVERIFY2(!saved, qPrintable(context));
        QVERIFY2(messages() == before + 1, qPrintable(context));
        QVERIFY2(lastMessage().contains(QStringLiteral("disk")) &&
                     lastMessage().contains(QStringLiteral("oslobodite prostor")),
                 qPrintable(context + QStringLiteral(": ") + lastMessage()));
        QFile file(old);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll() == oldContent, qPrintable(context));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QFileInfo(old).fileName(), QFileInfo(whole).fileName()}));
    }
    // With room again, the same save replaces the old file.
    QVERIFY(save(old));
    QFile file(old);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), size);
}

// The saves of a main window as rows of a table ("kind", and the file's "extension"): the run as
// CSV, the chart as PNG at screen size and for print and as PDF, the process view as PNG.
inline void AddMainWindowSaveRows() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("extension");
    for (const auto& [kind, extension] : {std::pair{"run", "csv"},
                                          {"chart", "png"},
                                          {"chart for print", "png"},
                                          {"chart as PDF", "pdf"},
                                          {"process view", "png"}}) {
        QTest::newRow(kind) << QString::fromLatin1(kind) << QString::fromLatin1(extension);
    }
}

// One kind of save of a main window, as AddMainWindowSaveRows names it.
inline std::function<bool(const QString&)> MainWindowSave(MainFrame& window, const QString& kind) {
    return [&window, kind](const QString& path) {
        if (kind == QStringLiteral("run")) return window.ExportRunTo(path);
        if (kind == QStringLiteral("process view")) return window.SaveProcessViewTo(path);
        return window.SaveChartTo(path, kind == QStringLiteral("chart for print") ? 2 : 1);
    };
}

// The saves of a plan window as rows of a table: the table as CSV, the plot as PNG and as PDF.
inline void AddPlanWindowSaveRows() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("extension");
    QTest::newRow("table") << "table"
                           << "csv";
    QTest::newRow("plot") << "plot"
                          << "png";
    QTest::newRow("plot as PDF") << "plot"
                                 << "pdf";
}

// One kind of save of a plan window, as AddPlanWindowSaveRows names it.
inline std::function<bool(const QString&)> PlanWindowSave(PlanWindow& window, const QString& kind) {
    return [&window, kind](const QString& path) {
        return kind == QStringLiteral("table") ? window.SaveTableTo(path) : window.SavePlotTo(path);
    };
}

}  // namespace cutsim::desktop::testing

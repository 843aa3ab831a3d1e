// Alerts and the default error report: a recorder in place of the boxes, and once the real box.
#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "common/core/PlatformError.h"
#include "common/frame/FormMessages.h"

using namespace cutsim::desktop;
using cutsim::PlatformError;

namespace {

// Longest wait for a message box the test opens and closes itself, ms.
constexpr int FailSafeMs = 10000;

struct Shown {
    QString Text;
    MessageKind Kind;
    bool operator==(const Shown&) const = default;
};

// FormMessages whose boxes are recorded instead of shown.
struct Recorded {
    Recorded() {
        Messages.SetPresenter([this](const QString& text, MessageKind kind) {
            Log.push_back({text, kind});
            if (WhileOpen) WhileOpen();
        });
    }
    FormMessages Messages{nullptr};
    QList<Shown> Log;
    std::function<void()> WhileOpen;
};

void FrameFileMissing() {
    throw PlatformError("Cannot open file 20_5.BMP");
}

}  // namespace

class FormMessagesTest : public QObject {
    Q_OBJECT

  private slots:
    void AlertShowsTextAndKind();
    void GuardReportsEscapingErrorsAndGoesOn();
    void RepeatingFailureIsReportedOncePerStreak();
    void MissingFileIsReportedOnceWhileTheProgramRuns();
    void NoReportFromATickWhileOneIsOpen();
    void TickReportOpensAfterTheHandlerSoTicksGoOn();
    void RealBoxIsModalCentredWithOneOk();
};

void FormMessagesTest::AlertShowsTextAndKind() {
    Recorded r;
    r.Messages.Alert("Izaberite materijal alata i obratka!", cutsim::AlertKind::Warning);
    r.Messages.Alert("Nastaje lom burgije!", cutsim::AlertKind::Error);
    QCOMPARE(r.Log, (QList<Shown>{{"Izaberite materijal alata i obratka!", MessageKind::Warning},
                                  {"Nastaje lom burgije!", MessageKind::Error}}));
    QCOMPARE(MessageCaption(MessageKind::Warning), "Warning");
    QCOMPARE(MessageCaption(MessageKind::Error), "Error");
}

void FormMessagesTest::GuardReportsEscapingErrorsAndGoesOn() {
    Recorded r;
    int after = 0;
    r.Messages.Guard([] { throw PlatformError("'' is not a valid integer value"); });
    r.Messages.Guard([] { throw 42; });
    r.Messages.Guard([&after] { ++after; });
    // A handler's error is reported every time it happens, not once per streak.
    r.Messages.Guard([] { throw std::runtime_error("Axis Maximum Value must be >= Minimum"); });
    r.Messages.Guard([] { throw std::runtime_error("Axis Maximum Value must be >= Minimum"); });
    QCOMPARE(after, 1);
    QCOMPARE(r.Log,
             (QList<Shown>{{"'' is not a valid integer value", MessageKind::ErrorReport},
                           {FormMessages::UnknownErrorText(), MessageKind::ErrorReport},
                           {"Axis Maximum Value must be >= Minimum", MessageKind::ErrorReport},
                           {"Axis Maximum Value must be >= Minimum", MessageKind::ErrorReport}}));
}

void FormMessagesTest::RepeatingFailureIsReportedOncePerStreak() {
    Recorded r;
    for (int tick = 0; tick < 20; ++tick) {
        // One frame of six missing: five good ticks between failures do not end the streak.
        r.Messages.GuardRepeating([tick] {
            if (tick % 6 == 1) FrameFileMissing();
        });
    }
    QVERIFY(r.Log.isEmpty());  // the report waits for the event loop
    QVERIFY(r.Messages.ReportPending());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(r.Log.size(), 1);
    QVERIFY(!r.Messages.ReportPending());
    // A whole frame family missing fails with another file name on every tick: still the
    // same streak.
    r.Messages.GuardRepeating([] { throw PlatformError("Cannot open file 20_4.BMP"); });
    QCoreApplication::sendPostedEvents();
    QCOMPARE(r.Log.size(), 1);
    r.Messages.EndStreak();  // the run was paused and started again
    r.Messages.GuardRepeating([] { throw PlatformError("Bitmap image is not valid"); });
    QCoreApplication::sendPostedEvents();
    QCOMPARE(r.Log, (QList<Shown>{{"Cannot open file 20_5.BMP", MessageKind::ErrorReport},
                                  {"Bitmap image is not valid", MessageKind::ErrorReport}}));
}

void FormMessagesTest::MissingFileIsReportedOnceWhileTheProgramRuns() {
    Recorded r;
    const auto missing = [](const char* file) {
        return [file] { throw cutsim::MissingFileError(file); };
    };
    r.Messages.Guard(missing("20_6.BMP"));  // at start
    for (int run = 0; run < 3; ++run) {
        r.Messages.EndStreak();  // every run starts a new streak
        for (int tick = 0; tick < 5; ++tick) r.Messages.GuardRepeating(missing("20_6.BMP"));
        QCoreApplication::sendPostedEvents();
    }
    r.Messages.Guard(missing("20_6.BMP"));
    QCOMPARE(r.Log, (QList<Shown>{{"Cannot open file 20_6.BMP", MessageKind::ErrorReport}}));

    // Another file is news; so is a tick's failure of another kind after a new start.
    r.Messages.EndStreak();
    r.Messages.GuardRepeating(missing("20_5.BMP"));
    QCoreApplication::sendPostedEvents();
    r.Messages.EndStreak();
    r.Messages.GuardRepeating([] { throw PlatformError("Bitmap image is not valid"); });
    QCoreApplication::sendPostedEvents();
    QCOMPARE(r.Log, (QList<Shown>{{"Cannot open file 20_6.BMP", MessageKind::ErrorReport},
                                  {"Cannot open file 20_5.BMP", MessageKind::ErrorReport},
                                  {"Bitmap image is not valid", MessageKind::ErrorReport}}));

    // A file whose tick could not report it (the streak had its report) is reported later.
    Recorded later;
    later.Messages.GuardRepeating([] { throw PlatformError("Bitmap image is not valid"); });
    later.Messages.GuardRepeating(missing("10_1.BMP"));
    QCoreApplication::sendPostedEvents();
    later.Messages.EndStreak();
    later.Messages.GuardRepeating(missing("10_1.BMP"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(later.Log.size(), 2);
    QCOMPARE(later.Log[1].Text, QStringLiteral("Cannot open file 10_1.BMP"));
}

void FormMessagesTest::NoReportFromATickWhileOneIsOpen() {
    Recorded r;
    int ticksWhileOpen = 0;
    r.WhileOpen = [&] {
        // The timer keeps firing inside the box's own event loop, failing each time.
        for (int tick = 0; tick < 3; ++tick) {
            r.Messages.GuardRepeating([&] {
                ++ticksWhileOpen;
                throw PlatformError("Bitmap image is not valid");
            });
        }
        QVERIFY(r.Messages.ReportOpen());
    };
    r.Messages.GuardRepeating(FrameFileMissing);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(ticksWhileOpen, 3);
    QCOMPARE(r.Log.size(), 1);
    QVERIFY(!r.Messages.ReportOpen());
}

void FormMessagesTest::TickReportOpensAfterTheHandlerSoTicksGoOn() {
    // A run's timer whose second tick fails; the report stays open for a while, as a box does
    // until the user presses OK, running the event loop as the box's own loop would.
    Recorded r;
    int ticks = 0;
    int ticksWhenShown = -1;
    int ticksWhenClosed = -1;
    QTimer run;
    run.setInterval(5);
    connect(&run, &QTimer::timeout, [&] {
        r.Messages.GuardRepeating([&] {
            if (++ticks == 2) FrameFileMissing();
        });
    });
    r.WhileOpen = [&] {
        ticksWhenShown = ticks;
        QTest::qWait(200);
        ticksWhenClosed = ticks;
    };
    run.start();
    QTRY_VERIFY(ticksWhenClosed >= 0);
    run.stop();
    QVERIFY(ticksWhenShown >= 2);
    QVERIFY2(
        ticksWhenClosed > ticksWhenShown + 5,
        qPrintable(
            QString("%1 ticks while the report was open").arg(ticksWhenClosed - ticksWhenShown)));
    QCOMPARE(r.Log.size(), 1);
}

void FormMessagesTest::RealBoxIsModalCentredWithOneOk() {
    QWidget window;
    window.setGeometry(10, 10, 200, 100);
    window.show();
    FormMessages messages(&window);
    int ticks = 0;
    QTimer run;
    run.setInterval(5);
    connect(&run, &QTimer::timeout, [&ticks] { ++ticks; });
    run.start();
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QPoint centre;
    // Looks for the box until it is up, reads it and presses its button.
    QTimer closer;
    closer.setInterval(50);
    connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        closer.stop();
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        centre = box->frameGeometry().center();
        box->buttons().front()->click();
    });
    closer.start();
    // Fail-safe: should the box never be found, it is closed after a while, so that the test
    // fails instead of waiting for ever in the box's event loop.
    bool timedOut = false;
    QTimer failSafe;
    failSafe.setSingleShot(true);
    failSafe.setInterval(FailSafeMs);
    connect(&failSafe, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    failSafe.start();
    messages.Alert("Otvor obraditi prosirivacem!", cutsim::AlertKind::Warning);
    failSafe.stop();
    QVERIFY2(!timedOut, "the box was not found and closed within the fail-safe time");
    QCOMPARE(caption, "Warning");
    QCOMPARE(text, "Otvor obraditi prosirivacem!");
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttons, QStringList{"OK"});
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    QVERIFY2((centre - screenCentre).manhattanLength() <= 2, "the box is centred on the screen");
    QVERIFY2(ticks > 0, "the run's timer keeps ticking while the box is open");
}

QTEST_MAIN(FormMessagesTest)
#include "form_messages_test.moc"

#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <set>
#include <string>

#include "common/core/Alert.h"

class QWidget;

namespace cutsim::desktop {

// What a modal message is: an alert of the model (Warning or Error) or the default error
// report of an error that escaped a handler.
enum class MessageKind { Warning, Error, ErrorReport };

// Caption of the box of each kind: "Warning", "Error" and, for the error report, "Error".
QString MessageCaption(MessageKind kind);

// Shows a message to the user and returns when the user has closed it.
using MessagePresenter = std::function<void(const QString& text, MessageKind kind)>;

// The real presenter: the system's beep, then a modal message box over `parent` (may be null)
// with the kind's icon and caption, the text and a single OK button, centred on the screen. The
// box runs its own event loop, in which timers keep firing.
void ShowMessageBox(QWidget* parent, const QString& text, MessageKind kind);

// The messages of one window: the model's alerts and the default error report of its event
// handlers. Every handler of the window runs inside Guard (a control event) or GuardRepeating
// (the run's timer), so that no exception crosses a Qt frame: an error that escapes the handler
// is shown in a modal error box with one OK button, and the program goes on with the next event.
//
// Tests replace the boxes by a recorder with SetPresenter.
class FormMessages {
  public:
    // Boxes appear over `owner` (may be null), which must outlive this object.
    explicit FormMessages(QWidget* owner);

    // Replaces the presenter of every later message (tests: a recorder).
    void SetPresenter(MessagePresenter presenter);

    // The model's alert: the beep and the modal box of the kind; returns when it is closed. The
    // after-handler runs first, so the readouts behind the box show the state that raised it.
    void Alert(const QString& text, AlertKind kind);

    // Runs a handler of a control event. Any error escaping it is reported at once, except a
    // missing file that was reported before (see MissingFileError).
    template <class Handler>
    void Guard(Handler&& handler) noexcept {
        try {
            handler();
        } catch (const std::exception& error) {
            Report(error, false);
        } catch (...) {
            Report(UnknownErrorText(), false);
        }
        AfterHandler();
    }

    // Runs a handler of a repeating event, the run's timer. A failure that repeats tick after
    // tick is reported once per streak: after the first report no failure of a repeating event
    // is shown again until EndStreak() (a missing frame family fails with another file name on
    // each tick, and good ticks in between do not end the streak), and while an error box is
    // open or waiting to open no box is opened from a repeating event. So boxes never pile up,
    // and Pause and Exit stay at hand.
    //
    // The report of a repeating event opens only after the handler has returned, from the
    // event loop: Qt does not fire a timer again while its own handler is still running, so a
    // box opened inside the handler would stop the run until it is closed. Opened later, the
    // box's event loop keeps the ticks coming.
    template <class Handler>
    void GuardRepeating(Handler&& handler) noexcept {
        try {
            handler();
        } catch (const std::exception& error) {
            Report(error, true);
        } catch (...) {
            Report(UnknownErrorText(), true);
        }
        AfterHandler();
    }

    // Runs after every handler that Guard or GuardRepeating ran, whether it failed or not:
    // the main window's live readouts follow every event there. An error it throws is
    // reported as a handler's is.
    void SetAfterHandler(std::function<void()> after);

    // Ends the streak of repeating failures; the window calls it whenever the run is switched
    // on or off, so that the next run reports its failures again.
    void EndStreak() { StreakReported_ = false; }

    // True while an error report box is open.
    bool ReportOpen() const { return ReportOpen_; }
    // True while the report of a repeating event waits for its handler to return.
    bool ReportPending() const { return ReportPending_; }

    static QString UnknownErrorText();

  private:
    void Report(const std::exception& error, bool repeating) noexcept;
    void Report(const QString& text, bool repeating) noexcept;

    void Present(const QString& text) noexcept;
    void AfterHandler() noexcept;

    QWidget* Owner_;
    MessagePresenter Presenter_;
    std::function<void()> After_;
    bool StreakReported_ = false;
    // The missing files reported so far: each is reported once while the program runs.
    std::set<std::string> MissingFilesReported_;
    bool ReportOpen_ = false;
    bool ReportPending_ = false;
    // Receives the queued report of a repeating event; a report still queued when the window
    // goes is dropped with it.
    QObject Queue_;
};

}  // namespace cutsim::desktop

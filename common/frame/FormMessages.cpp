#include "common/frame/FormMessages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <utility>

#include "common/core/PlatformError.h"
#include "common/frame/SharedTexts.h"
#include "common/frame/Translation.h"

namespace cutsim::desktop {

namespace {

// A message box that places itself in the middle of the screen once it knows its size.
class CentredMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        QScreen* screen =
            parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (screen == nullptr) return;
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
};

QMessageBox::Icon IconOf(MessageKind kind) {
    return kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Critical;
}

}  // namespace

QString MessageCaption(MessageKind kind) {
    // "Warning" and "Error" are the boxes' captions in the Latin-script interface too.
    return kind == MessageKind::Warning
               ? QCoreApplication::translate("cutsim::desktop::FormMessages", "Warning")
               : QCoreApplication::translate("cutsim::desktop::FormMessages", "Error");
}

void ShowMessageBox(QWidget* parent, const QString& text, MessageKind kind) {
    QApplication::beep();
    CentredMessageBox box(IconOf(kind), MessageCaption(kind), text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

FormMessages::FormMessages(QWidget* owner)
    : Owner_(owner), Presenter_([this](const QString& text, MessageKind kind) {
          ShowMessageBox(Owner_, text, kind);
      }) {
    RegisterSharedTexts();
}

void FormMessages::SetPresenter(MessagePresenter presenter) {
    Presenter_ = std::move(presenter);
}

void FormMessages::Alert(const QString& text, AlertKind kind) {
    // The box opens inside the handler that raised it; the readouts show that handler's state
    // (the tick that broke the drill) while it is open, not the event before.
    AfterHandler();
    Presenter_(text, kind == AlertKind::Warning ? MessageKind::Warning : MessageKind::Error);
}

QString FormMessages::UnknownErrorText() {
    return QCoreApplication::translate("cutsim::desktop::FormMessages", "Unknown error");
}

void FormMessages::Report(const std::exception& error, bool repeating) noexcept {
    const QString text = QString::fromUtf8(error.what());
    const auto* missing = dynamic_cast<const MissingFileError*>(&error);
    if (missing == nullptr) {
        Report(text, repeating);
        return;
    }
    if (MissingFilesReported_.count(missing->File()) != 0) return;
    // A tick's report that is not shown (another one is open or waiting, or the streak has had
    // its report) leaves the file to be reported by a later event.
    if (repeating && (ReportOpen_ || ReportPending_ || StreakReported_)) return;
    try {
        MissingFilesReported_.insert(missing->File());
    } catch (...) {
        // Without room to remember it, the file is reported again next time.
    }
    Report(text, repeating);
}

void FormMessages::Report(const QString& text, bool repeating) noexcept {
    if (!repeating) {
        Present(text);
        return;
    }
    if (ReportOpen_ || ReportPending_ || StreakReported_) return;
    StreakReported_ = true;
    ReportPending_ = true;
    try {
        QMetaObject::invokeMethod(
            &Queue_,
            [this, text] {
                ReportPending_ = false;
                Present(text);
            },
            Qt::QueuedConnection);
    } catch (...) {
        ReportPending_ = false;
    }
}

void FormMessages::Present(const QString& text) noexcept {
    const bool outer = !ReportOpen_;
    ReportOpen_ = true;
    try {
        // An error's text is the model's or the platform's own; it is shown in the language in
        // use where it is a known message.
        Presenter_(ModelText(text.toStdString()), MessageKind::ErrorReport);
    } catch (...) {
        // A presenter that fails itself has nobody left to report to.
    }
    if (outer) ReportOpen_ = false;
}

void FormMessages::SetAfterHandler(std::function<void()> after) {
    After_ = std::move(after);
}

void FormMessages::AfterHandler() noexcept {
    if (!After_) return;
    try {
        After_();
    } catch (const std::exception& error) {
        Report(QString::fromUtf8(error.what()), false);
    } catch (...) {
        Report(UnknownErrorText(), false);
    }
}

}  // namespace cutsim::desktop

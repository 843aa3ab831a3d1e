#pragma once

// Answers the modal boxes and dialogs that a call opens, one after the other, as a user would:
// a button of a message box pressed, a file chosen in a save dialog or the dialog cancelled.
// Each box shown is recorded with its text; a box beyond the answers given is closed and
// counted, so that a test fails instead of waiting for ever in the box's event loop.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace cutsim::desktop::testing {

class ModalAnswers {
  public:
    using Answer = std::function<void(QWidget& modal)>;

    // Presses the button of a message box whose text, without its mnemonic, is `button`.
    static Answer Press(const QString& button) {
        return [button](QWidget& modal) {
            if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
                for (QAbstractButton* b : box->buttons()) {
                    if (QString(b->text()).remove(QLatin1Char('&')) == button) {
                        b->click();
                        return;
                    }
                }
            }
            modal.close();
        };
    }
    // Chooses `path` in a save dialog and accepts it.
    static Answer Choose(const QString& path) {
        return [path](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            if (dialog == nullptr) {
                modal.close();
                return;
            }
            // Typed as a user types it: selectFile leaves a focused name box as it is.
            const QFileInfo file(path);
            dialog->setDirectory(file.absolutePath());
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                name->setText(file.fileName());
            } else {
                dialog->selectFile(path);
            }
            static_cast<QDialog*>(dialog)->accept();  // the file dialog's own check runs
        };
    }
    // Closes the box or dialog as its window's close button does: cancelled.
    static Answer Cancel() {
        return [](QWidget& modal) { modal.close(); };
    }

    explicit ModalAnswers(std::vector<Answer> answers) : Answers_(std::move(answers)) {}

    // Runs `call`, answering every box it opens with the next answer.
    void Run(const std::function<void()>& call) {
        QTimer poll;
        poll.setInterval(kPollMs);
        QObject::connect(&poll, &QTimer::timeout, [this] { AnswerOpenBox(); });
        poll.start();
        call();
        poll.stop();
    }

    // The texts of the boxes shown, a message box's text and its informative text joined by a
    // space, a dialog's title.
    const QStringList& Shown() const { return Shown_; }
    // The answers not used, and the boxes shown beyond them.
    std::size_t Unused() const { return Answers_.size() - Next_; }
    int Unanswered() const { return Unanswered_; }

  private:
    static constexpr int kPollMs = 20;

    void AnswerOpenBox() {
        // An answered box hides at once; a box shown is a new question, also a dialog kept
        // and shown again.
        QWidget* modal = QApplication::activeModalWidget();
        if (Answering_ || modal == nullptr || !modal->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Shown_ << (box->informativeText().isEmpty()
                           ? box->text()
                           : box->text() + QLatin1Char(' ') + box->informativeText());
        } else {
            Shown_ << modal->windowTitle();
        }
        if (Next_ >= Answers_.size()) {
            ++Unanswered_;
            modal->close();
            return;
        }
        // Answered from the event loop, not from the poll: an answer that opens a box of its
        // own would otherwise stop the poll until that box is closed.
        Answering_ = true;
        QMetaObject::invokeMethod(
            &Queue_,
            [this, modal = QPointer<QWidget>(modal), answer = Answers_[Next_++]] {
                Answering_ = false;
                if (modal) answer(*modal);
            },
            Qt::QueuedConnection);
    }

    std::vector<Answer> Answers_;
    std::size_t Next_ = 0;
    QStringList Shown_;
    int Unanswered_ = 0;
    bool Answering_ = false;
    QObject Queue_;  // receives the answers
};

}  // namespace cutsim::desktop::testing

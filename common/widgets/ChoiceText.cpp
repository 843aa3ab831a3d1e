#include "common/widgets/ChoiceText.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>

namespace cutsim::desktop {

namespace {

constexpr char KeeperName[] = "ChoiceKeeper";

// Watches one box: remembers its last chosen item and puts the text right on focus loss.
class ChoiceKeeper : public QObject {
  public:
    ChoiceKeeper(QComboBox* box, const QString& prompt)
        : QObject(box), Box_(box), Prompt_(prompt), Chosen_(box->currentIndex()) {
        setObjectName(QString::fromLatin1(KeeperName));
        connect(box, &QComboBox::currentIndexChanged, this, [this](int index) {
            // An index of -1 chooses nothing: the program keeps the item chosen before.
            if (index >= 0) Chosen_ = index;
        });
        box->installEventFilter(this);
    }

    // The prompt in another language; a box that shows the old prompt shows the new one.
    void SetPrompt(const QString& prompt) {
        const bool chosen = Chosen_ >= 0 && Chosen_ < Box_->count();
        const bool showingPrompt = !chosen && Box_->currentText() == Prompt_;
        Prompt_ = prompt;
        if (showingPrompt) Box_->setEditText(prompt);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Box_ && event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            ShowChoice();
        }
        return false;
    }

  private:
    void ShowChoice() {
        const QString shown =
            Chosen_ >= 0 && Chosen_ < Box_->count() ? Box_->itemText(Chosen_) : Prompt_;
        if (Box_->currentText() != shown) Box_->setEditText(shown);
    }

    QComboBox* Box_;
    QString Prompt_;
    int Chosen_;
};

}  // namespace

void KeepChoiceShown(QComboBox* box, const QString& prompt) {
    if (auto* keeper =
            box->findChild<QObject*>(QString::fromLatin1(KeeperName), Qt::FindDirectChildrenOnly)) {
        static_cast<ChoiceKeeper*>(keeper)->SetPrompt(prompt);
        return;
    }
    new ChoiceKeeper(box, prompt);
}

}  // namespace cutsim::desktop

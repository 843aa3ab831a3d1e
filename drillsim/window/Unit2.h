#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace drillsim {

// The instructions window: one picture of the instruction page, shown unscaled from its
// top-left corner. It is created hidden at program start; "Help" shows it and its close button
// hides it again.
class TForm2 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm2(QWidget* parent = nullptr);

    QLabel* Image1;

    // The instruction page of the language in use, as a compiled-in resource.
    static QString InstructionPage();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void RetranslateUi();
};

}  // namespace drillsim

#pragma once

#include <QString>
#include <QWidget>

#include "common/core/Language.h"

class QEvent;
class QTextBrowser;

namespace cutsim::desktop {

// The exercise's help page of a program: everything the instruction pictures leave out (the
// menus, the status readouts, the saves, the reference run, the chart's mouse, the experiment
// plan), one page with a table of contents, in the language in use. The page is put together
// from the part both programs share (resources ":/cutsim/help/exercise.html" and
// "exercise_en.html") and the program's own parts (`folder`, for example ":/drillsim/help",
// holding files of the same names); the Cyrillic page is the Latin one written in Cyrillic.
// The window follows a change of language at once and never keeps the program alive.
class HelpPageWindow : public QWidget {
    Q_OBJECT

  public:
    // Where each section starts: the anchors of the page's headings.
    static constexpr char MenusSection[] = "menus";
    static constexpr char PlanSection[] = "plan";

    explicit HelpPageWindow(QString folder, QWidget* parent = nullptr);

    // Shows the window, at the section `anchor` when given, else where it stood.
    void ShowSection(const QString& anchor = {});

    QTextBrowser* Browser() const { return Browser_; }

    // The page of the program's `folder` in `language`, as HTML; a page that cannot be put
    // together says why in its place.
    static QString PageHtml(const QString& folder, Language language);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Load();

    QString Folder_;
    QTextBrowser* Browser_;
};

}  // namespace cutsim::desktop

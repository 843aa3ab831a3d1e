// The dialog asked before every lab report: the student's name, index number, group and the
// date (today, written as the interface language writes dates, unless changed), and which run
// of the main window's chart the report draws as its oscillogram. The header is kept while the
// program runs, never on disk, and shown again filled in, so a slip can be put right.
#pragma once

#include <QDate>
#include <QDialog>

#include "common/core/Language.h"
#include "common/lab/LabReport.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace cutsim::desktop {

// A date as a report in `language` writes it: "17. 12. 2026." in Serbian (either script),
// "17 December 2026" in English.
QString ReportDateText(const QDate& date, Language language);

class ReportDialog : public QDialog {
    Q_OBJECT

  public:
    // Which run the oscillogram draws.
    enum class Oscillogram { None, Live, Reference, Both };

    // Starts with `header`, its empty date as today's in `language`. `live` and `reference` say
    // which runs the chart holds; the choice of the oscillogram shows only when it holds one,
    // and starts at what the chart shows.
    ReportDialog(const lab::StudentHeader& header, Language language, bool live, bool reference,
                 QWidget* parent = nullptr);

    lab::StudentHeader Header() const;
    Oscillogram Chosen() const;

    QLineEdit* NameEdit;
    QLineEdit* IndexEdit;
    QLineEdit* GroupEdit;
    QLineEdit* DateEdit;
    QLabel* OscillogramLabel;
    QComboBox* OscillogramBox;
};

// The header kept for this session of the program.
lab::StudentHeader& SessionStudent();

}  // namespace cutsim::desktop

// The small dialog of the report's header: the student's name, index number, group and the
// date (today unless changed). What it takes is kept while the program runs, never on disk.
#pragma once

#include <QDialog>

#include "common/lab/LabReport.h"

class QLineEdit;

namespace cutsim::desktop {

class StudentDialog : public QDialog {
    Q_OBJECT

  public:
    // Starts with `header`, its empty date as today's.
    explicit StudentDialog(const lab::StudentHeader& header, QWidget* parent = nullptr);

    lab::StudentHeader Header() const;

    QLineEdit* NameEdit;
    QLineEdit* IndexEdit;
    QLineEdit* GroupEdit;
    QLineEdit* DateEdit;
};

// The header kept for this session of the program: filled in once, asked for again only while
// a field of it is empty.
lab::StudentHeader& SessionStudent();

}  // namespace cutsim::desktop

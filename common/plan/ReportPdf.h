// The student's lab report laid out on A4 pages of a PDF: the report's sections as headings,
// lines of text and tables (a table that does not fit breaks onto the next page with its
// heading row repeated), and the two plots drawn as lines and text.
#pragma once

#include <QByteArray>
#include <QString>

#include "common/lab/LabReport.h"

class QCustomPlot;

namespace cutsim::desktop {

// The charts the report's figures draw, as they are shown; a figure without its chart is left
// out.
struct ReportCharts {
    QCustomPlot* FitPlot = nullptr;
    QCustomPlot* Oscillogram = nullptr;
};

// Writes `report` into `bytes` as a PDF titled `title`; false when the pages could not be
// painted.
bool ReportPdfBytes(QByteArray& bytes, const lab::LabReport& report, const ReportCharts& charts,
                    const QString& title);

}  // namespace cutsim::desktop

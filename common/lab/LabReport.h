// What the student's lab report says, without the page: the header the student fills in, the
// program with its materials and base regime, the plan with its readings, the fitted laws and
// where the two plots stand, in order, as lines and tables of text. Every number is written as
// the plan window writes it; the words come from the caller in the language in use.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/lab/PlanSession.h"

namespace cutsim::lab {

// The report's header, filled in by the student once per session.
struct StudentHeader {
    std::string Name;
    std::string Index;
    std::string Group;
    std::string Date;

    // True while a field the report needs is empty.
    bool Incomplete() const {
        return Name.empty() || Index.empty() || Group.empty() || Date.empty();
    }
};

// The report's own words in the language in use. A "%1", "%2" in a text stands for the value
// put in its place.
struct LabReportTexts {
    std::string Title;  // "Izveštaj o laboratorijskoj vežbi"
    std::string StudentHeading, Name, Index, Group, Date;
    std::string ProgramHeading;  // "Program, materijali i polazni režim"
    std::string PlanHeading;
    std::string Levels;                              // "%1: %2 – %3" (factor, low, high)
    std::string CentreRuns;                          // "Ponavljanja u centru: %1"
    std::string Scatter;                             // "Rasipanje očitavanja: σ = %1 %, seme %2"
    std::string NoScatter;                           // "Bez rasipanja očitavanja"
    std::string Run, Kind, Factorial, Centre, Note;  // the plan table's headings and kinds
    std::string NotRun;        // the note of a row not run yet: "nije izveden"
    std::string NotMeasured;   // "nije izmeren: %1"
    std::string Excluded;      // "Opit %1 je izostavljen iz regresije: %2"
    std::string NoneExcluded;  // "Svi opiti su u regresiji."
    std::string FitHeading;    // "Regresija"
    std::string Coefficient, Value, StandardError, Model;  // the fit table's headings
    std::string Exponent;                                  // "eksp. %1"
    std::string NotInLaw;                                  // "nije član zakona"
    std::string RSquared;     // "R² nije određen (sva očitavanja jednaka)"
    std::string Quality;      // " · opita u regresiji: %1 · stepeni slobode: %2"
    std::string NoErrors;     // " · bez std. grešaka (nema više opita nego koeficijenata)"
    std::string NotYetRun;    // "Plan još nije izveden."
    std::string PlotHeading;  // "Izmereno prema regresiji"
    std::string OscillogramHeading;
    // The model's own words (names, units, notes) in the language in use.
    std::function<std::string(const std::string&)> ModelText = [](const std::string& text) {
        return text;
    };
};

// Puts `values` in place of "%1", "%2", ... in `text`.
std::string FillIn(const std::string& text, const std::vector<std::string>& values);

struct ReportTable {
    std::vector<std::string> Heading;
    std::vector<std::vector<std::string>> Rows;
};

// One part of the report: a heading, lines of text, a table and a figure, each optional, in
// that order.
struct ReportSection {
    enum class Figure { None, FitPlot, Oscillogram };
    std::string Heading;
    bool SubHeading = false;  // a response's part under "Regresija"
    std::vector<std::string> Lines;
    ReportTable Table;
    std::vector<std::string> LinesAfter;  // under the table: the fit's quality
    Figure Plot = Figure::None;
};

struct LabReport {
    std::string Title;
    std::vector<ReportSection> Sections;
};

// What goes into a report beside the session.
struct LabReportChoice {
    StudentHeader Student;
    PlanChoice Choice;
    bool CompareWithModel = false;  // "uporedi sa modelom": the model's exponents beside the fit
    bool Oscillogram = false;       // a run's oscillogram is drawn at the end
    char DecimalSeparator = ',';
};

// The report of `session` (which must have a report) in the words of `texts`.
LabReport MakeLabReport(const PlanSession& session, const LabReportChoice& choice,
                        const LabReportTexts& texts);

// The widths of a table's columns on a page `width` wide. A column wants `natural` (its widest
// cell on one line) and needs at least `minimum` (its widest word, never broken). All get their
// natural width when that fits; otherwise the widest columns wrap, narrowed no further than
// the room left, shared by how much each would rather have, so that the narrow columns (the
// numbers) keep their lines whole. Only when even the words do not fit are all narrowed in
// proportion.
std::vector<double> FitColumns(const std::vector<double>& natural,
                               const std::vector<double>& minimum, double width);

// The lines the plan window shows of a fit: its coefficient table (C, then an exponent per
// factor, with the model's exponents when `model` is given) and its quality line.
ReportTable FitTable(const PowerLawFit& fit, const std::vector<std::string>& factorSymbols,
                     const std::vector<std::optional<double>>* model, char decimalSeparator,
                     const LabReportTexts& texts);
// A factor's level in a row of the plan table, its value and its coded level: "0,20  (+1)".
std::string LevelCellText(const FactorDefinition& definition, std::int32_t units, int coded,
                          char decimalSeparator);
std::string QualityText(const PowerLawFit& fit, char decimalSeparator, const LabReportTexts& texts);

}  // namespace cutsim::lab

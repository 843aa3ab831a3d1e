#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/lab/RunRecord.h"

namespace cutsim::lab {

// The CSV text of a whole run in the user's conventions, so that a spreadsheet opens it
// correctly by double-click: with a decimal comma the fields are separated by semicolons,
// otherwise by commas; the text starts with a UTF-8 byte order mark (so that "N·m" and the
// Serbian letters are read as UTF-8) followed directly by the header row, then one row per
// sample: the time, then each trace, in the record's order. Lines end with CR LF. A header
// field that holds the separator, a quote or a line break is quoted.
//
// `header` names the time column first, then each trace, each with its unit; a header with
// a different number of names gives an empty text. Numbers are written with up to 15
// significant digits; a value that is not finite is written as an empty field, which a
// spreadsheet reads as an empty cell.
std::string RunCsvText(const RunRecord& record, std::span<const std::string_view> header,
                       char decimalSeparator);

// The field separator that goes with a decimal separator.
char FieldSeparator(char decimalSeparator);

// The number as a run's CSV writes it: up to 15 significant digits, `decimalSeparator`.
std::string CsvNumber(double value, char decimalSeparator);

}  // namespace cutsim::lab

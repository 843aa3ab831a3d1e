#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/lab/CsvDocument.h"
#include "common/lab/RunSamples.h"

namespace cutsim::lab {

// The CSV text of a whole run, so that a spreadsheet opens it correctly by double-click under
// the user's conventions: the header row first (after the byte-order mark, nothing before it),
// then one row per sample: the time, then each trace, in the record's order.
//
// `header` names the time column first, then each trace, each with its unit; a header with a
// different number of names gives an empty text.
std::string RunCsvText(const RunSamples& record, std::span<const std::string_view> header,
                       const CsvConventions& conventions);

}  // namespace cutsim::lab

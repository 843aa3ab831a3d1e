/*
 * Writes a whole run record as CSV through CsvDocument. The header row goes first, then one row
 * per sample with its time and each trace value. Every number passes through CsvNumber under the
 * same conventions as the document.
 */
#include "common/lab/RunCsv.h"

#include <vector>

namespace cutsim::lab {

std::string RunCsvText(const RunSamples& record, std::span<const std::string_view> header,
                       const CsvConventions& conventions) {
    // The header needs one name for the time plus one per trace; with any other count the text is
    // empty.
    if (header.size() != record.TraceCount() + 1) return {};
    CsvDocument document(conventions);
    document.AddRow(std::vector<std::string>(header.begin(), header.end()));
    // One field buffer, sized once and overwritten for each sample.
    std::vector<std::string> fields(header.size());
    for (std::size_t sample = 0; sample < record.Size(); ++sample) {
        fields[0] = CsvNumber(record.Time(sample), conventions);
        for (std::size_t trace = 0; trace < record.TraceCount(); ++trace) {
            fields[trace + 1] = CsvNumber(record.Value(trace, sample), conventions);
        }
        document.AddRow(fields);
    }
    return document.Text();
}

}  // namespace cutsim::lab

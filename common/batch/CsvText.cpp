/*
 * Formats values as CSV text: CsvReal always passes '.' as the decimal separator, and CsvLine puts
 * a comma between fields and a newline after the last.
 */
#include "common/batch/CsvText.h"

#include "common/core/NumberText.h"

namespace cutsim::batch {

std::string CsvReal(double value) {
    return ShortestNumberText(value, '.');
}

std::string CsvLine(std::initializer_list<CsvField> fields) {
    std::string line;
    for (const CsvField& field : fields) {
        if (!line.empty()) line += ',';
        line += field.text();
    }
    line += '\n';
    return line;
}

}  // namespace cutsim::batch

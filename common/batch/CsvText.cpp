#include "common/batch/CsvText.h"

#include <charconv>

namespace cutsim::batch {

std::string CsvReal(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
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

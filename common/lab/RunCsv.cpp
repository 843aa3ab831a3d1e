#include "common/lab/RunCsv.h"

#include <cmath>

#include "common/core/NumberText.h"

namespace cutsim::lab {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view LineEnd = "\r\n";

void AppendField(std::string& text, std::string_view field, char separator) {
    if (field.find_first_of(std::string{separator} + "\"\r\n") == std::string_view::npos) {
        text += field;
        return;
    }
    text += '"';
    for (const char c : field) {
        if (c == '"') text += '"';
        text += c;
    }
    text += '"';
}

}  // namespace

char FieldSeparator(char decimalSeparator) {
    return decimalSeparator == ',' ? ';' : ',';
}

std::string CsvNumber(double value, char decimalSeparator) {
    if (!std::isfinite(value)) return {};
    return GeneralNumberText(value, decimalSeparator);
}

std::string RunCsvText(const RunRecord& record, std::span<const std::string_view> header,
                       char decimalSeparator) {
    if (header.size() != record.TraceCount() + 1) return {};
    const char separator = FieldSeparator(decimalSeparator);
    std::string text{ByteOrderMark};
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (i > 0) text += separator;
        AppendField(text, header[i], separator);
    }
    text += LineEnd;
    for (std::size_t sample = 0; sample < record.Size(); ++sample) {
        text += CsvNumber(record.Time(sample), decimalSeparator);
        for (std::size_t trace = 0; trace < record.TraceCount(); ++trace) {
            text += separator;
            text += CsvNumber(record.Value(trace, sample), decimalSeparator);
        }
        text += LineEnd;
    }
    return text;
}

}  // namespace cutsim::lab

/*
 * Builds CSV text in memory. CsvFieldText quotes a field only when it has to, and CsvDocument
 * appends rows of such fields, joined by the conventions' field separator and each ending in a
 * line feed. The text starts with a byte-order mark when the conventions ask for one.
 */
#include "common/lab/CsvDocument.h"

#include "common/core/NumberText.h"

namespace cutsim::lab {

std::string CsvNumber(double value, const CsvConventions& conventions) {
    return ShortestNumberText(value, conventions.DecimalSeparator);
}

std::string CsvFieldText(std::string_view field, char fieldSeparator) {
    // A field is quoted when it holds the field separator, a quote or a line break, or when it
    // starts or ends with a space. With ';' as separator, a;b becomes "a;b".
    const bool quote = field.find_first_of(std::string{fieldSeparator, '"', '\n', '\r'}) !=
                           std::string_view::npos ||
                       (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!quote) return std::string(field);
    std::string text = "\"";
    for (char c : field) {
        // Each quote inside the field is doubled, so x"y is written as "x""y".
        if (c == '"') text += '"';
        text += c;
    }
    text += '"';
    return text;
}

CsvDocument::CsvDocument(CsvConventions conventions) : conventions_(conventions) {
    if (conventions_.ByteOrderMark) text_ = kUtf8ByteOrderMark;
}

void CsvDocument::AddRow(const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The separator goes only between fields, so an empty vector writes just a line feed, the
        // same as AddEmptyRow.
        if (i > 0) text_ += conventions_.FieldSeparator();
        text_ += CsvFieldText(fields[i], conventions_.FieldSeparator());
    }
    text_ += '\n';
}

void CsvDocument::AddEmptyRow() {
    text_ += '\n';
}

}  // namespace cutsim::lab

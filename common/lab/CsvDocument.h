// CSV in the user's conventions, for spreadsheets: with a decimal comma the fields are
// separated by ';', with a decimal point by ','; the text is UTF-8 and may start with the
// byte-order mark, so that a spreadsheet reads the units (N·m) right; a field holding the
// separator, a quote or a line break is quoted, its quotes doubled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cutsim::lab {

struct CsvConventions {
    char DecimalSeparator = ',';
    bool ByteOrderMark = true;

    char FieldSeparator() const { return DecimalSeparator == ',' ? ';' : ','; }
};

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A real in its shortest form that reads back to the same double, with the convention's
// decimal separator ("0,25", "4726.9"); NaN and infinities, never written, give "".
std::string CsvNumber(double value, const CsvConventions& conventions);

// A CSV text built row by row.
class CsvDocument {
  public:
    explicit CsvDocument(CsvConventions conventions);

    void AddRow(const std::vector<std::string>& fields);
    void AddEmptyRow();

    const CsvConventions& Conventions() const { return conventions_; }
    // The whole text, with the byte-order mark first when the conventions ask for it; each row
    // ends with a line feed.
    const std::string& Text() const { return text_; }

  private:
    CsvConventions conventions_;
    std::string text_;
};

// A field quoted when it has to be.
std::string CsvFieldText(std::string_view field, char fieldSeparator);

}  // namespace cutsim::lab

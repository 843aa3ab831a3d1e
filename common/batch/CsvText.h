#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace cutsim::batch {

// A real in its shortest form that reads back to the same double, with '.' as the decimal
// separator ("0.2", "-294.75", "1e-05"); NaN and infinities give an empty field.
std::string CsvReal(double value);

// One field of a CSV row: integers print as integers, reals through CsvReal.
class CsvField {
  public:
    CsvField(int value) : text_(std::to_string(value)) {}
    CsvField(std::int64_t value) : text_(std::to_string(value)) {}
    CsvField(double value) : text_(CsvReal(value)) {}
    CsvField(std::string_view text) : text_(text) {}
    CsvField(const char* text) : text_(text) {}
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// The fields joined by commas and ended by a newline.
std::string CsvLine(std::initializer_list<CsvField> fields);

}  // namespace cutsim::batch

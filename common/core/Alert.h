#pragma once

#include <string>
#include <string_view>

namespace cutsim {

// The two kinds of message a model raises through its display: a warning lets the operation
// go on with the value that caused it, an error accompanies a refusal or the end of a run.
enum class AlertKind { Warning, Error };

// An alert as one line of text, "Warning: TEXT" or "Error: TEXT", as the batch runners write
// it on standard error and the model tests record it.
inline std::string AlertLine(AlertKind kind, std::string_view text) {
    return (kind == AlertKind::Warning ? "Warning: " : "Error: ") + std::string(text);
}

}  // namespace cutsim

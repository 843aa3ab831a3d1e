#pragma once

namespace cutsim {

// The two kinds of message a model raises through its display: a warning lets the operation
// go on with the value that caused it, an error accompanies a refusal or the end of a run.
enum class AlertKind { Warning, Error };

}  // namespace cutsim

/*
 * Keeps samples in two flat vectors reserved by the constructor, so Add does not reallocate while
 * the record is below capacity.
 */
#include "common/lab/RunSamples.h"

namespace cutsim::lab {

RunSamples::RunSamples(std::size_t traceCount, std::size_t capacity)
    : traceCount_(traceCount), capacity_(capacity) {
    times_.reserve(capacity_);
    values_.reserve(capacity_ * traceCount_);
}

bool RunSamples::Add(double time, std::span<const double> values) {
    if (values.size() != traceCount_) return false;
    // A full record still returns true: the sample was well formed, so it is only counted as
    // dropped.
    if (times_.size() >= capacity_) {
        ++dropped_;
        return true;
    }
    times_.push_back(time);
    values_.insert(values_.end(), values.begin(), values.end());
    return true;
}

void RunSamples::Clear() {
    times_.clear();
    values_.clear();
    // Capacity and the reserved storage stay; only the drop count restarts.
    dropped_ = 0;
}

}  // namespace cutsim::lab

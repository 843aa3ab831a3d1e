#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace cutsim::lab {

// Every sample of a run since its start position: a time in s and one value per trace, in the
// order taken. The record is bounded: once it holds `capacity` samples it keeps them and counts
// the further ones as dropped, so a run left going for hours cannot exhaust the memory. Its
// storage is taken once, at construction.
class RunSamples {
  public:
    RunSamples(std::size_t traceCount, std::size_t capacity);

    // Appends one sample; `values` holds one value per trace. A sample with a different number
    // of values is refused (returns false) and changes nothing.
    bool Add(double time, std::span<const double> values);
    // Forgets every sample, as at the start position.
    void Clear();

    std::size_t TraceCount() const { return traceCount_; }
    std::size_t Capacity() const { return capacity_; }
    std::size_t Size() const { return times_.size(); }
    bool Empty() const { return times_.empty(); }
    // Samples that came after the record was full.
    std::size_t Dropped() const { return dropped_; }

    double Time(std::size_t sample) const { return times_[sample]; }
    // Every time in order, and every value, sample after sample, one value per trace: the
    // record's own storage, for whoever shows it without copying.
    std::span<const double> Times() const { return times_; }
    std::span<const double> Values() const { return values_; }
    double Value(std::size_t trace, std::size_t sample) const {
        return values_[sample * traceCount_ + trace];
    }

  private:
    std::size_t traceCount_;
    std::size_t capacity_;
    std::size_t dropped_ = 0;
    std::vector<double> times_;
    std::vector<double> values_;  // sample after sample, one value per trace
};

}  // namespace cutsim::lab

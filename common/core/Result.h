// A value, or why there is none: what every step of the lab, the batch runners and the plan
// window gives back when it can fail in a way the user must be told of (a plan that cannot be
// made, a row whose level the controls cannot take, a plan file that cannot be read). The
// reason is in the user's words, ready to be shown.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace cutsim {

// Why a step gave no value.
struct Failure {
    std::string Why;
};

template <class T>
class Result {
  public:
    Result(T value) : State_(std::move(value)) {}            // NOLINT: a value is a result
    Result(Failure failure) : State_(std::move(failure)) {}  // NOLINT: and so is a failure

    bool Ok() const { return std::holds_alternative<T>(State_); }
    explicit operator bool() const { return Ok(); }

    // The value; only when Ok().
    const T& operator*() const& {
        assert(Ok());
        return std::get<T>(State_);
    }
    T& operator*() & {
        assert(Ok());
        return std::get<T>(State_);
    }
    const T* operator->() const { return &**this; }
    T* operator->() { return &**this; }

    // Why there is no value; empty when Ok().
    const std::string& Why() const {
        static const std::string none;
        return Ok() ? none : std::get<Failure>(State_).Why;
    }

  private:
    std::variant<T, Failure> State_;
};

// The value of a step that gives nothing but whether it could be done.
struct Done {};

}  // namespace cutsim

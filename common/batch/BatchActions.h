// The table that makes a batch runner: one row per action of its model, each with the model
// operation it performs. The script reader, the dispatch and --help are all driven by this one
// table, so an action cannot be accepted and then left undone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/batch/BatchScript.h"

namespace cutsim::batch {

template <class Operation>
struct OperationTraits;

template <class Model, class... Args>
struct OperationTraits<void (Model::*)(Args...)> {
    using ModelType = Model;
    static constexpr int ArgCount = static_cast<int>(sizeof...(Args));
};

// One action of a runner's script.
template <class Model>
struct ModelAction {
    std::string_view name;
    int argCount = 0;
    void (*perform)(Model& model, const Action& action) = nullptr;
    // Its entry in --help: what the user types, and what it does (further lines after '\n').
    // An action described together with an earlier one has an empty usage.
    std::string_view usage;
    std::string_view help;
};

// The row of `name` that performs Operation, a member function of the model taking the
// action's integer arguments in order; their number comes from the operation itself.
template <auto Operation>
constexpr ModelAction<typename OperationTraits<decltype(Operation)>::ModelType> Act(
    std::string_view name, std::string_view usage = {}, std::string_view help = {}) {
    using Traits = OperationTraits<decltype(Operation)>;
    return {name, Traits::ArgCount,
            [](typename Traits::ModelType& model, const Action& action) {
                [&]<std::size_t... I>(std::index_sequence<I...>) {
                    (model.*Operation)(action.args[I]...);
                }
                (std::make_index_sequence<Traits::ArgCount>{});
            },
            usage, help};
}

// The row of `name`, or nullptr.
template <class Model>
const ModelAction<Model>* FindAction(std::span<const ModelAction<Model>> actions,
                                     std::string_view name) {
    for (const ModelAction<Model>& action : actions) {
        if (action.name == name) return &action;
    }
    return nullptr;
}

// What the script reader needs to know of each row.
template <class Model>
std::vector<ActionSignature> Signatures(std::span<const ModelAction<Model>> actions) {
    std::vector<ActionSignature> signatures;
    for (const ModelAction<Model>& action : actions) {
        signatures.push_back({action.name, action.argCount});
    }
    return signatures;
}

// One entry of the action list in --help.
struct HelpEntry {
    std::string_view usage;
    std::string_view help;
};

// Entries of --help: each entry's usage indented by two, its text from `column` on, the text's
// further lines indented to `column`; the rows without usage are left out.
std::string HelpLines(std::span<const HelpEntry> entries, std::size_t column);

// The action list of --help: each entry's usage indented by two, its text from `column` on,
// the text's further lines indented to `column`; the rows without usage are left out, and the
// lines of Run follow the model's own actions.
std::string ActionListHelp(std::span<const HelpEntry> entries, std::size_t column);

template <class Model>
std::string ActionListHelp(std::span<const ModelAction<Model>> actions, std::size_t column) {
    std::vector<HelpEntry> entries;
    for (const ModelAction<Model>& action : actions) {
        entries.push_back({action.usage, action.help});
    }
    return ActionListHelp(entries, column);
}

}  // namespace cutsim::batch

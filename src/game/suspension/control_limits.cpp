/*
 * Merges a YAML document of tuning ranges into one flat table and answers lookups in it. Each
 * model starts with the rows of its optional named block and then lays its own rows over them, so
 * a model's row wins over the block's row of the same name. The merged rows receive the model's
 * name and join the table, which is built from the shipped file on first use and then kept.
 * Lookups scan that table for a row matching both the model and the value name.
 */
#include "game/suspension/control_limits.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/yaml.h"

namespace SuspensionControlLimits {
namespace {

using Rows = std::vector<SuspensionControlLimit>;

/// [least, most] or [least, most, stock] is a number; a single number is the highest of a choice.
SuspensionControlLimit ReadRow(const Yaml& yaml, bool locked) {
    SuspensionControlLimit row{.ValueName = yaml.Key(), .ModifiableByPlayer = !locked};
    if (yaml.IsScalar()) {
        Read(yaml, row.iMax);
        // A choice fills only iMax: a plain 5 allows 0 to 5 with 0 as stock, and the float range
        // stays 0 to 0.
        if (row.iMax < 0) yaml.Fail("a choice needs a highest number of 0 or more");
        return row;
    }
    const auto& numbers = yaml.Items();
    if (numbers.size() != 2 && numbers.size() != 3) yaml.Fail("expected [least, most] or [least, most, stock]");
    Read(numbers[0], row.fMin);
    Read(numbers[1], row.fMax);
    if (numbers.size() == 3) Read(numbers[2], row.fDef);
    // With two numbers the stock value stays 0, so the range has to contain 0: [-1, 2] passes,
    // while [1, 2] fails.
    if (row.fMin > row.fMax || row.fDef < row.fMin || row.fDef > row.fMax) yaml.Fail("expected least <= stock <= most");
    return row;
}

/// The rows that `yaml` gives over `rows`, each replacing the one of its name.
void ReadRows(const Yaml& yaml, Rows& rows) {
    // Locked rows are read last, so a name given in both sections ends up locked.
    for (const auto& [section, locked] : {std::pair("free", false), {"locked", true}}) {
        if (!yaml.Has(section)) continue;
        for (const Yaml& value : yaml[section].Items()) {
            const auto same = std::ranges::find(rows, value.Key(), &SuspensionControlLimit::ValueName);
            (same == rows.end() ? rows.emplace_back() : *same) = ReadRow(value, locked);
        }
    }
}

}  // namespace

std::vector<SuspensionControlLimit> FromYaml(const Yaml& yaml) {
    const Yaml& blocks = yaml["blocks"];
    Rows table;
    for (const Yaml& model : yaml["models"].Items()) {
        if (std::ranges::find(table, model.Key(), &SuspensionControlLimit::SuspensionName) != table.end())
            model.Fail("named twice");
        Rows rows;
        if (model.Has("block")) {
            const std::string& block = model["block"].Scalar();
            if (!blocks.Has(block)) model["block"].Fail(fmt::format("there is no block \"{}\"", block));
            ReadRows(blocks[block], rows);
        }
        ReadRows(model, rows);
        // The model's name is set only now because several models may share one block, whose rows
        // carry no model name.
        for (SuspensionControlLimit& row : rows) table.emplace_back(std::move(row)).SuspensionName = model.Key();
    }
    return table;
}

const std::vector<SuspensionControlLimit>& controlLimits() {
    // Initialised by the first call; if loading throws, the static stays uninitialised and the
    // next call tries again.
    static const Rows kTable = FromYaml(Yaml::Load("suspension_limits.yaml"));
    return kTable;
}

const SuspensionControlLimit* getLimit(std::string_view suspensionName, std::string_view name) {
    for (const SuspensionControlLimit& row : controlLimits()) {
        // The pointer leads into the static table, so it stays valid for later use.
        if (row.SuspensionName == suspensionName && row.ValueName == name) return &row;
    }
    return nullptr;
}

}  // namespace SuspensionControlLimits

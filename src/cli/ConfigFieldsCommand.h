#pragma once

#include <optional>
#include <string>

#include "cli/CliContext.h"

// The operand of config fields that names the connected box's model.
constexpr const char* kBoxModelOperand = "box";

// config fields: the field catalogue of a model (a code, or "box" for the connected box's),
// else of every model with the models of each field: name, kind, what it takes and the
// page's caption, one field a line or as JSON.
int RunConfigFieldsCommand(CliContext& context, const std::optional<std::string>& model, bool json);

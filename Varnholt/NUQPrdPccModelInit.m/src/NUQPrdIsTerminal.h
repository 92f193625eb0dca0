#pragma once

#include <optional>

class NUQBaseUnknown;

/// Whether a reference can have no product instances under it, as `GetTerminalProperty` of its model attributes tells;
/// none when that cannot be read. Where they are the product reference's own, they are not made for that.
std::optional<bool> NUQPrdIsTerminal(const NUQBaseUnknown* reference);

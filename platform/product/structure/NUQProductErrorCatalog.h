#pragma once

#include <string_view>

/// The catalog of the errors of the product structure, whose ids are "ProductERR_" and a number. The host supplies the
/// texts.
inline constexpr std::string_view NUQProductErrorCatalog = "NUQProductErrorCatalog";

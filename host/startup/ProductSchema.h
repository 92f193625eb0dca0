#pragma once

namespace VarnholtHost {

/// Declares the entity, extension and relation types that the module works on, and their knowledge package.
void DeclareProductSchema();

}  // namespace VarnholtHost

#pragma once

namespace VarnholtHost {

/// Fills the message catalogs that the module's errors and types refer to.
void RegisterProductMessages();

}  // namespace VarnholtHost

#pragma once

#include <unordered_set>

#include "NUQHandle.h"

/// The one walk of a chain of ports. A port of a product reference publishes the object that it points at; a port of a
/// representation publishes what that object stands for (`StandIn`). When the published object is a port, or a
/// snapshot of a place whose target is a port, the chain goes on at that port.
///
/// A port refuses an object along whose chain it would come back to itself. A foreign object may still change what it
/// stands for later, and stored data may be damaged: a walk that comes back to a port it has passed reports the damage
/// and fails. A walk costs one step for each port of the chain, and no allocation while the chain has one port.
namespace NUQPortChain {

/// What an object that a port of a representation points at stands for: what the 3D modeler resolves it to, else the
/// object itself, and then the successor of a legacy object. Null without the modeler's services.
NUQBaseUnknown_var StandIn(const NUQBaseUnknown_var& pointed);

/// The port at which the chain goes on after a published object, or null.
NUQBaseUnknown_var PortAfter(const NUQBaseUnknown_var& published);

/// Reports a chain that comes back to `port`, and answers E_FAIL.
HRESULT ReportCircle(const NUQBaseUnknown_var& port);

/// Follows the chain from `port`: `step(port)` answers what the port publishes, or null to end the walk there. S_OK
/// when the chain ends; E_FAIL, after a report, when it comes back to a port.
template <class Step>
HRESULT Walk(NUQBaseUnknown_var port, Step&& step) {
  std::unordered_set<const NUQBaseUnknown*> passed;
  const NUQBaseUnknown* const first = port.GetImpl();
  while (port) {
    const NUQBaseUnknown_var published = step(port);
    if (!published) return S_OK;
    NUQBaseUnknown_var next = PortAfter(published);
    if (!next) return S_OK;
    if (passed.empty()) passed.insert(first);
    if (!passed.insert(next.GetImpl()).second) return ReportCircle(next);
    port = std::move(next);
  }
  return S_OK;
}

}  // namespace NUQPortChain

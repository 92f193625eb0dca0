#pragma once

#include "AssemblyTest.h"
#include "NUQIPLMPorts.h"

/// Builds ports in the session of an `AssemblyTest`.
namespace Port {

/// `NUQIPLMPorts::CreatePort`; `Publish` gives the port, and throws when there is none.
HRESULT TryPublish(const Object& owner, std::string_view name, const Object& pointed = nullptr,
                   std::string_view type = NUQTypeName::kPort);
NUQIPLMPort_var Publish(const Object& owner, std::string_view name, const Object& pointed = nullptr,
                        std::string_view type = NUQTypeName::kPort);

/// Null when the owner has none of that name.
NUQIPLMPort_var Find(const Object& owner, std::string_view name);
/// In the order of iteration.
std::vector<std::string> Names(const Object& owner);
/// `NUQIPLMPort::GetPointedObjectAsPLO`.
NUQIPLOInfo_var Pointed(const NUQIPLMPort_var& port);

}  // namespace Port

#pragma once

#include <string_view>

#include "NUQIPrdObject.h"
#include "NUQIPsiRepresentationReference.h"
#include "PLMIRepInstance.h"

/// The steps that follow the creation of a representation instance.
namespace NUQPrdNewRepInstance {

/// Without `name`, a name that the creation has given stays; failing that, one is generated.
HRESULT Name(const PLMIRepInstance_var& instance, std::string_view name, const NUQIPrdObject_var& product,
             const NUQIPsiRepresentationReference_var& reference);

/// A technological representation keeps to the one instance that it now has.
HRESULT ApplyTechnologicalRule(const NUQIPsiRepresentationReference_var& reference);

}  // namespace NUQPrdNewRepInstance

#pragma once

#include "AssemblyTest.h"
#include "NUQPLMBaseExtensionsServices.h"

/// The entity's extension of the type, which is made when it is absent.
inline Object Extend(const Object& entity, std::string_view type) {
  Object extension;
  if (FAILED(NUQPLMBaseExtensionsServices::GetOrCreateExtensionByName(entity.Get(), type, extension))) {
    throw std::runtime_error("could not add the extension");
  }
  return extension;
}

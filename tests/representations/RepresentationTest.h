#pragma once

#include "KnowledgeValues.h"
#include "NUQBusinessRules.h"
#include "NUQHyxPLMCoreServices.h"
#include "NUQIPLMRepInstances.h"
#include "NUQIPrdObject.h"
#include "NUQPLMLifeCycle.h"
#include "NUQPrdInternalFlags.h"
#include "OwnProcess.h"
#include "RepresentationBuilder.h"

/// A product without representations.
class RepresentationTest : public AssemblyTest {
 protected:
  static NUQIInstance_var Proxy(std::string_view type, const Parameters& values = {}) {
    NUQIInstance_var proxy = NUQHyxPLMCoreServices::CreateProxy(TypeNamed(type));
    for (const NUQIHyxParm_var& value : values) EXPECT_EQ(proxy->SetValue(value->Name(), value), S_OK);
    return proxy;
  }

  /// The representation type, or "none".
  static std::string ContentOf(const NUQIPsiRepresentationReference_var& representation) {
    NUQUnicodeString type;
    return SUCCEEDED(representation->GetRepresentationType(type)) ? type.Utf8() : "none";
  }

  static std::string_view TypeNameOf(const NUQIPLMClientCoreEntity_var& entity) { return entity->GetType().Name(); }

  const Object product = Reference("Frame");
  const NUQIPLMRepInstances_var instances = product;
};

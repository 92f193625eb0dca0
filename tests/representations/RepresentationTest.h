#pragma once

#include "NUQBusinessRules.h"
#include "NUQHyxGlobalFunctions.h"
#include "NUQHyxPLMCoreServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQIPLMRepInstances.h"
#include "NUQIPrdObject.h"
#include "NUQPLMLifeCycle.h"
#include "NUQPrdInternalFlags.h"
#include "OwnProcess.h"
#include "RepresentationBuilder.h"

using Parameters = NUQListValNUQIHyxParm_var;

/// A product without representations.
class RepresentationTest : public AssemblyTest {
 protected:
  static NUQIType_var Type(std::string_view name) { return NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(name); }

  static NUQIHyxParm_var Text(std::string_view name, std::string_view value) {
    return NUQHyxGlobalFunctions::GetVolatileFactory()->CreateString(name, value);
  }

  static NUQIInstance_var Proxy(std::string_view type, const Parameters& values = {}) {
    NUQIInstance_var proxy = NUQHyxPLMCoreServices::CreateProxy(Type(type));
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

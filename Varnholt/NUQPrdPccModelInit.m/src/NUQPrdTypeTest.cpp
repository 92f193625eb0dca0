#include "NUQPrdTypeTest.h"

#include "NUQHyxObjectServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMType.h"

bool NUQPrdTypeTest::Test(const NUQBaseUnknown_var& object, std::uintptr_t key) const {
  const NUQIType* type = type_.load(std::memory_order_acquire);
  if (!type) {
    // A name that is no type of the schema may come to be one, which would then take its place.
    if (!NUQPLMType::Find(typeName_)) return NUQPLMBasicStructureServices::DoesObjectSupportsType(object, typeName_);
    type = NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(typeName_).Get();
    type_.store(type, std::memory_order_release);
  }
  const bool answer = NUQHyxObjectTypeAccessProtectedServices::DoesObjectSupportsType(object, type);
  if (key) last_.store(key | (answer ? 1 : 0), std::memory_order_relaxed);
  return answer;
}

const NUQPLMType* NUQPrdTypeTest::SchemaTypeOf(const NUQBaseUnknown_var& object) {
  return NUQHyxObjectTypeAccessProtectedServices::SchemaTypeOf(object);
}

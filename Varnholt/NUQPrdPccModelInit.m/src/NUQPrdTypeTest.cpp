#include "NUQPrdTypeTest.h"

#include "NUQHyxObjectServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMType.h"

bool NUQPrdTypeTest::operator()(const NUQBaseUnknown_var& object, const NUQPLMType* schemaType) const {
  // Schema types live as long as the process and are aligned, which leaves the lowest bit for the answer.
  const auto key = reinterpret_cast<std::uintptr_t>(schemaType);
  const std::uintptr_t last = last_.load(std::memory_order_relaxed);
  if (key && (last & ~std::uintptr_t{1}) == key) return (last & 1) != 0;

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

#pragma once

// Builds the assemblies of the benchmarks through the public interfaces. A `VarnholtHost::Session` must be open, and
// whatever fails throws.

#include <stdexcept>
#include <vector>

#include "NUQHyxGlobalFunctions.h"
#include "NUQHyxTypeServices.h"
#include "NUQIMovable.h"
#include "NUQIPLMNavInstance.h"
#include "NUQIPLMPrdFactory.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMClientCore.h"
#include "NUQPLMTypeNames.h"
#include "NUQPsiPLMFactory.h"
#include "VarnholtHost.h"

using Product = NUQIPLMProducts_var;

inline void Require(HRESULT result) {
  if (FAILED(result)) throw std::runtime_error("an operation of the benchmark failed");
}

inline Product CreateReference(std::string_view name, std::string_view type = NUQTypeName::kReference) {
  const NUQIHyxParm_var title = NUQHyxGlobalFunctions::GetVolatileFactory()->CreateString(NUQAttr::kExternalId, name);
  Product reference;
  Require(NUQPsiPLMFactory::CreateFactoryObject<NUQIPLMPrdFactory>()->CreateProductReferenceFromTypeWithParameters(
      NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(type), {title}, {}, nullptr, {}, reference));
  return reference;
}

inline Product Add(const Product& father, const Product& reference) {
  NUQBaseUnknown_var instance;
  Require(father->AddProduct(reference.Get(), instance.Out()));
  return instance;
}

/// The same at a position in the father.
inline Product Add(const Product& father, const Product& reference, const NUQMathVector& position) {
  Product instance = Add(father, reference);
  Require(NUQIMovable_var(instance)->SetAbsPosition(NUQMathTransformation(position)));
  return instance;
}

inline std::vector<Product> AddMany(const Product& father, const Product& reference, std::int64_t count) {
  std::vector<Product> instances;
  for (std::int64_t index = 0; index < count; ++index) instances.push_back(Add(father, reference));
  return instances;
}

inline int CountChildren(const Product& product) {
  int count = 0;
  Require(product->Count(count));
  return count;
}

/// An entity of a type that the product factory does not make, such as a relation or an axis system.
inline NUQEntitySR CreateEntity(std::string_view type, const NUQBaseUnknown_var& father = nullptr,
                                const NUQBaseUnknown_var& target = nullptr) {
  const NUQPLMType* found = NUQPLMType::Find(type);
  NUQEntitySR entity;
  Require(found ? NUQPLMClientCore::GetCurrent()->CreateEntity(*found, father.Get(), target.Get(), entity) : E_FAIL);
  return entity;
}

/// A chain of `depth` instances, each one millimetre above its father along z; the path from the top.
inline NUQOmxList<NUQIPLMNavInstance> CreateChain(std::int64_t depth) {
  NUQOmxList<NUQIPLMNavInstance> path;
  for (Product father = CreateReference("Root"); path.Size() < depth;) {
    const Product reference = CreateReference("Level");
    path.Append(NUQNavInstanceSR(Add(father, reference, {0, 0, 1})));
    father = reference;
  }
  return path;
}

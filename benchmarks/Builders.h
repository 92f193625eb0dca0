#pragma once

// Builds the assemblies of the benchmarks through the public interfaces. A `VarnholtHost::Session` must be open, and
// whatever fails throws.

#include <stdexcept>
#include <vector>

#include "NUQHyxGlobalFunctions.h"
#include "NUQHyxTypeServices.h"
#include "NUQIMovable.h"
#include "NUQIPLMPrdFactory.h"
#include "NUQPLMAttributeNames.h"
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

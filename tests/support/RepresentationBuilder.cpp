/*
 * Puts test representations into the open session and hooks them to products. `Shape` creates an
 * entity straight in the current store, while `OwnShape` and `Private` ask the product's own
 * interfaces for one. An HRESULT that must be S_OK goes through `EXPECT_EQ`, which notes the
 * failure but lets the code run on, so the builders pass their result through `Made` to stop on a
 * null object.
 */
#include "RepresentationBuilder.h"

#include "NUQEntityStore.h"
#include "NUQHyxGlobalFunctions.h"
#include "NUQHyxTypeServices.h"
#include "NUQIPLMPrivateRepresentations.h"
#include "NUQIPLMRepInstances.h"
#include "NUQIPrdRepresentations.h"

namespace {

// Throws because the fatal gtest assertions only work in functions that return void, and the
// builders return an object.
Object Made(const Object& object) {
  if (!object) throw std::runtime_error("could not build the representation");
  return object;
}

// Leaves the HRESULT unchecked, so that `TryAttach` can hand a refusal to the test while `Attach`
// treats it as a failure.
HRESULT AddInstance(const Object& product, const Object& representation, std::string_view name, Object& instance) {
  return As<NUQIPLMRepInstances>(product)->AddRepInstance(
      name, As<NUQIPsiRepresentationReference>(representation).Get(), instance.Out());
}

}  // namespace

// An unknown type name gives a null object, so `Made` throws before the name is written. With a
// stream given, `Content` also throws if the new entity has no representation content.
Object Rep::Shape(std::string_view name, std::string_view stream, std::string_view typeName) {
  const NUQPLMType* type = NUQPLMType::Find(typeName);
  Object shape = Made(type ? NUQEntityStore::Current().Create(*type) : nullptr);
  EXPECT_EQ(NUQEntity::Of(shape.Get()).Write(NUQAttr::kExternalId, name), S_OK);
  if (!stream.empty()) Content(shape).CreateMainStream(stream);
  return shape;
}

HRESULT Rep::TryAttach(const Object& product, const Object& representation, std::string_view name) {
  Object instance;
  return AddInstance(product, representation, name, instance);
}

Object Rep::Attach(const Object& product, const Object& representation, std::string_view name) {
  Object instance;
  EXPECT_EQ(AddInstance(product, representation, name, instance), S_OK);
  return Made(instance);
}

Object Rep::OwnShape(const Object& product, std::string_view name) {
  PLMIRepReference_var shape;
  EXPECT_EQ(As<NUQIPrdRepresentations>(product)->AddRepWithAuthoringFromType(
                NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(NUQTypeName::k3DShape),
                {NUQHyxGlobalFunctions::GetVolatileFactory()->CreateString(NUQAttr::kExternalId, name)}, "NUQPart",
                /*setUsage=*/true, /*setNature=*/true, shape),
            S_OK);
  return Made(shape);
}

Object Rep::Private(const Object& product) {
  NUQIPsiPrivateRepresentation_var representation;
  EXPECT_EQ(
      As<NUQIPLMPrivateRepresentations>(product)->CreatePrivateRepresentation({}, "NUQPart", representation.Out()),
      S_OK);
  return Made(representation);
}

Object Rep::Feature(const Object& representation, NUQOmbFeature::Definition definition) {
  return Made(NUQOmbFeature::Create(representation.Get(), std::move(definition)));
}

NUQOmbRepContent& Rep::Content(const Object& representation) {
  NUQOmbRepContent* content = NUQOmbRepContent::Of(representation.Get());
  if (!content) throw std::runtime_error("not a loaded representation reference");
  return *content;
}

Objects Rep::Shown(const Object& product) { return As<NUQIPLMRepInstances>(product)->ListAll(); }

// A failed call marks the test as failed but does not throw; the list is returned as it stands.
Objects Rep::InstancesOf(const Object& representation) {
  Objects instances;
  EXPECT_EQ(As<NUQIPsiRepresentationReference>(representation)->ListInstances(instances), S_OK);
  return instances;
}

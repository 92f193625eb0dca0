#pragma once

#include <string_view>

#include "AssemblyTest.h"
#include "NUQOmbFeature.h"
#include "NUQOmbRepContent.h"

/// Builds representations in the session of an `AssemblyTest`. The builders throw when they fail.
namespace Rep {

/// An unsaved representation reference that any number of products can show; without a stream when that is empty.
Object Shape(std::string_view name, std::string_view stream = "NUQPart", std::string_view type = NUQTypeName::k3DShape);

/// `NUQIPLMRepInstances::AddRepInstance`; `Attach` gives the representation instance.
HRESULT TryAttach(const Object& product, const Object& representation, std::string_view name = {});
Object Attach(const Object& product, const Object& representation, std::string_view name = {});

/// A once-instantiable 3D shape that belongs to the product, with its instance under it.
Object OwnShape(const Object& product, std::string_view name);
/// A private representation of the product, with its instance under it.
Object Private(const Object& product);

/// A feature inside the representation.
Object Feature(const Object& representation, NUQOmbFeature::Definition definition);
/// Its streams and loaded data, to be set.
NUQOmbRepContent& Content(const Object& representation);

/// The representation instances that a product iterates.
Objects Shown(const Object& product);
Objects InstancesOf(const Object& representation);

}  // namespace Rep

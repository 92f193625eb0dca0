/*
 * Shared fixture for the quantity tests: it supplies a frame, a measured material and the steps
 * that turn a material into an instance with a quantity.
 */
#pragma once

#include "AssemblyTest.h"
#include "KnowledgeValues.h"
#include "NUQIPLMProductsForContinuousQuantity.h"
#include "NUQIPrdContinuousQuantitySpec.h"
#include "PLMIContinuousQuantityInternalServices.h"

using Kind = NUQQuantityKind;
using Magnitude = PLMIContinuousQuantityServices::ContinuousMagnitude;

/// A frame, and a paint that is measured rather than counted.
class QuantityTest : public AssemblyTest {
 protected:
  // Returns the result unchecked, so tests can also expect a refusal.
  static HRESULT Measure(const Object& reference, Magnitude magnitude) {
    return As<PLMIContinuousQuantityInternalServices>(reference)->SetMagnitudeType(magnitude);
  }

  static Object Material(std::string_view name) {
    Object reference = Reference(name);
    Store(reference, NUQAttr::kIsTerminal, true);
    return reference;
  }

  // A failed add is reported here but does not stop the test.
  NUQIPrdContinuousQuantitySpec_var AddQuantityOf(const Object& reference) {
    Object instance;
    EXPECT_EQ(As<NUQIPLMProductsForContinuousQuantity>(frame)->AddProduct(reference, instance), S_OK);
    return instance;
  }

  // Base members are initialised first, so derived fixtures can use both in their own
  // initialisers.
  const Object frame = Reference("Frame");
  const Object paint = Material("Paint");
};

#pragma once

#include <optional>

#include "NUQIHyxSignature.h"

/// What the declarations of the product knowledge share.
namespace NUQPrdVocabulary {

inline constexpr std::string_view kFunctionsPackage = "PRODUCT_Functions";
inline constexpr std::string_view kInternalFunctionsPackage = "PRODUCT_FunctionsInternal";
inline constexpr std::string_view kTypesPackage = "PRODUCT_Types";
inline constexpr std::string_view kOccurrenceType = "ProductOccurrence";

/// The knowledge types of the four kinds of product object.
struct ProductTypes {
  NUQIType_var instance;
  NUQIType_var reference;
  NUQIType_var repReference;
  NUQIType_var repInstance;
};

/// Nothing unless the package "PRODUCT" has all four.
std::optional<ProductTypes> FindProductTypes();

/// Creates a package that builds on "PRODUCT", unless it exists.
void CreatePackage(std::string_view name);

/// Gives a function or an event its arguments and adds it to the package. E_FAIL for a null one.
HRESULT Declare(std::string_view package, const NUQIHyxSignature_var& signature,
                std::initializer_list<NUQIHyxArg> arguments);

}  // namespace NUQPrdVocabulary

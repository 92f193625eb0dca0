#pragma once

#include <string_view>

#include "NUQPLMTypeNames.h"

/// The late types on which classes are registered, spelt once. A type of the schema gives its entities the late type
/// "PCCMem" + its name; the others belong to modelers that only name them.
namespace NUQLateType {

/// What the schema puts before a type's name to make its late type.
inline constexpr std::string_view kSchemaPrefix = "PCCMem";

/// Whether `lateType` is the one that the schema gives entities of `type`.
constexpr bool IsLateTypeOf(std::string_view lateType, std::string_view type) {
  return lateType.starts_with(kSchemaPrefix) && lateType.substr(kSchemaPrefix.size()) == type;
}

inline constexpr std::string_view kReference = "PCCMemWEQReference";
inline constexpr std::string_view kInstance = "PCCMemWEQInstance";
inline constexpr std::string_view kContinuousQuantityInstance = "PCCMemWEQContinuousQuantityInstance";
inline constexpr std::string_view kConnection = "PCCMemWEQConnection";
inline constexpr std::string_view kPort = "PCCMemWEQPort";

inline constexpr std::string_view kRepReference = "PCCMemWEQRepReference";
inline constexpr std::string_view kRepInstance = "PCCMemWEQRepInstance";
inline constexpr std::string_view kPrivateRepReference = "PCCMemLPPrivateRepReference";
inline constexpr std::string_view kPrivateRepInstance = "PCCMemLPPrivateRepInstance";
inline constexpr std::string_view kXCADAssemblyRepReference = "PCCMemXCADAssemblyRepReference";
inline constexpr std::string_view kXCADAssemblyRepInstance = "PCCMemXCADAssemblyRepInstance";

inline constexpr std::string_view kQualificationProfile = "PCCMemWEQQualificationProfile";
inline constexpr std::string_view kEssentialProfile = "PCCMemWEQEssentialQualificationProfile";
inline constexpr std::string_view kPrioritizedProfile = "PCCMemWEQPrioritizedQualificationProfile";
inline constexpr std::string_view kQualificationRelation = "PCCMemWEQQualificationAbstractRelation";

inline constexpr std::string_view kPMRFixedContextExtension = "PCCMemPMRFixedContextExtension";
inline constexpr std::string_view kLengthExtension = "PCCMemZEBFmiContQuantity_Length";
inline constexpr std::string_view kAreaExtension = "PCCMemZEBFmiContQuantity_Area";
inline constexpr std::string_view kVolumeExtension = "PCCMemZEBFmiContQuantity_Volume";
inline constexpr std::string_view kMassExtension = "PCCMemZEBFmiContQuantity_Mass";
inline constexpr std::string_view kMassCenterExtension = "PCCMemWEQContinuousQuantityInstance_MassCenter_Extension";
inline constexpr std::string_view kXCADExtension = "PCCMemXCADExtension";
inline constexpr std::string_view kXCADRepExtension = "PCCMemXCADRepExtension";

/// Of other modelers, which the product's classes serve too.
inline constexpr std::string_view kDECReference = "PCCMemWEQDECReference";
inline constexpr std::string_view kDECViewableInstance = "PCCMemWEQDECVzqViewableInstance";
inline constexpr std::string_view kViewableRelation = "PCCMemRelation_Viewable";
inline constexpr std::string_view kLogicalReference = "PCCMemRFLWEQLogicalReference";
inline constexpr std::string_view kLogicalInstance = "PCCMemRFLWEQLogicalInstance";
inline constexpr std::string_view kMCADAssembly = "PCCMemMCAD_Assembly";
inline constexpr std::string_view kMCADComponent = "PCCMemMCAD_Component";

namespace detail {
namespace T = NUQTypeName;
static_assert(IsLateTypeOf(kReference, T::kReference) && IsLateTypeOf(kInstance, T::kInstance) &&
              IsLateTypeOf(kContinuousQuantityInstance, T::kContinuousQuantityInstance) &&
              IsLateTypeOf(kConnection, T::kConnection) && IsLateTypeOf(kPort, T::kPort));
static_assert(IsLateTypeOf(kRepReference, T::kRepReference) && IsLateTypeOf(kRepInstance, T::kRepInstance) &&
              IsLateTypeOf(kPrivateRepReference, T::kPrivateRepReference) &&
              IsLateTypeOf(kPrivateRepInstance, T::kPrivateRepInstance) &&
              IsLateTypeOf(kXCADAssemblyRepReference, T::kXCADAssemblyRepReference) &&
              IsLateTypeOf(kXCADAssemblyRepInstance, T::kXCADAssemblyRepInstance));
static_assert(IsLateTypeOf(kQualificationProfile, T::kQualificationProfile) &&
              IsLateTypeOf(kEssentialProfile, T::kEssentialProfile) &&
              IsLateTypeOf(kPrioritizedProfile, T::kPrioritizedProfile) &&
              IsLateTypeOf(kQualificationRelation, T::kQualificationRelation));
static_assert(IsLateTypeOf(kPMRFixedContextExtension, T::kPMRFixedContextExtension) &&
              IsLateTypeOf(kLengthExtension, T::kLengthExtension) && IsLateTypeOf(kAreaExtension, T::kAreaExtension) &&
              IsLateTypeOf(kVolumeExtension, T::kVolumeExtension) && IsLateTypeOf(kMassExtension, T::kMassExtension) &&
              IsLateTypeOf(kMassCenterExtension, T::kMassCenterExtension) &&
              IsLateTypeOf(kXCADExtension, T::kXCADExtension) && IsLateTypeOf(kXCADRepExtension, T::kXCADRepExtension));
}  // namespace detail

}  // namespace NUQLateType

/*
 * Gives one shared spelling to the schema names under which types are declared and looked up. The
 * constants are views of string literals, which last as long as the process, as the texts of a
 * NUQPLMTypeDeclaration must. Nothing here declares a type: NUQPLMType::Find can give one only
 * after a declaration with the same text has been made. The compiler cannot notice a misspelt
 * text, and an identifier often differs from its text, which is what counts in a look-up.
 */
#pragma once

#include <string_view>

/// The types of the product schema.
namespace NUQTypeName {

/// The knowledge package that holds them.
inline constexpr std::string_view kPackage = "PRODUCT";

// This text is also the beginning of kReferenceExtPos, so the two must be told apart by comparing
// whole names, not prefixes.
inline constexpr std::string_view kReference = "WEQReference";
inline constexpr std::string_view kReferenceExtPos = "WEQReferenceExtPos";
inline constexpr std::string_view kAxisSystemReference = "AxisSystemReference";
inline constexpr std::string_view kShellAxisSystemReference = "ShellAxisSystemReference";
inline constexpr std::string_view kInstance = "WEQInstance";
inline constexpr std::string_view kContinuousQuantityInstance = "WEQContinuousQuantityInstance";
inline constexpr std::string_view kConnection = "WEQConnection";
inline constexpr std::string_view kPort = "WEQPort";
inline constexpr std::string_view kPositioningArch = "PositioningArch";

inline constexpr std::string_view kRepReference = "WEQRepReference";
// The type's text begins with a digit, which the prefix of the constant hides. If declared with a
// late type of its own, its late type would be "PCCMem3DShape".
inline constexpr std::string_view k3DShape = "3DShape";
inline constexpr std::string_view kDistillerRepReference = "NUQ_Distiller_RepRef";
inline constexpr std::string_view kRepInstance = "WEQRepInstance";
inline constexpr std::string_view kPrivateRepReference = "LPPrivateRepReference";
inline constexpr std::string_view kPrivateRepInstance = "LPPrivateRepInstance";
inline constexpr std::string_view kXCADAssemblyRepReference = "XCADAssemblyRepReference";
inline constexpr std::string_view kXCADAssemblyRepInstance = "XCADAssemblyRepInstance";

inline constexpr std::string_view kQualificationProfile = "WEQQualificationProfile";
inline constexpr std::string_view kEssentialProfile = "WEQEssentialQualificationProfile";
inline constexpr std::string_view kPrioritizedProfile = "WEQPrioritizedQualificationProfile";
// What the identifiers call an entry is "FakeQualification" in the texts, here and in
// kSpecializedProfileToEntry.
inline constexpr std::string_view kQualificationEntry = "WEQFakeQualification";
inline constexpr std::string_view kQualificationRelation = "WEQQualificationAbstractRelation";
inline constexpr std::string_view kQualificationAllRep = "WEQQualificationRelation_ALL_REP";
inline constexpr std::string_view kProfileToSpecializedProfile = "WEQQualificationProfileToSpecializedProfileRelation";
inline constexpr std::string_view kSpecializedProfileToEntry = "WEQSpecializedProfileToFakeQualificationRelation";

inline constexpr std::string_view kPGPShowExtension = "PGPShowExtension";
inline constexpr std::string_view kPGPPickExtension = "PGPPickExtension";
inline constexpr std::string_view kPGPOpacityExtension = "PGPOpacityExtension";
inline constexpr std::string_view kPGPWidthExtension = "PGPWidthExtension";
inline constexpr std::string_view kPGPLineTypeExtension = "PGPLineTypeExtension";
inline constexpr std::string_view kPGPInheritanceExtension = "PGPInheritanceExtension";
inline constexpr std::string_view kPGPColorExtension = "PGPColorExtension";
inline constexpr std::string_view kPMRRepositionableExtension = "PMRRepositionableExtension";
inline constexpr std::string_view kPMRFixedContextExtension = "PMRFixedContextExtension";
inline constexpr std::string_view kDeformableExtension = "PrdDeformableExtension";

inline constexpr std::string_view kLengthExtension = "ZEBFmiContQuantity_Length";
inline constexpr std::string_view kAreaExtension = "ZEBFmiContQuantity_Area";
inline constexpr std::string_view kVolumeExtension = "ZEBFmiContQuantity_Volume";
inline constexpr std::string_view kMassExtension = "ZEBFmiContQuantity_Mass";
// Unlike the four names before it, this one does not consist of "ZEBFmiContQuantity_" and a
// quantity; it starts with the text of kContinuousQuantityInstance. It therefore cannot be built
// from the stem of the others.
inline constexpr std::string_view kMassCenterExtension = "WEQContinuousQuantityInstance_MassCenter_Extension";
inline constexpr std::string_view kXCADExtension = "XCADExtension";
inline constexpr std::string_view kXCADRepExtension = "XCADRepExtension";

/// Knowledge types of attribute values.
inline constexpr std::string_view kScaleEnum = "V_ScaleEnum";
// These name the magnitude of a value, as NUQPLMAttribute::valueType expects, not the extension
// for that quantity: "LENGTH" here, "ZEBFmiContQuantity_Length" above.
inline constexpr std::string_view kLength = "LENGTH";
inline constexpr std::string_view kArea = "AREA";
inline constexpr std::string_view kVolume = "VOLUME";
inline constexpr std::string_view kMass = "MASS";

}  // namespace NUQTypeName

#pragma once

#include "NUQUnicodeString.h"

enum NUQOmbStreamDescriptorFormat { NUQOmbStreamDescriptorFormat_Authoring, NUQOmbStreamDescriptorFormat_Derived };

/// What defines a stream.
struct NUQOmbStreamDescriptorDefinitionQualifiers {
  /// The kind of its data, such as "NUQPart".
  NUQUnicodeString lateType;
  NUQOmbStreamDescriptorFormat format = NUQOmbStreamDescriptorFormat_Authoring;
  /// Empty for a main stream.
  NUQUnicodeString qualifierName;
};

/// Describes one stream of a representation reference.
struct NUQOmbStreamDescriptor {
  NUQOmbStreamDescriptorDefinitionQualifiers qualifiers;
  /// For the data of another application, the type of its document.
  NUQUnicodeString typeName;
};

/// What converters are told of a stream.
using NUQOmbStreamDescriptorProperties = NUQOmbStreamDescriptor;

/// The late type of the streams in which this platform keeps the documents of other applications.
inline constexpr std::string_view kForeignDocumentLateType = "NUQForeignDocument";

/// Which streams hold the data of other applications, in the open session.
namespace NUQOmbNonORMEXStreamDescriptorServices {

/// True for `kForeignDocumentLateType` and for the declared late types.
bool IsANonORMEXSDType(std::string_view lateType);
void DeclareNonORMEXSDType(std::string_view lateType);

}  // namespace NUQOmbNonORMEXStreamDescriptorServices

/// The process's switches of the object-modeler base.
struct NUQOmbVariables {
  /// A status names a foreign stream by its late type rather than by the type of its document.
  static bool DisableNonORMEXLateTyping;
};

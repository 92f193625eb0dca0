#pragma once

#include "NUQList.h"
#include "NUQOmbStreamDescriptor.h"
#include "NUQResult.h"

/// Describes a converter.
struct NUQOmbXConverterInfo {
  /// The late type of the streams that it reads, or the type of their document.
  NUQUnicodeString source;
  NUQUnicodeString format;
  /// Offered only to callers who set the conversion option.
  bool isOptional = false;
};

/// The converters of the open session.
namespace NUQOmbXConverterManager {

void Register(NUQOmbXConverterInfo converter);
/// Appends those that can read the stream, in the order of their registration.
HRESULT ListAvailableFormats(bool conversionOption, const NUQOmbStreamDescriptorProperties& stream,
                             NUQOmxVector<NUQOmbXConverterInfo>& formats);

}  // namespace NUQOmbXConverterManager

#pragma once

#include "NUQOmbRepContent.h"

/// Reads how the streams of a representation reference are loaded. On anything else, and on a deleted one, its
/// operations fail.
class NUQOmbComponentStreamsManager {
 public:
  explicit NUQOmbComponentStreamsManager(const NUQBaseUnknown* representation) : representation_(representation) {}

  /// One of the names of `NUQOmbLoadMode`; empty where the other operations fail.
  NUQUnicodeString GetLoadingMode() const { return Streams() ? Streams()->loadingMode : NUQUnicodeString(); }

  /// The late type of the main stream; S_FALSE and the empty string when there is none.
  HRESULT GetMainDataType(NUQUnicodeString& type) const {
    if (!Streams()) return E_FAIL;
    const NUQOmbStreamDescriptor* main = Streams()->Main();
    type = main ? main->qualifiers.lateType : NUQUnicodeString();
    return main ? S_OK : S_FALSE;
  }

 protected:
  const NUQOmbRepStreams* Streams() const {
    const NUQOmbRepContent* content = NUQOmbRepContent::Of(representation_.Get());
    return content ? &content->streams : nullptr;
  }

 private:
  NUQBaseUnknown_var representation_;
};

#include "NUQOmbXConverterManager.h"

#include "NUQSession.h"

namespace {

struct Converters : NUQAnnex {
  NUQOmxVector<NUQOmbXConverterInfo> all;
};

}  // namespace

void NUQOmbXConverterManager::Register(NUQOmbXConverterInfo converter) {
  NUQSession::Require().Annex<Converters>().all.Append(std::move(converter));
}

HRESULT NUQOmbXConverterManager::ListAvailableFormats(bool conversionOption,
                                                      const NUQOmbStreamDescriptorProperties& stream,
                                                      NUQOmxVector<NUQOmbXConverterInfo>& formats) {
  const auto* converters = NUQSession::FindAnnex<Converters>();
  if (!converters) return S_OK;
  for (const NUQOmbXConverterInfo& converter : converters->all) {
    const bool readsIt = converter.source == stream.qualifiers.lateType || converter.source == stream.typeName;
    if (readsIt && (conversionOption || !converter.isOptional)) formats.Append(converter);
  }
  return S_OK;
}

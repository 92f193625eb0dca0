#include "NUQDiagnostics.h"
#include "NUQIPLMInternalBasicRepresentations.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdAggregatedRepBase.h"
#include "NUQRegistration.h"

namespace {

bool Unsupported(NUQSourceLocation where = NUQSourceLocation::current()) {
  NUQFatalErrorSimple("Not supported by the basic representations", where);
  return false;
}

}  // namespace

/// Creates representations without streams. Nothing else of its adaptor can be reached.
class NUQEPLMInternalBasicRepresentations final : public NUQPrdAggregatedRepBase {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetRepReferenceTypeForFormat(NUQUnicodeString& typeName, std::string_view) const override {
    typeName = NUQTypeName::kRepReference;
    return S_OK;
  }

  HRESULT GetRepInstanceTypeName(NUQUnicodeString&) const override {
    Unsupported();
    return E_NOTIMPL;
  }
  bool CanRepReferenceBeRemoved(PLMIRepReference*) const override { return Unsupported(); }
  bool CanRepInstanceBeRemoved(PLMIRepInstance*) const override { return Unsupported(); }
  using NUQPrdAggregatedRepBase::ExtractControlledListValuesFromNonExposedAttributes;
  void ExtractControlledListValuesFromNonExposedAttributes(NUQIAdpType*, NUQListValNUQIHyxParm_var&,
                                                           NUQListValNUQIHyxParm_var&) const override {
    Unsupported();
  }
};
NUQ_DEFINE_EXTENSION(NUQEPLMInternalBasicRepresentations, ClassKind::Forwarded, NUQLateType::kReference);
NUQ_BIND_TIE(NUQIPLMInternalBasicRepresentations, NUQEPLMInternalBasicRepresentations);

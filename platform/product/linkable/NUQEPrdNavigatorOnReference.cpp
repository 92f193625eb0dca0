#include "NUQIPrdNavigator.h"
#include "NUQOccurrenceSearch.h"
#include "NUQRegistration.h"

namespace {

class OccurrenceIterator final : public NUQIPrdIterator {
 public:
  OccurrenceIterator(NUQEntity& reference, const IID& iid, const NUQBaseUnknown* context)
      : search_(reference, context), iid_(iid) {}

  using NUQIPrdIterator::Next;
  HRESULT Next(NUQBaseUnknown*& object) override {
    object = nullptr;
    const NUQOmxSR<NUQOccurrence> occurrence = search_.Next();
    return occurrence ? occurrence->QueryInterface(iid_, object) : E_FAIL;
  }

 private:
  NUQOccurrenceSearch search_;
  IID iid_;
};

}  // namespace

class NUQEPrdNavigatorOnReference final : public NUQIPrdNavigator {
  NUQ_DECLARE_CLASS;

 public:
  NUQIPrdIterator* MakeIterator(const IID& iid, const NUQBaseUnknown* context) const override {
    return IsNull() ? nullptr : NUQMake<OccurrenceIterator>(NUQEntity::Of(this), iid, context).Detach();
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdNavigatorOnReference, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::Reference));
NUQ_BIND_BOA(NUQIPrdNavigator, NUQEPrdNavigatorOnReference);

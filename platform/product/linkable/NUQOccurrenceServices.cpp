#include "NUQIOccurrenceServices.h"
#include "NUQOccurrence.h"
#include "NUQRegistration.h"
#include "NUQRootOccurrenceMgr.h"

class NUQOccurrenceServices final : public NUQIOccurrenceServices {
 public:
  HRESULT GetRootOccurrence(const NUQIPLMNavReference* reference, NUQIPLMNavOccurrence_var& root) override {
    NUQListPtrNUQIPLMNavOccurrence roots;
    NUQ_RETURN_IF_FAILED(NUQRootOccurrenceMgr::GetRootOccList(reference, roots, /*limit=*/1));
    if (roots.IsEmpty()) return NUQRootOccurrenceMgr::CreateAndUnfold(reference, root);
    root = roots.First();
    return Synchronize(root.Get());
  }

  HRESULT GetOccurrence(const NUQIPLMNavOccurrence* root, const NUQListValNUQBaseUnknown_var& path,
                        NUQBaseUnknown_var& occurrence) override {
    NUQOccurrence* node = NUQOccurrence::From(root);
    if (!node || node->IsNull()) return E_INVALIDARG;
    NUQOmxSR<NUQOccurrence> made;
    for (auto step = path.begin(); node && step != path.end(); ++step) {
      node = node->StepDown(NUQEntity::From(step->Get()), made);
    }
    if (node) node->KeepAsLastAsked();
    occurrence = node;
    return node ? S_OK : E_FAIL;
  }

  bool IsSynchronized(const NUQIPLMNavOccurrence* root) const override {
    const NUQOccurrence* node = NUQOccurrence::From(root);
    return node && node->IsSynchronized();
  }

  HRESULT Synchronize(const NUQIPLMNavOccurrence* root) override {
    NUQOccurrence* node = NUQOccurrence::From(root);
    if (!node || node->IsNull()) return E_INVALIDARG;
    node->Synchronize();
    return S_OK;
  }
};

NUQ_REGISTER_CREATION(kOccurrenceServicesComponent, NUQMake<NUQOccurrenceServices>);

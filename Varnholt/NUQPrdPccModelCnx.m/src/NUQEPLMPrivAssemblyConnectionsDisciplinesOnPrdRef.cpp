#include "NUQIPLMPrivAssemblyConnectionsDisciplines.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdSimpleIteratorFromList.h"
#include "NUQRegistration.h"

/// A product reference keeps the connections of all disciplines itself.
class NUQEPLMPrivAssemblyConnectionsDisciplinesOnPrdRef final : public NUQIPLMPrivAssemblyConnectionsDisciplines {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT AddDiscipline(std::string_view, NUQBaseUnknown_var&) override { return E_FAIL; }
  HRESULT RemoveDiscipline(const NUQBaseUnknown_var&) override { return E_FAIL; }

  HRESULT Count(int& count) const override {
    count = 1;
    return S_OK;
  }

  HRESULT Refresh() override { return S_OK; }
  HRESULT RemoveAll() override { return E_FAIL; }
  HRESULT GetDisciplineByName(std::string_view, NUQBaseUnknown_var&) const override { return E_FAIL; }

  HRESULT Iterator(NUQIPrdIterator_var& iterator) const override {
    iterator = NUQMake<NUQPrdSimpleIteratorFromList>(NUQListValNUQBaseUnknown_var{GetImpl()});
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPLMPrivAssemblyConnectionsDisciplinesOnPrdRef, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPLMPrivAssemblyConnectionsDisciplines, NUQEPLMPrivAssemblyConnectionsDisciplinesOnPrdRef);

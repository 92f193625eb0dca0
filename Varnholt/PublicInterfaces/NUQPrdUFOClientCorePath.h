#pragma once

#include <vector>

#include "NUQIPLMClientCorePath.h"
#include "VarnholtExport.h"

/// A path to be declared for rerouting. It holds no reference on its elements: whoever fills it keeps their components
/// alive. It hands out the components, whichever interfaces it was given.
class VARNHOLT_EXPORT NUQPrdUFOClientCorePath final : public NUQIPLMClientCorePath {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT AddElement(NUQBaseUnknown* element) override;
  HRESULT RemoveAllElements() override;
  HRESULT GetLastElement(NUQBaseUnknown*& element) const override;
  int GetSize() const override;
  HRESULT GetElements(NUQListPtrNUQBaseUnknown& elements) const override;

 private:
  std::vector<NUQBaseUnknown*> elements_;
};

#include "NUQIDocRoots.h"
#include "NUQIPLMLinkable.h"
#include "NUQIPrdDocumentToProducts.h"
#include "NUQIPrdObject.h"
#include "NUQIPsiRepresentationReference.h"
#include "NUQInstantiateComponent.h"
#include "NUQOmbDocServices.h"
#include "NUQRegistration.h"

namespace {

/// The list is best effort: a father that is found makes up for those before it that were not.
HRESULT AppendFathers(const NUQIPsiRepresentationReference& representation, NUQListValNUQBaseUnknown_var& products) {
  NUQListValNUQBaseUnknown_var instances;
  HRESULT result = representation.ListInstances(instances);
  NUQ_RETURN_IF_FAILED(result);

  for (const NUQIPrdObject_var instance : instances) {
    if (!instance) continue;
    NUQBaseUnknown_var father;
    result = instance->GetFatherProduct(father.Out(), NUQIPrdObject::ClassId());
    if (SUCCEEDED(result) && father) products.Append(father);
  }
  return result;
}

HRESULT AppendProductsShowing(const NUQBaseUnknown& document, NUQListValNUQBaseUnknown_var& products) {
  NUQILinkableObject_var linkable;
  NUQ_RETURN_IF_FAILED(document.QueryInterface(linkable.Out()));
  const auto links = NUQInstantiateComponent<NUQIPLMLinkable>(kPLMLinkableComponent);
  if (!links) return S_OK;

  NUQBaseUnknown_var holder;
  NUQ_RETURN_IF_FAILED(links->GetObjectFromLinkable(linkable, holder));
  const NUQIPsiRepresentationReference_var representation = holder;
  return representation ? AppendFathers(*representation, products) : S_OK;
}

HRESULT AppendFirstRoot(const NUQIDocRoots_var& document, NUQListValNUQBaseUnknown_var& products) {
  const auto roots = document ? document->GiveDocRoots() : nullptr;
  if (roots && !roots->IsEmpty()) products.Append(roots->First());
  return S_OK;
}

}  // namespace

class NUQEPrdDocumentToProducts final : public NUQIPrdDocumentToProducts {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetProducts(NUQListValNUQBaseUnknown_var& products) const override {
    bool isInReleaseSet = false;
    if (FAILED(NUQOmbDocServices::NUQOmbGetDocumentReleaseSet(GetImpl(), isInReleaseSet))) return E_FAIL;
    return isInReleaseSet ? AppendProductsShowing(*this, products) : AppendFirstRoot(this, products);
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdDocumentToProducts, ClassKind::Stateless, "NUQPart");
NUQ_BIND_BOA(NUQIPrdDocumentToProducts, NUQEPrdDocumentToProducts);

// The ways of `NUQPrdPLOPrivateServices` from a path to its occurrence, and back.

#include "NUQDiagnostics.h"
#include "NUQGetEnv.h"
#include "NUQIInfoForRootOccurrence.h"
#include "NUQIOccurrenceServices.h"
#include "NUQIPLMNavInstance.h"
#include "NUQPrdPLOPrivateServices.h"
#include "NUQRootOccurrenceMgr.h"

namespace {

NUQIPLMNavOccurrence_var CreateRootOccurrence(const NUQIPLMNavReference_var& reference) {
  NUQOmx::LogError(NUQSeverity::DamagedData, "PLO_CreateRootOcc",
                   "Create Root Occ During NUQPrdPLOPrivateServices::GetOccurrenceFromPathOfFirstInstances");
  static const bool isSuppressed = NUQGetEnv("OCC_NO_CreateRootOccInPrdPLOPrivateServicesGetOccFromPOFI") != nullptr;
  NUQIPLMNavOccurrence_var root;
  // A root occurrence that cannot be made leaves the handle null, which the callers test.
  if (!isSuppressed) std::ignore = NUQRootOccurrenceMgr::CreateAndUnfold(reference.Get(), root);
  return root;
}

void SynchronizeRootOccurrence(NUQIOccurrenceServices& services, const NUQIPLMNavOccurrence* root) {
  NUQOmx::LogError(NUQSeverity::DamagedData, "PLO_SynchronizeRootOcc",
                   "Synchronize Root Occ During NUQPrdPLOPrivateServices::GetOccurrenceFromPathOfFirstInstances");
  static const bool isSuppressed =
      NUQGetEnv("OCC_NO_SynchronizeRootOccInGetOccurrenceFromPathOfFirstInstances") != nullptr;
  // An occurrence tree that cannot be brought up to date is searched as it is.
  if (!isSuppressed) std::ignore = services.Synchronize(root);
}

NUQIPLMNavOccurrence_var RootOccurrenceOf(NUQIOccurrenceServices& services, const NUQIPLMNavReference_var& reference) {
  static const bool usesFormerMethod = NUQGetEnv("OCC_PrdPLOServices_OldGetOccFromPOFI") != nullptr;
  if (usesFormerMethod) {
    NUQIPLMNavOccurrence_var root;
    // A reference without a root occurrence leaves the handle null, which the callers test.
    std::ignore = services.GetRootOccurrence(reference.Get(), root);
    return root;
  }

  NUQListPtrNUQIPLMNavOccurrence roots;
  // A listing that fails leaves the list empty, which the next lines test.
  std::ignore = NUQRootOccurrenceMgr::GetRootOccList(reference.Get(), roots, /*limit=*/2);
  // Several trees belong to several users, and none of them is ours to pick. So each call adds one: hence the limit.
  if (roots.Size() != 1) return CreateRootOccurrence(reference);
  if (!services.IsSynchronized(roots.First().Get())) SynchronizeRootOccurrence(services, roots.First().Get());
  return roots.First();
}

}  // namespace

HRESULT NUQPrdPLOPrivateServices::GetOccurrenceFromPathOfFirstInstances(const NUQListValNUQIPrdObject_var& path,
                                                                        NUQIPrdObject_var& occurrence) {
  if (occurrence) return E_INVALIDARG;
  NUQIPrdObject_var root;
  NUQIOccurrenceServices_var services;
  if (FAILED(GetRootFromPath(path, root)) || FAILED(NUQGetOccurrenceServices(services))) return E_FAIL;

  NUQBaseUnknown_var found;
  if (const NUQIPLMNavOccurrence_var rootOccurrence = RootOccurrenceOf(*services, root)) {
    // A path without an occurrence leaves the handle null, which the next lines test.
    std::ignore = services->GetOccurrence(rootOccurrence.Get(), {path.begin(), path.end()}, found);
  }
  occurrence = found;
  return occurrence ? S_OK : E_FAIL;
}

HRESULT NUQPrdPLOPrivateServices::GetPathOfFirstPrdInstancesFromPrdOccurrence(
    const NUQIPLMNavOccurrence_var& occurrence, NUQListValNUQIPrdObject_var& path) {
  if (!occurrence || !path.IsEmpty()) return E_INVALIDARG;
  NUQIPLMNavOccurrence_var current = occurrence;
  NUQIPLMNavInstance_var instance;
  while (current && SUCCEEDED(current->GetRelatedInstance(instance.Out())) && instance) {
    path.Append(instance);
    NUQIPLMNavOccurrence_var father;
    // A root has no father: the handle stays null, which the next line tests.
    std::ignore = current->GetFather(father.Out());
    if (const NUQIInfoForRootOccurrence_var root = father) {
      if (const NUQIPrdObject_var context = root->GetContextObject()) path.Append(context);
      break;
    }
    current = father;
  }
  std::reverse(path.begin(), path.end());
  return S_OK;
}

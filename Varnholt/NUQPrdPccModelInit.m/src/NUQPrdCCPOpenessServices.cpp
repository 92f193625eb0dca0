/*
 * Searches the records to be pasted for an atom whose type has a component registered to do the
 * paste. `TryPasteOpeness` walks the records and their atoms, `RunPasteOpeness` makes the offer
 * for one type, and `isTaken` carries the answer back and ends the walk.
 */
#include "NUQPrdCCPOpenessServices.h"

#include <algorithm>

#include "NUQHyxTypeServices.h"
#include "NUQICutAndPastable.h"
#include "NUQIPLMClientCoreCCPRecord.h"
#include "NUQInstantiateComponent.h"

bool NUQPrdCCPOpenessServices::TryPasteOpeness(OfferedAtoms offered, const NUQListValNUQBaseUnknown_var& objects,
                                               const NUQFormat* format, NUQListValNUQBaseUnknown_var& pasted) {
  bool isTaken = false;
  for (const NUQIPLMClientCoreCCPRecord_var record : objects) {
    NUQListPtrNUQIPLMClientCoreCCPAtom atoms;
    // A record without atoms offers nothing.
    if (record) std::ignore = record->GetAtoms(atoms);

    for (const auto& atom : atoms) {
      if (atom) RunPasteOpeness(atom->GetAdpType(), objects, format, pasted, isTaken);
      if (isTaken) return true;
      // A null atom in first place also uses up its record's turn, so the next atom is not tried
      // in its stead.
      if (offered == OfferedAtoms::FirstOfEachRecord) break;
    }
  }
  return false;
}

void NUQPrdCCPOpenessServices::RunPasteOpeness(NUQIAdpType* adpType, const NUQListValNUQBaseUnknown_var& objects,
                                               const NUQFormat* format, NUQListValNUQBaseUnknown_var& pasted,
                                               bool& isTaken) {
  NUQIType_var type;
  // A type that cannot be resolved, or a missing format, means no offer rather than an error, and
  // the search goes on.
  if (!adpType || !format || FAILED(NUQPLMTypeServices::GetZmoTypeFromAdpType(adpType, type)) || !type) return;

  NUQString name = "PrdCCPOpeness_" + type->Name().Utf8();
  // A type named "My Part" is looked up as "PrdCCPOpeness_My_Part".
  std::replace(name.begin(), name.end(), ' ', '_');
  const auto component = NUQInstantiateComponent<NUQICutAndPastable>(name);
  if (!component) return;

  component->PasteObjects(objects, pasted, format);
  isTaken = true;
}

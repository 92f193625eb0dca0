/*
 * Implements the snapshot's factory query and the two stateless extensions through which it
 * answers PLMI3DVO and NUQIOmbLink. The extensions hold no data: each call goes back to the
 * snapshot, and both derive the unfold record through the same helper.
 */
#include "PLM3DVOSnapshot.h"

#include "NUQIOmbLink.h"
#include "NUQOmb3DVOBuilderAdapter.h"
#include "NUQRegistration.h"
#include "PLMI3DVO.h"

namespace {

// The cast is unchecked. It holds because both callers are extensions registered for
// PLM3DVOSnapshot.
const PLM3DVOSnapshot& SnapshotOf(const NUQBaseUnknown* extension) {
  return static_cast<const PLM3DVOSnapshot&>(*extension->GetImpl());
}

// A target that answers as a record is used as it is; another target gets a new record made around
// it.
NUQOmxSR<NUQOmbULRForPLO> RecordOf(const PLM3DVOSnapshot& snapshot) {
  const NUQBaseUnknown_var& target = snapshot.GetDescriptor().GetDesignation().target;
  if (NUQOmxSR<NUQOmbULRForPLO> record{target}) return record;
  return target ? NUQMake<NUQOmbULRForPLO>(target.Get()) : nullptr;
}

}  // namespace

HRESULT PLM3DVOSnapshot::GetVOFactory(NUQIVOFactory*& factory) const {
  // Detach passes the handle's reference on to the caller.
  factory = NUQOmb3DVOBuilderAdapter::Factory().Detach();
  return S_OK;
}

NUQ_DEFINE_PLAIN(PLM3DVOSnapshot, "NUQNull");

class PLME3DVOOnSnapshot final : public PLMI3DVO {
  NUQ_DECLARE_CLASS;

 public:
  std::uint16_t GetLevel() const override { return SnapshotOf(this).GetLevel(); }
  NUQOmxSR<NUQOmbULRForPLO> GetUnfoldRecord() const override { return RecordOf(SnapshotOf(this)); }
};
NUQ_DEFINE_EXTENSION(PLME3DVOOnSnapshot, ClassKind::Stateless, "PLM3DVOSnapshot");
NUQ_BIND_BOA(PLMI3DVO, PLME3DVOOnSnapshot);

class NUQEOmbLinkOnSnapshot final : public NUQIOmbLink {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetFirstRecord(NUQOmxSR<NUQOmbULRForPLO>& record) const override {
    record = RecordOf(SnapshotOf(this));
    return record ? S_OK : E_FAIL;
  }
};
NUQ_DEFINE_EXTENSION(NUQEOmbLinkOnSnapshot, ClassKind::Stateless, "PLM3DVOSnapshot");
NUQ_BIND_BOA(NUQIOmbLink, NUQEOmbLinkOnSnapshot);

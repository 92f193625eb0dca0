#include <algorithm>
#include <span>

#include "NUQEntityAnswers.h"
#include "NUQPortLink.h"
#include "NUQRegistration.h"
#include "PLMIPublicationsServices.h"
#include "PLMIteratorImpl.h"

using NUQEntityAnswers::ReferenceOf;

namespace {

using Instances = std::span<const NUQOmxSR<NUQIPLMComponent>>;

/// A part of a place, without a copy of its path.
struct PlaceView {
  bool Is(const NUQOmbDesignation& place) const {
    return target == place.target && repInstance == place.repInstance &&
           std::equal(instances.begin(), instances.end(), place.components.begin(), place.components.end());
  }

  Instances instances;
  NUQIPLMComponent_var repInstance;
  NUQBaseUnknown_var target;
};

/// For each port of `owner` that publishes `rest`, appends the way down to `owner` with that port as its target.
void AppendShortcuts(const NUQEntity* owner, const PlaceView& wayDown, const PlaceView& rest,
                     NUQListValNUQBaseUnknown_var& shortcuts) {
  if (!owner) return;
  for (const NUQEntity* port : owner->Children(NUQPLMCoreType::Port)) {
    const NUQPortLink* link = NUQPortLink::Of(port);
    if (!link || !rest.Is(link->Place())) continue;
    shortcuts.Append(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(
        {{wayDown.instances.begin(), wayDown.instances.end()}, wayDown.repInstance, port}));
  }
}

}  // namespace

/// Looks at the ports of the references on the path, the deepest first, and at no others. A port counts when it
/// publishes the rest of the place as that is written; the shortcuts of a shortcut give the ports further up.
class PLMPublicationsServices final : public PLMIPublicationsServices {
 public:
  HRESULT GetShortcuts(const PLMIOmbVirtualObjectDescriptor& descriptor, PLMIIterator*& iterator) const override {
    if (iterator) return E_INVALIDARG;
    const NUQOmbDesignation& place = descriptor.GetDesignation();
    const Instances path(place.components.begin(), place.components.end());

    NUQListValNUQBaseUnknown_var shortcuts;
    AppendShortcuts(ReferenceOf(place.repInstance.Get()), {path, place.repInstance}, {.target = place.target},
                    shortcuts);
    for (std::size_t depth = path.size(); depth > 0; --depth) {
      AppendShortcuts(ReferenceOf(path[depth - 1].Get()), {path.first(depth)},
                      {path.subspan(depth), place.repInstance, place.target}, shortcuts);
    }
    AppendShortcuts(NUQEntity::Loaded(place.Root().Get()), {}, {path, place.repInstance, place.target}, shortcuts);

    iterator = NUQMake<PLMIteratorImpl>(std::move(shortcuts), PLMIOmbVirtualObjectDescriptor::ClassId()).Detach();
    return S_OK;
  }
};
NUQ_REGISTER_CREATION(kPublicationsServicesComponent, NUQMake<PLMPublicationsServices>);

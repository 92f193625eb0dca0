#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "NUQIPC2Component.h"
#include "NUQIPC2Extensions.h"
#include "NUQIPLMClientCoreRepInstance.h"
#include "NUQIPLMComponent.h"
#include "NUQIPrdXCADReference.h"
#include "NUQLateTypeNames.h"
#include "NUQPC2GetExtensionAttributeValue.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMClientCore.h"
#include "NUQPLMClientCoreAttrMgr.h"
#include "NUQPLMID.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdModelerKey.h"
#include "NUQPrdNavigationServices.h"
#include "NUQPrefetch.h"
#include "NUQRegistration.h"
#include "NUQWalk.h"
#include "XCADMappingParser.h"

namespace {

using Entities = NUQListPtrNUQIPLMClientCoreSpecializedEntity;
using Object = NUQOmxSR<NUQBaseUnknown>;

bool Is3DPart(const NUQBaseUnknown* reference) {
  NUQUnicodeString usage;
  return SUCCEEDED(NUQPLMClientCoreAttrMgr(reference, kPrdModelerKey).GetString(NUQAttr::kUsage, usage)) &&
         usage == NUQAttrValue::kUsage3DPart;
}

bool IsMandatoryShape(const NUQEntitySR& representation) {
  bool isMandatory = false;
  return representation->GetType().IsKindOf(NUQTypeName::k3DShape) &&
         SUCCEEDED(NUQPLMClientCoreAttrMgr(representation.Get(), kPrdModelerKey)
                       .GetBoolean(NUQAttr::kIsMandatory, isMandatory)) &&
         isMandatory;
}

bool IsAssemblyRep(const NUQEntitySR& representation) {
  return representation->GetType().IsKindOf(NUQTypeName::kXCADAssemblyRepReference);
}

HRESULT GetComponentLogicalId(const NUQIPLMComponent_var& component, NUQUnicodeString& logicalId) {
  const NUQPLMID id = NUQPLMID::GetPLMIDFromAdpIdentificator(component->GetAdpID());
  if (id.AsSimple().IsNull()) return E_FAIL;
  logicalId = id.AsSimple().GetLogicalIdAsString();
  return S_OK;
}

bool ListInstancesOfBothSorts(const Object& reference, Entities& instances) {
  return NUQPrdNavigationServices::ListChildrenOfType(reference, instances,
                                                      {NUQPLMCoreType::Instance, NUQPLMCoreType::RepInstance});
}

/// The objects that an assembly's table can designate, each under its logical identifier: the first of that
/// identifier in the order of the search.
using ByLogicalId = std::unordered_map<std::string, NUQBaseUnknown*>;

void Note(const Object& object, ByLogicalId& objects) {
  if (NUQUnicodeString logicalId; SUCCEEDED(GetComponentLogicalId(object, logicalId))) {
    objects.try_emplace(logicalId.Utf8(), object->GetImpl());
  }
}

/// The assembly's own instances of both sorts.
ByLogicalId IndexInstancesUnder(const Object& assembly) {
  ByLogicalId objects;
  Entities instances;
  if (!ListInstancesOfBothSorts(assembly, instances)) return objects;
  for (const NUQEntitySR& instance : instances) Note(instance, objects);
  return objects;
}

bool IsXCADPart(const NUQIPrdXCADReference_var& reference) {
  return reference && reference->IsXCADReferenceWithoutAssemblyRep();
}

/// The assembly, then what the instances of each reference of the walk point at, in order, as far as the first
/// reference that cannot be listed. An external-CAD part is not looked into.
ByLogicalId IndexReferencesFrom(const Object& assembly) {
  ByLogicalId objects;
  Note(assembly, objects);
  NUQWalk<Object>().Run(assembly, [&](const Object& reference, std::vector<Object>& next) {
    if (IsXCADPart(reference)) return NUQWalkStep::Skip;
    Entities instances;
    if (!ListInstancesOfBothSorts(reference, instances)) return NUQWalkStep::Stop;

    for (const NUQEntitySR& instance : instances) {
      bool isProduct = false;
      Object target = NUQPrdNavigationServices::GetRefOrRepRef(instance, isProduct);
      if (!target) continue;
      Note(target, objects);
      if (isProduct) next.push_back(std::move(target));
    }
    return NUQWalkStep::Descend;
  });
  return objects;
}

/// What an XCAD id leads to in one assembly: E_FAIL for an id that stands for both an instance and a reference, or
/// whose object is not there.
struct Resolution {
  NUQBaseUnknown* object = nullptr;
  XCADMappingObject mapping;
};

/// The resolutions of an assembly's ids, kept in the order of its table, in which callers mostly ask for them, and
/// found by open addressing over their places: a look-up reads one slot and one resolution, and a walk through the
/// table reads the resolutions one after the other.
class Resolutions {
 public:
  /// Null for an id that the table does not hold. Asks the processor for what the look-up of an id a few lines
  /// further on reads, so that a walk through the table in its order finds those in its caches.
  const Resolution* Find(std::string_view id) const {
    const std::size_t place = PlaceOf(id, NUQStringHash{}(id));
    if (place == 0) return nullptr;
    if (const std::size_t ahead = place - 1 + kAhead; ahead < entries_.size()) {
      const Entry& entry = entries_[ahead];
      NUQPrefetch(slots_.data() + (entry.hash & Mask()));
      // The object's header may straddle two lines.
      NUQPrefetch(entry.resolution.object);
      NUQPrefetch(reinterpret_cast<const char*>(entry.resolution.object) + sizeof(NUQBaseUnknown) - 1);
      NUQPrefetch(entry.resolution.mapping.GetQurimID().Utf8().data());
    }
    return &entries_[place - 1].resolution;
  }

  /// An id that the table holds again stands for nothing.
  void Add(std::string_view id, Resolution resolution) {
    const std::size_t hash = NUQStringHash{}(id);
    if (const std::size_t place = PlaceOf(id, hash); place != 0) {
      entries_[place - 1].resolution = {};
      return;
    }
    if ((entries_.size() + 1) * 2 > slots_.size()) Rehash(std::max<std::size_t>(16, slots_.size() * 2));
    entries_.push_back({std::string(id), hash, std::move(resolution)});
    Place(hash, entries_.size());
  }

 private:
  struct Entry {
    std::string id;
    std::size_t hash = 0;
    Resolution resolution;
  };
  /// `place` is one past the entry's index, and 0 in a free slot. `tag` spares reading the entries of other ids.
  struct Slot {
    std::uint32_t tag = 0;
    std::uint32_t place = 0;
  };

  /// How many lines ahead a look-up asks for the slot, the object and the logical identifier that the look-up of
  /// that line reads: enough for the loads to arrive while the caller handles the lines between, also while other
  /// processes keep the memory busy.
  static constexpr std::size_t kAhead = 8;

  static std::uint32_t TagOf(std::size_t hash) { return static_cast<std::uint32_t>(hash >> 32U); }
  std::size_t Mask() const { return slots_.size() - 1; }

  /// One past the index of the id's entry, or 0.
  std::size_t PlaceOf(std::string_view id, std::size_t hash) const {
    if (slots_.empty()) return 0;
    for (std::size_t slot = hash & Mask();; slot = (slot + 1) & Mask()) {
      const Slot& candidate = slots_[slot];
      if (candidate.place == 0) return 0;
      if (candidate.tag == TagOf(hash) && entries_[candidate.place - 1].id == id) return candidate.place;
    }
  }

  void Place(std::size_t hash, std::size_t place) {
    std::size_t slot = hash & Mask();
    while (slots_[slot].place != 0) slot = (slot + 1) & Mask();
    slots_[slot] = {TagOf(hash), static_cast<std::uint32_t>(place)};
  }

  /// `size` is a power of two.
  void Rehash(std::size_t size) {
    slots_.assign(size, {});
    for (std::size_t index = 0; index < entries_.size(); ++index) {
      Place(entries_[index].hash, index + 1);
    }
  }

  std::vector<Entry> entries_;
  /// A power of two, at most half full.
  std::vector<Slot> slots_;
};

Resolutions ResolveAll(const XCADMappingTable& table, const Object& assembly) {
  std::optional<ByLogicalId> instances;
  std::optional<ByLogicalId> references;
  Resolutions resolutions;
  table.ForEachEntry([&]<class Mapping>(std::string_view id, const Mapping& mapping) {
    constexpr bool isInstance = std::is_same_v<Mapping, XCADMappingInstance>;
    std::optional<ByLogicalId>& objects = isInstance ? instances : references;
    if (!objects) objects = isInstance ? IndexInstancesUnder(assembly) : IndexReferencesFrom(assembly);

    const auto found = objects->find(mapping.GetQurimID().Utf8());
    resolutions.Add(id, {found == objects->end() ? nullptr : found->second, mapping});
  });
  return resolutions;
}

/// A caller resolves the ids of an assembly one by one, and each look-up would read the whole table and search the
/// whole structure. So all ids are resolved at the first, and kept for as long as nothing in the session changes;
/// no entity that they name can have gone meanwhile.
struct AssemblyLookup {
  HRESULT tableResult = E_FAIL;
  Resolutions resolutions;
};

const AssemblyLookup& LookupIn(const NUQIPrdXCADReference& assembly) {
  struct Known {
    std::uint64_t revision = 0;
    std::unordered_map<const NUQBaseUnknown*, AssemblyLookup> byAssembly;
  };
  thread_local Known known;
  if (const std::uint64_t revision = NUQPLMClientCore::ContentRevision(); known.revision != revision) {
    known = {revision, {}};
  }
  const auto [entry, isNew] = known.byAssembly.try_emplace(assembly.GetImpl());
  if (isNew) {
    XCADMappingTable table;
    entry->second.tableResult = assembly.GetMappingTable(table);
    if (SUCCEEDED(entry->second.tableResult)) entry->second.resolutions = ResolveAll(table, &assembly);
  }
  return entry->second;
}

}  // namespace

class NUQEPrdXCADReference final : public NUQIPrdXCADReference {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetMappingTable(XCADMappingTable& table) const override {
    NUQBaseUnknown_var representation;
    if (!IsXCADReference() || FAILED(GetXCADAssemblyRepReference(representation))) return E_FAIL;

    const NUQOmxAny value = NUQPC2GetExtensionAttributeValue(
        representation.Get(), NUQPLMTypeH(NUQTypeName::kXCADRepExtension), NUQAttr::kMappingTable);
    const auto* text = value.As<NUQUnicodeString>();
    return text ? XCADMappingParser::TranslateToMappingTable(*text, this, table) : E_FAIL;
  }

  HRESULT GetXCADAssemblyRepReference(NUQBaseUnknown_var& representation) const override {
    Entities instances;
    if (!NUQPrdNavigationServices::ListChildrenOfType(this, instances, {NUQPLMCoreType::RepInstance})) return E_FAIL;

    const bool is3DPart = Is3DPart(this);
    for (const NUQIPLMClientCoreRepInstance_var instance : instances) {
      const NUQEntitySR candidate = instance ? instance->GetRepReference() : nullptr;
      if (candidate && (is3DPart ? IsMandatoryShape(candidate) : IsAssemblyRep(candidate))) {
        representation = candidate;
        return S_OK;
      }
    }
    return !is3DPart && IsXCADReference() ? FindAggregatedAssemblyRep(representation) : E_FAIL;
  }

  HRESULT GetObjectFromXCADId(const NUQUnicodeString& id, NUQIPrdObject_var& object,
                              XCADMappingObject& mapping) const override {
    if (object) return E_INVALIDARG;
    const AssemblyLookup& lookup = LookupIn(*this);
    NUQ_RETURN_IF_FAILED(lookup.tableResult);

    const Resolution* found = lookup.resolutions.Find(id.Utf8());
    if (!found || !found->object) return E_FAIL;
    object = found->object;
    if (!object) return E_FAIL;
    mapping = found->mapping;
    return S_OK;
  }

  bool IsXCADReferenceWithoutAssemblyRep() const override {
    NUQBaseUnknown_var representation;
    return IsXCADReference() && FAILED(GetXCADAssemblyRepReference(representation));
  }

  bool IsXCADReference() const override {
    const NUQIPC2Extensions_var extensions = this;
    return extensions && extensions->FindExtension(NUQPLMTypeH(NUQTypeName::kXCADExtension), kPrdModelerKey);
  }

 private:
  /// An assembly representation can belong to its reference without being instantiated under it.
  HRESULT FindAggregatedAssemblyRep(NUQBaseUnknown_var& representation) const {
    const NUQIPC2Component_var component = this;
    Entities aggregated;
    // A listing that fails leaves the list empty, which the next line tests.
    if (component)
      std::ignore = component->ListAggregated(NUQPLMTypeH(NUQTypeName::kXCADAssemblyRepReference), aggregated);
    if (aggregated.IsEmpty()) return E_FAIL;
    representation = aggregated.First();
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdXCADReference, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPrdXCADReference, NUQEPrdXCADReference);

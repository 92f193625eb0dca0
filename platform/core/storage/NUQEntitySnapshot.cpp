/*
 * Captures an instance's attribute values, extensions and annexes on construction, and writes them
 * onto a new instance of the same type and target in Restore. Values serves the instance and its
 * extensions alike.
 */
#include "NUQEntitySnapshot.h"

#include "NUQEntityStore.h"
#include "NUQPLMAttributeNames.h"

NUQEntitySnapshot::Values::Values(const NUQEntity& entity) : type(entity.GetType()) {
  bySlot.reserve(type.Attributes().size());
  // WriteTo looks each value up by SlotOf, so the order of Attributes() has to be the slot order.
  for (const NUQPLMAttribute& attribute : type.Attributes()) bySlot.push_back(entity.Value(attribute));
}

void NUQEntitySnapshot::Values::WriteTo(NUQEntity& entity) const {
  for (const NUQPLMAttribute& attribute : type.Attributes()) {
    // The values were read from an entity of the same type, so each is accepted.
    if (&attribute != type.ModifiedAttribute()) std::ignore = entity.Write(attribute, bySlot[type.SlotOf(attribute)]);
  }
}

NUQEntitySnapshot::NUQEntitySnapshot(const NUQEntity& instance) : target_(instance.Target()), values_(instance) {
  // With its old name the new instance would stand in the way of its own naming.
  if (const NUQPLMAttribute* name = values_.type.FindAttribute(NUQAttr::kExternalId)) {
    // Emptied rather than erased, so that later values keep their slots.
    values_.bySlot[values_.type.SlotOf(*name)] = {};
  }
  for (const NUQEntity* extension : instance.Children(NUQPLMCoreType::Extension)) extensions_.emplace_back(*extension);

  const NUQAnnexes* annexes = instance.FindAnnexes();
  if (!annexes) return;
  for (const auto& annex : *annexes) {
    // An annex whose Snapshot gives null is left out of the restored instance.
    if (std::unique_ptr<NUQAnnex> snapshot = annex->Snapshot()) annexes_.push_back(std::move(snapshot));
  }
}

NUQEntity* NUQEntitySnapshot::Restore(NUQEntity& father) const {
  if (!Target()) return nullptr;
  NUQEntityStore& store = NUQEntityStore::Current();
  // CheckPlace runs inside Create: a father no longer Loaded, or an Instance that would close a
  // cycle, yields null before anything is made.
  NUQEntity* instance = store.Create(values_.type, &father, Target());
  if (!instance) return nullptr;

  values_.WriteTo(*instance);
  for (const Values& extension : extensions_) extension.WriteTo(*store.Create(extension.type, instance));
  for (const auto& annex : annexes_) annex->CopyTo(*instance);
  return instance;
}

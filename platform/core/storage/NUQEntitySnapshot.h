#pragma once

#include "NUQEntity.h"

/// What an instance of either sort holds at one moment, apart from its name. It is no entity, so no search finds it.
class NUQEntitySnapshot {
 public:
  explicit NUQEntitySnapshot(const NUQEntity& instance);

  /// Null once the reference is deleted or unloaded.
  NUQEntity* Target() const { return NUQEntity::Loaded(target_.Get()); }

  /// A new instance that holds the same. Null when the reference is gone, or the place does not suit.
  NUQEntity* Restore(NUQEntity& father) const;

 private:
  /// The attributes of the instance or of one of its extensions.
  struct Values {
    explicit Values(const NUQEntity& entity);
    void WriteTo(NUQEntity& entity) const;

    const NUQPLMType& type;
    std::vector<NUQOmxAny> bySlot;
  };

  NUQOmxSR<NUQEntity> target_;
  Values values_;
  std::vector<Values> extensions_;
  std::vector<std::unique_ptr<NUQAnnex>> annexes_;
};

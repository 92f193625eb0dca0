#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "NUQEntity.h"
#include "NUQOmbDesignation.h"
#include "NUQSemanticRelation.h"

/// What the loaded entities hold at one moment: their places, attributes, semantic relations and published objects.
class StructureDump {
 public:
  /// Of `first` and all entities made after it.
  explicit StructureDump(const NUQEntity& first);

  /// Says which entity has come, gone or changed since; empty when none has.
  std::string FindChange() const;
  /// A line for each entity as it was, by physical identifier: its type, place, attributes but the date of the last
  /// write, semantic relations and published object. Sessions that made the same entities in turn give the same lines.
  std::vector<std::string> Lines() const;
  /// Says which index disagrees with what the entities hold now: a name that does not find its bearer, a child that its
  /// father does not list, a semantic relation that its path or its last element does not find. Empty when all agree.
  std::string FindDisagreement() const;

 private:
  struct Relation {
    bool operator==(const Relation&) const = default;

    NUQComplexId path;
    std::vector<NUQOmxAny> values;
  };
  struct Record {
    explicit Record(const NUQEntity& entity);
    /// The part in which the entity differs now, or null.
    const char* FindChange() const;
    /// The index that disagrees with the entity, or null.
    const char* FindDisagreement() const;
    std::string Line() const;

    NUQOmxSR<NUQEntity> entity;
    const NUQEntity* father;
    const NUQEntity* target;
    std::vector<NUQOmxAny> values;
    std::vector<Relation> relations;
    NUQOmbDesignation published;
  };

  static std::vector<Relation> RelationsOf(const NUQEntity& entity);

  std::vector<Record> records_;
  std::uint64_t nextId_;
};

#pragma once

#include <memory>
#include <vector>

#include "NUQNameMap.h"
#include "NUQResult.h"
#include "NUQUnicodeString.h"

/// What an identifier of an external CAD system (an XCAD id) stands for.
class XCADMappingObject {
 public:
  XCADMappingObject() = default;
  explicit XCADMappingObject(NUQUnicodeString logicalId) : logicalId_(std::move(logicalId)) {}

  /// The logical identifier of the PLM object.
  const NUQUnicodeString& GetQurimID() const { return logicalId_; }

 private:
  NUQUnicodeString logicalId_;
};

/// An entry that stands for an instance.
class XCADMappingInstance : public XCADMappingObject {
 public:
  using XCADMappingObject::XCADMappingObject;
};

/// An entry that stands for a reference.
class XCADMappingReference : public XCADMappingObject {
 public:
  using XCADMappingObject::XCADMappingObject;
};

/// Leads from XCAD ids to instances and references. `XCADMappingParser` fills it; copies share their entries.
class XCADMappingTable {
 public:
  /// E_FAIL, with the argument untouched, when the id stands for no object of that kind. Constant time.
  HRESULT GetInstanceFromXCADId(std::string_view id, XCADMappingInstance& instance) const {
    return entries_ ? Find(entries_->instances, id, instance) : E_FAIL;
  }
  HRESULT GetReferenceFromXCADId(std::string_view id, XCADMappingReference& reference) const {
    return entries_ ? Find(entries_->references, id, reference) : E_FAIL;
  }

  /// Calls `visit(id, instance)` for each entry of an instance, and `visit(id, reference)` for each of a reference, in
  /// the order of the table's lines.
  template <class Visitor>
  void ForEachEntry(Visitor&& visit) const {
    if (!entries_) return;
    for (const Line& line : entries_->lines) {
      if (line.instance) {
        visit(std::string_view(line.instance->first), line.instance->second);
      } else {
        visit(std::string_view(line.reference->first), line.reference->second);
      }
    }
  }

 private:
  friend class XCADMappingParser;

  /// One entry of the table, in one of the two maps, whose elements stay where they are.
  struct Line {
    const NUQNameMap<XCADMappingInstance>::value_type* instance = nullptr;
    const NUQNameMap<XCADMappingReference>::value_type* reference = nullptr;
  };
  /// Not copied, as the lines point into the maps.
  struct Entries {
    Entries() = default;
    Entries(const Entries&) = delete;
    Entries& operator=(const Entries&) = delete;

    NUQNameMap<XCADMappingInstance> instances;
    NUQNameMap<XCADMappingReference> references;
    std::vector<Line> lines;
  };

  template <class Mapping>
  static HRESULT Find(const NUQNameMap<Mapping>& mappings, std::string_view id, Mapping& mapping) {
    const auto found = mappings.find(id);
    if (found == mappings.end()) return E_FAIL;
    mapping = found->second;
    return S_OK;
  }

  std::shared_ptr<const Entries> entries_;
};

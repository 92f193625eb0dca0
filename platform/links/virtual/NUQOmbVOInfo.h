#pragma once

#include "NUQHandle.h"

/// Which changes of a virtual object concern the links that point at it.
struct NUQOmbVOUpdateFlavour {
  enum class UpdateFlavour { ContextOnly = 0, TargetOutOfContext = 1, TargetInContext = 2, Unknown = 3, Nothing = 4 };

  std::uint16_t levelSensitivity = 0;
  UpdateFlavour flavour = UpdateFlavour::Unknown;
};

/// A virtual object in flat form: its instances, representation instance and target in one list, and its flavour.
class NUQOmbVOInfo {
 public:
  const NUQListPtrNUQBaseUnknown& GetListOfPO() const { return objects_; }
  void SetListOfPO(NUQListPtrNUQBaseUnknown objects) { objects_ = std::move(objects); }
  NUQOmbVOUpdateFlavour GetUpdateFlavour() const { return flavour_; }
  void SetUpdateFlavour(NUQOmbVOUpdateFlavour flavour) { flavour_ = flavour; }

 private:
  NUQListPtrNUQBaseUnknown objects_;
  NUQOmbVOUpdateFlavour flavour_;
};

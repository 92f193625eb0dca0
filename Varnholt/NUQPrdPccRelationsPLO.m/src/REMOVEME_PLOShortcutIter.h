#pragma once

#include "NUQIPLOInfoIterator.h"
#include "NUQIPLOIterator.h"
#include "PLMIIterator.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

/// Hands out the descriptors that the publication services have found, forward only. Its two interfaces draw from the
/// same supply.
class REMOVEME_PLOShortcutIter final : public NUQIPLOIterator {
  NUQ_DECLARE_CLASS;

 public:
  /// The descriptions that it makes get `contract`.
  REMOVEME_PLOShortcutIter(PLMIIterator_var descriptors, NUQIPLOInfo::UpdateContract contract)
      : descriptors_(std::move(descriptors)), contract_(contract) {}

  HRESULT Next(NUQIPrdObject_var& root, NUQListValNUQIPrdObject_var& path, NUQIPrdObject_var& port) override;
  HRESULT NextPLOInfo(NUQIPLOInfo_var& description);

  /// Not supported: these report a programming error and answer E_NOTIMPL.
  HRESULT NextPLO(NUQILinkableObject_var& plo) override;
  HRESULT Rewind() override;
  HRESULT Reset();

 private:
  HRESULT NextDescriptor(PLMIOmbVirtualObjectDescriptor_var& descriptor);

  PLMIIterator_var descriptors_;
  NUQIPLOInfo::UpdateContract contract_;
};

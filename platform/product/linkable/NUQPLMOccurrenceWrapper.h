#pragma once

#include "NUQIPLMNavRepInstance.h"
#include "NUQIPLMNavRepOccurrence.h"
#include "NUQPLMCoreType.h"

class NUQPLMOccurrenceWrapperIterator;

/// A value that reads an occurrence of either kind.
class NUQPLMOccurrenceWrapper {
 public:
  explicit NUQPLMOccurrenceWrapper(const NUQBaseUnknown* occurrence = nullptr) : occurrence_(occurrence) {}

  /// False for what is no occurrence, or no longer one.
  bool IsValid() const;
  /// The occurrences of its direct children of the core type, in creation order.
  HRESULT ScanChildren(NUQPLMOccurrenceWrapperIterator& children, NUQPLMCoreType type) const;

  /// These are null for anything but a representation occurrence.
  NUQIPLMNavRepInstance_var GetRelatedRepInstance() const;
  NUQIPLMNavRepOccurrence_var GetPLMNavRepOccurrenceObject() const { return occurrence_; }

 private:
  NUQBaseUnknown_var occurrence_;
};

/// Yields the children of a wrapped occurrence.
class NUQPLMOccurrenceWrapperIterator {
 public:
  /// E_FAIL past the end.
  HRESULT Next(NUQPLMOccurrenceWrapper& child);

 private:
  friend class NUQPLMOccurrenceWrapper;

  NUQListValNUQBaseUnknown_var occurrences_;
  int yielded_ = 0;
};

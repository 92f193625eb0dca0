#pragma once

#include <string_view>

#include "NUQIPrdIterator.h"

/// The groups, one for each discipline, in which a reference keeps its assembly connections. Each answers
/// `NUQIPLMPrivAssemblyConnections`.
///
/// A product reference is its own and only group, and answers E_FAIL to whatever is not stated here.
class NUQIPLMPrivAssemblyConnectionsDisciplines : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMPrivAssemblyConnectionsDisciplines);

 public:
  virtual HRESULT AddDiscipline(std::string_view name, NUQBaseUnknown_var& group) = 0;
  virtual HRESULT RemoveDiscipline(const NUQBaseUnknown_var& group) = 0;
  /// 1 for a product reference.
  virtual HRESULT Count(int& count) const = 0;
  /// Drops what is cached. A product reference caches nothing: S_OK.
  virtual HRESULT Refresh() = 0;
  virtual HRESULT RemoveAll() = 0;
  virtual HRESULT GetDisciplineByName(std::string_view name, NUQBaseUnknown_var& group) const = 0;
  /// Past the end it answers E_FAIL.
  virtual HRESULT Iterator(NUQIPrdIterator_var& iterator) const = 0;
};

using NUQIPLMPrivAssemblyConnectionsDisciplines_var = NUQHandle<NUQIPLMPrivAssemblyConnectionsDisciplines>;

#pragma once

#include <vector>

#include "NUQIPrdNameServer.h"
#include "NUQNameMap.h"

using NUQHashDicNUQIPLMIdentifierSet = NUQNameMap<NUQIPLMIdentifierSet_var>;

/// The module's name server. It holds its objects, and drops the deleted ones when it comes across them.
class NUQBasicNameServer final : public NUQIPrdNameServer {
  NUQ_DECLARE_CLASS;

 public:
  /// Starts afresh with these objects. E_FAIL when two bear one name; all are filed nevertheless.
  HRESULT Initialize(const NUQListPtrNUQIPLMIdentifierSet& objects);

  HRESULT IsNameFree(const NUQUnicodeString& name) override;
  HRESULT ReserveName(const NUQUnicodeString&) override { return S_OK; }
  HRESULT ComputeUniqueName(const NUQUnicodeString& prefix, NUQUnicodeString& name) override;
  HRESULT CancelReservation(const NUQUnicodeString&) override { return S_OK; }
  HRESULT Rename(const NUQUnicodeString&, NUQIPLMIdentifierSet*) override { return E_NOTIMPL; }
  HRESULT Insert(const NUQUnicodeString& name, NUQIPLMIdentifierSet* object) override;
  HRESULT RemoveName(const NUQUnicodeString& name) override;
  HRESULT RemoveObject(NUQIPLMIdentifierSet* object) override;
  HRESULT Remove(const NUQUnicodeString& name, NUQIPLMIdentifierSet* object) override;

 private:
  /// Null when the name is free. Deleted holders are purged on the way.
  NUQIPLMIdentifierSet_var FindLiveHolder(const NUQUnicodeString& name);

  NUQHashDicNUQIPLMIdentifierSet holders_;
  /// Those whose name had a holder already.
  std::vector<NUQIPLMIdentifierSet_var> clashes_;
};

/*
 * Hands out the entries of a list of virtual object descriptors, either as separate root, path and
 * target or as a finished description. Both ways draw on the same `descriptors_` through
 * `NextDescriptor`, so a caller keeps to one of them for a given walk. A failure of the list's
 * `Next` is passed on unchanged, while an entry that lacks an expected part ends in
 * `NUQPrdFailFatally`.
 */
#include "REMOVEME_PLOShortcutIter.h"

#include "NUQPLOInfo.h"
#include "NUQPrdFailFatally.h"
#include "NUQPrdPLOPaths.h"
#include "NUQRegistration.h"

namespace {

constexpr std::string_view kProgrammerError = "!\"Programmer error\"";

HRESULT Unsupported(std::string_view condition, NUQSourceLocation where = NUQSourceLocation::current()) {
  // The caller sees E_NOTIMPL only if the fatal error returns.
  NUQFatalErrorSimple(condition, where);
  return E_NOTIMPL;
}

}  // namespace

HRESULT REMOVEME_PLOShortcutIter::NextDescriptor(PLMIOmbVirtualObjectDescriptor_var& descriptor) {
  NUQBaseUnknown_var element;
  NUQ_RETURN_IF_FAILED(descriptors_->Next(element));
  descriptor = element;
  return descriptor ? S_OK : NUQPrdFailFatally("spVOD");
}

HRESULT REMOVEME_PLOShortcutIter::Next(NUQIPrdObject_var& root, NUQListValNUQIPrdObject_var& path,
                                       NUQIPrdObject_var& port) {
  PLMIOmbVirtualObjectDescriptor_var descriptor;
  NUQ_RETURN_IF_FAILED(NextDescriptor(descriptor));
  NUQIPLMComponent_var rootComponent;
  NUQ_RETURN_IF_FAILED(descriptor->GetRoot(rootComponent.Out()));
  root = rootComponent;
  if (!root) return NUQPrdFailFatally("!!rovRoot");

  const NUQOmbDesignation& shortcut = descriptor->GetDesignation();
  const NUQListValNUQIPrdObject_var instances = NUQPrdInstancesOf(shortcut.components);
  // A component without the product interface became null in the conversion, so this one search
  // tests them all. It runs before the append, and `path` gets no null element.
  if (instances.Contains(nullptr)) return NUQPrdFailFatally("!!roPofi[roPofi.Size()]");
  // Appends to what the caller's path already holds, so a caller reusing the handle empties it
  // between calls.
  path.AppendAll(instances);
  port = shortcut.target;
  return port ? S_OK : NUQPrdFailFatally("!!rovPrdObject");
}

HRESULT REMOVEME_PLOShortcutIter::NextPLOInfo(NUQIPLOInfo_var& description) {
  PLMIOmbVirtualObjectDescriptor_var descriptor;
  NUQ_RETURN_IF_FAILED(NextDescriptor(descriptor));
  const NUQOmbDesignation& shortcut = descriptor->GetDesignation();

  const NUQILinkableObject_var repInstance = shortcut.repInstance;
  // An entry may lack a representation instance; only one that is there but not linkable is an
  // error.
  if (shortcut.repInstance && !repInstance) return NUQPrdFailFatally("!!spPLORepInst");
  NUQListValNUQIPrdObject_var path = NUQPrdInstancesOf(shortcut.components);
  if (path.Contains(nullptr)) return NUQPrdFailFatally("!!ploPOFI[ploPOFI.Size()]");
  const NUQILinkableObject_var target = shortcut.target;
  if (!target) return NUQPrdFailFatally("!!spPLOTarget");

  // Assigned last, so that a failure above leaves `description` as it was.
  description = NUQMake<NUQPLOInfo>(std::move(path), repInstance, target, contract_);
  return S_OK;
}

HRESULT REMOVEME_PLOShortcutIter::NextPLO(NUQILinkableObject_var&) { return Unsupported(kProgrammerError); }

HRESULT REMOVEME_PLOShortcutIter::Rewind() { return Unsupported(kProgrammerError); }

HRESULT REMOVEME_PLOShortcutIter::Reset() { return Unsupported("!\"Not Implemented\""); }

NUQ_DEFINE_PLAIN(REMOVEME_PLOShortcutIter, "NUQnull");
NUQ_BIND_BOA(NUQIPLOIterator, REMOVEME_PLOShortcutIter);
NUQ_BIND_TIE(NUQIPLOInfoIterator, REMOVEME_PLOShortcutIter);

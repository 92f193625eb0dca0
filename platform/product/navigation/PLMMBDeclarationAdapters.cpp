/*
 * Turns client core paths into a declaration and tells the listeners. The three methods share the
 * local `Declare`, which differs only by operation and whose null result becomes E_INVALIDARG.
 */
#include "PLMIMoveToDeclarations.h"
#include "PLMIOperationDeclaration.h"

namespace {

using Operation = NUQUFOServiceOutput::Operation;

/// Null when the paths are not fit. Their elements are copied, since a path holds no reference on them.
NUQOmxSR<NUQUFOServiceOutput> Declare(Operation operation, const NUQListPtrNUQIPLMClientCorePath& paths) {
  NUQList<NUQUFOServiceOutput::Path> copies;
  for (const auto& path : paths) {
    NUQUFOServiceOutput::Path elements;
    // One unfit path drops the whole declaration. With three paths of which the second is empty,
    // the function returns here and no listener hears of the first, since the announcement comes
    // only after the loop.
    if (!path || FAILED(path->GetElements(elements)) || elements.IsEmpty()) return nullptr;
    copies.Append(std::move(elements));
  }
  return copies.IsEmpty() ? nullptr : NUQUFOServiceOutput::Declare(operation, std::move(copies));
}

}  // namespace

HRESULT PLMMBOperationDeclarationAdapter::DeclareInsert(const NUQListPtrNUQIPLMClientCorePath& paths,
                                                        NUQUFOServiceOutput*& output) {
  if (output) return E_INVALIDARG;
  // `Detach` passes the handle's reference on to the caller, who must release it.
  output = Declare(Operation::Insert, paths).Detach();
  return output ? S_OK : E_INVALIDARG;
}

HRESULT PLMMBMoveToDeclarationsAdapter::BeginMoveTo(const NUQListPtrNUQIPLMClientCorePath& paths) {
  // The record is tested and then released by this method; the listeners have been told by then.
  return Declare(Operation::BeginMoveTo, paths) ? S_OK : E_INVALIDARG;
}

HRESULT PLMMBMoveToDeclarationsAdapter::EndMoveTo(const NUQListPtrNUQIPLMClientCorePath& paths) {
  return Declare(Operation::EndMoveTo, paths) ? S_OK : E_INVALIDARG;
}

#pragma once

#include "NUQFormat.h"
#include "NUQHandle.h"

/// The clipboard protocol of documents. A component named "PrdCCPOpeness_" and a type's name offers it to take over the
/// paste of that type; only `PasteObjects` is asked of such a component.
class NUQICutAndPastable : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQICutAndPastable);

 public:
  using Objects = NUQListValNUQBaseUnknown_var;

  /// A listing gives the formats in which the action that follows it is possible. An integer counts the objects that
  /// were acted on.
  virtual NUQListPtrNUQFormat ListCopyFormats(const Objects& objects) const = 0;
  virtual int CopyObjects(const Objects& objects, const NUQFormat* format) = 0;
  virtual NUQBaseUnknown_var GetPasteTarget(const NUQFormat* format) const = 0;
  virtual NUQListPtrNUQFormat ListPasteFormats(const Objects& objects) const = 0;
  /// Appends the new objects to `pasted`, and answers them too.
  virtual Objects PasteObjects(Objects objects, Objects& pasted, const NUQFormat* format) = 0;
  virtual int CutObjects(const Objects& objects, const NUQFormat* format) = 0;
  virtual int DeleteObjects(const Objects& objects) = 0;
  virtual NUQListPtrNUQFormat ListLinkFormats(const Objects& objects) const = 0;
  virtual Objects LinkObjects(const Objects& objects, const NUQFormat* format) = 0;
  virtual NUQListPtrNUQFormat ListMoveFormats(const Objects& objects) const = 0;
  virtual int MoveObjectsIn(const Objects& objects, const NUQFormat* format) = 0;
  virtual int MoveObjectsOut(const Objects& objects, const NUQFormat* format) = 0;
};

using NUQICutAndPastable_var = NUQHandle<NUQICutAndPastable>;

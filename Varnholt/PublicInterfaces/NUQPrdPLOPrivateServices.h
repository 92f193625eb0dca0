#pragma once

#include "NUQIPLMNavOccurrence.h"
#include "NUQIPrdLinkableObjectMediator.h"
#include "VarnholtExport.h"

/// The rules and conversions behind product linkable objects (PLOs). A path lists first instances from the root down.
class VARNHOLT_EXPORT NUQPrdPLOPrivateServices {
 public:
  /// A known shortcoming of an object that a PLO leads to.
  class VARNHOLT_EXPORT PLOOnPC2Issue {
   public:
    static const PLOOnPC2Issue REPINST_DOES_NOT_ADHERE_TO_NUQIBUILDPATH;

    PLOOnPC2Issue(const PLOOnPC2Issue& other);
    PLOOnPC2Issue(PLOOnPC2Issue&& other) noexcept;
    ~PLOOnPC2Issue();

    const NUQUnicodeString& GetMessage() const { return message_; }

   private:
    explicit PLOOnPC2Issue(NUQUnicodeString message);

    NUQUnicodeString message_;
  };

  /// The father of the first instance; E_FAIL, with `root` empty, when there is none.
  static HRESULT GetRootFromPath(const NUQListValNUQIPrdObject_var& path, NUQIPrdObject_var& root);
  /// The reference of the last instance, or `root` for an empty path. `reference` must be empty.
  static HRESULT GetLastReferenceFromPath(const NUQIPrdObject_var& root, const NUQListValNUQIPrdObject_var& path,
                                          NUQIPrdObject_var& reference);
  static HRESULT GetPLOManagerFromRepInstance(const NUQIPrdRepInstance_var& repInstance, NUQIPrdObject_var& father);

  /// Whether each instance lies under the reference of the one before. It records no error.
  static HRESULT CheckValidityOfDescription(const NUQListValNUQIPrdObject_var& path);
  /// Whether the representation instance and the target, either of which may be null, lie at the end of the path. It
  /// refuses with the catalogued error of the first broken rule. The path itself is taken on trust.
  static HRESULT CheckPLOInput(NUQIPrdObject_var root, const NUQListValNUQIPrdObject_var& path,
                               NUQIPrdRepInstance* repInstance, const NUQBaseUnknown* target);

  /// `occurrence` must be empty. The root occurrence is made, or synchronised, if need be, which is logged; a root
  /// reference that has several gets one more. It takes time in proportion to the path.
  static HRESULT GetOccurrenceFromPathOfFirstInstances(const NUQListValNUQIPrdObject_var& path,
                                                       NUQIPrdObject_var& occurrence);
  /// `path` must be empty. It begins with the product for which the root occurrence was made, if there is one.
  static HRESULT GetPathOfFirstPrdInstancesFromPrdOccurrence(const NUQIPLMNavOccurrence_var& occurrence,
                                                             NUQListValNUQIPrdObject_var& path);

  /// `elements` are the designated object, then the objects of its selection path. A description that is passed in is
  /// reset and filled; otherwise a new one is made.
  static HRESULT FromElementListToPLOInfo(const NUQListValNUQBaseUnknown_var& elements, NUQIPLOInfo_var& description);
  /// A new description with everything but the depth. Another one that `destination` held is reset, for all its
  /// holders.
  static HRESULT DuplicatePLOInfo(const NUQIPLOInfo_var& source, NUQIPLOInfo_var& destination);
  /// The snapshot of the same representation instance and target at the end of another path. `newPlo` must be empty,
  /// and is after any failure.
  static HRESULT ComputeNewPLOFromPLOAndNewPath(const NUQIPrdLinkableObjectMediator_var& oldPlo,
                                                const NUQIPrdObject_var& root,
                                                const NUQListValNUQIPrdObject_var& newPath,
                                                NUQIPrdLinkableObjectMediator_var& newPlo);
  /// Whether `subPath` is not empty and ends `fullPath`; `offset` then receives the number of instances before it.
  static bool IsAnInstanceOf(const NUQListValNUQIPrdObject_var& fullPath, const NUQListValNUQIPrdObject_var& subPath,
                             int& offset);

  /// Where issues are handed in. It records nothing.
  static HRESULT LogPLOOnPC2Issue(const PLOOnPC2Issue& issue);
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "NUQFreeLists.h"
#include "NUQGuid.h"
#include "NUQResult.h"

// Each library says which it is: its dictionary-fill functions go to the section NUQ_MODULE_TABLE, and what it
// registers is filed under NUQ_MODULE_FRAMEWORK. A program that says nothing is an application.
#ifndef NUQ_MODULE_TABLE
#define NUQ_MODULE_TABLE qzlom_application
#define NUQ_MODULE_FRAMEWORK "Application"
#endif

class NUQMetaClass;
class NUQSysWeakRef;
template <class T, bool kCastsImplicitly>
class NUQCounted;

/// Asks for the object itself, whatever its class.
inline constexpr IID CLSID_NUQBaseUnknown = IID::FromName("NUQBaseUnknown");

enum class NUQComponentState { Destroyed = 2 };

/// The base of every component, interface, extension and forwarding object.
///
/// A component and the extensions and forwarding objects attached to it are one object to their users: holding any of
/// them keeps the component alive, `QueryInterface` leads from each to all, and `GetImpl` is their common identity.
/// Counts are not atomic: one thread at a time uses an object.
class NUQBaseUnknown {
 public:
  /// The most derived interface among a class's bases.
  using NUQInterface = NUQBaseUnknown;
  /// The class whose meta object is the base of a derived class's. Restate it in a plain class that inherits the
  /// bindings and extensions of another one.
  using NUQBaseClass = NUQBaseUnknown;

  static constexpr const IID& ClassId() { return CLSID_NUQBaseUnknown; }
  static NUQMetaClass* MetaObject();

  NUQBaseUnknown(const NUQBaseUnknown&) = delete;
  NUQBaseUnknown& operator=(const NUQBaseUnknown&) = delete;

  /// Small objects, above all the extensions that come and go with their handles, are kept for reuse on a free list of
  /// the thread that frees them (`NUQFreeLists`); larger ones go to the heap. Outside the sanitizer build only, where a
  /// reused block would hide a use after free. Inline, so that the size of a class is known where it is made.
  [[gnu::returns_nonnull]] static void* operator new(std::size_t size);
  static void operator delete(void* object, std::size_t size) noexcept;

  /// For handles: a new object carries one reference, and goes with its last.
  void AddRef() const {
    if (references_++ == 0) impl_->references_++;
  }
  void Release() const {
    if (--references_ == 0) const_cast<NUQBaseUnknown*>(this)->OnLastRelease();
  }

  /// Hands out the interface with one reference, or null and E_NOINTERFACE.
  HRESULT QueryInterface(const IID& iid, NUQBaseUnknown*& out) const {
    out = AcquireInterface(iid);
    return out ? S_OK : E_NOINTERFACE;
  }
  template <class Interface>
  HRESULT QueryInterface(Interface*& out) const {
    out = static_cast<Interface*>(AcquireInterface(Interface::ClassId()));
    return out ? S_OK : E_NOINTERFACE;
  }
  HRESULT QueryInterface(const IID& iid, void** out) const;

  /// The component behind this interface. It carries no reference.
  NUQBaseUnknown* GetImpl() const { return impl_; }
  bool IsEqual(const NUQBaseUnknown* other) const { return other && other->impl_ == impl_; }
  /// True once the component has been deleted or unloaded. It stays safe to hold and to call.
  bool IsNull() const { return impl_->isNull_; }

  virtual NUQMetaClass* GetMetaObject() const { return MetaObject(); }
  /// The name of the class; for a late-typed component, of its late type.
  const char* IsA() const;
  /// Whether the name is that of the class, of the component's late type or of one of their bases, or of an interface
  /// that the component answers.
  bool IsAKindOf(std::string_view name) const;

  /// A weak reference to the component, whichever interface is asked.
  NUQCounted<NUQSysWeakRef, false> GetComponentWeakRef() const;

  /// Tells an extension what became of its component; on `Destroyed` it drops what it holds.
  virtual HRESULT ChangeComponentState(NUQComponentState) { return S_OK; }

 protected:
  NUQBaseUnknown() = default;
  /// Pure, so that no object is of this class alone: deleting an attachment then guesses no destructor of its own.
  virtual ~NUQBaseUnknown() = 0;

  /// Makes the component answer `IsNull`, and tells its extensions.
  void MarkDestroyed();

 private:
  friend class NUQAttachments;

  NUQBaseUnknown* AcquireInterface(const IID& iid) const;
  void OnLastRelease();

  NUQBaseUnknown* impl_ = this;
  /// Of a component, its first attachment; of an attachment, the next one.
  NUQBaseUnknown* attached_ = nullptr;
  /// `GetMetaObject`, once it has been needed.
  const NUQMetaClass* meta_ = nullptr;
  /// An attachment holds one reference on its component while it has any itself.
  mutable std::uint32_t references_ = 1;
  bool isNull_ = false;
  /// An attachment that lives as long as its component.
  bool isKept_ = false;
  /// Of a component, how many of its attachments fall in each of the groups of classes (see `NUQAttachments`), so that
  /// looking for a class that it has none of reads no attachment.
  std::uint16_t attachedGroups_ = 0;
};

inline NUQBaseUnknown::~NUQBaseUnknown() = default;

// In the sanitizer build they are the heap's, out of line.
#ifndef __SANITIZE_ADDRESS__
inline void* NUQBaseUnknown::operator new(std::size_t size) {
  using qzl::internal::NUQFreeLists;
  if (size <= NUQFreeLists::kLargest) return qzl::internal::freeLists.Take(NUQFreeLists::ClassOf(size));
  return ::operator new(size);
}

inline void NUQBaseUnknown::operator delete(void* object, std::size_t size) noexcept {
  // The block is larger than `size`.
  using qzl::internal::NUQFreeLists;
  if (size <= NUQFreeLists::kLargest) return qzl::internal::freeLists.Keep(object, NUQFreeLists::ClassOf(size));
  ::operator delete(object);
}
#endif

using IUnknown = NUQBaseUnknown;

namespace qzl::internal {

/// The meta object of an interface; every call with one name gives the same.
NUQMetaClass* DeclareInterface(const IID& iid, NUQMetaClass* base, const char* name, const char* framework);

/// This header as the compiler names it, which places the platform's headers: beside it where they are installed, in
/// the folders beside its own in the source tree.
constexpr std::string_view kModelerHeader = __FILE__;

/// The framework of an interface that a header declares: the platform's when the header is one of the platform's, else
/// that of the library that compiles the declaration, which is the library that declares it or one that uses it.
consteval const char* DeclaringFramework(std::string_view header, const char* compiling) {
  std::string_view platform = kModelerHeader.substr(0, kModelerHeader.rfind('/') + 1);
  if (constexpr std::string_view folder = "modeler/"; platform.ends_with(folder)) {
    platform.remove_suffix(folder.size());
  }
  return header.starts_with(platform) ? "VarnholtPlatform" : compiling;
}

}  // namespace qzl::internal

#define NUQ_INTERFACE_MEMBERS(Interface, Base)                    \
 public:                                                          \
  using NUQInterface = Interface;                                 \
  using NUQBaseClass = Interface;                                 \
  static constexpr const char* ClassName() { return #Interface; } \
  NUQMetaClass* GetMetaObject() const override { return MetaObject(); }

/// Opens the body of an interface that derives from the interface `Base`. Its identifier is made from its name; it is
/// filed under the framework of the library whose header declares it.
#define NUQ_DECLARE_DERIVED_INTERFACE(Interface, Base)                                                                \
  NUQ_INTERFACE_MEMBERS(Interface, Base)                                                                              \
  static constexpr const IID& ClassId() { return kClassId; }                                                          \
  static NUQMetaClass* MetaObject() {                                                                                 \
    static NUQMetaClass* const meta = qzl::internal::DeclareInterface(                                                \
        kClassId, Base::MetaObject(), #Interface, qzl::internal::DeclaringFramework(__FILE__, NUQ_MODULE_FRAMEWORK)); \
    return meta;                                                                                                      \
  }                                                                                                                   \
                                                                                                                      \
 private:                                                                                                             \
  static constexpr IID kClassId = IID::FromName(#Interface)

/// Opens the body of an interface that derives from `NUQBaseUnknown`.
#define NUQ_DECLARE_INTERFACE(Interface) NUQ_DECLARE_DERIVED_INTERFACE(Interface, NUQBaseUnknown)

/// Opens the body of an interface with an assigned identifier; `NUQ_DEFINE_INTERFACE` completes it.
#define NUQ_DECLARE_MODULE_INTERFACE(Interface)    \
  NUQ_INTERFACE_MEMBERS(Interface, NUQBaseUnknown) \
  static const IID& ClassId();                     \
  static NUQMetaClass* MetaObject()

/// Opens the body of a class; `NUQ_DEFINE_EXTENSION` or `NUQ_DEFINE_PLAIN` completes it. A class that merely derives
/// from one interface and is never looked up needs neither: it answers that interface.
#define NUQ_DECLARE_CLASS                                               \
 public:                                                                \
  NUQMetaClass* GetMetaObject() const override { return MetaObject(); } \
  static const char* ClassName();                                       \
  static NUQMetaClass* MetaObject()

#include "NUQSysWeakRef.h"

#include "NUQRegistration.h"

/// Lives as long as its component, and then clears the component's weak reference.
class NUQWeakRefAnchor final : public NUQBaseUnknown {
  NUQ_DECLARE_CLASS;

 public:
  ~NUQWeakRefAnchor() override { weakRef_->component_ = nullptr; }

  NUQOmxSR<NUQSysWeakRef> WeakRef() const {
    weakRef_->component_ = GetImpl();
    return weakRef_;
  }

 private:
  NUQOmxSR<NUQSysWeakRef> weakRef_ = NUQMake<NUQSysWeakRef>();
};
NUQ_DEFINE_EXTENSION(NUQWeakRefAnchor, ClassKind::Stateful, "NUQBaseUnknown");

NUQOmxSR<NUQSysWeakRef> NUQBaseUnknown::GetComponentWeakRef() const {
  NUQBaseUnknown* anchor = ToCreateBOA(impl_, NUQWeakRefAnchor::MetaObject(), qzl::internal::Create<NUQWeakRefAnchor>);
  return NUQOmxSR<NUQWeakRefAnchor>::Adopt(static_cast<NUQWeakRefAnchor*>(anchor))->WeakRef();
}

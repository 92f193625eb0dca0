#pragma once

#include "NUQIType.h"
#include "NUQModelerAdapter.h"
#include "PLMIReplaceReference.h"

/// Replaces in place. A modeler adds its rules by overriding the steps, which run in the order of their declaration.
class PLMReplaceReferenceAdapter : public NUQModelerAdapter<PLMIReplaceReference> {
 public:
  /// E_INVALIDARG for an empty list, a null or deleted instance and a null or deleted reference.
  HRESULT ReplaceReference(const NUQListPtrNUQIPLMNavInstance& instances, NUQIPLMNavReference* reference,
                           NUQListPtrNUQIPLMNavInstance& replaced) override;
  HRESULT ReplaceReference(const NUQListPtrNUQIPLMNavInstance& instances, NUQIPLMNavReference* reference,
                           NUQListPtrNUQIPLMNavInstance& replaced, NUQUFOServiceOutput*& output) override;

 protected:
  /// A failure refuses the whole list.
  virtual HRESULT CheckInstancesBeforeReplace(const NUQListValNUQBaseUnknown_var&) const { return S_OK; }

  /// Asked for every instance before any is changed. The old reference is null when it is not loaded.
  virtual bool IsReplaceOperationValidated(NUQIPLMNavInstance* /*instance*/, NUQIPLMNavReference* /*oldReference*/,
                                           NUQIPLMNavReference* /*newReference*/) const {
    return true;
  }
  /// The type that the instance needs under the new reference, by default "WEQInstance". It keeps its own, so that must
  /// be of this kind.
  virtual HRESULT GetProposedType(NUQIPLMNavInstance* instance, NUQIPLMNavReference* reference,
                                  NUQIType_var& type) const;

  /// Around the change of each instance, with its own father. A failure leaves the remaining ones as they are.
  virtual HRESULT DoPreOperation(NUQIPLMNavReference* /*father*/, NUQIPLMNavInstance* /*instance*/) { return S_OK; }
  virtual HRESULT DoPostOperation(NUQIPLMNavReference* /*father*/, NUQIPLMNavInstance* /*instance*/) { return S_OK; }
  /// In place of the other form when the replacement is to be declared as `output`.
  virtual HRESULT DoPostOperation(NUQIPLMNavReference* /*father*/, NUQIPLMNavInstance* /*instance*/,
                                  NUQUFOServiceOutput* /*output*/) {
    return S_OK;
  }

 private:
  HRESULT ReplaceAll(const NUQListValNUQBaseUnknown_var& instances, NUQIPLMNavReference* reference,
                     NUQListPtrNUQIPLMNavInstance& replaced, NUQUFOServiceOutput* output);
  HRESULT Validate(NUQIPLMNavInstance* instance, NUQIPLMNavReference* reference) const;
  HRESULT Repoint(NUQIPLMNavInstance* instance, NUQIPLMNavReference* reference, NUQUFOServiceOutput* output);
};

/*
 * Gathers what designates a linkable object in a product structure: a path of first instances, a
 * representation instance, a target, an update contract and a depth. Callers fill it through a
 * constructor, the setters or an existing object, then ask `GetPLO` for the snapshot. The root is
 * not stored, so it depends on the path.
 */
#pragma once

#include "NUQIPrdLinkableObjectMediator.h"
#include "NUQOmbVOInfo.h"
#include "VarnholtExport.h"

/// The description of a product linkable object. Make one with `NUQMake`. Its operations are those of `NUQIPLOInfo`,
/// `NUQIPrivatePLOInfo` and `NUQIPrdLinkableObjectMediator`, which it all answers.
class VARNHOLT_EXPORT NUQPLOInfo : public NUQIPLOInfo {
  NUQ_DECLARE_CLASS;

 public:
  NUQPLOInfo();
  explicit NUQPLOInfo(NUQListValNUQIPrdObject_var path);
  // Both handles have the same type, so the compiler accepts them swapped: the representation
  // instance comes first, then the target.
  NUQPLOInfo(NUQListValNUQIPrdObject_var path, NUQILinkableObject_var repInstance, NUQILinkableObject_var target,
             UpdateContract contract);
  NUQPLOInfo(NUQListValNUQIPrdObject_var path, NUQILinkableObject_var target, UpdateContract contract);
  ~NUQPLOInfo() override;

  /// Null: the object modeler makes no descriptions.
  static NUQBaseUnknown* CreateItself();

  HRESULT GetPLO(NUQILinkableObject_var& plo) override;
  HRESULT SetFromPLO(const NUQILinkableObject_var& plo) override;
  HRESULT CheckPLOInfo() override;
  HRESULT SetPathOfFirstInstances(const NUQListValNUQIPrdObject_var& path) override;
  HRESULT SetRepInstance(const NUQILinkableObject_var& repInstance) override;
  HRESULT SetTargetObject(const NUQILinkableObject_var& target) override;
  HRESULT SetUpdateContract(UpdateContract contract) override;
  // Acts on the shared object, so whoever else holds this description sees the change too.
  HRESULT Reset() override;
  HRESULT GetRoot(NUQIPrdObject_var& root) const override;
  HRESULT GetPathOfFirstInstances(NUQListValNUQIPrdObject_var& path) const override;
  HRESULT GetTargetObject(NUQILinkableObject_var& target) const override;
  HRESULT GetRepInstance(NUQILinkableObject_var& repInstance) const override;
  HRESULT GetUpdateContract(UpdateContract& contract) const override;
  HRESULT GetType(NUQPLOType& type) const override;
  HRESULT GetOmbObjectInContext(NUQOmbObjectInContext*& object) const override;

  virtual HRESULT GetPLO(NUQILinkableObject_var& plo, bool flag);
  virtual HRESULT GetRepInstance(NUQIPrdRepInstance_var& repInstance);
  virtual HRESULT SetFromPLOWithDepth(const NUQILinkableObject_var& plo);
  virtual HRESULT GetDepth(std::uint16_t& depth) const;
  // The range is 0 to 65535; a wider count is narrowed on the way in, so 65536 would arrive as 0.
  virtual HRESULT SetDepth(const std::uint16_t& depth);
  virtual HRESULT SetFromOmbVOInfo(const NUQOmbVOInfo& info);
  virtual HRESULT GetOmbVOInfo(NUQOmbVOInfo& info) const;
  virtual HRESULT GetRefObj(NUQILinkableObject_var& object);
  /// E_FAIL, with the identity, when the application has no position services.
  virtual HRESULT GetTransformation(NUQMathTransformation& position);
  /// E_NOTIMPL.
  virtual HRESULT Evaluate(NUQBaseUnknown_var& result);
  /// `occurrence` must be empty.
  virtual HRESULT GetOccurrence(NUQIPrdObject_var& occurrence);
  /// Only snapshots can be compared.
  bool IsSamePLO(const NUQIPrdLinkableObjectMediator*) const { return false; }

 private:
  HRESULT RequireRoot() const;
  // The result goes out through `plo` alone; no member keeps it.
  HRESULT BuildSnapshot(const NUQListPtrNUQIPLMComponent& components, NUQILinkableObject_var& plo) const;
  HRESULT ReportBuildFailure(HRESULT failure) const;

  NUQListValNUQIPrdObject_var path_;
  NUQILinkableObject_var target_;
  NUQILinkableObject_var repInstance_;
  // A context and an input are compatible only with equal contracts, so a description left at TIC
  // does not match a TOC one.
  UpdateContract contract_ = UpdateContract::TIC;
  // `ComputePLOWithDepthMngt` compares a snapshot's depth with the number of leading instances two
  // paths share: 2 for A, B, C and A, B, D. `DuplicatePLOInfo` does not copy it.
  std::uint16_t depth_ = 0;
};

#pragma once

#include "NUQIAdpEnvironment.h"
#include "NUQIPLMClientCoreEntity.h"
#include "NUQModelerAdapter.h"
#include "PLMIPublications.h"

/// The publications of the extended reference. The modeler says through the hooks what its ports are like.
class PLMPublicationsAdapter : public NUQModelerAdapter<PLMIPublications> {
 public:
  HRESULT Count(int& count) const override;
  HRESULT GetByName(std::string_view identifier, PLMIPublication_var& publication) const override;
  HRESULT Iterator(PLMIIterator*& iterator) const override;

  HRESULT Remove(const NUQBaseUnknown* publication) override;
  HRESULT RemoveByName(std::string_view identifier) override;
  HRESULT RemoveAll() override;

  HRESULT AddFromType(const NUQIType_var& type, std::string_view identifier,
                      const NUQListValNUQIHyxParm_var& publicParameters,
                      const NUQListValNUQIHyxParm_var& controlledParameters, const NUQILinkableObject_var& pointed,
                      PLMIPublication_var& publication) override;
  HRESULT AddFromType(const NUQIType_var& type, std::string_view identifier,
                      const NUQListValNUQIHyxParm_var& publicParameters,
                      const NUQListValNUQIHyxParm_var& controlledParameters,
                      const PLMIOmbVirtualObjectDescriptor& pointed, PLMIPublication_var& publication) override;
  HRESULT AddFromProxy(const NUQIInstance_var& proxy, std::string_view identifier,
                       const NUQILinkableObject_var& pointed, PLMIPublication_var& publication) override;
  HRESULT AddFromProxy(const NUQIInstance_var& proxy, std::string_view identifier,
                       const PLMIOmbVirtualObjectDescriptor& pointed, PLMIPublication_var& publication) override;

  HRESULT DuplicatePublication(const NUQBaseUnknown* original, std::string_view identifier,
                               PLMIPublication_var& publication) override;
  HRESULT ReplaceAndRenamePublication(const NUQBaseUnknown* publication, const NUQILinkableObject_var& pointed,
                                      std::string_view identifier) override;

  /// Called for the representation reference that a new port points into.
  virtual HRESULT PrepareRepresentationLoadMode(const NUQIPLMComponent* representation) = 0;
  /// The knowledge package that holds the modeler's types.
  virtual NUQString GetModelerName() const = 0;
  virtual NUQModelerKey GetPublicationModelerKey() const { return GetModelerKey(); }
  virtual HRESULT ValuateAttributeLists(NUQIPLMClientCoreSpecializedEntity* port,
                                        const NUQListValNUQIHyxParm_var& publicParameters,
                                        const NUQListValNUQIHyxParm_var& controlledParameters) = 0;
  virtual HRESULT GetCurrentEnvironment(const NUQIAdpEnvironment*& environment) const = 0;
  /// The type from which those of all its ports derive.
  virtual HRESULT GetPortTypeName(NUQUnicodeString& name) const = 0;
  /// Whether a new port is entered in the event log.
  virtual bool AnnouncesCreation() const { return false; }

 private:
  struct Request;

  bool Owns(const NUQBaseUnknown* publication) const;
  NUQIType_var PortType() const;
  HRESULT CheckIdentifier(std::string_view identifier) const;
  HRESULT Add(const Request& request, PLMIPublication_var& publication);
  HRESULT Complete(const Request& request, const NUQIType_var& type, const NUQEntitySR& port);
  void Announce(const NUQBaseUnknown* port) const;
};

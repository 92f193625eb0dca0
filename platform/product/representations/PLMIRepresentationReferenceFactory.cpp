#include "PLMIRepresentationReferenceFactory.h"

#include "NUQInstantiateComponent.h"

HRESULT GetRepresentationReferenceFactory(std::string_view modeler, PLMIRepresentationReferenceFactory*& factory) {
  return NUQInstantiateComponent("PLM" + NUQString(modeler) + "RepFactoryImpl", factory);
}

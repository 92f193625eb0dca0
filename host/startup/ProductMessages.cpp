#include "ProductMessages.h"

#include "NUQMsgCatalog.h"
#include "NUQOmbVOServices.h"
#include "NUQProductErrorCatalog.h"
#include "PLMFLPPublicationServices.h"

namespace {

constexpr NUQMessage kProductErrors[] = {
    // Structure
    {"ProductERR_33", "The instance already is one of that product, so there is nothing to replace."},
    {"ProductERR_35", "The product cannot be placed there: the assembly would contain itself."},

    // Aggregation rules
    {"ProductERR_3200", "Only products and representations can be placed in a product."},
    {"ProductERR_3201", "A 3D part cannot contain other products."},
    {"ProductERR_3202", "A terminal product cannot contain other products."},
    {"ProductERR_3203", "The object is designed at a larger scale than the product that would contain it."},
    {"ProductERR_3204", "A 3D part has its own shape and cannot take another 3D shape."},

    // Creation of references
    {"ProductERR_2313", "The type {1} cannot be used for a 3D part: it is reserved for product references."},
    {"ProductERR_2314", "The type {1} cannot be used for a product reference: it is reserved for 3D parts."},

    // Representations
    {"ProductERR_32", "The representation cannot be replaced by itself. Choose another representation."},
    {"ProductERR_2317", "The representation still holds legacy data and cannot be cloned. Migrate its data first."},

    // Paste and clone
    {"ProductERR_803",
     "{1} cannot be pasted there: the assembly would contain itself, or it would be used both as a continuous "
     "quantity and as an ordinary product."},
    {"ProductERR_812", "Nothing can be pasted into the representation {1}. Paste onto a product instead."},

    // Linkable objects
    {"ProductERR_1200",
     "The path is empty, or one of its instances does not lie under the reference of the one before it."},
    {"ProductERR_1201",
     "The target is missing, or is neither a port nor a connection and so needs its representation instance."},
    {"ProductERR_1202", "The port or connection does not belong to the last reference of the path."},
    {"ProductERR_1203", "A link into a representation needs a target."},
    {"ProductERR_1204", "The representation instance does not lie under the last reference of the path."},
    {"ProductERR_1205", "The target does not lie in the representation that the representation instance shows."},
    {"ProductERR_1206", "The root of a link must be a product reference or a representation reference."},
    {"ProductERR_1207", "The target does not lie in the main stream of a representation."},
    {"ProductERR_1208", "The path does not start under the given root."},
    {"ProductERR_1209", "A link to or into a representation needs a representation instance."},
    {"ProductERR_1210", "The target does not lie in the representation that is given as the root."},
    {"ProductERR_1211", "The representation instance does not lie under the given root."},
    {"ProductERR_1212", "The target does not belong to the given root."},

    // Ports
    {"ProductERR_2302", "The reference already has a port named {1}. Choose another name, or remove that port first."},

    // Knowledge functions and controlled attributes
    {"ProductERR_815", "A representation that is about to be removed cannot be made mandatory."},
    {"ProductERR_2318",
     "Graphical modifications can be kept only on a root occurrence. Pass the root of the assembly."},
    {"ProductERR_2319",
     "Transient graphical properties can be reset only on a root occurrence. Pass the root of the assembly."},
    {"ProductERR_2320", "Graphical properties can be reset only on a root occurrence. Pass the root of the assembly."},
    {"ProductERR_2321", "An effectivity can be set only in the variability space ActivateDeactivate."},
    {"ProductERR_2322",
     "The effectivity of the instance could not be written, even after its configuration was loaded."},

    // Repositioning
    {"ProductERR_2323", "The occurrence is covered by the legacy repositioning model: migrate its data first."},

    // Freezing
    {"ProductERR_2500", "The rule that checks freezing and unfreezing could not be run: {1}"},
    {"ProductERR_2501", "A business rule refuses to freeze or unfreeze this instance: {1}"},

    // Positioning rules
    {"ProductERR_3001",
     "A logical node can only be placed under another logical node. Choose a logical node as its parent."},
    {"ProductERR_3002",
     "Only an instance that lies directly under a logical node can be given a positioning specification. Move the "
     "instance under a logical node first."},
    {"ProductERR_3005",
     "The positioning target must be the architecture target of the instance's logical node, or lie below it. Choose a "
     "target there, or give the node an architecture target."},
    {"ProductERR_3006",
     "A shell axis system can position a logical node only when it directly holds the node's architecture target. "
     "Choose that shell, or the architecture target itself."},
    {"ProductERR_3007",
     "The axis system cannot be cloned while a logical node that it is the architecture target of is positioned on a "
     "shell. Remove that positioning specification first."},
    {"ProductERR_3008",
     "The new positioning target repeats, contains or lies inside another target of the instance. Choose an "
     "independent target, or remove the other one first."},
    {"ProductERR_3009",
     "An instance of a logical node can have only one positioning specification. Remove the one that is not needed."},
    {"ProductERR_3010",
     "A logical node can only be replaced by another logical node. Choose a logical node as the replacement."},
    {"ProductERR_3011",
     "The architecture target of a logical node must be that of its parent, or lie below it. Change the architecture "
     "target, or take the node out of its parent first."},
    {"ProductERR_3012",
     "The positioning target lies inside the architecture of a child logical node. Choose a target outside it, or "
     "place the instance under that node."},
    {"ProductERR_3013",
     "A logical node can only be positioned on its own architecture target or on a shell axis system around it. Choose "
     "one of these."},
    {"ProductERR_3014",
     "A logical node cannot replace a product of another kind. Remove the product and add the logical node instead."},
    {"ProductERR_3015", "A shell axis system holds exactly one child. Replace its child, or choose another parent."},
    {"ProductERR_3016",
     "The only child of a shell axis system cannot be removed. Replace the child, or remove the shell."},
    {"ProductERR_3017",
     "An instance that has positioning specifications can only be pasted under a logical node. Choose a logical node, "
     "or remove the specifications first."},
    {"ProductERR_3018",
     "The architecture target of the logical node contains a positioning target of one of its siblings. Remove that "
     "positioning specification, or change the architecture target."},
    {"ProductERR_3019",
     "A logical node can be the parent or the child of another only when both have an architecture target. Give each "
     "of them one."},
    {"ProductERR_3020",
     "The architecture target of a logical node cannot be determined: it has several, or its target is not loaded. "
     "Keep exactly one and load it."},
    {"ProductERR_3021",
     "The axis system is a positioning target, and would come to lie inside the architecture of a child logical node. "
     "Choose another parent, or remove the positioning specification first."},

    // Deformability
    {"ProductERR_3102", "A product can only be deformed from a product of the same type."},
    {"ProductERR_3103", "A 3D part can only be deformed from a 3D part, and an assembly only from an assembly."},
    {"ProductERR_3104", "A product can only be deformed from a product that comes from the same CAD system."},
};

constexpr NUQMessage kPublicationErrors[] = {
    {NUQPublicationError::kOtherRoot,
     "A port can only publish a place that is reached from its own reference. Describe the place from there."},
    {NUQPublicationError::kCircle, "A port cannot publish itself, neither directly nor through other ports."},
};

constexpr NUQMessage kTypeNames[] = {{"3DPart", "3D Part"}};

constexpr NUQMessage kVirtualObjectErrors[] = {
    {NUQVOCheckError::kNoChain, "The instances do not form a path."},
    {NUQVOCheckError::kRepInstanceElsewhere, "The representation instance does not continue the path."},
    {NUQVOCheckError::kTargetOutsideRepresentation, "The target lies outside the representation."},
    {NUQVOCheckError::kPortElsewhere, "The port belongs to another reference."},
    {NUQVOCheckError::kTargetWithoutRepInstance, "The target cannot be reached without a representation instance."},
    {NUQVOCheckError::kConnectionElsewhere, "The connection belongs to another reference."},
    {NUQVOCheckError::kTargetDeleted, "The target has been deleted or unloaded."},
};

}  // namespace

void VarnholtHost::RegisterProductMessages() {
  NUQMsgCatalog::Register(NUQProductErrorCatalog, kProductErrors);
  NUQMsgCatalog::Register(NUQPublicationError::kCatalog, kPublicationErrors);
  NUQMsgCatalog::Register("NUQPLMNewAddedTypes", kTypeNames);
  NUQMsgCatalog::Register(NUQVOCheckError::kCatalog, kVirtualObjectErrors);
}

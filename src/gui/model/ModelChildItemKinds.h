#pragma once

#include <QString>

#include <functional>
#include <optional>

class XItem;
class _itemData;
class XModflowItem;

// The kinds of tree items that a model item re-creates from the objects stored with the model.
// Each subsystem registers the factory of its own kinds (the grid, the maps, the packages...);
// a kind without a factory is passed over.
enum class ModelChildItemKind {
    Grid,
    ObservationPoints,
    HeadMap,
    FlowVectors,
    Pathlines,
    ConcentrationMap,
    DrawdownMap,
    FlowMap,
    IBSMap,
    SUBMap,
    SWI2Map,
    ParameterMap,
    TransientParameterMap,
    Package,
    // Not stored: a model's first observation points, which the model item asks for.
    NewObservationPoints,
};

// Where and how a stored child object of one data type comes back.
struct ModelChildItemRow {
    ModelChildItemKind kind;
    QString folderKey;       // the child folder of the model item (ZModelTreeLink::folderKeys)
    QString caption;         // the caption handed to the item; empty when the item names itself
    int ownerType = 0;       // the owning package's data type of parameter maps, else 0
    bool dropWithoutData = false;  // the item is deleted again when it ends up without data
};

// What a factory receives to build one item.
struct ModelChildItemRequest {
    XModflowItem* modelItem = nullptr;
    XItem* parent = nullptr;
    QString key;
    QString typeKey;
    QString caption;
    int dataType = 0;
    int ownerType = 0;
    // New result maps: the record label of the engine's output file and the map's title.
    QString resultLabel;
    QString title;
    // New concentration maps: the species' unique id and the phase (0 dissolved, 1 sorbed).
    QString speciesId;
    int phase = 0;
    // New parameter maps: the chosen array (the item copies what it keeps).
    const _itemData* parameterRecord = nullptr;
};

using ModelChildItemFactory = std::function<XItem*(const ModelChildItemRequest&)>;

// The row of a stored child object's type key; none for a type that is not re-created.
std::optional<ModelChildItemRow> modelChildItemRow(const QString& typeKey);
// Sets (or, with an empty factory, removes) the factory of a kind.
void registerModelChildItemFactory(ModelChildItemKind kind, const ModelChildItemFactory& create);
const ModelChildItemFactory& modelChildItemFactory(ModelChildItemKind kind);

#pragma once

#include "core/packages/flow/ZModflowAquiferProperty.h"

class ZMt3dData;

// A cell array whose values differ from species to species (initial concentrations, diffusion,
// reaction parameters, sink/source concentrations): every layer (layer -1 for a 2-D array) is a
// ModelData row per species, and per stress period where the array has periods. The species
// shown and edited is the model's currentSpeciesIndex. The settings row keeps the period
// statuses only. Saving an edited sink/source array switches its use on in the mixing package.
class ZMT3DMultiSpeciesData : public ZModflowAquiferProperty
{
    Q_OBJECT

public:
    // The creators pass no tree item, -1e30 and 1e30 and option true; they set the per-period
    // and 2-D flags afterwards.
    ZMT3DMultiSpeciesData(const PackageParts& parts, ZItemLink* item, int dataType, const QString& displayName,
                          const QString& description, double minimum, double maximum, const QString& hint,
                          bool option);

    QString getClassName() const override { return QStringLiteral("ZModflowAquiferProperty"); }

    // Stores the shown layer of `from` when this array is being edited (changed or not), then
    // shows the layer of `to`.
    bool ChangeSpecies(int from, int to) override;
    bool SetBasicSettingsXML() override;
    bool GetBasicSettingsXML() override;
    double GetCurrentCellValue() override;
    // Editing: StartEdit backs every species' rows up and shows the current one; FinishEdit
    // stores the changes or brings every species' rows back from the backup. No per-layer
    // working file is made: they would hold one species only.
    bool StartEdit() override;
    QString finishEditQuestion() const override;
    bool FinishEdit(EditEnd end) override;
    // The property table's rows at a cell: a header with the cell's place and the shown
    // species' value, from the loaded layer or, for another layer, the loaded row or column
    // section holding the cell; none when no loaded values hold it.
    QList<CellPropertyRow> CellInfoRows(int index3D) override;

    // Whether the data type is one of the mixing package's concentration arrays, and the flag of
    // the mixing package it switches on.
    static bool* sinkSourceFlag(ZMt3dData& transport, int dataType);
    // The stored period status of a per-period transport array (the sink/source concentrations,
    // the prescribed density and viscosity); false for another type or without stored settings.
    static bool storedPeriodStatus(ZModflowData& model, int dataType, QMap<int, StatusNote>& status);

    ZMt3dData* transport = nullptr;
};

#pragma once

#include "core/packages/flow/ZModflowAquiferProperty.h"

#include "core/model/CellEditPlace.h"

#include <QList>

#include <functional>
#include <optional>

// The wetting thresholds (WETDRY) of every layer, edited together with the model-wide rewetting
// settings IWETIT, WETFCT and IHDWET that the discretization keeps. Every edit is one request
// the interface's wetting dialog shows and hands back.
class ZModflowWetting : public ZModflowAquiferProperty
{
    Q_OBJECT

public:
    // What an edit offers the interface's editor: [IWETIT, WETFCT, IHDWET, threshold] in and out,
    // whether the layer choice (Reset) or the Apply button (shapes) is offered, and the choice
    // made; the role and the shape say where the edited threshold goes.
    struct EditRequest {
        enum Role { CurrentCell, Reset, Polygon, Vertex };
        Role role = CurrentCell;
        QList<double> values;
        bool withScope = false;   // "Apply to Current Layer" (0) or "Apply to Entire Model" (1)
        int scope = 0;
        bool withApply = false;   // applies a threshold to the bound shape's cells at once
        std::function<void(double)> apply;
        bool thresholdFocus = true;  // else the IWETIT field takes the focus
        int shape = -1;              // the polygon's or polyline's index
        int vertex = -1;
    };

    ZModflowWetting(const PackageParts& parts, ZItemLink* item);
    ~ZModflowWetting() override;

    QString getClassName() const override { return QStringLiteral("ZModflowWetting"); }

    // The loaded layer's value at the model's current cell (0 outside it).
    double GetCurrentCellValue() override;

    // ---- Edits: the interface asks for the request and hands the accepted one back ----
    // The current cell's threshold (none outside the loaded layer) or, for a Reset, the one
    // threshold for the current layer or every layer; none for a section's cell.
    std::optional<EditRequest> cellEditRequest(CellEditPlace place, int layer = 0, int row = 0, int column = 0);
    // Accepted: the rewetting settings go into the discretization and the threshold to the cell
    // or, for a Reset, to every cell of the chosen layers (stored at once).
    void applyCellEdit(const EditRequest& request);
    // The picked polygon's (polyline vertex's) threshold, a new shape's starting (and, when the
    // edit is cancelled, staying) at 0; the Apply button puts a threshold onto the shape's cells.
    std::optional<EditRequest> shapeEditRequest(bool polygon);
    void applyShapeEdit(const EditRequest& request);

private:
    // The request's values: the rewetting settings and the start threshold; none without a
    // discretization.
    std::optional<EditRequest> requestWith(EditRequest::Role role, double startThreshold) const;
    // Stores an accepted request's settings into the discretization; false for one short of
    // its four values.
    bool storeSettings(const EditRequest& request);
    QList<double>* shapeValues(const EditRequest& request);
};

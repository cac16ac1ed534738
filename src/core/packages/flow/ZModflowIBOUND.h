#pragma once

#include "core/packages/flow/ZModflowAquiferProperty.h"

// The flow engine's boundary array IBOUND (> 0 active, 0 inactive, < 0 fixed head). A replace
// by polygons or polylines keeps the values whole (halves go up) and the model's buffer of the
// current layer equal to the edited layer, so the grid shows the new boundary at once.
class ZModflowIBOUND : public ZModflowAquiferProperty
{
    Q_OBJECT

public:
    ZModflowIBOUND(const PackageParts& parts, ZItemLink* item, const QString& displayName, const QString& description,
        double minimum, double maximum);

    QString getClassName() const override { return QStringLiteral("ZModflowIBOUND"); }

    void ApplyPolygonData(int code) override;
    void ApplyAllPolygonData(int code, const ZModflowShapeCells::Progress& progress = {}) override;
    void ApplyPolylineData(bool replace) override;
    void ApplyAllPolylineData(bool replace, const ZModflowShapeCells::Progress& progress = {}) override;

    // Asks the model's views to show the boundary buffer again.
    virtual void RefreshBoundaryDisplay();

public slots:
    // The model's IBOUND buffer of the current layer becomes the edited layer again.
    void RestoreIBOUND();
};

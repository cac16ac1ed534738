#pragma once

#include "core/packages/flow/ZModflowAquiferProperty.h"

// The transport engines' boundary array ICBUND, kept like IBOUND: whole values after a replace
// and the model's ICBOUND buffer of the current layer in step with the edited layer.
class ZModflowICBOUND : public ZModflowAquiferProperty
{
    Q_OBJECT

public:
    ZModflowICBOUND(const PackageParts& parts, ZItemLink* item, const QString& displayName, const QString& description,
        double minimum, double maximum);

    QString getClassName() const override { return QStringLiteral("ZModflowICBOUND"); }

    void ApplyPolygonData(int code) override;
    void ApplyAllPolygonData(int code, const ZModflowShapeCells::Progress& progress = {}) override;
    void ApplyPolylineData(bool replace) override;
    void ApplyAllPolylineData(bool replace, const ZModflowShapeCells::Progress& progress = {}) override;

    virtual void RefreshBoundaryDisplay();
};

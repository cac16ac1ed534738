#pragma once

#include "core/packages/zonebudget/CompositeZone.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"

#include <QList>

// The zone numbers of ZONEBUDGET: a 3-D integer array edited like every model array, kept in
// the rows of the type it was built with (as a rule "MDT_NumericZone"), reporting the type
// MDT_ZoneBudget; with the composite zones in its settings document and the writer of the zone
// file "zonebudget.zones". A new object reads the stored composite zones.
class ZModflowZoneBudget : public ZModflowAquiferProperty
{
    Q_OBJECT

public:
    ZModflowZoneBudget(int dataType, const PackageParts& parts, ZItemLink* item, const QString& displayName,
                       const QString& description, double defaultValue, int realValued, double minimum,
                       double maximum);
    ~ZModflowZoneBudget() override;

    QString getClassName() const override { return QStringLiteral("ZModflowZoneBudget"); }

    // Writes folder + "zonebudget.zones": "NLAY NROW NCOL", one zone array per layer (CONSTANT
    // or "INTERNAL () flag" with rows), then the composite-zone lines (at most 100). -1 when
    // nothing is to be built, else the build status (1 written, 2 failed, 3 cancelled, 5 not
    // opened).
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    // The settings document: "Header", "CommonData", "Details", one "CompositeZone" per zone.
    bool SetBasicSettingsXML() override;
    // Reads the document; the composite zones read are appended.
    bool GetBasicSettingsXML() override;

    // Zones written in place of the stored rows (a batch run's zone file read from an array
    // file): one list of NCOL x NROW values per layer. The model's own zones stay untouched.
    void setZoneArrays(const QList<QList<double>>& layers) { m_zoneArrays = layers; m_useZoneArrays = true; }
    // The zones of one layer that the file receives; count ones when nothing of that size is there.
    QList<double> layerZones(int layer, int count) const;

    QString DataVersion = QStringLiteral("1.00");
    QList<CompositeZone> compositeZones;

    // The stored composite zones of a settings document (an empty list when there are none).
    static QList<CompositeZone> readCompositeZones(const QByteArray& document);

private:
    // This class's part of a stored settings document: its details and composite zones.
    void readOwnSettings(const QByteArray& document);

    QList<QList<double>> m_zoneArrays;
    bool m_useZoneArrays = false;
};

#pragma once

#include <QString>

class QXmlStreamAttributes;
class QXmlStreamWriter;

// One transport species slot: its identity, whether it is simulated and the coefficients of its
// effect on fluid density and viscosity (SEAWAT). Per-species arrays are keyed by `index`.
class species
{
public:
    species();
    virtual ~species() = default;
    species(const species&) = default;
    species& operator=(const species&) = default;

    // The "Species" element's attributes of the transport model's settings document.
    void writeAttributes(QXmlStreamWriter& writer) const;
    // A missing attribute reads as the stored form's default (an active species, an empty key).
    void readAttributes(const QXmlStreamAttributes& attributes);

    QString id;
    QString displayName = QStringLiteral("species");
    double dataVersion = 1.0;
    bool isActive = false;
    bool densityOn = false;
    double drhodc = 0.0;
    double crhoref = 0.0;
    double Yield = 0.0;
    bool viscosityOn = false;
    double dmudc = 0.0;
    double cmuref = 0.0;
    int index = 0;
};

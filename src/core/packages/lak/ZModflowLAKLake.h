#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

// One lake of the lake package: a static part (the same in every stress period) kept with the
// package settings, and the values of one stress period kept with that period's lake record.
class ZModflowLAKLake
{
public:
    // Keys of m_Conc, each a list of one concentration per species slot.
    enum Concentration { Cinit = 0, Cprecip = 1, Crunoff = 2 };
    static constexpr int kSpeciesSlots = 100;

    ZModflowLAKLake();  // a random colour, every value at its default
    virtual ~ZModflowLAKLake() = default;
    ZModflowLAKLake(const ZModflowLAKLake&) = default;
    ZModflowLAKLake& operator=(const ZModflowLAKLake&) = default;

    // The "Lake" element of the package settings and of a period's lake record. The readers move
    // to the next start element and take its attributes, keeping the present values for the
    // ones missing; they always report success.
    void writeSettingsXML(QXmlStreamWriter& writer) const;
    bool readSettingsXML(QXmlStreamReader& reader);
    void writePeriodXML(QXmlStreamWriter& writer) const;
    bool readPeriodXML(QXmlStreamReader& reader);

    // The stored settings of the lakes, whose bathymetry tables' names the open check holds to the
    // rule of a file name (StoredFileNames).
    static constexpr const char* kSettingsRow = "MDT_LAK_SettingsXML";
    // Why a lake's table may not take the name as entered; empty when it may.
    static QString tableFileNameProblem(const QString& name);

    // The concentration of one kind for a species slot; 0 outside the list.
    double concentration(Concentration kind, int slot) const;
    void setConcentration(Concentration kind, int slot, double value);

    double m_DataVersion = 1.0;
    QColor m_Color;
    double m_InitialStage = 0.0;
    QString m_LakeName;
    bool m_Gage = false;
    QString m_ObsptID = QStringLiteral("none");
    double m_Weight = 1.0;
    // The unit of the lake's bathymetry table (a DATA file of the name file) read with
    // TABLEINPUT; 0 when the engine derives area and volume from the lake cells.
    int m_TableUnit = 0;
    // The table file of that unit as imported (its name and whole text), written beside the
    // lake file; lakes of one unit hold the same file. Empty when no file backs the unit.
    QString m_TableFileName;
    QString m_TableText;
    // The gage records an imported GAGE file gives the lake, as pairs of its unit and OUTTYPE
    // (-1 where the record gives none). Empty: a gage writes to the program's lake gage file.
    QList<int> m_GageOutputs;

    double m_Precipitation = 0.0;
    double m_Evaporation = 0.0;
    double m_Runoff = 0.0;
    double m_Withdraw = 0.0;
    double m_SSMN = 0.0;
    double m_SSMX = 0.0;
    QMap<int, QList<double>> m_Conc;
};

#include "core/packages/lak/ZModflowLAKLake.h"

#include "core/project/StoredFileNames.h"
#include "core/values/SettingTable.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdlib>

namespace {

QList<double> zeroLakeSlots()
{
    QList<double> values;
    for (int i = 0; i < ZModflowLAKLake::kSpeciesSlots; ++i)
        values.append(0.0);
    return values;
}

// The static part kept with the package settings, in stored order.
const SettingTable<ZModflowLAKLake>& lakeSettings()
{
    using L = ZModflowLAKLake;
    static const SettingTable<L> table{
        {"DataVersion", &L::m_DataVersion},
        {"color", &L::m_Color},
        {"InitialStage", &L::m_InitialStage},
        {"LakeName", &L::m_LakeName},
        {"gage", &L::m_Gage},
        {"weight", &L::m_Weight},
        {"ObsptID", &L::m_ObsptID},
        {"TableUnit", &L::m_TableUnit},
        {"TableFileName", &L::m_TableFileName},
        {"TableText", &L::m_TableText},
        {"GageOutputs", &L::m_GageOutputs},
    };
    return table;
}

// A lake's table's name, which the open check holds to the rule of a file name: the program writes
// the table under it and a DATA entry of the name file names it.
[[maybe_unused]] const bool kLakeTableNamesRead = StoredFileNames::add(
    ZModflowLAKLake::kSettingsRow,
    StoredFileNames::attributes(
        {{"TableFileName", "the bathymetry table of a lake", nullptr, nullptr, StoredFileNames::Line::NameFileEntry}}));

// The values of one stress period, in stored order.
const SettingTable<ZModflowLAKLake>& lakePeriodSettings()
{
    using L = ZModflowLAKLake;
    static const SettingTable<L> table{
        {"DataVersion", &L::m_DataVersion},
        {"Precipitation", &L::m_Precipitation},
        {"Evaporation", &L::m_Evaporation},
        {"Runoff", &L::m_Runoff},
        {"Withdraw", &L::m_Withdraw},
        {"SSMN", &L::m_SSMN},
        {"SSMX", &L::m_SSMX},
        {"Conc", &L::m_Conc},
    };
    return table;
}

void writeLakeElement(QXmlStreamWriter& writer, const ZModflowLAKLake& lake, const SettingTable<ZModflowLAKLake>& settings)
{
    writer.writeStartElement(QStringLiteral("Lake"));
    settings.write(writer, lake);
    writer.writeEndElement();
}

// The next start element's attributes; the reader is left at its end.
void readLakeElement(QXmlStreamReader& reader, ZModflowLAKLake& lake, const SettingTable<ZModflowLAKLake>& settings)
{
    if (!reader.readNextStartElement())
        return;
    settings.read(reader.attributes(), lake);
    reader.skipCurrentElement();
}

}  // namespace

QString ZModflowLAKLake::tableFileNameProblem(const QString& name)
{
    return StoredFileNames::entryProblem(kSettingsRow, "TableFileName", name);
}

ZModflowLAKLake::ZModflowLAKLake()
{
    // Blue is drawn first, then green, then red.
    const int blue = std::rand() % 255;
    const int green = std::rand() % 255;
    const int red = std::rand() % 255;
    m_Color = QColor(red, green, blue, 255);
    for (int kind : {Cinit, Cprecip, Crunoff})
        m_Conc.insert(kind, zeroLakeSlots());
}

double ZModflowLAKLake::concentration(Concentration kind, int slot) const
{
    return m_Conc.value(kind).value(slot, 0.0);
}

void ZModflowLAKLake::setConcentration(Concentration kind, int slot, double value)
{
    QList<double>& values = m_Conc[kind];
    while (values.size() <= slot)
        values.append(0.0);
    values[slot] = value;
}

void ZModflowLAKLake::writeSettingsXML(QXmlStreamWriter& writer) const
{
    writeLakeElement(writer, *this, lakeSettings());
}

void ZModflowLAKLake::writePeriodXML(QXmlStreamWriter& writer) const
{
    writeLakeElement(writer, *this, lakePeriodSettings());
}

bool ZModflowLAKLake::readSettingsXML(QXmlStreamReader& reader)
{
    readLakeElement(reader, *this, lakeSettings());
    return true;
}

bool ZModflowLAKLake::readPeriodXML(QXmlStreamReader& reader)
{
    readLakeElement(reader, *this, lakePeriodSettings());
    return true;
}

#include "packages/ZModflowCHDCell.h"

#include "common/XDataStream.h"
#include "packages/RecordFieldTable.h"

#include <limits>
#include <vector>

ZModflowCHDCell::ZModflowCHDCell()
{
    DataVersion = 2.0;
}

const RecordFieldTable<ZModflowCHDCell>& ZModflowCHDCell::fields()
{
    using Field = RecordField<ZModflowCHDCell>;
    constexpr double largest = std::numeric_limits<double>::max();
    // The density means something only where the option says the specified value is used.
    const Field::RowText densityText = [](const ZModflowCHDCell& c, int precision) {
        return c.HeadConversionOption == 1 ? QString::number(c.density, 'g', precision) : QStringLiteral("N/A");
    };
    using Form = RecordFormPlace;
    const char* flagTip = "A non-zero value indicates that a cell is specified as a time-variant\nspecified-head boundary.";
    const char* startTip = "This value is the prescribed hydraulic head of a cell at the start\nof a stress period.";
    const char* endTip = "This value is the prescribed hydraulic head of a cell for the last\ntime step of a stress period.";
    const char* endLabelTip = "Hydraulic head on the external source";
    const char* optionTip = "This option determines how SEAWAT converts the specified \nvalues of hs and he to reference head. ";
    const char* densityTip = "CHDDEN - Required only if CHDDENSOPT = 1. SEAWAT uses \nthis value to convert input head "
                             "values to reference head.";
    const char* densityLabelTip = "Required only if CHDDENSOPT = 1. SEAWAT uses this value to convert input head "
                                  "values to reference head.";
    std::vector<const char*> options{"Use calculated water density at the cell", "Use the specified water density value",
                                     "Use the average of the calculated water density of the overlying cells",
                                     "Input head values are reference head. No conversion."};
    std::vector<const char*> vertexOptions = options;
    vertexOptions.back() = "No conversion: Input head values are reference head. ";
    static const RecordFieldTable<ZModflowCHDCell> table(
        "ZModflowCHDCell", 'g',
        {Field("flag", &ZModflowCHDCell::flag)
             .label("Flag [-]").entry(-largest, "Flag must be a numeric value.").row(0, 12)
             .cellForm(Form(0, "leFlag", "Flag [-]:").tip(flagTip))
             .shapeForm(0, Form(0, "leFlag", "Flag [-]:").tip(flagTip), Form().wholeNumber()),
         Field("Shead", &ZModflowCHDCell::Shead)
             .label("Start Head [L]").value(Values::StartHead).setting("Start Head").variable("shead")
             .entry(-largest, "Start Head must be a numeric value.").listColumn(0, "Shead").row(1)
             .cellFileColumn(0, "Shead")
             .cellForm(Form(1, "leStartHead", "Start Head (hs) [L]:").tip(startTip))
             .shapeForm(1, Form(1, "leStartHead", "Start Head (hs) [L]:").tip(startTip)),
         Field("Ehead", &ZModflowCHDCell::Ehead)
             .label("End Head [L]").value(Values::EndHead).setting("End Head").variable("ehead")
             .entry(-largest, "End Head must be a numeric value.").listColumn(1, "Ehead").row(2)
             .cellFileColumn(1, "Ehead")
             .cellForm(Form(2, "leEndHead", "End Head (he) [L]:").tip(endTip).labelTip(endLabelTip))
             .shapeForm(2, Form(2, "leEndHead", "End Head (he) [L]:").tip(endTip).labelTip(endLabelTip)),
         Field("SheadFactor", &ZModflowCHDCell::SheadFactor),
         Field("EheadFactor", &ZModflowCHDCell::EheadFactor),
         Field("density", &ZModflowCHDCell::density)
             .label("Water Density (SEAWAT) [M/L^3]").value(Values::Density).setting("Water Density").variable("density", "Water Density (SEAWAT) [L]")
             .range(1e-20).entry(0.0, "The value for CHDDEN must be >= 0.").auxiliary(1, "CHDDEN").row(4, densityText)
             .cellFileColumn(3, "density")
             .cellForm(Form(4, "leWaterDensity", "Water Density (d) [ML<sup>-3</sup>] (SEAWAT):")
                           .tip(densityTip).labelTip(densityLabelTip))
             .shapeForm(3, Form(4, "leWaterDensity", "<html><head/><body><p>Water Density (d) [ML<span style=\" vertical-align:super;\">-3</span>] (SEAWAT):</p></body></html>")
                               .tip(densityTip).labelTip(densityLabelTip).passed(3)),
         Field("HeadConversionOption", &ZModflowCHDCell::HeadConversionOption)
             .label("Head Conversion Option (SEAWAT) [-]").auxiliary(0, "CHDDENSOPT").row(3)
             .cellFileColumn(2, "HeadConversionOption")
             .cellForm(Form(3, "cbHeadConversionOption", "Head Conversion (SEAWAT): ").tip(optionTip).choices(options))
             .shapeForm(4, Form(3, "cbHeadConversionOption", "Head Conversion (SEAWAT): ").tip(optionTip)
                               .choices(options).passed(4),
                        Form().choices(vertexOptions)),
         Field("parameterNumber", &ZModflowCHDCell::parameterNumber).value(Values::ParameterNumber).setting("Parameter Number")});
    return table;
}

XDataStream& operator<<(XDataStream& s, const ZModflowCHDCell& c)
{
    return s << c.DataVersion << c.name << c.m_id << qint32(c.Layer) << qint32(c.Column) << qint32(c.Row)
             << qint32(c.cellindex2D) << qint32(c.cellindex3D) << c.flag << c.Shead << c.Ehead << c.SheadFactor
             << c.EheadFactor << c.density << qint32(c.HeadConversionOption) << qint32(c.parameterNumber);
}

XDataStream& operator>>(XDataStream& s, ZModflowCHDCell& c)
{
    qint32 layer = 0, column = 0, row = 0, index2D = 0, index3D = 0, option = 0, parameter = 0;
    s >> c.DataVersion >> c.name >> c.m_id >> layer >> column >> row >> index2D >> index3D >> c.flag >> c.Shead
        >> c.Ehead >> c.SheadFactor >> c.EheadFactor >> c.density >> option >> parameter;
    c.Layer = layer;
    c.Column = column;
    c.Row = row;
    c.cellindex2D = index2D;
    c.cellindex3D = index3D;
    c.HeadConversionOption = option;
    c.parameterNumber = parameter;
    return s;
}

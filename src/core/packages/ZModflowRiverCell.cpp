#include "packages/ZModflowRiverCell.h"

#include "common/XDataStream.h"
#include "packages/CellConcentrations.h"
#include "packages/CellNumberBlock.h"
#include "packages/OtherAuxiliary.h"
#include "packages/ListPackagePest.h"
#include "packages/RecordFieldTable.h"

#include <limits>

ZModflowRiverCell::ZModflowRiverCell() : conc(CellConcentrations::none())
{
    DataVersion = 2.0;
}

ZModflowRiverCell::ZModflowRiverCell(int layer, int column, int row, double stage, double cond, double rbot,
                                     double thickness)
    : ZModflowRiverCell()
{
    Layer = layer;
    Column = column;
    Row = row;
    Stage = stage;
    Cond = cond;
    Rbot = rbot;
    RiverbedSedimentThickness = thickness;
}

const RecordFieldTable<ZModflowRiverCell>& ZModflowRiverCell::fields()
{
    using Field = RecordField<ZModflowRiverCell>;
    using Refinement = Field::Refinement;
    constexpr double largest = std::numeric_limits<double>::max();
    using Form = RecordFormPlace;
    const char* thicknessTip =
        "This value is used by SEAWAT to appropriately include the effects of variable-density river leakage.";
    const char* thicknessLabel = "Thickness of Riverbed Sediments (SEAWAT) [L]:";
    const char* densityLabel = "<html><head/><body><p>River Water Density (SEAWAT) [ML<span style=\" vertical-align:super;\">-3</span>]:</p></body></html>";
    const char* concentrationLabel = "<html><head/><body><p>Concentration (MT3D/SEAWAT) [ML<span style=\" vertical-align:super;\">-3</span>]:</p></body></html>";
    const char* concentrationTip = "These values are used by the SSM package of MT3D and SEAWAT.";
    static const RecordFieldTable<ZModflowRiverCell> table(
        "ZModflowRiverCell", 'G',
        {Field("Stage", &ZModflowRiverCell::Stage)
             .label("Stage [L]").value(Values::Stage).setting("River Stage").variable("stage", "River Stage [L]")
             .entry(-largest, "River Stage must be a numeric value.").listColumn(0, "Stage").row(1).cellFileColumn(0, "Stage")
             .shapefile("Stage", 0)
             .cellForm(Form(1, "leStage", "<html><head/><body><p>River Stage (h<span style=\" vertical-align:sub;\">riv</span>) [L]:</p></body></html>")
                           .labelName("LabelStage").tip("Hydraulic head in the river at the current cell "))
             .shapeForm(Values::Stage, Form(1, "leStage", "<html><head/><body><p><span style=\" font-size:9pt;\">River Stage (h</span><span style=\" font-size:9pt; vertical-align:sub;\">riv</span><span style=\" font-size:9pt;\">) [L]:</span></p></body></html>").tip("Hydraulic head in the river ")),
         Field("Rbot", &ZModflowRiverCell::Rbot)
             .label("Riverbed Bottom Elevation [L]").value(Values::RiverbedBottom).setting("Elevation of Riverbed Bottom")
             .variable("RBelevation", "Elevation of the Riverbed Bottom [L]")
             .entry(-largest, "Elevation of the Riverbed Bottom must be a numeric value.").listColumn(2, "Rbot").row(2)
             .cellFileColumn(2, "RiverbedBottomElevation")
             .shapefile("Rbot", 3)
             .cellForm(Form(2, "leRiverbedBottomElevation", "<html><head/><body><p>Elevation of the Riverbed Bottom (B<span style=\" vertical-align:sub;\">riv</span>) [L]:</p></body></html>")
                           .labelName("Plabel_3").tip("Elevation of the bottom of the riverbed at the current cell ")
                           .whatsThis("Elevation of the bottom of the riverbed at the current cell  "))
             .shapeForm(Values::RiverbedBottom, Form(2, "leRiverbedBottomElevation", "<html><head/><body><p><span style=\" font-size:9pt;\">Elevation of the Riverbed Bottom (B</span><span style=\" font-size:9pt; vertical-align:sub;\">riv</span><span style=\" font-size:9pt;\">) [L]:</span></p></body></html>")
                                                    .tip("Elevation of the bottom of the riverbed")),
         Field("Cond", &ZModflowRiverCell::Cond)
             .label("Hydraulic Conductance [L^2/T]").value(Values::Conductance, Refinement::Split).setting("Hydraulic Conductance").variable("cond").range(1e-20)
             .entry(0.0, "Hydraulic Conductance must be >= 0.").pest().listColumn(1, "Cond").row(0).cellFileColumn(1, "Conductance")
             .shapefile("Cond", 2)
             .cellForm(Form(0, "leCd", "<html><head/><body><p>Riverbed Conductance (Criv) [L<span style=\" vertical-align:super;\">2</span>T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>")
                           .labelName("Qlabel").tip("The hydraulic conductance of the riverbed at the current cell ")
                           .labelTip("Hydraulic conductance of the riverbed at the current cell "))
             .shapeForm(Values::Conductance,
                        Form(0, "leCd", "<html><head/><body><p>Riverbed Conductance per Unit Area [T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>")
                            .tip("The hydraulic conductance of the riverbed of a cell within the polygon\n is "
                                 "obtained by multiplying this value with the area of the cell."),
                        Form().label("Riverbed Conductance per Unit Length [L/T]:")
                            .labelTip("Hydraulic conductance of a cell along the polyline is obtained by multiplying "
                                      "\nthis value with the length of the polyline within the cell.")
                            .tip("The hydraulic conductance of a cell along the polyline is obtained by multiplying "
                                 "\nthis value with the length of the polyline within the cell.")),
         Field("Condfact", &ZModflowRiverCell::Condfact).shapefile("Condfact", 1),
         Field("density", &ZModflowRiverCell::density)
             .label("River Water Density (SEAWAT) [M/L^3]").value(Values::Density).setting("Density of River Water").variable("density").range(1e-20)
             .entry(0.0, "Density of River Water must be >= 0.").auxiliary(1, "RIVDEN", &ZMt3dData::RIVDEN).row(5)
             .cellFileColumn(4, "WaterDensity").shapefile("density", 5)
             .cellForm(Form(5, "leRiverWaterDensity", densityLabel)
                           .labelName("DensityLabel").tip("Density of the river water in the current cell"))
             .shapeForm(Values::Density, Form(5, "leRiverWaterDensity", densityLabel)),
         Field("RiverbedSedimentThickness", &ZModflowRiverCell::RiverbedSedimentThickness)
             .label("Thickness of Riverbed Sediments (SEAWAT) [L]").value(Values::Thickness).setting("Thickness of Riverbed Sediments").variable("RBthickness").range(1e-20)
             .entry(0.0, "Thickness of Riverbed Sediments must be >= 0.")
             .auxiliary(0, "RBDTHK", &ZMt3dData::RBDTHK).row(4).cellFileColumn(3, "RiverbedSedimentThickness")
             .shapefile("RbThick", 4)
             .cellForm(Form(3, "leRiverbedThickness", thicknessLabel).labelName("RiverbedThicknessLabel").tip(thicknessTip))
             .shapeForm(Values::Thickness, Form(4, "leRiverbedThickness", thicknessLabel).tip(thicknessTip)),
         Field("parameterNumber", &ZModflowRiverCell::parameterNumber)
             .label("Parameter Number (PEST) [-]").value(Values::ParameterNumber).setting("Parameter Number").variable("pn").range(0, ListPackagePest::kParameterLimit)
             .row(3).cellFileColumn(5, "ParameterNumber").shapefile("pn", 6)
             .cellForm(Form(4, "sbParameterNumber", "Parameter Number (PEST) [-]:")
                           .labelName("Plabel").tip("Used by PEST for estimating the Hydraulic Conductance")
                           .labelTip("Used by PEST"))
             .shapeForm(Values::ParameterNumber, Form(3, "sbParameterNumber", "Parameter Number (PEST) [-]:")
                                                     .tip("Used by PEST for estimating the Hydraulic Conductance")
                                                     .labelTip("Used by PEST for parameter estimation")),
         Field::shown("Concentration (MT3D/SEAWAT) [M/L^3]", 6,
                      [](const ZModflowRiverCell& c, int precision) { return CellConcentrations::text(c.conc, 'G', precision); },
                      "Concentration of the source fluid")
             .widget(Field::Widget::Concentrations)
             .cellForm(Form(6, "pbConc", concentrationLabel)
                           .labelName("Plabel_2").tip("Click to edit the concentration values for the SSM Package.")
                           .labelTip(concentrationTip))
             .shapeForm(Values::ParameterNumber + 1, Form(6, "pbConc", concentrationLabel).labelTip(concentrationTip))});
    return table;
}

// The place, Stage, Rbot, Cond, Condfact, density, thickness and the parameter number follow the
// strings as one block.
constexpr int kRiverNumbersBytes = CellNumberBlock::kPlaceBytes + 6 * 8 + 4;

XDataStream& operator<<(XDataStream& s, const ZModflowRiverCell& c)
{
    s << OtherAuxiliary::versionToWrite(c.DataVersion, c.otherAuxiliary) << c.name << c.m_id;
    char numbers[kRiverNumbersBytes];
    StreamBlock block = CellNumberBlock::startWriting(s, numbers, c);
    for (double v : {c.Stage, c.Rbot, c.Cond, c.Condfact, c.density, c.RiverbedSedimentThickness})
        block.put(v);
    block.put(qint32(c.parameterNumber));
    s.writeRawData(numbers, kRiverNumbersBytes);
    CellConcentrations::write(s, c.conc);
    OtherAuxiliary::write(s, c.otherAuxiliary);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowRiverCell& c)
{
    s >> c.DataVersion >> c.name >> c.m_id;
    c.conc.clear();
    char numbers[kRiverNumbersBytes];
    std::optional<StreamBlock> block = CellNumberBlock::startReading(s, numbers, kRiverNumbersBytes, c);
    if (!block)
        return s;
    c.Stage = block->takeDouble();
    c.Rbot = block->takeDouble();
    c.Cond = block->takeDouble();
    c.Condfact = block->takeDouble();
    c.density = block->takeDouble();
    c.RiverbedSedimentThickness = block->takeDouble();
    c.parameterNumber = block->takeInt();
    CellConcentrations::read(s, c.conc);
    static const double ownVersion = ZModflowRiverCell().DataVersion;
    OtherAuxiliary::read(s, c.DataVersion, ownVersion, c.otherAuxiliary);
    return s;
}

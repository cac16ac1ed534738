#include "packages/ZModflowGHBCell.h"

#include "common/XDataStream.h"
#include "packages/CellConcentrations.h"
#include "packages/CellNumberBlock.h"
#include "packages/ListPackagePest.h"
#include "packages/RecordFieldTable.h"

#include <limits>

ZModflowGHBCell::ZModflowGHBCell() : conc(CellConcentrations::none())
{
    DataVersion = 2.0;
}

ZModflowGHBCell::ZModflowGHBCell(int layer, int column, int row, double head, double conductance, double elevation)
    : ZModflowGHBCell()
{
    Layer = layer;
    Column = column;
    Row = row;
    BHead = head;
    Cond = conductance;
    ElevationOfGHB = elevation;
}

const RecordFieldTable<ZModflowGHBCell>& ZModflowGHBCell::fields()
{
    using Field = RecordField<ZModflowGHBCell>;
    using Refinement = Field::Refinement;
    constexpr double largest = std::numeric_limits<double>::max();
    using Form = RecordFormPlace;
    const char* headLabel = "Hydraulic Head on Boundary  [L]:";
    const char* numberLabel = "Parameter Number (PEST) [-]:";
    const char* elevationLabel = "GHB Elevation (SEAWAT) [L]:";
    const char* densityLabel = "<html><head/><body><p>Water Density at GHB (SEAWAT) [ML<span style=\" vertical-align:super;\">-3</span>]:</p></body></html>";
    const char* concentrationLabel = "<html><head/><body><p>Concentration (MT3D/SEAWAT) [ML<span style=\" vertical-align:super;\">-3</span>]:</p></body></html>";
    static const RecordFieldTable<ZModflowGHBCell> table(
        "ZModflowGHBCell", 'G',
        {Field("BHead", &ZModflowGHBCell::BHead)
             .label("Hydraulic Head on external source [L]").value(Values::Head).setting("Head on External Source")
             .variable("head", "Hydraulic Head on External Source  [L]")
             .entry(-largest, "Hydraulic Head must be a numeric value.").listColumn(0, "Bhead").row(1)
             .cellFileColumn(0, "Head").shapefile("GHBHead", 0)
             .cellForm(Form(1, "leHead", headLabel).labelName("LabelStage"))
             .shapeForm(Values::Head, Form(1, "leHead", headLabel), Form().label("Hydraulic Head on Boundary [L]:")),
         Field("Cond", &ZModflowGHBCell::Cond)
             .label("Hydraulic Conductance [L^2/T]").value(Values::Conductance, Refinement::Split).setting("Conductance").variable("cond").range(1e-20)
             .entry(0.0, "Hydraulic Conductance must be >= 0.").pest().listColumn(1, "Cond").row(0).cellFileColumn(1, "Conductance")
             .shapefile("Cond", 2)
             .cellForm(Form(0, "leCd", "<html><head/><body><p>Boundary Conductance [L<span style=\" vertical-align:super;\">2</span>T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>").labelName("Qlabel"))
             .shapeForm(Values::Conductance,
                        Form(0, "leCd", "<html><head/><body><p>Boundary Conductance per Unit Area [T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>")
                            .tip("The GHB hydraulic conductance of a cell within the polygon is \nobtained by "
                                 "multiplying this value with the area of the cell."),
                        Form().label("<html><head/><body><p>Boundary Conductance per Unit Length [LT<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>")
                            .tip("The GHB Hydraulic conductance of a cell along the polyline is obtained by "
                                 "multiplying \nthis value with the length of the polyline within the cell.")),
         Field("Condfact", &ZModflowGHBCell::Condfact).shapefile("Condfact", 1),
         Field("ElevationOfGHB", &ZModflowGHBCell::ElevationOfGHB)
             .label("GHB Elevation (SEAWAT) [L]").value(Values::Elevation).setting("GHB Elevation").variable("elevation")
             .entry(-largest, "GHB Elevation must be a numeric value.").auxiliary(0, "GHBELEV", &ZMt3dData::GHBELEV).row(3)
             .cellFileColumn(2, "GHBElevation")
             .shapefile("GHBElev", 3)
             .cellForm(Form(3, "leGHBElevation", elevationLabel).labelName("RiverbedThicknessLabel"))
             .shapeForm(Values::Elevation, Form(3, "leGHBElevation", elevationLabel)),
         Field("density", &ZModflowGHBCell::density)
             .label("Water Density at GHB (SEAWAT) [M/L^3]").value(Values::Density).setting("Density of GHB Water").variable("density").range(1e-20)
             .entry(0.0, "Density of GHB Water must be >= 0.").auxiliary(1, "GHBDENS", &ZMt3dData::GHBDENS).row(4)
             .cellFileColumn(3, "Density").shapefile("Density", 4)
             .cellForm(Form(4, "leWaterDensity", densityLabel).labelName("DensityLabel"))
             .shapeForm(Values::Density, Form(4, "leWaterDensity", densityLabel)),
         Field("parameterNumber", &ZModflowGHBCell::parameterNumber)
             .label("Parameter Number (PEST) [-]").value(Values::ParameterNumber).setting("Parameter Number").variable("pn").range(0, ListPackagePest::kParameterLimit)
             .row(2).cellFileColumn(4, "ParameterNumber").shapefile("pn", 5)
             .cellForm(Form(2, "sbParameterNumber", numberLabel).labelName("Plabel"))
             .shapeForm(Values::ParameterNumber, Form(2, "sbParameterNumber", numberLabel)),
         Field::shown("Concentration (MT3D/SEAWAT) [M/L^3]", 5,
                      [](const ZModflowGHBCell& c, int precision) { return CellConcentrations::text(c.conc, 'G', precision); },
                      "Concentration of the source fluid")
             .widget(Field::Widget::Concentrations)
             .cellForm(Form(5, "pbConc", concentrationLabel)
                           .labelName("Plabel_2").tip("Click to edit the concentration values for the SSM Package.")
                           .labelTip(""))
             .shapeForm(Values::ParameterNumber + 1, Form(5, "pbConc", concentrationLabel))});
    return table;
}

namespace {

// The place, head, conductance and its factor, elevation, density and parameter number: one block.
constexpr int kGhbNumbersBytes = CellNumberBlock::kPlaceBytes + 5 * 8 + 4;

}  // namespace

XDataStream& operator<<(XDataStream& s, const ZModflowGHBCell& c)
{
    s << c.DataVersion << c.name << c.m_id;
    char numbers[kGhbNumbersBytes];
    StreamBlock block = CellNumberBlock::startWriting(s, numbers, c);
    for (double v : {c.BHead, c.Cond, c.Condfact, c.ElevationOfGHB, c.density})
        block.put(v);
    block.put(qint32(c.parameterNumber));
    s.writeRawData(numbers, kGhbNumbersBytes);
    CellConcentrations::write(s, c.conc);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowGHBCell& c)
{
    s >> c.DataVersion >> c.name >> c.m_id;
    c.conc.clear();
    char numbers[kGhbNumbersBytes];
    std::optional<StreamBlock> block = CellNumberBlock::startReading(s, numbers, kGhbNumbersBytes, c);
    if (!block)
        return s;
    c.BHead = block->takeDouble();
    c.Cond = block->takeDouble();
    c.Condfact = block->takeDouble();
    c.ElevationOfGHB = block->takeDouble();
    c.density = block->takeDouble();
    c.parameterNumber = block->takeInt();
    CellConcentrations::read(s, c.conc);
    return s;
}

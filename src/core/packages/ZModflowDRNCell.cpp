#include "packages/ZModflowDRNCell.h"

#include "common/XDataStream.h"
#include "packages/ListPackagePest.h"
#include "packages/RecordFieldTable.h"

#include <limits>

ZModflowDRNCell::ZModflowDRNCell()
{
    DataVersion = 2.0;
}

const RecordFieldTable<ZModflowDRNCell>& ZModflowDRNCell::fields()
{
    using Field = RecordField<ZModflowDRNCell>;
    using Refinement = Field::Refinement;
    using Import = Field::ImportRule;
    constexpr double largest = std::numeric_limits<double>::max();
    using Form = RecordFormPlace;
    const char* numberTip = "Used by PEST for estimating the drain Hydraulic Conductance. ";
    const char* numberWhatsThis = "Used by PEST for estimating the drain Hydraulic Conductance.";
    const char* elevationLabel = "<html><head/><body><p>Drain Elevation (hd) [L]:</p></body></html>";
    const char* bottomLabel = "Elevation of Drain Bottom (SEAWAT) [L]:";
    static const RecordFieldTable<ZModflowDRNCell> table(
        "ZModflowDRNCell", 'G',
        {Field("Cond", &ZModflowDRNCell::Cond)
             .label("Hydraulic Conductance [L^2/T]").value(Values::Conductance, Refinement::Split).setting("Conductance").variable("cond")
             .range(1e-20).imported(Import::PositiveOrLowest).entry(0.0, "Hydraulic Conductance must be >= 0.")
             .pest().listColumn(1, "Cond").row(0).cellFileColumn(1, "Conductance").shapefile("Cond", 2)
             .cellForm(Form(0, "leCd", "<html><head/><body><p>Drain Conductance (Cd) [L<span style=\" vertical-align:super;\">2</span>T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>")
                           .labelName("Qlabel").tip("Hydraulic conductance of the drain at the current cell "))
             .shapeForm(Values::Conductance,
                        Form(0, "leCd", "<html><head/><body><p>Drain Conductance per Unit Area [T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>")
                            .tip("Hydraulic conductance of a cell within the polygon is obtained by multiplying \n"
                                 "this value with the area of the cell."),
                        Form().label("<html><head/><body><p>Drain Conductance per Unit Length [LT<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>")
                            .tip("This value is interpolated to the cells along the polyline. \nFor each of those "
                                 "cells, the interpolated cell value is \nmultiplied with the length of the drain "
                                 "within the cell \nto obtain the drain conductance. ")
                            .whatsThis("This value is interpolated to the cells along the polyline. For each of "
                                       "those cells, the interpolated cell value is multiplied with the length of "
                                       "the drain within the cell to obtain the drain conductance.")),
         Field("Elevation", &ZModflowDRNCell::Elevation)
             .label("Elevation [L]").value(Values::Elevation).setting("Drain Elevation").variable("elevation")
             .entry(-largest, "Elevation must be a numeric value.").listColumn(0, "Elevation").row(1)
             .cellFileColumn(0, "DrainElevation").shapefile("Elevation", 0)
             .cellForm(Form(1, "leElevation", elevationLabel)
                           .labelName("Plabel_2").tip("Elevation of the drain at the current cell "))
             .shapeForm(Values::Elevation, Form(1, "leElevation", elevationLabel).tip("Elevation of the drain")),
         Field("Condfact", &ZModflowDRNCell::Condfact).shapefile("Condfact", 1),
         Field("DrainBottomElevation", &ZModflowDRNCell::DrainBottomElevation).cellFileColumn(2, "DrainBottomElevation")
             .label("Bottom Elevation (SEAWAT) [L]").value(Values::BottomElevation).setting("Drain Bottom Elevation")
             .variable("drainbottomelevation", "Elevation of Drain Bottom (SEAWAT) [L]")
             .entry(-largest, "Bottom elevation must be a numeric value.")
             .auxiliary(0, "DRNBELEV", &ZMt3dData::DRNBELEV).row(2).shapefile("DbElev", 3)
             .cellForm(Form(2, "leBottomElevation", bottomLabel)
                           .labelName("DensityLabel").tip("Elevation of the drain bottom at the current cell. Used by SEAWAT"))
             .shapeForm(Values::BottomElevation, Form(2, "leBottomElevation", bottomLabel)
                                                     .tip("Elevation of the drain bottom. Used by SEAWAT").passed(3)),
         Field("parameterNumber", &ZModflowDRNCell::parameterNumber)
             .label("Parameter Number (PEST) [-]").value(Values::ParameterNumber).setting("Parameter Number").variable("pn")
             .range(0, ListPackagePest::kParameterLimit).imported(Import::ClampedWhole).row(3)
             .cellFileColumn(3, "ParameterNumber").shapefile("pn", 4)
             .cellForm(Form(3, "sbParameterNumber", "Parameter Number (PEST) [-]:")
                           .labelName("Plabel").tip(numberTip).whatsThis(numberWhatsThis).labelTip("Used by PEST"))
             .shapeForm(Values::ParameterNumber, Form(3, "sbParameterNumber", "Parameter Number (PEST) [-]:")
                                                     .tip(numberTip).whatsThis(numberWhatsThis)
                                                     .labelTip("Used by PEST for parameter estimation").passed(2))});
    return table;
}

XDataStream& operator<<(XDataStream& s, const ZModflowDRNCell& c)
{
    s << c.DataVersion << c.name << c.m_id << qint32(c.Layer) << qint32(c.Column) << qint32(c.Row)
      << qint32(c.cellindex2D) << qint32(c.cellindex3D) << c.Elevation << c.Cond << c.Condfact
      << c.DrainBottomElevation << qint32(c.parameterNumber);
    return s;
}

XDataStream& operator>>(XDataStream& s, ZModflowDRNCell& c)
{
    qint32 layer = 0, column = 0, row = 0, index2D = 0, index3D = 0, parameter = 0;
    s >> c.DataVersion >> c.name >> c.m_id >> layer >> column >> row >> index2D >> index3D >> c.Elevation >> c.Cond
        >> c.Condfact >> c.DrainBottomElevation >> parameter;
    c.Layer = layer;
    c.Column = column;
    c.Row = row;
    c.cellindex2D = index2D;
    c.cellindex3D = index3D;
    c.parameterNumber = parameter;
    return s;
}

/*
 * Holds the labels, units and help texts of the lake package's cell values in one table, built on
 * the first call and shared from then on. Entries are found by the keys ILake, BDLKNC and pn.
 */
#include "gui/packages/lak/LAKWords.h"

const RecordFieldForms& LAKWords::values()
{
    static const RecordFieldForms words(
        "ZModflowLAKPackage",
        {RecordFieldForm("ILake").words("Lake Number (LKARR)", "-",
                                        "This is the identification number of the lake occupying the grid cell. "),
         RecordFieldForm("BDLKNC").words("Lakebed Leakance (BDLKNC)", "1/T",
                                         "This is the lakebed leakance that will be assigned to lake/aquifer \n"
                                         "interfaces that occur in the corresponding grid cell."),
         RecordFieldForm("pn").words("Parameter Number (PEST)", "-", "Used by PEST for estimating the Lakebed Leakance")});
    return words;
}

/*
 * Keeps the labels, units and tips of the five interbed-storage arrays in one table, built on
 * first use and shared by reference.
 */
#include "gui/packages/ibs/IBSWords.h"

const RecordFieldForms& IBSWords::values()
{
    // ModflowIBSDialog looks up HC, Sfe, Sfv, Com and PN here and needs each of them to exist, so
    // a key renamed here must be renamed there too. The line breaks shape the tool tips; for the
    // longer help the dialog turns them into blanks. Some breaks have a blank before them and
    // some, as in "skeletal\nspecific", do not, and both forms come out as a single blank.
    static const RecordFieldForms words(
        "ZModflowIBSPackage",
        {RecordFieldForm("HC").words(
             "Preconsolidation Head (HC)", "L",
             "Preconsolidation head (HC) is the previous minimum head value in the aquifer. \nFor any model cells in "
             "which specified HC is greater than the corresponding \nvalue of starting head, value of HC will be set "
             "to that of starting head."),
         RecordFieldForm("Sfe").words(
             "Elastic Storage Factor (Sfe)", "-",
             "Elastic Storage Factor factor for interbeds present in model layer \nmay be estimated as the sum of the "
             "products of elastic skeletal\nspecific storage and thickness of all interbeds in a model layer."),
         RecordFieldForm("Sfv").words(
             "Inelastic Storage Factor (Sfv)", "-",
             "Inelastic storage factor for interbeds present in model layer may be \nestimated as the sum of the "
             "products of inelastic skeletal specific \nstorage and thickness of all interbeds in a model layer."),
         RecordFieldForm("Com").words(
             "Starting Compaction (COM)", "L",
             "Compaction values computed by the package are added to values of starting \ncompaction so that the "
             "final values of compaction and land subsidence may \ninclude previous components. Values of starting "
             "compaction do not affect \ncalculations of storage changes or resulting compaction. For simulations "
             "\nin which output values are to reflect compaction and subsidence since the \nstart of the simulation, "
             "enter zero."),
         RecordFieldForm("PN").words("Parameter Number (PEST)", "-",
                                     "Used by PEST for estimating the inelastic storage factor")});
    return words;
}

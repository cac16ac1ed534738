/*
 * Builds a single table of display names, units and descriptions for the multi-node well values
 * and hands out a reference to it.
 */
#include "packages/MNW2Words.h"

const RecordFieldForms& MNW2Words::values()
{
    // A local static is built on the first call only, so later callers share it.
    static const RecordFieldForms words(
        "ZModflowMNW2Package",
        {RecordFieldForm("WellID").words("WellID", nullptr, "Unique well identifier"),
         RecordFieldForm("QDes").words("Injection/Extraction Rate (QDes)", "L^3/T", "Desired pumping/injection rate"),
         RecordFieldForm("Nodes").words("Nodes", nullptr, "Number of Nodes/Node Type/Loss Type"),
         RecordFieldForm("Pumploc").words("Pumploc", nullptr, "Pump location"),
         RecordFieldForm("Pumpcap").words("Pumpcap", nullptr, "Adjust pumping for changes in the lift.")});
    return words;
}

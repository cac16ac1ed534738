/*
 * Turns the codes of a multi-node well into the words shown to the user. The captions and value
 * names sit in one table, built on first use, and the functions that describe a well look their
 * codes up there through valueText, so table and texts agree.
 */
#include "gui/packages/mnw2/MNW2Words.h"

#include "core/packages/mnw2/MNW2Well.h"

const RecordFieldForms& MNW2Words::values()
{
    static const RecordFieldForms words(
        "ZModflowMNW2Package",
        {RecordFieldForm("WellID").words("WellID", nullptr, "Unique well identifier"),
         RecordFieldForm("QDes").words("Injection/Extraction Rate (QDes)", "L^3/T", "Desired pumping/injection rate"),
         RecordFieldForm("Nodes")
             .words("Nodes", nullptr, "Number of Nodes/Node Type/Loss Type")
             .valueNames({"Layer", "Screen Interval"}),
         RecordFieldForm("Pumploc")
             .words("Pumploc", nullptr, "Pump location")
             .valueNames({"Default", "Layer", "Elevation"}),
         RecordFieldForm("Pumpcap")
             .words("Pumpcap", nullptr, "Adjust pumping for changes in the lift.")
             .valueNames({"Off", "On"})});
    return words;
}

QString MNW2Words::valueText(const char* key, int code)
{
    QString word;
    // A code the table has no name for is shown as its bare number instead of an empty text.
    return values().valueName(key, code, word) ? word : QString::number(code);
}

QString MNW2Words::nodesText(const MNW2Well& well)
{
    return QStringLiteral("%1/%2/%3")
        .arg(well.Nodes.size())
        .arg(valueText("Nodes", well.NodeType), well.LossTypeText());
}

QString MNW2Words::pumplocText(const MNW2Well& well)
{
    return valueText("Pumploc", well.Pumploc);
}

QString MNW2Words::pumpcapText(const MNW2Well& well)
{
    // Any non-zero Pumpcap counts as on: 3 is looked up as 1.
    return valueText("Pumpcap", well.Pumpcap != 0 ? 1 : 0);
}

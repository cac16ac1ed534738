/*
 * Builds the wordings of the package's fields on the first call and returns the same table on each
 * later one. An entry is found by its field key and carries the label, the unit and the help text.
 */
#include "gui/packages/swi2/SWI2Words.h"

const RecordFieldForms& SWI2Words::values()
{
    // Being a static local, the table outlives the call, which makes returning a reference to it
    // valid.
    static const RecordFieldForms words(
        "ZModflowSWI2Package",
        {RecordFieldForm("NSRF").words("Number of ZETA Surfaces (NSRF)", "-",
                                       "Number of active zeta surfaces\n(i.e.,interfaces between zones)."),
         RecordFieldForm("ISOURCE").words(
             "ISOURCE", "-",
             "Type of any external sources or sinks, specified with another\npackage, e.g., WEL, RCH, GHB, "
             "etc.\n\nIf ISOURCE > 0: Sources and sinks have the same fluid density as the\nzone ISOURCE.\n\n If "
             "ISOURCE = 0: Sources and sinks have the same fluid density as the\nactive zone at the top of the "
             "aquifer.\n\nIf ISOURCE < 0: Sources have the same fluid density as the zone with\n a number equal "
             "to the absolute value of ISOURCE. Sinks have the same\nfluid density as the active zone at the top "
             "of the aquifer."),
         RecordFieldForm("ZETA").words("ZETA", "L", "ZETA surface elevation [L].").numbered("Surface %1")});
    return words;
}

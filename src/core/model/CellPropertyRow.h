#pragma once

#include <QString>

// One label/value row of a package's values at a cell in the model's property table, for list
// packages (a header, then each record's rows) and areal array packages (a header, then one row
// per array) alike.
struct CellPropertyRow
{
    enum Kind { Member, Header, Instance, None };
    QString label;
    QString value;
    QString toolTip;
    Kind kind = Member;
    bool greyed = false;  // a value that does not apply in the package's present settings
    // A record's own tool tip of its label (the areal packages' label shows toolTip instead).
    QString labelToolTip = {};
};

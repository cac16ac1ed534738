#pragma once

// Four doubles: a label anchor (x, y), its drawing height (z) and its text angle in degrees (w).
class ZPoint4D
{
public:
    virtual ~ZPoint4D() = default;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 0.0;
};

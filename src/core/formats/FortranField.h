#pragma once

// One field of a fixed-format record and the way a Fortran formatted read converts it with its
// edit descriptor. Blanks anywhere in a field are ignored and a blank field is 0. An I field takes
// a sign and digits only. An F, E, D or G field takes a number whose decimal point, when the
// field has none, stands `decimals` digits from the right ("   5" is 0.005 with F4.3), whose
// exponent may be a sign and digits without its letter ("1.5-3" is 0.0015), and which a scale
// factor kP in force divides by 10^k when it has no exponent.
struct FortranField
{
    int width = 0;
    int decimals = 0;
    int scale = 0;
    bool integer = false;
    // An nX descriptor: `width` columns passed over, no value.
    bool skip = false;

    // The value of the characters [begin, end); false for a text the engine's read stops on, and
    // for a value that is no finite number or, in an I field, beyond the whole numbers of int.
    bool convert(const char* begin, const char* end, double& value) const;
};

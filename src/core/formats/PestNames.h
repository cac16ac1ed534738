#pragma once

#include <QList>
#include <QString>

// The words of PEST's files as PEST reads them, for the texts a project stores that a PEST build
// writes there (parameter names, a tied parameter's name, prior information): a name that PEST
// would not read as one, or a text that would end its line, makes PEST stop on a malformed
// section, or start a record of its own. PEST compares names without regard to case.
namespace PestNames {

// The most characters of a parameter's and of a group's name (parameter and observation groups).
inline constexpr int kMostNameLength = 12;
// The most characters of an observation's name and of a prior-information label.
inline constexpr int kMostObservationNameLength = 20;

// Why PEST would not read the text as one name of at most `most` characters: empty, longer, or
// holding a character other than the printable ASCII ones that mean nothing in PEST's files (a
// blank or a comma ends a name there; "!" and "#" mark the names of templates and instruction
// files; "(", ")", "*", "=", "&" and quotes are a prior-information equation's). Empty when it
// would read it.
QString nameProblem(const QString& name, int most = kMostNameLength);
// Why a text cannot stay on its line of a file: it holds a character that ends a line or another
// control character. Empty when it stays.
QString lineProblem(const QString& text);

// A prior-information equation as PEST reads it, one line: its label, then terms "factor *
// name" or "factor * log(name)" joined by "+" or "-", then "=", its value, its weight and the
// name of its observation group.
struct Equation
{
    struct Term
    {
        QString parameter;
        bool logarithm = false;
    };
    QString label;
    QList<Term> terms;
    QString group;
    QString problem;  // why PEST would not read it; empty when it would
};
Equation readEquation(const QString& text);
// What a stored equation is held to where no parameter is known (the open check): one line whose
// first word is a label PEST reads, so that it neither starts a record of its own (a section's
// "*") nor continues another ("&"); empty for an empty text.
QString storedEquationProblem(const QString& text);

}  // namespace PestNames

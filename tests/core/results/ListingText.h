#pragma once

#include <QString>
#include <QVector>

// Numbers the flow engine prints into its listing file, for comparing readers with the engine.
namespace listingtext {

// A printed value and the half unit of its last printed digit (how far the stored value may lie
// from it).
struct Printed
{
    double value = 0.0;
    double tolerance = 0.0;
};

// The NCOL·NROW values of the array printed under the heading (row by row, a row possibly
// continued on further lines); empty when the heading is missing.
QVector<Printed> printedArray(const QString& listing, const QString& heading, int ncol, int nrow);

// The rate of a term ("SPECIFIED FLOWS") in the model's volumetric budget of a time step: the
// rate in minus the rate out; false when the budget or the term is missing.
bool budgetRate(const QString& listing, int step, int period, const QString& term, double& netRate);

}  // namespace listingtext

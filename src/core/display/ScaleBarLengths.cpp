/*
 * Picks a bar length and label by scanning a table from its largest threshold down and taking the
 * first row the raw length exceeds. Metres and feet differ only in their table and in the label of
 * the one-unit fallback.
 */
#include "core/display/ScaleBarLengths.h"

namespace {

// Threshold and length are in the unit of the raw value, even where the label says km or mi.
struct Row
{
    double threshold;
    double length;
    const char* label;
};

const Row kMetric[] = {
    {1500000, 2000000, "2000 km"}, {750000, 1000000, "1000 km"}, {350000, 500000, "500 km"},
    {150000, 200000, "200 km"},    {75000, 100000, "100 km"},    {35000, 50000, "50 km"},
    {15000, 20000, "20 km"},       {7500, 10000, "10 km"},       {3500, 5000, "5000 m"},
    {1500, 2000, "2000 m"},        {750, 1000, "1000 m"},        {350, 500, "500 m"},
    {150, 200, "200 m"},           {75, 100, "100 m"},           {35, 50, "50 m"},
    {15, 20, "20 m"},              {7.5, 10, "10 m"},            {3.5, 5, "5 m"},
    {1.5, 2, "2 m"},
};

const Row kImperial[] = {
    {7500000, 10560000, "2000 mi"}, {3500000, 5280000, "1000 mi"}, {1500000, 2640000, "500 mi"},
    {750000, 1056000, "200 mi"},    {350000, 528000, "100 mi"},    {150000, 264000, "50 mi"},
    {75000, 105600, "20 mi"},       {35000, 52800, "10 mi"},       {15000, 21120, "5 mi"},
    {7500, 10560, "2 mi"},          {3500, 5280, "1 mi"},          {1500, 2000, "2000 ft"},
    {750, 1000, "1000 ft"},         {350, 500, "500 ft"},          {150, 200, "200 ft"},
    {75, 100, "100 ft"},            {35, 50, "50 ft"},             {15, 20, "20 ft"},
    {7.5, 10, "10 ft"},             {3.5, 5, "5 ft"},              {1.5, 2, "2 ft"},
};

// Rows must stay in descending order, since the first match wins. In metres, 800 exceeds 750 and
// gives 1000, while exactly 750 falls through to the row for 500.
template <size_t N>
ScaleBarLength lookUp(const Row (&rows)[N], double raw, const char* lastLabel)
{
    for (const Row& row : rows)
        if (raw > row.threshold)
            return {row.length, QString::fromLatin1(row.label)};
    return {1, QString::fromLatin1(lastLabel)};
}

}  // namespace

ScaleBarLength metricScaleLength(double metres) { return lookUp(kMetric, metres, "1 m"); }

ScaleBarLength imperialScaleLength(double feet) { return lookUp(kImperial, feet, "1 ft"); }

// Meant for metric labels, whose unit ends in one letter "m"; "1 ft" would become "1 f".
QString cartesianScaleLabel(const QString& metricLabel)
{
    return metricLabel.left(metricLabel.size() - 1).trimmed();
}

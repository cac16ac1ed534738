/*
 * Answers questions about transport packages from one constant table, looked up by data type, by
 * engine or by unit. The three text look-ups go through of() and turn a missing row into an empty
 * string, so callers need no null check. The other two queries walk the rows themselves.
 */
#include "core/model/TransportFileTable.h"

#include "core/app/XEnum.h"


namespace {

using Row = TransportFileTable::Row;
// The engines are bits, so a package read by both holds 1 | 2 = 3 and passes the mask test for
// either one.
constexpr unsigned Both = TransportFileTable::Mt3d | TransportFileTable::Seawat;

// MT3D-USGS reads the lake transport file from its own unit 18 and the stream transport file
// from 19, whatever unit the name file gives: the rows give those units.
// clang-format off
constexpr Row kRows[] = {
    // data type              type   unit  default file   template     read by
    {XEnum::MDT_MT3DADV,    "ADV", 2,  "mt3d.adv",   nullptr,     Both},
    {XEnum::MDT_MT3DBTN,    "BTN", 1,  "mt3d.btn",   "pest.btn",  Both},
    {XEnum::MDT_MT3DDSP,    "DSP", 3,  "mt3d.dsp",   "pest.dsp",  Both},
    {XEnum::MDT_MT3DRCT,    "RCT", 8,  "mt3d.rct",   "pest.rct",  Both},
    {XEnum::MDT_MT3DSSM,    "SSM", 4,  "mt3d.ssm",   nullptr,     Both},
    {XEnum::MDT_MT3DGCG,    "GCG", 9,  "mt3d.gcg",   nullptr,     Both},
    {XEnum::MDT_MT3DSFT,    "SFT", 19, "mt3d.sft",   "pest.sft",  TransportFileTable::Mt3d},
    {XEnum::MDT_MT3DLKT,    "LKT", 18, "mt3d.lkt",   "pest.lkt",  TransportFileTable::Mt3d},
    {XEnum::MDT_SEAWATVDF,  "VDF", 31, "seawat.vdf", "pest.vdf",  TransportFileTable::Seawat},
    {XEnum::MDT_SEAWATVSC,  "VSC", 30, "seawat.vsc", "pest.vsc",  TransportFileTable::Seawat},
};
// clang-format on

QString textOf(const char* text)
{
    // A row without a template holds a null pointer here, which becomes an empty string like that
    // of an unknown type.
    return text ? QString::fromLatin1(text) : QString();
}

}  // namespace

const Row* TransportFileTable::of(int dataType)
{
    for (const Row& row : kRows)
        if (row.dataType == dataType)
            return &row;
    return nullptr;
}

QString TransportFileTable::fileType(int dataType)
{
    // The row may be null, so it is tested before a field is read.
    const Row* row = of(dataType);
    return row ? textOf(row->fileType) : QString();
}

QString TransportFileTable::defaultFileName(int dataType)
{
    const Row* row = of(dataType);
    return row ? textOf(row->defaultFileName) : QString();
}

QString TransportFileTable::templateFileName(int dataType)
{
    const Row* row = of(dataType);
    return row ? textOf(row->templateFileName) : QString();
}

QStringList TransportFileTable::typesReadBy(Engines engine)
{
    QStringList types;
    // A row counts when it shares a bit with the engine: for Seawat (2), BTN has 3 & 2 = 2 and is
    // listed, while SFT has 1 & 2 = 0 and is passed over.
    for (const Row& row : kRows)
        if (row.engines & engine)
            types << QString::fromLatin1(row.fileType).toLower();
    return types;
}

bool TransportFileTable::isPackageUnit(int unit)
{
    // Looks at the rows of both engines: 18 and 31 are found, 5 is not.
    for (const Row& row : kRows)
        if (row.unit == unit)
            return true;
    return false;
}

/*
 * Carries what the density and viscosity packages have in common: a name file entry tied to the
 * transport model's type, and the build and import of the input file around the subclass's
 * writeRecords and readRecords. Both directions work on the transport model and fail at once
 * without one.
 */
#include "core/transport/SeawatPackage.h"

#include "core/model/ZMt3dData.h"

#include <QTextStream>

SeawatPackage::SeawatPackage(const PackageParts& parts, ZMt3dData* transport, int dataType, const QString& name)
    : Mt3dPackage(parts, transport, dataType, name, name)
{
    Active = false;
}

QString SeawatPackage::GetNameFileEntry()
{
    return Active && transport && transport->TransportModel == ZMt3dData::SEAWAT ? nameFileLine() : QString();
}

bool SeawatPackage::CheckModelData(QTextStream* log)
{
    // StartCheckModelData returning true ends the check here, before the section's text is logged.
    if (!log || StartCheckModelData(log))
        return false;
    *log << m_qsDescription << "\r\n" << "- inspection skipped \r\n";
    return true;
}

int SeawatPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!transport)
        return -1;
    return buildInputFile(log, folder, [this](QTextStream& out) { writeRecords(out); });
}

bool SeawatPackage::ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString&)
{
    if (!transport)
        return false;
    return importInputFile(log, fileName, true, [&](QTextStream& in, int unit) { return readRecords(in, unit, log); });
}

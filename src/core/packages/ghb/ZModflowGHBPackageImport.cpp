// What the GHB package adds to the list packages' import of MODFLOW files: the SEAWAT auxiliary
// variables and the conductance factor of parameter entries.
#include "core/packages/ghb/ZModflowGHBPackage.h"

#include "core/packages/base/PackageFileSteps.h"
#include "core/model/ZMt3dData.h"

void ZModflowGHBPackage::importStarting()
{
    // A package can import more than once, so positions and flags from an earlier file are cleared
    // before the new header is read.
    m_auxElevationColumn = m_auxDensityColumn = -1;
    setTransportFlag(&ZMt3dData::GHBELEV, false);
    setTransportFlag(&ZMt3dData::GHBDENS, false);
}

void ZModflowGHBPackage::importedHeader(const ListFileHeader& header)
{
    // indexOf() gives -1 for a name the file lacks. With the names CONC and GHBDENS the elevation
    // position is -1 and the density position 1, so only the density flag is switched on.
    m_auxElevationColumn = header.auxiliaryNames.indexOf(ZModflowGHBCell::fields().auxiliaryName(0));
    m_auxDensityColumn = header.auxiliaryNames.indexOf(ZModflowGHBCell::fields().auxiliaryName(1));
    setTransportFlag(&ZMt3dData::GHBELEV, m_auxElevationColumn >= 0);
    setTransportFlag(&ZMt3dData::GHBDENS, m_auxDensityColumn >= 0);
}

ZModflowGHBCell ZModflowGHBPackage::importedRecord(const ListLine& line, const ImportedParameter* parameter) const
{
    ZModflowGHBCell entry = newRecord(line.layer, line.row, line.column);
    ZModflowGHBCell::fields().readListValues(line.values, entry);
    // This must follow readListValues(), because on a parameter's line the number just read into
    // Cond is the factor.
    applyConductanceParameter(entry, parameter);
    ZModflowGHBCell::fields().readAuxiliary(0, line.auxiliaryValues, m_auxElevationColumn, entry);
    ZModflowGHBCell::fields().readAuxiliary(1, line.auxiliaryValues, m_auxDensityColumn, entry);
    return entry;
}

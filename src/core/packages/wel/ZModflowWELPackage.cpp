/*
 * Connects the well records to MODFLOW's well file, in both directions, and to the data check,
 * PEST and the transport model. On import, importStarting() clears the state of the previous file,
 * importedHeader() finds the auxiliary columns, and importedRecord() relies on those columns to
 * turn each line into a well. On writing, headerLine() declares the columns that
 * appendRecordLine() then fills, so the two must agree. Much of the remaining work is passed to
 * the list package base, with the well's own choices, such as a filter on the rate, handed in.
 */
#include "core/packages/wel/ZModflowWELPackage.h"

#include "core/app/XEnum.h"
#include "core/formats/ArrayTextBuffer.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/SinglePrecision.h"
#include "core/model/ModelPackageSet.h"
#include "core/packages/list/ListConcentrationCells.h"
#include "core/packages/list/ListPackagePest.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ZMt3dData.h"

#include <QMap>
#include <QTextStream>

namespace {

void writeCellList(QTextStream& log, const QString& heading, const QList<const ZModflowWELCell*>& wells)
{
    // An empty list leaves no heading behind. Indices count from 0 in the record and from 1 in the
    // log: layer 0, row 4, column 9 is shown as [1, 5, 10].
    if (wells.isEmpty())
        return;
    log << heading << "\r\n";
    for (const ZModflowWELCell* well : wells)
        log << QStringLiteral("  [%1, %2, %3]\r\n").arg(well->Layer + 1).arg(well->Row + 1).arg(well->Column + 1);
}

}  // namespace

ZModflowWELPackage::ZModflowWELPackage(const PackageParts& parts, ZItemLink* item) : ZModflowListPackage(parts, item)
{
    setKindIdentity(PackageKind::WEL);
    createOperation = true;
    setColor0(QColor(255, 0, 0));
    setColor1(QColor(125, 125, 125));
    setColor2(QColor(0, 0, 255));
    setShapeValueCount(4);
    setCellDataVersion(kCurrentCellDataVersion);
    joinModel();
}

ZModflowWELPackage::~ZModflowWELPackage()
{
    // Done here, while the object is still a complete well package; the base class destructors run
    // afterwards.
    packageSet().forgetPackage(this);
}

ZModflowWELCell ZModflowWELPackage::newRecord(int layer, int row, int column) const
{
    ZModflowWELCell well;
    place(well, layer, row, column);
    return well;
}

void ZModflowWELPackage::importStarting()
{
    m_NPWEL = m_MXL = 0;
    // -1 means that the file declares no such column; importedRecord() tests for it before it
    // looks up a value.
    m_DensityColumn = m_NameColumn = -1;
    m_ImportedPeriods.clear();
    setTransportFlag(&ZMt3dData::WELDENS, false);
}

void ZModflowWELPackage::importedPeriodRead(int period, const RecordList& records, const QVector<int>& lines,
                                            const QString& fileName, QTextStream&)
{
    ReadPeriod read{fileName, {}};
    read.wells.reserve(records.size());
    for (int i = 0; i < records.size(); ++i) {
        const ZModflowWELCell& well = records.at(i);
        // The line number is 0 where the list of lines is shorter than the records.
        read.wells.append({well.Layer, well.Row, well.Column, lines.value(i)});
    }
    // Grows the list to reach the period. With 2 entries stored and period 4 read, it becomes 5
    // long, and entries 2 and 3 stay empty with no file name.
    if (m_ImportedPeriods.size() <= period)
        m_ImportedPeriods.resize(period + 1);
    m_ImportedPeriods[period] = read;
}

void ZModflowWELPackage::importedHeader(const ListFileHeader& header)
{
    // A count that the header lacks is taken as 0.
    m_MXACTW = header.counts.value(0);
    m_IWELCB = header.counts.value(1);
    m_NPWEL = header.parameterCount;
    m_MXL = header.parameterLineLimit;
    m_DensityColumn = header.auxiliaryNames.indexOf(QStringLiteral("WELDENS"));
    m_NameColumn = header.auxiliaryNames.indexOf(QStringLiteral("WELLID"));
    // WELLID takes precedence; WELLNAME is looked up only when the file has no WELLID.
    if (m_NameColumn < 0)
        m_NameColumn = header.auxiliaryNames.indexOf(QStringLiteral("WELLNAME"));
    setTransportFlag(&ZMt3dData::WELDENS, m_DensityColumn >= 0);
}

bool ZModflowWELPackage::importedOptionLine(const ImportLines& lines, const QString& line, QTextStream& log)
{
    if (line.contains(QLatin1String("TABFILES"))) {
        log << "    The TABFILES option is not supported.\r\n";
        return false;
    }
    const QStringList fields = freeFields(line);
    // The second field is the number, so a line with the keyword alone leaves m_PHIRAMP as it was.
    if ((line.contains(QLatin1String("SPECIFY")) || line.contains(QLatin1String("PHIRAMP"))) && fields.size() >= 2)
        m_PHIRAMP = lines.real(fields.at(1), QStringLiteral("PHIRAMP"));
    return true;
}

ZModflowWELCell ZModflowWELPackage::importedRecord(const ListLine& line, const ImportedParameter* parameter) const
{
    ZModflowWELCell well = newRecord(line.layer, line.row, line.column);
    ZModflowWELCell::fields().readListValues(line.values, well);
    if (parameter) {
        // The Q read from the line is a factor here: 0.5 with a parameter value of -200 gives a
        // rate of -100. The product is formed in single precision.
        well.Q = SinglePrecision::product(well.Q, parameter->parameter->Parval);
        well.parameterNumber = parameter->instanceNumber;
    }
    // The header may declare more auxiliary variables than a line supplies. Such a well keeps the
    // density, and below the name, that it already has.
    if (m_DensityColumn >= 0 && m_DensityColumn < line.auxiliaryValues.size())
        well.density = line.auxiliaryValues.at(m_DensityColumn);
    if (m_NameColumn >= 0 && m_NameColumn < line.auxiliary.size())
        well.name = line.auxiliary.at(m_NameColumn);
    return well;
}

// Twelve wells give "12 508", followed by the auxiliary declarations and, when input values are
// not to be printed, NOPRINT. The unit is the package's own constant, not the m_IWELCB read from
// an imported file.
QString ZModflowWELPackage::headerLine(int maxCount)
{
    const bool print = engineFiles().PrintInputValues();
    return QStringLiteral("%1 %2%3%4 -- 2. MXACTW IWELCB [Option]\r\n")
        .arg(maxCount)
        .arg(kBudgetUnit)
        .arg(ZModflowWELCell::fields().auxiliaryDeclarations(writtenAuxiliaries()) + otherAuxiliaryDeclarations())
        .arg(print ? QString() : QStringLiteral(" NOPRINT"));
}

void ZModflowWELPackage::appendRecordLine(ArrayTextBuffer& text, const ZModflowWELCell& well, bool first,
                                          const QStringList* pestNames, unsigned auxiliaries) const
{
    // Values must follow in the order in which headerLine() declares them: the table's columns
    // first, then the other auxiliary values.
    ZModflowWELCell::fields().appendListLine(text, well, auxiliaries, QLatin1String(listLineForm().pestPrefix), pestNames);
    appendOtherAuxiliaryValues(text, well.otherAuxiliary);
    text.appendBlank();
    // A template line ends without a name. Only the first line of a list carries the comment that
    // explains the columns.
    if (pestNames) {
        if (first) {
            text.appendBlank();
            text.append(ZModflowWELCell::fields().listComment(listLineForm().item));
        }
        return;
    }
    if (well.name.isEmpty())
        text.appendIntegerText(well.cellindex3D);
    else
        text.append(well.name);
    text.appendBlank();
    if (first) {
        text.appendBlank();
        text.append(ZModflowWELCell::fields().listComment(listLineForm().item) + QLatin1String(" [WELLID]"));
    }
}

bool ZModflowWELPackage::CheckPeriodCells(const RecordList& wells, QTextStream& log)
{
    // Runs parallel to the wells: entry i is the IBOUND value of the cell of well i.
    const QList<double> ibound = iboundOfCells(wells);
    QList<const ZModflowWELCell*> constantHead, noFlow;
    for (int i = 0; i < wells.size(); ++i) {
        // A well without a rate has no effect on its cell, so it is not reported.
        if (wells.at(i).Q == 0.0)
            continue;
        if (ibound.at(i) < 0)
            constantHead.append(&wells.at(i));
        else if (ibound.at(i) == 0)
            noFlow.append(&wells.at(i));
    }
    writeCellList(log, QStringLiteral("  [Error] The following Well cells are constant head cells:"), constantHead);
    writeCellList(log, QStringLiteral("  [Warning] The following Well cells are no-flow cells:"), noFlow);
    if (constantHead.isEmpty() && noFlow.isEmpty())
        log << "  [Pass]\r\n";
    // No-flow cells give a warning but do not fail the check: one well on such a cell returns
    // true, though no [Pass] line is written.
    return constantHead.isEmpty();
}

QStringList ZModflowWELPackage::SearchPestParameters(bool definedOnly)
{
    return pestParameters(QLatin1String(listLineForm().pestPrefix), definedOnly);
}

QList<ss> ZModflowWELPackage::GetSinkSourceCells(ZModflowPackage*, int period)
{
    // Extraction wells and wells with a rate of 0 are left out, as they bring no water of a given
    // concentration into the model.
    return concentrationSources(period, [](const ZModflowWELCell& well) { return well.Q > 0.0; });
}

std::unique_ptr<ConcentrationCells> ZModflowWELPackage::concentrationCells(int period)
{
    return listConcentrationCells(*this, period);
}

QList<ZModflowListPackageBase::PropertyRow> ZModflowWELPackage::CellInfoRows(int index3D)
{
    return cellInfoRows(index3D);
}

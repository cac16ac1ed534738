#include "packages/ZModflowOCPackage.h"

#include "app/XEnum.h"
#include "common/InstalledEditor.h"
#include "common/RecordXml.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "formats/ModflowInputReader.h"
#include "packages/PackageFileSteps.h"

#include <QCoreApplication>

#include <limits>
#include <QTextStream>

namespace {

const char* const kOCClassName = "ZModflowOCPackage";

}  // namespace

void ZModflowOCPackage::setEditor(const Editor& editor)
{
    InstalledEditor<ZModflowOCPackage::Editor>::get() = editor;
}

void ZModflowOCPackage::EditCurrentCellValue()
{
    if (InstalledEditor<ZModflowOCPackage::Editor>::get())
        InstalledEditor<ZModflowOCPackage::Editor>::get()(*this);
}

ZModflowOCPackage::ZModflowOCPackage(ZModflowData* model)
    : ZModflowPackage(model, nullptr, 0.0, true, std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::max(), 0)
{
    m_Type = XEnum::MDT_MODFLOW_OC;
    key = modelDataTypeName(m_Type);
    m_qsObjectType = key;
    m_qsDisplayName = QCoreApplication::translate("ZModflowOCPackage", "Output Control (OC)");
    m_qsDescription = QCoreApplication::translate("ZModflowOCPackage", "Modflow Output Control Options");
    m_qsOutputFileName = QStringLiteral("modflow.oc");
    alwaysActive = true;
    if (model)
        model->registerPackage(PackageKind::OC, this);
    GetBasicSettingsXML();
}

QString ZModflowOCPackage::GetNameFileEntry()
{
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = QStringLiteral("modflow.oc");
    return ZModflowData::NameFileLine(QStringLiteral("OC"), 118, m_qsOutputFileName);
}

bool ZModflowOCPackage::isOutputStep(int period, int step, int periodCount, int stepCount) const
{
    if (IncludeFirstTimeStep && step == 1)
        return true;
    if (IncludeLastTimeStep && step == stepCount)
        return true;
    if (OutputFrequencyTimeStep == 0 && step == stepCount)
        return true;
    if (OutputFrequencyPeriod == 0 && period == periodCount)
        return true;
    return OutputFrequencyPeriod > 0 && OutputFrequencyTimeStep > 0 && period % OutputFrequencyPeriod == 0 &&
           step % OutputFrequencyTimeStep == 0;
}

QList<QPair<int, int>> ZModflowOCPackage::OutputSteps() const
{
    QList<QPair<int, int>> steps;
    const ZModflowDiscretization* dis = model ? model->discretization : nullptr;
    if (!dis)
        return steps;
    const int periodCount = dis->periods.size();
    for (int p = 1; p <= periodCount; ++p) {
        const int stepCount = dis->periods.at(p - 1).nTimeSteps;
        for (int s = 1; s <= stepCount; ++s)
            if (isOutputStep(p, s, periodCount, stepCount))
                steps.append({p, s});
    }
    return steps;
}

QList<double> ZModflowOCPackage::outputTimes() const
{
    QList<double> times;
    for (const auto& [period, step] : OutputSteps())
        times.append(model->discretization->GetElapsedTime(period - 1, step - 1, 1.0));
    return times;
}

QList<double> ZModflowOCPackage::GetHeadOutputTimes() const
{
    return SaveHead ? outputTimes() : QList<double>();
}

QList<double> ZModflowOCPackage::GetDrawdownOutputTimes() const
{
    return SaveDrawdown ? outputTimes() : QList<double>();
}

bool ZModflowOCPackage::writesPeriodBlocks() const
{
    return SaveHead || SaveDrawdown || SaveFlow || PrintDrawdown || PrintHead || SaveUnsatZoneETAndInfiltration;
}

int ZModflowOCPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildInputFile)
        return -1;
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = QStringLiteral("modflow.oc");
    return PackageFileSteps::buildInputFile(*this, log, folder, [this](QTextStream& out) {
        GetBasicSettingsXML();
        out << PackageFileSteps::inputFileHeader(m_qsDescription) << "\r\n";
        if (SaveHead)
            out << "HEAD SAVE UNIT " << 309 << "\r\n";
        if (PrintHead)
            out << "HEAD PRINT FORMAT 1\r\n";
        if (SaveDrawdown)
            out << "DRAWDOWN SAVE UNIT " << 310 << "\r\n";
        if (PrintDrawdown)
            out << "DRAWDOWN PRINT FORMAT 1\r\n";
        if (CompactBudget != 0)
            out << "COMPACT BUDGET AUX\r\n";
        if (!writesPeriodBlocks())
            return true;
        for (const auto& [period, step] : OutputSteps()) {
            out << "PERIOD " << period << " STEP " << step << "\r\n";
            if (SaveHead)
                out << "   SAVE HEAD\r\n";
            if (PrintHead)
                out << "   PRINT HEAD\r\n";
            if (SaveDrawdown)
                out << "   SAVE DRAWDOWN\r\n";
            if (PrintDrawdown)
                out << "   PRINT DRAWDOWN\r\n";
            if (SaveFlow || SaveUnsatZoneETAndInfiltration)
                out << "   SAVE BUDGET\r\n";
            out << "   PRINT BUDGET\r\n";
        }
        return true;
    });
}

bool ZModflowOCPackage::SetBasicSettingsXML()
{
    return PackageFileSteps::storeSettings(*this, QLatin1String(kOCClassName), [this](QXmlStreamWriter& w) {
        RecordXml::write(w, "CompactBudget", CompactBudget);
        RecordXml::write(w, "SaveHead", SaveHead);
        RecordXml::write(w, "SaveDrawdown", SaveDrawdown);
        RecordXml::write(w, "SaveFlow", SaveFlow);
        RecordXml::write(w, "SaveUnsatZoneETAndInfiltration", SaveUnsatZoneETAndInfiltration);
        RecordXml::write(w, "SaveLinkMT3D", SaveLinkMT3D);
        RecordXml::write(w, "SFR2OutputOption", SFR2OutputOption);
        RecordXml::write(w, "STROutputOption", STROutputOption);
        RecordXml::write(w, "SaveSFR", SaveSFR);
        RecordXml::write(w, "SaveLAK", SaveLAK);
        RecordXml::write(w, "SaveUZF", SaveUZF);
        RecordXml::write(w, "PrintHead", PrintHead);
        RecordXml::write(w, "PrintDrawdown", PrintDrawdown);
        RecordXml::write(w, "PrintInputValues", PrintInputValues);
        // The two keys are spelled so in every stored document.
        RecordXml::write(w, "InlcudeFirstTimeStep", IncludeFirstTimeStep);
        RecordXml::write(w, "InlcudeLastTimeStep", IncludeLastTimeStep);
        RecordXml::write(w, "OutputFrequencyPeriod", OutputFrequencyPeriod);
        RecordXml::write(w, "OutputFrequencyTimeStep", OutputFrequencyTimeStep);
    });
}

bool ZModflowOCPackage::GetBasicSettingsXML()
{
    return PackageFileSteps::loadSettings(
        *this, QStringLiteral("ZModflowOCPackage::GetBasicSettingsXML"), [this](const QXmlStreamAttributes& a) {
            RecordXml::read(a, "CompactBudget", CompactBudget);
            RecordXml::read(a, "SaveHead", SaveHead);
            RecordXml::read(a, "SaveDrawdown", SaveDrawdown);
            RecordXml::read(a, "SaveFlow", SaveFlow);
            RecordXml::read(a, "SaveUnsatZoneETAndInfiltration", SaveUnsatZoneETAndInfiltration);
            RecordXml::read(a, "SaveLinkMT3D", SaveLinkMT3D);
            // Documents from before the two output options carry the older stream flags.
            const RecordXml::Reader withFallback{a};
            withFallback("SFR2OutputOption", SFR2OutputOption, -1);
            withFallback("STROutputOption", STROutputOption, -1);
            if (STROutputOption < 0) {
                bool streamflowOut = false;
                RecordXml::read(a, "SaveSTRStreamflowOut", streamflowOut);
                RecordXml::read(a, "SaveStreamflowOut", streamflowOut);
                STROutputOption = streamflowOut ? 0 : 1;
            }
            if (SFR2OutputOption < 0) {
                bool streamTerms = false;
                RecordXml::read(a, "PrintStreamTerms", streamTerms);
                SFR2OutputOption = streamTerms ? 1 : (STROutputOption != 0 ? 2 : 0);
            }
            RecordXml::read(a, "SaveSFR", SaveSFR);
            RecordXml::read(a, "SaveLAK", SaveLAK);
            RecordXml::read(a, "SaveUZF", SaveUZF);
            RecordXml::read(a, "PrintHead", PrintHead);
            RecordXml::read(a, "PrintDrawdown", PrintDrawdown);
            RecordXml::read(a, "PrintInputValues", PrintInputValues);
            RecordXml::read(a, "InlcudeFirstTimeStep", IncludeFirstTimeStep);
            RecordXml::read(a, "InlcudeLastTimeStep", IncludeLastTimeStep);
            RecordXml::read(a, "OutputFrequencyPeriod", OutputFrequencyPeriod);
            RecordXml::read(a, "OutputFrequencyTimeStep", OutputFrequencyTimeStep);
        });
}

bool ZModflowOCPackage::ImportFromModflowFile(QTextStream* log)
{
    return PackageFileSteps::importInputFile(*this, log, QStringLiteral("oc"), [this](QTextStream& in, const QString& path) {
        ModflowInputReader reader(in, path);
        QString line;
        do {
            if (!reader.next(line))
                return true;  // nothing but comments: nothing to take over
        } while (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')));
        const QString first = line.toUpper();
        const bool wordForm = first.contains(QLatin1String("SAVE")) || first.contains(QLatin1String("PRINT")) ||
                              first.contains(QLatin1String("BUDGET"));
        if (!wordForm)
            return true;
        // Engine keywords are read without regard to letter case.
        do {
            if (line.contains(QLatin1String("COMPACT BUDGET"), Qt::CaseInsensitive))
                CompactBudget = 1;
        } while (reader.next(line));
        return true;
    });
}

// The transport model's input files: the name file of the chosen engine, the build log and the
// packages' own files.
#include "core/model/ZMt3dData.h"

#include "core/app/XEnum.h"
#include "core/tree/ZItemLink.h"
#include "core/files/FileFunctions.h"
#include "core/files/FolderHandle.h"
#include "core/files/ReplacedLinks.h"
#include "core/formats/WrittenFileNames.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ProgressTickScope.h"
#include "core/model/SeawatFlowEntries.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZModflowPackageOutputs.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

namespace {

// The link file's options SEAWAT reads, MODFLOW-2000's form of the flow model's.
const char* const kSeawatLinkFileName = "seawat.lmt";

bool packageOn(const ZModflowPackage* package)
{
    return package && package->Active;
}

bool openTransportFile(QFile& file, const QString& message)
{
    if (openAtOwnName(file, QIODevice::WriteOnly | QIODevice::Truncate))
        return true;
    UserInteraction::warning(message + file.fileName());
    return false;
}

bool transportWriterFailed(const ZModflowPackage* package)
{
    return package->status() == ZModflowPackage::BuildFailed || package->status() == ZModflowPackage::FileNotWritable;
}

// The name file, once the names it and the packages give the build's files may be written.
bool writeTransportNameFile(const ZModflowData& model, const QString& path, const QString& text,
                            const QList<ZModflowPackage*>& packages)
{
    const QStringList refused = model.refusedFileNames(QFileInfo(path).fileName(), text, packages);
    if (!refused.isEmpty()) {
        UserInteraction::warning(WrittenFileNames::refusal(refused));
        return false;
    }
    if (writeFileWhole(path, text.toUtf8()))
        return true;
    UserInteraction::warning(QStringLiteral("Could not open the following file for writing.\n") + path);
    return false;
}

}  // namespace

bool ZMt3dData::appliesToEngine(const ZModflowPackage* package) const
{
    if (!package)
        return false;
    if (package == packages.value(VDFPlace) || package == packages.value(VSCPlace))
        return TransportModel == SEAWAT && package->Active;
    if (package == packages.value(LKTPlace))
        return TransportModel == MT3DUSGS && model && packageOn(model->packageSet().typedPackage(PackageKind::LAK)) && package->Active;
    if (package == packages.value(SFTPlace))
        return TransportModel == MT3DUSGS && model && packageOn(model->packageSet().typedPackage(PackageKind::SFR2)) && package->Active;
    return true;
}

QList<ZModflowPackage*> ZMt3dData::runPackages() const
{
    QList<ZModflowPackage*> written;
    for (ZModflowPackage* package : packages) {
        const bool required = package == packages.value(BTNPlace) || package == packages.value(GCGPlace);
        if ((required || package->Active) && !package->isExcludedFromBuild() && appliesToEngine(package))
            written << package;
    }
    return written;
}

bool ZMt3dData::inputChangedAfter(const QDateTime& written) const
{
    if (!model || !written.isValid() || !QFileInfo(nameFilePath()).isFile())
        return false;
    const QList<ZModflowPackage*> taken = runPackages();
    return std::any_of(taken.cbegin(), taken.cend(),
                       [&](const ZModflowPackage* package) { return package->inputChangedAfter(written); })
           || model->inputChangedAfter(written);
}

QString ZMt3dData::nameFilePath() const
{
    if (!model)
        return QString();
    return model->GetModelFolderPath(false) +
           (TransportModel == SEAWAT ? QStringLiteral("seawat.nam") : QStringLiteral("mt3d.nam"));
}

QString ZMt3dData::transportNameFileEntries()
{
    QString text;
    for (ZModflowPackage* package : qAsConst(packages))
        if (package->Active)
            text += package->GetNameFileEntry();
    return text;
}

bool ZMt3dData::writeMt3dNameFile(const QString& path)
{
    QString text = ModflowFileModel::NameFileLine(QStringLiteral("LIST"), kListingUnit, QStringLiteral("mt3d.list"));
    // The link file MODFLOW writes as the flow model's link options say; a text one is read FREE.
    const TransportLinkOptions link = model ? model->transportLinkOptions() : TransportLinkOptions();
    QString ftl = ModflowFileModel::NameFileLine(QStringLiteral("FTL"), kLinkFileUnit, link.outputFileName);
    if (link.formatted)
        ftl.insert(ftl.size() - 2, QStringLiteral(" FREE"));
    if (FtlEntryPrint)
        ftl.insert(ftl.size() - 2, QStringLiteral(" PRINT"));
    text += ftl;
    text += transportNameFileEntries();
    return model && writeTransportNameFile(*model, path, text, packages);
}

// SEAWAT's name file: the flow model's entries as the MODFLOW name file lists them, SEAWAT's own
// link-file options among them, and the transport's. A model with a package SEAWAT cannot run
// as the program writes it is refused, naming each, before anything is written.
bool ZMt3dData::writeSeawatNameFile(const QString& path)
{
    if (!model)
        return false;
    const QString flow = model->flowNameFileEntries(QLatin1String(kSeawatLinkFileName));
    const QStringList unread = SeawatFlowEntries::unreadEntries(flow);
    if (!unread.isEmpty()) {
        UserInteraction::warning(SeawatFlowEntries::refusal(unread));
        return false;
    }
    const QString text = ModflowFileModel::NameFileLine(QStringLiteral("LIST"), 16, QStringLiteral("seawat.list")) + flow
                         + transportNameFileEntries();
    if (!writeTransportNameFile(*model, path, text, model->packageSet().packages + packages))
        return false;
    static const QRegularExpression linkEntry(QStringLiteral("^LMT6 "), QRegularExpression::MultilineOption);
    if (!flow.contains(linkEntry))
        return true;
    const QString linkFile = QFileInfo(path).absolutePath() + QLatin1Char('/') + QLatin1String(kSeawatLinkFileName);
    if (writeFileWhole(linkFile, model->modflow2000LinkFileText(text).toUtf8()))
        return true;
    UserInteraction::warning(QStringLiteral("Could not open the following file for writing.\n") + linkFile);
    return false;
}

// MT3D reads the flows from the link file the MODFLOW run writes; a flow model whose output
// control writes none (an imported model whose name file asked for none) has to be run again
// with it first.
bool ZMt3dData::flowModelWritesLink() const
{
    // Without output control yet, the flow build makes one that writes it.
    const ZModflowPackageOutputs* oc = model->packageSet().packageOutputs(PackageKind::OC);
    if (!oc || oc->saveTransportLink())
        return true;
    UserInteraction::warning(QStringLiteral("The flow model writes no flow-transport link file, from which the transport "
                                            "engine reads the flows: check \"LinkMT3D\" in Output Control, run MODFLOW "
                                            "again, then the transport model."));
    return false;
}

bool ZMt3dData::buildInputFiles(ProgressTick* tick)
{
    if (!model)
        return false;
    const ProgressTickScope held(model, tick);
    const ReplacedLinks told;
    const FolderHandle::Inside inside(model->projectFolderPath());
    const QString folder = model->BuildFolderPath();
    if (folder.isEmpty())
        return false;
    const FolderHandle::Inside modelFolder(folder);
    const bool seawat = TransportModel == SEAWAT;
    if (!seawat && !flowModelWritesLink())
        return false;
    const QString nameFile = nameFilePath();
    if (!(seawat ? writeSeawatNameFile(nameFile) : writeMt3dNameFile(nameFile)))
        return false;
    QFile logFile(folder + (seawat ? QStringLiteral("seawat_build_log.txt") : QStringLiteral("mt3d_build_log.txt")));
    if (!openTransportFile(logFile, QStringLiteral("Could not open the following log file for writing.\n")))
        return false;
    QTextStream log(&logFile);
    log << QString(108, QLatin1Char('-')) << "\r\n"
        << "DateTime: " << QDateTime::currentDateTime().toString(Qt::TextDate) << "\r\n";
    model->runSettings().building = true;
    bool result = false;
    {
        WaitScope wait;
        result = buildPackageFiles(log, folder);
    }
    log.flush();
    logFile.close();
    model->runSettings().building = false;
    return result;
}

// Every package that applies, in package order; the stop flag is looked at after each of them.
bool ZMt3dData::buildPackageFiles(QTextStream& log, const QString& folder)
{
    bool allWritten = true;
    for (ZModflowPackage* package : qAsConst(packages)) {
        model->tickProgress(ProgressTick::Input::Taken);
        if (!appliesToEngine(package))
            continue;
        if (package->Active && package->rebuildWanted()) {
            package->setProgressStep(ProgressStep::BuildInputFile);
            emit model->notices().inputFileWriteStarting(package);
            package->WriteInputFile(&log, folder);
            log << "\r\n";
            if (transportWriterFailed(package))
                allWritten = false;
            package->UnloadData();
            model->m_bChanged = true;
            model->sessionLink().markProjectChanged();
            emit model->notices().inputFileWritten(package);
        }
        if (model->runSettings().stopRequested)
            return false;
    }
    return allWritten;
}

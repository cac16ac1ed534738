// The transport data inspection: which packages are checked for which engine, the mixing
// package's requirement, Esc, and a log that holds one inspection only.
#include "core/app/XEnum.h"
#include "core/model/NoticeListener.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/transport/TransportTestProject.h"
#include "support/InertPackage.h"
#include "support/RecordingInteraction.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dRCTPackage.h"
#include "core/transport/Mt3dSFTPackage.h"
#include "core/transport/Mt3dSSMPackage.h"
#include "core/transport/SeawatVDFPackage.h"
#include "core/transport/SeawatVSCPackage.h"

#include <gtest/gtest.h>

using testsupport::RecordingInteraction;

namespace {

// Records the checks that start and sets the stop flag at one of them, as Esc does.
class CheckRecorder : public NoticeListener
{
public:
    explicit CheckRecorder(ZModflowData& model) : m_model(model) {}
    void dataCheckStarting(ZModflowPackage* package) override
    {
        // Entered before the stop flag is set, so a canceled inspection still shows the package it
        // stopped at.
        started << package->m_qsObjectType;
        if (package->m_qsObjectType == stopAt)
            m_model.runSettings().stopRequested = true;
    }
    // Counted rather than noted as a flag, so that a notice sent once for each package would be
    // seen.
    void dataCheckEnded() override { ++ended; }
    QStringList started;
    QString stopAt;
    int ended = 0;

private:
    ZModflowData& m_model;
};

// The recorder and the transport reference both depend on the model and are declared after it,
// which also means the recorder is destroyed while the model still exists.
class Mt3dInspectionTest : public ::testing::Test, public TransportTestProject
{
protected:
    void SetUp() override { recorder.listenTo(model->notices()); }
    // Runs before the members are destroyed, so the model's notices are still there to detach
    // from.
    void TearDown() override { recorder.stopListening(model->notices()); }

    QString inspectionLog(const char* name) const
    {
        return QString::fromLatin1(testsupport::readWholeFile(model->GetModelFolderPath(false) + name));
    }

    BasicPackageClasses classes;
    std::unique_ptr<ZModflowData> model = makeModel("i1", 3, 2, 1, 1);
    ZMt3dData& transport = *model->GetMt3dData();
    CheckRecorder recorder{*model};
    RecordingInteraction interaction;
};

TEST_F(Mt3dInspectionTest, SeawatChecksTheActiveDensityPackageAndNotViscosity)
{
    transport.TransportModel = ZMt3dData::SEAWAT;
    transport.dsp->Active = true;
    transport.rct->Active = true;
    transport.vdf->Active = true;
    transport.vsc->Active = false;
    transport.CheckModelData();
    // The order counts as well as the content. Basic transport comes first although this test does
    // not switch it on, and viscosity is missing because it is inactive.
    EXPECT_EQ(recorder.started, (QStringList{"MDT_MT3DBTN", "MDT_MT3DDSP", "MDT_MT3DRCT", "MDT_SEAWATVDF"}));
    const QString log = inspectionLog("seawat_inspection_log.txt");
    EXPECT_TRUE(log.startsWith("Model Data Inspection log. Created by: ")) << log.toStdString();
    // The casts give the list one element type, without which the loop could not deduce it.
    for (ZModflowPackage* package : {static_cast<ZModflowPackage*>(transport.btn), static_cast<ZModflowPackage*>(transport.dsp),
                                     static_cast<ZModflowPackage*>(transport.rct), static_cast<ZModflowPackage*>(transport.vdf)})
        EXPECT_TRUE(log.contains(package->m_qsDescription)) << package->m_qsObjectType.toStdString();
    EXPECT_TRUE(log.contains("- Check whether the SSM Package is required: "));
    EXPECT_FALSE(log.contains(transport.vsc->m_qsDescription));
    // Four checks start but only one end is reported: the notice closes the inspection as a whole.
    EXPECT_EQ(recorder.ended, 1);
}

TEST_F(Mt3dInspectionTest, StreamTransportIsCheckedUnderMt3dUsgsOnly)
{
    transport.sft->Active = true;
    transport.CheckModelData();
    EXPECT_FALSE(recorder.started.contains("MDT_MT3DSFT")) << "MT3DMS";
    // The recorder keeps adding across inspections, so it is emptied to let the second one be
    // judged alone.
    recorder.started.clear();
    transport.TransportModel = ZMt3dData::MT3DUSGS;
    transport.CheckModelData();
    EXPECT_TRUE(recorder.started.contains("MDT_MT3DSFT"));
    EXPECT_TRUE(inspectionLog("mt3d_inspection_log.txt").contains(transport.sft->m_qsDescription));
}

// Other packages are checked only when active. Basic transport is checked even when switched off,
// and its missing arrays then fail the inspection.
TEST_F(Mt3dInspectionTest, InactiveBasicTransportIsStillChecked)
{
    transport.btn->Active = false;
    const InspectionOutcome outcome = transport.CheckModelData();
    EXPECT_FALSE(outcome.passed) << "no ICBOUND, porosity or initial concentration";
    EXPECT_TRUE(recorder.started.contains("MDT_MT3DBTN"));
    EXPECT_TRUE(outcome.log.question.startsWith("One or more errors were found.\n"));
    EXPECT_TRUE(outcome.log.path.endsWith("mt3d_inspection_log.txt"));
    // The inspection only returns the question and the path of the log; putting the question to
    // the person is left to the caller.
    EXPECT_TRUE(interaction.questions.isEmpty()) << "the interface asks";
}

TEST_F(Mt3dInspectionTest, MixingPackageIsRequiredBySinksSourcesAndFixedHeads)
{
    QString text;
    // A text stream on a string writes straight into it, so the text can be read between calls
    // without a flush.
    QTextStream log(&text);
    // The last two arguments are whether the mixing package is active and how many fixed-head
    // cells there are. With no sources, false and 0 pass, while false and 3 fail because those
    // cells exchange water.
    EXPECT_TRUE(ZMt3dData::checkSSMRequired(&log, model.get(), false, 0));
    EXPECT_TRUE(text.endsWith("[Passed]\r\n  - SSM package is not required and is not activated.\r\n"));
    EXPECT_FALSE(ZMt3dData::checkSSMRequired(&log, model.get(), false, 3)) << "fixed-head cells";
    // Without a log the answer is false even though the package is active, so a caller must not
    // take false alone to mean that the package is missing.
    EXPECT_FALSE(ZMt3dData::checkSSMRequired(nullptr, model.get(), true, 0)) << "no log";

    // A package with no wells at all will do: an active source package is enough to require
    // mixing.
    auto* wells = new testsupport::InertPackage(model->packageParts());
    wells->m_Type = XEnum::MDT_WEL;
    wells->Active = true;
    model->packageSet().registerPackage(PackageKind::WEL, wells);
    // The call with three fixed-head cells has already failed into this text, so it is cleared to
    // make "[Failed]" below belong to the next call.
    text.clear();
    EXPECT_FALSE(ZMt3dData::checkSSMRequired(&log, model.get(), false, 0));
    EXPECT_TRUE(text.contains("[Failed]"));
    EXPECT_TRUE(ZMt3dData::checkSSMRequired(&log, model.get(), true, 0)) << "active SSM";
}

// The flag is raised as dispersion starts. Reaction, though active, is then never started, and the
// mixing requirement, which comes after the packages, is not looked at.
TEST_F(Mt3dInspectionTest, EscapeDuringDispersionSkipsTheRest)
{
    transport.dsp->Active = true;
    transport.rct->Active = true;
    recorder.stopAt = "MDT_MT3DDSP";
    const InspectionOutcome outcome = transport.CheckModelData();
    EXPECT_FALSE(outcome.passed);
    EXPECT_EQ(recorder.started, (QStringList{"MDT_MT3DBTN", "MDT_MT3DDSP"}));
    EXPECT_TRUE(outcome.log.question.startsWith("Model inspection has been canceled by the user.\n"));
    const QString log = inspectionLog("mt3d_inspection_log.txt");
    EXPECT_TRUE(log.contains("...Data Check Canceled by User.")) << log.toStdString();
    EXPECT_FALSE(log.contains("SSM Package is required"));
    // The end is reported after a cancel too, so a listener that opened something at the start can
    // close it.
    EXPECT_EQ(recorder.ended, 1);
}

TEST_F(Mt3dInspectionTest, SecondInspectionLogHoldsOnlyItself)
{
    transport.CheckModelData();
    const QString first = inspectionLog("mt3d_inspection_log.txt");
    transport.CheckModelData();
    const QString second = inspectionLog("mt3d_inspection_log.txt");
    // Both inspections write to the same path, so a count of 2 would mean that the log was added
    // to instead of replaced.
    EXPECT_EQ(second.count("Model Data Inspection log."), 1);
    EXPECT_EQ(second.count("SSM Package is required"), 1);
    EXPECT_FALSE(first.isEmpty());
}

}  // namespace

// The PEST set-up of a model: its defaults, the search for parameters in the packages and its
// eight stored documents.
#include "core/pest/PestTestProject.h"
#include "core/model/ModelParts.h"
#include "core/values/Base64ValueCodec.h"
#include "core/model/ModelDataStore.h"
#include "core/model/PestParameterNames.h"
#include "core/pest/PestLQSRData.h"
#include "core/pest/PestParameterGroupData.h"
#include "core/pest/PestPriorInformationData.h"
#include "core/pest/PestRegularizationData.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "core/pest/PestSVDData.h"
#include "core/pest/PestText.h"
#include "support/RecordingInteraction.h"

#include <gtest/gtest.h>

namespace {


// Type keys of the eight stored documents; storedRow and storeRow append the suffix that completes
// the row's name. The order matters: the round trip test looks for the parameter groups at index
// 3.
const QStringList kRowNames = {"MDT_PEST", "MDT_PestControlData", "MDT_PestParameter", "MDT_PestParameterGroup",
                               "MDT_PestPriorInformation", "MDT_PestRegularization", "MDT_PestSVD", "MDT_PestLQSR"};

// The result of the read is not passed on, so an absent row looks like an empty one; callers that
// need the row must check for emptiness.
QByteArray storedRow(const ZModflowData& model, const QString& typeKey)
{
    QByteArray bytes;
    ModelDataStore::readByteArrayGlobal(model.m_id, "ModelData", typeKey + "_BasicSettingsXML", bytes);
    return bytes;
}

// The assertion returns from this helper only: when a write fails the test is marked as failed but
// its body goes on.
void storeRow(const ZModflowData& model, const QString& typeKey, const QByteArray& bytes)
{
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model.m_id, "ModelData", typeKey + "_BasicSettingsXML", bytes));
}

// Everything but name and group keeps its default. The tests rely on a default parameter being
// active and set isActive to 0 where they need the opposite.
PestParameter parameter(const QString& name, int group)
{
    PestParameter p;
    p.PARNME = name;
    p.PARGP = group;
    return p;
}

// The project base supplies model, pest and modelFolder. GoogleTest builds a new fixture for each
// test, so a test may spoil the set-up or its rows without affecting the next.
class PestSetup : public ::testing::Test, public PestTestProject
{
};


TEST_F(PestSetup, ANewSetUpHoldsPestsDefaults)
{
    EXPECT_EQ(model->GetPestData(), pest) << "one set-up per model";
    EXPECT_TRUE(pest->parameters->parameters.isEmpty());
    // The size is asserted, not just expected, because the next line indexes the last of the 500
    // groups.
    ASSERT_EQ(pest->parameterGroups->groups.size(), 500);
    EXPECT_EQ(pest->parameterGroups->groups[499].DERINC, 0.01);
    ASSERT_EQ(pest->priorInformation->equations.size(), 500);
    EXPECT_EQ(pest->priorInformation->CountActive(), 0);
    EXPECT_EQ(pest->svd->MAXSING, 100.0);
    EXPECT_EQ(pest->controlData->HeadObsOption, 1);
    EXPECT_EQ(pest->controlData->DDownObsOption, 1);
    EXPECT_EQ(pest->controlData->StreamflowObsOption, 1);
    EXPECT_EQ(pest->controlData->LakeStageObsOption, 1);
    EXPECT_EQ(pest->Status, 4);
    EXPECT_FALSE(pest->ShouldBuild);
}

// Packages offer their parameters as "name@value". The found list is sorted by name, not by
// package, which is why the indexes below follow the alphabet. HK_9 and DRN_4 must be absent,
// since one package is excluded from the build and the other is inactive.
TEST_F(PestSetup, SearchAddsEachNewNameOnceValuedByTheMeanOfItsUses)
{
    // These entries cover the special cases: a value of zero, a name without a value, which yields
    // no parameter, and a value with rounding noise from a unit conversion.
    new PestUsingPackage(model->packageParts(), PackageKind::RCH, "RCH",
                         {"RCH_1@2", "SY_2@0.25", "HK_5@0", "noValue", "KV_6@8.639999999999998"});
    new PestUsingPackage(model->packageParts(), PackageKind::WEL, "WEL", {"RCH_1@4", "WEL_3@-200", "RCH_1@x"});
    auto* excluded = new PestUsingPackage(model->packageParts(), PackageKind::BCF, "BCF", {"HK_9@1"});
    excluded->setExcludedFromBuild(true);
    auto* inactive = new PestUsingPackage(model->packageParts(), PackageKind::DRN, "DRN", {"DRN_4@1"});
    inactive->Active = false;

    pest->parameters->SearchParameters();
    const QList<PestParameter>& found = pest->parameters->parameters;
    ASSERT_EQ(pest->parameters->GetParameterNames(false), QStringList({"HK_5", "KV_6", "RCH_1", "SY_2", "WEL_3"}));

    const PestParameter& hk = found[0];
    // Bounds are the value divided and multiplied by 1000, so a value of 0 leaves both at 0.
    EXPECT_EQ(hk.PARVAL1, 0.0);
    EXPECT_EQ(hk.PARLBND, 0.0);
    EXPECT_EQ(hk.PARUBND, 0.0);
    EXPECT_EQ(hk.PARTRANS, PestParameter::Log);

    const PestParameter& kv = found[1];
    EXPECT_EQ(kv.PARVAL1, 8.639999999999998) << "the value as it is";
    // 8.639999999999998 / 1000 and * 1000 would carry the noise along; the bounds come out as
    // 0.00864 and 8640 while PARVAL1 keeps every digit.
    EXPECT_EQ(PestText::real(kv.PARLBND), "0.00864") << "a bound without a converted unit's noise";
    EXPECT_EQ(PestText::real(kv.PARUBND), "8640");

    const PestParameter& rch = found[2];
    EXPECT_EQ(rch.isActive, 0);
    // "RCH_1@x" adds 0 to the sum but still counts as a use: (2 + 4 + 0) / 3 = 2. Leaving it out
    // would give 3.
    EXPECT_EQ(rch.PARVAL1, 2.0) << "the mean of 2, 4 and an unreadable 0";
    EXPECT_EQ(rch.PARLBND, 2.0 / 1000);
    EXPECT_EQ(rch.PARUBND, 2.0 * 1000);
    EXPECT_EQ(rch.PARTRANS, PestParameter::None);
    EXPECT_EQ(rch.PARCHGLIM, 0);
    EXPECT_EQ(rch.Description, QStringLiteral("RCH; Parameter #1"));

    const PestParameter& sy = found[3];
    // The usual factor would give 0.25 * 1000 = 250; the upper bound of this parameter stops at 1.
    EXPECT_EQ(sy.PARUBND, 1.0);
    EXPECT_EQ(sy.PARTRANS, PestParameter::Log);

    const PestParameter& wel = found[4];
    // For a negative value the factors change places: -200 * 1000 is the lower bound and -200 /
    // 1000 the upper one. Without the exchange the lower bound would exceed the upper.
    EXPECT_EQ(wel.PARLBND, -200000.0) << "a negative value lies between its bounds";
    EXPECT_EQ(wel.PARUBND, -0.2);
    EXPECT_EQ(wel.PARTRANS, 0);
    EXPECT_EQ(wel.PARCHGLIM, 0);
    EXPECT_EQ(wel.Description, QStringLiteral("WEL; Parameter #3"));

    // Index 1 is KV_6. A search that valued known names again would put 8.639999999999998 back.
    pest->parameters->parameters[1].PARVAL1 = 7.0;
    pest->parameters->SearchParameters();
    EXPECT_EQ(pest->parameters->parameters.size(), 5) << "a second search adds nothing";
    EXPECT_EQ(pest->parameters->parameters[1].PARVAL1, 7.0) << "a known name keeps its values";
}

TEST_F(PestSetup, UsedParameterNamesAreActiveNamesThatATakingPartPackageDefines)
{
    new PestUsingPackage(model->packageParts(), PackageKind::RCH, "RCH", {"RCH_1@2", "SY_2@0.25"});
    auto* inactive = new PestUsingPackage(model->packageParts(), PackageKind::DRN, "DRN", {"DRN_4@1"});
    inactive->Active = false;
    // Each name stands for one case: used and active, used but inactive, used by no package, and
    // used only by an inactive package.
    pest->parameters->parameters = {parameter("SY_2", 1), parameter("RCH_1", 1), parameter("HK_9", 1), parameter("DRN_4", 1)};
    pest->parameters->parameters[1].isActive = 0;

    EXPECT_EQ(pest->GetUsedParameterNames(), QStringList({"SY_2"}))
        << "RCH_1 is inactive, HK_9 used by no package, DRN_4 only by an inactive one";
    // Names given by the caller decide activity: the dialog's boxes as they stand.
    EXPECT_EQ(pest->GetUsedParameterNames({"RCH_1", "SY_2", "RCH_1", "rch_1"}), QStringList({"RCH_1", "SY_2"}));
    // An empty list means that no name is active; it does not fall back on the stored isActive
    // flags, which would give SY_2.
    EXPECT_TRUE(pest->GetUsedParameterNames({}).isEmpty());
}

// Unlike GetUsedParameterNames, this list does not ask whether a package uses the name: the test
// adds no package and HK_1 is still found. HK_1 stands in two groups but is named once.
TEST_F(PestSetup, ActiveParametersAreWhatThePackagesTemplatesName)
{
    pest->parameters->parameters = {parameter("HK_1", 1), parameter("RCH_2", 1), parameter("HK_1", 2)};
    pest->parameters->parameters[1].isActive = 0;
    EXPECT_EQ(PestParameterNames::getPestParameterNames(model.get()), QStringList({"HK_1"}));
    EXPECT_TRUE(model->isActivePestParameter("HK_1"));
    EXPECT_FALSE(model->isActivePestParameter("RCH_2"));
}

// Values that differ from the defaults go into each of the eight documents, so a part that is not
// stored or not read shows up as a default in the copy.
TEST_F(PestSetup, EveryStoredDocumentReadsBackExactly)
{
    pest->OperationMode = 3;
    pest->Solver = 2;
    pest->ShouldBuild = true;
    pest->BuildDateTime = QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::UTC);
    // 0.1 + 0.2 is 0.30000000000000004 as a double, and 1.0 / 3.0 below has no short decimal form
    // either. Both compare equal after reading only if the text keeps full precision.
    pest->controlData->RLAMBDA1 = 0.1 + 0.2;
    pest->controlData->NOPTMAX = 7;
    pest->controlData->StreamflowObsOption = 0;
    pest->parameters->parameters = {parameter("HK_1", 3), parameter("RCH_2", 500)};
    pest->parameters->parameters[0].PARTIED = "RCH_2";
    pest->parameters->parameters[0].PARVAL1 = 1.0 / 3.0;
    pest->parameterGroups->groups[499].DERINC = 0.125;
    pest->parameterGroups->groups[0].Description = "first";
    pest->priorInformation->equations[2].isActive = 1;
    pest->priorInformation->equations[2].Equation = "pi1 1.0 * log(HK_1) = 0.5 1.0 regul";
    pest->regularization->WFMAX = 3e12;
    pest->svd->EIGTHRESH = 1e-9;
    pest->lsqr->LSQR_ITNLIM = 99;
    ASSERT_TRUE(pest->writeXML());

    QList<QByteArray> rows;
    for (const QString& name : kRowNames) {
        rows << storedRow(*model, name);
        // Without this check two missing rows would pass the byte comparison at the end as equal.
        EXPECT_FALSE(rows.last().isEmpty()) << name.toStdString();
    }
    EXPECT_EQ(rows[3].count("<PestParameterGroup "), 500);

    // The copy belongs to the same model and therefore reads, and later overwrites, the rows just
    // written.
    PestData copy(model.get());
    ASSERT_TRUE(copy.readXML());
    EXPECT_EQ(copy.OperationMode, 3);
    EXPECT_EQ(copy.BuildDateTime, pest->BuildDateTime);
    EXPECT_EQ(copy.controlData->RLAMBDA1, 0.1 + 0.2);
    EXPECT_EQ(copy.controlData->StreamflowObsOption, 0);
    ASSERT_EQ(copy.parameters->parameters.size(), 2);
    EXPECT_EQ(copy.parameters->parameters[0].PARVAL1, 1.0 / 3.0);
    EXPECT_EQ(copy.parameters->parameters[0].PARTIED, QStringLiteral("RCH_2"));
    EXPECT_EQ(copy.parameterGroups->groups.size(), 500);
    EXPECT_EQ(copy.parameterGroups->groups[499].DERINC, 0.125);
    // The group name is the last word of the one equation activated above.
    EXPECT_EQ(copy.priorInformation->GetGroupNames(), QStringList({"regul"}));
    EXPECT_EQ(copy.regularization->WFMAX, 3e12);
    EXPECT_EQ(copy.svd->EIGTHRESH, 1e-9);
    EXPECT_EQ(copy.lsqr->LSQR_ITNLIM, 99);

    // Written again, the copy stores the same bytes: no field was lost or changed.
    ASSERT_TRUE(copy.writeXML());
    // rows still holds the bytes of the first write. Equality also requires that writing does not
    // renew BuildDateTime.
    for (int i = 0; i < kRowNames.size(); ++i)
        EXPECT_EQ(storedRow(*model, kRowNames[i]), rows[i]) << kRowNames[i].toStdString();
}

// A new PestData starts with 500 groups and 500 equations, so reading has to replace these
// defaults even when the document holds no element.
TEST_F(PestSetup, AStoredEmptyListStaysEmpty)
{
    pest->parameterGroups->groups.clear();
    pest->priorInformation->equations.clear();
    ASSERT_TRUE(pest->writeXML());
    PestData copy(model.get());
    ASSERT_TRUE(copy.readXML());
    EXPECT_TRUE(copy.parameterGroups->groups.isEmpty());
    EXPECT_TRUE(copy.priorInformation->equations.isEmpty());
}

TEST_F(PestSetup, ReadingFillsInWhatADocumentLacks)
{
    // Control data of version 1.0 meant the calculated times, whatever it stored.
    pest->controlData->dataVersion = 1.0;
    pest->controlData->NOPTMAX = 9;
    ASSERT_TRUE(pest->writeXML());
    // The outer Details has no attributes, so the build flag and time must come from the reader.
    // The inner Details sits within Other and must not be mistaken for the real one.
    storeRow(*model, "MDT_PEST",
             "<?xml version=\"1.0\"?><ObjectData><Details/><Other><Details Solver=\"bad\"/></Other></ObjectData>");
    // Text attributes are stored in Base64. Only the name is given, so the other fields must take
    // their defaults.
    storeRow(*model, "MDT_PestParameter",
             "<?xml version=\"1.0\"?><ObjectData><Details/><PestParameter PARNME=\"" + toBase64Value(QString("HK_1")).toLatin1()
                 + "\"/></ObjectData>");

    PestData copy(model.get());
    // One second of slack keeps the comparison valid should the time taken during the read lose
    // its milliseconds.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_TRUE(copy.readXML());
    EXPECT_TRUE(copy.ShouldBuild);
    EXPECT_GE(copy.BuildDateTime, before);
    EXPECT_EQ(copy.Solver, 0) << "the element of another name is skipped whole";
    // Both options were written as 1, the default. Version 1.0 turns them into 0 and is raised to
    // 1.1, while NOPTMAX keeps its stored 9.
    EXPECT_EQ(copy.controlData->HeadObsOption, 0);
    EXPECT_EQ(copy.controlData->DDownObsOption, 0);
    EXPECT_EQ(copy.controlData->dataVersion, 1.1);
    EXPECT_EQ(copy.controlData->NOPTMAX, 9);
    ASSERT_EQ(copy.parameters->parameters.size(), 1);
    EXPECT_EQ(copy.parameters->parameters[0].PARNME, QStringLiteral("HK_1"));
    EXPECT_EQ(copy.parameters->parameters[0].PARTIED, QStringLiteral("none"));
    EXPECT_EQ(copy.parameters->parameters[0].PARGP, 1);
}

TEST_F(PestSetup, AFailedPartStopsTheReadingOfTheRest)
{
    // Stored values other than the defaults 100 and 0 make it visible below whether these later
    // parts were read.
    pest->svd->MAXSING = 3;
    pest->lsqr->LSQR_WRITE = 1;
    ASSERT_TRUE(pest->writeXML());
    // The whole document is kept so that the second case can put it back.
    const QByteArray control = storedRow(*model, "MDT_PestControlData");
    {
        testsupport::RecordingInteraction interaction;
        // Half a document is no well-formed XML, so the control data fail to parse.
        storeRow(*model, "MDT_PestControlData", control.left(control.size() / 2));
        PestData copy(model.get());
        EXPECT_FALSE(copy.readXML());
        ASSERT_EQ(interaction.messages.size(), 1);
        EXPECT_TRUE(interaction.messages[0].startsWith("PestControlData::readXML: ")) << interaction.messages[0].toStdString();
        EXPECT_EQ(copy.svd->MAXSING, 100.0) << "the parts after the failing one are not read";
        EXPECT_EQ(copy.lsqr->LSQR_WRITE, 0);
    }
    {
        testsupport::RecordingInteraction interaction;
        // With the control data whole again, the set-up's own document is the only one that can
        // fail.
        storeRow(*model, "MDT_PestControlData", control);
        const QByteArray own = storedRow(*model, "MDT_PEST");
        storeRow(*model, "MDT_PEST", own.left(own.size() - 10));
        PestData copy(model.get());
        EXPECT_FALSE(copy.readXML());
        ASSERT_EQ(interaction.messages.size(), 1);
        EXPECT_TRUE(interaction.messages[0].startsWith("PestData::readXML: "));
        EXPECT_EQ(copy.svd->MAXSING, 100.0) << "no part is read";
    }
    {
        // This replaces the row cut short above by a readable one, leaving the deleted control
        // data as the cause of the failure.
        storeRow(*model, "MDT_PEST", "<ObjectData/>");
        ASSERT_TRUE(ModelDataStore::deleteModelData(model->m_id, "ModelData", "MDT_PestControlData_BasicSettingsXML", -1, -1, -1));
        PestData copy(model.get());
        EXPECT_FALSE(copy.readXML()) << "a missing part fails the read";
        EXPECT_EQ(copy.svd->MAXSING, 100.0);
    }
}

}  // namespace

namespace {

// PEST's parameter value file: the estimate is PARVAL1; the model's values take what PEST writes
// into the templates, the estimate times SCALE plus OFFSET. A package in edit keeps its values
// and nothing at all is taken then.
TEST_F(PestSetup, TakenEstimatesArePARVAL1AndTheScaledValueOfTheMarkedCells)
{
    auto* rch = new ZModflowRCHPackage(model->packageParts(), nullptr);  // owned by the model
    rch->Active = true;
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_RCH_RECH", -1, 0, -1, {1, 2, 3, 4, 5, 6}));
    // The marks assign the first, second and last cell to parameter 1; cells marked 0 belong to no
    // parameter and must keep their rates.
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_RCH_PN", -1, 0, -1, {1, 1, 0, 0, 0, 1}));
    pest->parameters->parameters = {parameter("RCH_1", 1), parameter("HK_9", 1)};
    const QString path = modelFolder + "pest.par";
    // The first line is a header. Names are matched in upper case, rch_1 gives 0.5 * 2 + 0.25 =
    // 1.25, and the row whose scale is no number is left out.
    ASSERT_TRUE(testsupport::writeWholeFile(path, "single point\nrch_1 0.5 2 0.25\nhk_9 7 1 0\nbroken 1 x 0\n"));
    EXPECT_EQ(PestParameterData::readModelValues(path), (QMap<QString, double>{{"RCH_1", 1.25}, {"HK_9", 7}}));

    // The mark has to be cleared after the call, or the second attempt would take nothing either.
    model->packageSet().editingData = rch;
    PestData::TakenEstimates taken = pest->takeEstimates(path);
    model->packageSet().editingData = nullptr;
    EXPECT_EQ(taken.parval1, 0);
    EXPECT_TRUE(taken.packages.isEmpty());
    EXPECT_EQ(pest->parameters->parameters[0].PARVAL1, 0.0) << "nothing is taken while a package is edited";

    // Starting from FileBuilt makes the change to DataChanged below observable.
    rch->setStatus(ZModflowPackage::FileBuilt);
    taken = pest->takeEstimates(path);
    EXPECT_TRUE(taken.stored);
    // Both parameters take their estimate, though no package here uses HK_9; only the recharge
    // package is listed as changed.
    EXPECT_EQ(taken.parval1, 2);
    EXPECT_EQ(pest->parameters->parameters[0].PARVAL1, 0.5);
    ASSERT_EQ(taken.packages.size(), 1);
    EXPECT_EQ(taken.packages[0].package, rch);
    EXPECT_EQ(taken.packages[0].taken.uses, (QMap<QString, int>{{"RCH_1", 3}}));
    QList<double> rates;
    ModelDataStore::readDoubleList(model->m_id, "ModelData", "MDT_RCH_RECH", -1, 0, -1, rates);
    EXPECT_EQ(rates, (QList<double>{1.25, 1.25, 3, 4, 5, 1.25}));
    EXPECT_EQ(rch->status(), ZModflowPackage::DataChanged) << "the next run builds the recharge file anew";
    // Spoiling the value in memory proves that the 0.5 comes from the stored row, which
    // takeEstimates itself must have written, as the test never calls writeXML.
    pest->parameters->parameters[0].PARVAL1 = -1;
    ASSERT_TRUE(pest->parameters->readXML());
    EXPECT_EQ(pest->parameters->parameters[0].PARVAL1, 0.5) << "as the project stores it";
}

}  // namespace

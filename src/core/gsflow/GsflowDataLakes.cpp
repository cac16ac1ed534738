// The lakes of the HRUs: a lake HRU (hru_type 2) names its lake (lake_hru_id), the lakes are
// numbered 1 to nlake, and a coupled run hands their water to MODFLOW's LAK package, whose NLAKES
// must equal nlake. Both GSFLOW releases stop on a lake HRU without a lake, a lake without an
// HRU, a land HRU with a lake and on NLAKES other than nlake; lake_evap_adj is read per lake and
// month.
#include "core/gsflow/GsflowData.h"

#include "core/app/XEnum.h"
#include "core/gsflow/GsflowParameterDefaults.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/gsflow/HruGridValues.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowData.h"
#include "core/packages/lak/ZModflowLAKPackage.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr int kLakeHru = 2;

// A free function has no tr(), so the translation context is named here. Placeholders such as %1
// pass through and are filled by the caller with arg().
QString lakeText(const char* text)
{
    return QCoreApplication::translate("GsflowData", text);
}

}  // namespace

// One lake number per HRU, in the order of getHRUIds, so callers may index the result with an
// HRU's position. A land HRU gets 0 even if a lake number is stored for it, and a negative number
// counts as none: types 2, 1, 2 with stored lakes 1, 3, -1 give 1, 0, 0.
QList<int> GsflowData::hruLakeIds() const
{
    const QList<int> ids = getHRUIds(hruModel());
    const QMap<int, int> types = getHRUTypes(hruModel());
    const QList<int> stored =
        integerValues(getHRUValuesWithDefault(modelDataTypeName(XEnum::MDT_GSFLOW_HRULAKETABLE), hruKeys(ids), 0));
    QList<int> lakes;
    for (int i = 0; i < ids.size(); ++i)
        lakes << (types.value(ids[i]) == kLakeHru ? std::max(stored.value(i), 0) : 0);
    return lakes;
}

// The highest lake number in use, not the number of distinct lakes: HRUs naming lakes 1 and 3 give
// 3, and lakeProblems reports the gap.
int GsflowData::lakeCount() const
{
    const QList<int> lakes = hruLakeIds();
    // max_element on an empty list returns its end, which must not be dereferenced.
    return lakes.isEmpty() ? 0 : *std::max_element(lakes.cbegin(), lakes.cend());
}

// Twelve values per lake, lake by lake: with two lakes, entries 0 to 11 belong to lake 1 and 12 to
// 23 to lake 2. The one value of the lake's first HRU is repeated for each month.
QList<double> GsflowData::lakeEvapAdjustments() const
{
    const QList<int> lakes = hruLakeIds();
    const QList<double> perHru = realValues(getHRUValuesWithDefault(
        modelDataTypeName(XEnum::MDT_GSFLOW_lake_evap_adj), hruKeys(getHRUIds(hruModel())),
        GsflowParameterDefaults::of(XEnum::MDT_GSFLOW_lake_evap_adj, settings.get())));
    QList<double> values;
    for (int lake = 1; lake <= lakeCount(); ++lake) {
        const int first = int(lakes.indexOf(lake));
        // A lake number that no HRU names still gets the default, so the list keeps its 12 x nlake
        // values.
        const double value = first >= 0 ? perHru.value(first) : GsflowParameterDefaults::of(XEnum::MDT_GSFLOW_lake_evap_adj, settings.get());
        for (int month = 0; month < 12; ++month)
            values << value;
    }
    return values;
}

// The number of lakes in the LAK package, or -1 when there is no model or the package is missing,
// inactive or left out of the build. Callers rely on -1 being different from a package with 0
// lakes.
int GsflowData::lakPackageLakes() const
{
    auto* lak = model ? model->packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK) : nullptr;
    if (!lak || !lak->Active || lak->isExcludedFromBuild())
        return -1;
    lak->LoadPackageSettings();
    return int(lak->m_Lakes.size());
}

// Collects the messages in a fixed order and returns an empty list when nothing is wrong. The
// comparisons with the LAK package come last, since they apply to ModelMode 0 only.
QStringList GsflowData::lakeProblems() const
{
    const QList<int> ids = getHRUIds(hruModel());
    const QMap<int, int> types = getHRUTypes(hruModel());
    const QList<int> lakes = hruLakeIds();
    const int nlake = lakeCount();
    QStringList problems;
    QStringList withoutLake;
    // The type has to be tested as well, because hruLakeIds also gives 0 for land HRUs.
    for (int i = 0; i < ids.size(); ++i)
        if (types.value(ids[i]) == kLakeHru && lakes.value(i) == 0)
            withoutLake << QString::number(ids[i]);
    if (!withoutLake.isEmpty())
        problems << lakeText("%1 %2 %3 of the lake type (hru_type 2) but %4 no lake (lake_hru_id 0): GSFLOW stops on it. "
                             "Give each lake HRU its lake in GSFLOW > HRU Lake ID.")
                        .arg(withoutLake.size() == 1 ? lakeText("HRU") : lakeText("HRUs"), listText(withoutLake),
                             withoutLake.size() == 1 ? lakeText("is") : lakeText("are"),
                             withoutLake.size() == 1 ? lakeText("names") : lakeText("name"));
    QStringList unnamed;
    for (int lake = 1; lake <= nlake; ++lake)
        if (!lakes.contains(lake))
            unnamed << QString::number(lake);
    // The first arg() replaces both places of %1; the two-argument call then fills %2 and %3.
    if (!unnamed.isEmpty())
        problems << lakeText("The lake HRUs name lakes up to %1 (nlake), but none names %2 %3: GSFLOW stops on a lake "
                             "without an HRU. Number the lakes 1 to %1 in GSFLOW > HRU Lake ID.")
                        .arg(nlake)
                        .arg(unnamed.size() == 1 ? lakeText("lake") : lakeText("lakes"), listText(unnamed));
    // Each lake takes one lake_evap_adj: that of its first HRU.
    const QList<double> perHru = realValues(getHRUValuesWithDefault(
        modelDataTypeName(XEnum::MDT_GSFLOW_lake_evap_adj), hruKeys(ids),
        GsflowParameterDefaults::of(XEnum::MDT_GSFLOW_lake_evap_adj, settings.get())));
    for (int lake = 1; lake <= nlake; ++lake) {
        QStringList hrus;
        bool differ = false;
        for (int i = 0; i < ids.size(); ++i) {
            if (lakes.value(i) != lake)
                continue;
            hrus << QString::number(ids[i]);
            // Each HRU is compared with the lake's first one, the same HRU whose value
            // lakeEvapAdjustments writes.
            differ = differ || perHru.value(i) != perHru.value(int(lakes.indexOf(lake)));
        }
        if (differ)
            problems << lakeText("GSFLOW reads one lake_evap_adj per lake, but the HRUs %1 of lake %2 hold different "
                                 "values: give them the same in GSFLOW > Modules > Potential Evapotranspiration...")
                            .arg(listText(hrus))
                            .arg(lake);
    }
    if (!settings || settings->ModelMode != 0)
        return problems;
    const int nlakes = lakPackageLakes();
    if (nlake > 0 && nlakes < 0)
        problems << lakeText("A coupled GSFLOW run hands its lake HRUs' water to MODFLOW's LAK package, but the model "
                             "does not use it: GSFLOW stops on a lake HRU without it. Add the LAK package in MODFLOW > "
                             "Packages, or give the HRUs another type in GSFLOW > HRU Type.");
    // A missing package (-1) is left to the check above. A package with lakes is reported even
    // when no HRU names one: NLAKES 2 against nlake 0.
    if (nlakes >= 0 && nlakes != nlake) {
        QString problem = lakeText("The LAK package holds %1 (NLAKES), but the lake HRUs name %2 (nlake): GSFLOW stops on "
                                   "it (\"nlake must equal Lake Package NLAKES\"). Give the lake HRUs the type lake in "
                                   "GSFLOW > HRU Type and their lakes in GSFLOW > HRU Lake ID.")
                              .arg(nlakes == 1 ? lakeText("1 lake") : lakeText("%1 lakes").arg(nlakes))
                              .arg(nlake == 1 ? lakeText("1 lake") : lakeText("%1 lakes").arg(nlake));
        // The hint is added only if a cell of the stored type grid holds 2, which explains why
        // lakes seen in the grid are not counted.
        const QList<double> typeGrid = HruGridValues::storedGrid(hruModel(), XEnum::MDT_GSFLOW_HRUTYPEGRID);
        if (typeGrid.contains(double(kLakeHru)))
            problem += lakeText(" The HRU type grid marks lake cells, but the HRUs' types are those of the HRU Type table.");
        problems << problem;
    }
    return problems;
}

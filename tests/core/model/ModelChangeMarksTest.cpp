/*
 * Checks which packages a change of model data marks for rewriting, how a failed store of a child
 * object reaches the model's save, and how the rotation of the grid level is derived. For the
 * marks, least packages are registered with a small project, their statuses are reset, and the
 * names of those that turn to DataChanged are compared with a table. The save test hangs stub tree
 * items on a model, since the model reaches its children through the tree link. The rotation test
 * varies azimuth, coordinate system and the way the grid is placed.
 */
#include "core/model/LeastPackage.h"
#include "core/model/ModelTestProject.h"
#include "core/model/SmallGridProject.h"
#include "core/app/XEnum.h"
#include "core/project/ProjectSession.h"
#include "core/storage/ZDatabase.h"
#include "core/tree/ZItemLink.h"
#include "core/model/Layer.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"

#include <gtest/gtest.h>

#include <QMap>

#include <memory>

namespace {

using Kind = PackageKind;

class ModelChangeMarks : public ::testing::Test
{
protected:
    // Each least package registers itself in its constructor, which is how the model finds it when
    // marking. DIS is the project's own discretization and is only added to the name table.
    ModelChangeMarks()
    {
        const std::pair<Kind, const char*> kinds[] = {
            {Kind::Basic, "BAS6"}, {Kind::BCF, "BCF"}, {Kind::LPF, "LPF"}, {Kind::UPW, "UPW"},
            {Kind::WEL, "WEL"}, {Kind::RIV, "RIV"}, {Kind::SFR2, "SFR2"}, {Kind::GAGE, "GAGE"},
            {Kind::LAK, "LAK"}, {Kind::IBS, "IBS"}, {Kind::HFB, "HFB"},
        };
        byName["DIS"] = project.dis;
        for (const auto& [kind, name] : kinds)
            byName[name] = new LeastPackage(model.packageParts(), kind, name);
    }

    // The names of the packages with status 6 after a change of the data type; the statuses are
    // reset first.
    QStringList markedBy(int dataType)
    {
        // Every status is set to FileBuilt, so a mark left by an earlier case in the same test
        // cannot count for this one.
        for (ZModflowPackage* package : model.packageSet().packages)
            package->setStatus(ZModflowPackage::FileBuilt);
        model.MarkPackagesModified(dataType);
        QStringList marked;
        // QMap runs through its keys in sorted order, which is why the expected lists have to be
        // written in name order.
        for (auto it = byName.cbegin(); it != byName.cend(); ++it)
            if (it.value()->status() == ZModflowPackage::DataChanged)
                marked << it.key();
        return marked;
    }

    // Sets the three flags that tell whether BCF takes transmissivity, storage and vertical
    // conductance of a layer from the elevations.
    void setBcfLayerFlags(int layer, int t, int s, int vcont)
    {
        Layer& l = project.dis->layers[layer];
        l.LAY_T = t;
        l.LAY_S = s;
        l.LAY_VCONT = vcont;
    }

    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    QMap<QString, ZModflowPackage*> byName;
};

}  // namespace

TEST_F(ModelChangeMarks, EachKindOfDataMarksThePackagesWhoseFilesHoldIt)
{
    // With any of these flags at 1, the CellTop and CellBottom cases below would mark BCF beside
    // DIS.
    setBcfLayerFlags(0, 0, 0, 0);
    setBcfLayerFlags(1, 0, 0, 0);
    struct Case {
        int dataType;
        QStringList marked;  // in name order
    };
    // An empty list means that none of the packages registered here is marked. GAGE follows both
    // the SFR2 and the LAK data.
    const Case cases[] = {
        {XEnum::MDT_Grid, {"DIS"}},
        {XEnum::MDT_StartingHead, {"BAS6"}},
        {XEnum::MDT_IBOUND, {"BAS6"}},
        {XEnum::MDT_ICBOUND, {}},
        {XEnum::MDT_CellTop, {"DIS"}},
        {XEnum::MDT_CellBottom, {"DIS"}},
        {XEnum::MDT_LAYER_PROPERTIES, {"BCF", "DIS", "IBS", "LPF", "UPW"}},
        {XEnum::MDT_HK, {"BCF", "LPF", "UPW"}},
        {XEnum::MDT_WETDRY, {"BCF", "LPF", "UPW"}},
        {XEnum::MDT_HANI, {"BCF", "LPF", "UPW"}},
        {XEnum::MDT_VANI, {"BCF", "LPF", "UPW"}},
        {XEnum::MDT_VKCB, {"BCF", "LPF", "UPW"}},
        {XEnum::MDT_WEL, {"WEL"}},
        {XEnum::MDT_RIV, {"RIV"}},
        {XEnum::MDT_DRN, {}},
        {XEnum::MDT_SFR2, {"GAGE", "SFR2"}},
        {XEnum::MDT_LAK, {"GAGE", "LAK"}},
        {XEnum::MDT_HFB, {"HFB"}},
        {XEnum::MDT_IBS, {"IBS"}},
        {XEnum::MDT_UZF, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(markedBy(c.dataType), c.marked) << modelDataTypeName(c.dataType).toStdString();
}

TEST_F(ModelChangeMarks, TimeMarksEveryPackage)
{
    // keys() is sorted like the result of markedBy, so the two lists can be compared directly.
    EXPECT_EQ(markedBy(XEnum::MDT_TIME), QStringList(byName.keys()));
}

TEST_F(ModelChangeMarks, ElevationsMarkBcfWhenALayerTakesAnythingFromThem)
{
    struct Case {
        const char* name;
        int t, s, vcont;
        bool bcf;
    };
    // Only the value 1 counts as taken from the elevations: in the last case the flags 2 and 3 are
    // not zero and still leave BCF unmarked.
    const Case cases[] = {
        {"all flags 0", 0, 0, 0, false},
        {"transmissivity", 1, 0, 0, true},
        {"storage", 0, 1, 0, true},
        {"vertical conductance", 0, 0, 1, true},
        {"another value than 1", 2, 3, 0, false},
    };
    for (const Case& c : cases) {
        // Layer 0 stays at 0 in every case, so a check that looked at the first layer alone would
        // miss the flag.
        setBcfLayerFlags(0, 0, 0, 0);
        setBcfLayerFlags(1, c.t, c.s, c.vcont);  // the second layer decides
        for (int type : {int(XEnum::MDT_CellTop), int(XEnum::MDT_CellBottom)}) {
            const QStringList marked = markedBy(type);
            EXPECT_TRUE(marked.contains("DIS")) << c.name;
            EXPECT_EQ(marked.contains("BCF"), c.bcf) << c.name;
        }
    }
}

namespace {

// A child object of the model's tree whose store may fail.
class StoredChild : public ZObjectData
{
public:
    bool writeXML() override
    {
        // Counted before the result is known, so that failing attempts count too.
        ++writes;
        return stores;
    }
    bool stores = true;
    int writes = 0;
};

// The smallest tree item that can carry an object: getData hands out the pointer it was given, and
// the setters do nothing. It does not own the object.
class ChildItem : public ZItemLink
{
public:
    explicit ChildItem(ZObjectData* data) : data(data) {}
    bool isOn() const override { return true; }
    void setOn(bool) override {}
    bool isExpanded() const override { return true; }
    void setExpanded(bool) override {}
    void updateObject(bool) override {}
    QString caption() const override { return "child"; }
    void setCaption(const QString&) override {}
    ZObjectData* getData() const override { return data; }
    ZObjectData* data;
};

class ModelItemWithChildren : public ZModelTreeLink
{
public:
    ZItemLink* itemLink() override { return nullptr; }
    QStringList siblingModelIds() const override { return {}; }
    void adoptModel(ZModflowData*) override {}
    // The links through which the model reaches the child objects it has to store; the test fills
    // the list itself.
    QList<ZItemLink*> subtreeLinks() const override { return children; }
    ZItemLink* childFolderLink(const QString&) const override { return nullptr; }
    void RestoreChildItem(const QString&, const QString&) override {}
    void EmitCellDataChanged(const QString&) override {}
    QList<ZItemLink*> children;
};

class ModelSave : public ::testing::Test, protected ModelTestProject
{
};

}  // namespace

TEST_F(ModelSave, AChildThatCannotBeStoredFailsTheModelsSave)
{
    {
        // The inner block closes this connection again before the model writes to the same project
        // file.
        ZDatabase database(projectPath);
        ASSERT_TRUE(database.createObjectTable("tempObjects"));
    }
    // Declared before the children and the item, so it is destroyed after them.
    ZModflowData model(nullptr, QString());
    model.m_qsStorageKey = "1_" + model.m_id + "_XML";
    StoredChild first, second;
    ChildItem firstItem(&first), secondItem(&second);
    ModelItemWithChildren item;
    item.children = {&firstItem, &secondItem};
    model.setModelItem(&item);

    EXPECT_TRUE(model.writeXML());
    first.stores = false;
    // Only the first child fails, so the save has to remember that failure although the second
    // child stores well after it.
    EXPECT_FALSE(model.writeXML());
    // One write from the successful save and one from the failing save.
    EXPECT_EQ(second.writes, 2) << "the children after the failing one are still written";
    EXPECT_EQ(model.storedItemCount(), 2);
    // The item goes out of scope before the model does; the link is taken away so that the model
    // does not keep a pointer to a destroyed item.
    model.setModelItem(nullptr);
}

namespace {

// The map rotation that lays a model's grid level.
class GridLevelRotation : public ::testing::Test
{
protected:
    GridLevelRotation()
    {
        // The corner in degrees for the geographic case; the Cartesian cases take the same two
        // numbers as plain x and y.
        model.GridLongitude = 10.0;
        model.GridLatitude = 50.0;
    }

    void useCoordinateSystem(int id) { project.session.coordinateSystemId = id; }

    SmallGridProject project{1};
    ZModflowData& model = *project.model;
};

}  // namespace

TEST_F(GridLevelRotation, TurnsByTheAzimuthAboutTheLowerLeftCorner)
{
    struct Case {
        const char* name;
        int coordinateSystem;  // 0 geographic, 1 Cartesian
        double azimuth;
        double angle;
        ZPoint2D centre;
    };
    // The angle is the azimuth less 90: 120 gives 30, 60 gives -30, and 90 leaves the grid level.
    // The geographic x is 10 degrees in radians times the earth radius 6378137, which is
    // 1113194.9; the y follows from the ellipsoid, as a sphere would give about 6446276 for
    // latitude 50.
    const Case cases[] = {
        {"level grid", 1, 90.0, 0.0, {10.0, 50.0}},
        {"Cartesian corner taken as it is", 1, 120.0, 30.0, {10.0, 50.0}},
        {"geographic corner in World Mercator metres", 0, 60.0, -30.0, {1113194.9, 6413524.6}},
    };
    for (const Case& c : cases) {
        useCoordinateSystem(c.coordinateSystem);
        model.ActualGridAzimuth = c.azimuth;
        const PlaneRotation rotation = model.gridLevelRotation();
        EXPECT_DOUBLE_EQ(rotation.angle(), c.angle) << c.name;
        EXPECT_EQ(rotation.isTurned(), c.angle != 0.0) << c.name;
        // The expected metres are written to one decimal, hence the tolerance of 0.1.
        EXPECT_NEAR(rotation.centre().x, c.centre.x, 0.1) << c.name;
        EXPECT_NEAR(rotation.centre().y, c.centre.y, 0.1) << c.name;
    }

    // The corner of a model placed by its four corners is the lower-left one of them.
    useCoordinateSystem(1);
    model.GeoreferencingMethod = 1;
    // The fourth corner is the one expected, although the third lies lower at y = 0: the place in
    // the list decides, not the smallest coordinate. GridLongitude and GridLatitude still hold 10
    // and 50 and must not be used.
    model.Corners = {ZPoint2D(0, 10), ZPoint2D(10, 10), ZPoint2D(10, 0), ZPoint2D(-3, 4)};
    EXPECT_EQ(model.gridLevelRotation().centre(), ZPoint2D(-3, 4));
}

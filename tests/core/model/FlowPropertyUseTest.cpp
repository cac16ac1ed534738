#include "core/model/FlowPropertyUse.h"

#include "core/model/SmallGridProject.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/StressPeriod.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Layer layer(int laytyp, int layvka = 0, double chani = 1.0, int layT = 1, int layVcont = 1, int layS = 1)
{
    Layer l;
    l.LAYTYP = laytyp;
    l.LAYVKA = layvka;
    l.CHANI = chani;
    l.LAY_T = layT;
    l.LAY_VCONT = layVcont;
    l.LAY_S = layS;
    return l;
}

enum Package { LPF = 0, BCF = 1, UPW = 2 };

// Expected use, as a string in the order HK VK Ss HANI VANI T VCONT S Sy ('1' used, '0' not).
std::string code(const FlowPropertyUse& u)
{
    std::string s;
    for (bool b : {u.HK, u.VK, u.Ss, u.HANI, u.VANI, u.T, u.VCONT, u.S, u.Sy})
        s += b ? '1' : '0';
    return s;
}

struct Case {
    const char* name;
    int package;
    QList<Layer> layers;
    bool transient;
    const char* expected;  //                     HK VK Ss HANI VANI T VCONT S Sy
};

}  // namespace

TEST(FlowPropertyUseTest, FlowPackageAndLayerSettingsDecideWhichArraysAreRead)
{
    const Case cases[] = {
        // Steady LPF: no storage whatever the layer types; CHANI 1.0 needs no anisotropy array.
        {"steady LPF", LPF, {layer(1), layer(3)}, false, "110000000"},
        {"transient LPF, confined only", LPF, {layer(0), layer(0)}, true, "111000000"},
        {"transient LPF, a convertible layer", LPF, {layer(0), layer(1)}, true, "111000001"},
        // One layer still carries its vertical property.
        {"one-layer LPF, LAYVKA 0", LPF, {layer(0, 0)}, false, "110000000"},
        {"one-layer UPW, LAYVKA 1", UPW, {layer(0, 1)}, false, "100010000"},
        {"LPF, one layer reads HANI", LPF, {layer(0, 0, 1.0), layer(0, 0, 0.0), layer(0, 0, 1.0)}, false,
         "110100000"},
        {"LPF, negative CHANI reads HANI", LPF, {layer(0, 0, -1.0), layer(0, 0, 2.0)}, false, "110100000"},
        {"LPF, both LAYVKA values", LPF, {layer(0, 0), layer(0, 1)}, false, "110010000"},
        {"UPW, anisotropy only", UPW, {layer(0, 1), layer(0, 1)}, false, "100010000"},
        // BCF: the bottom layer never asks for a vertical property.
        {"one-layer BCF", BCF, {layer(0, 0, 1.0, 0, 0)}, false, "000001000"},
        {"transient BCF, unconfined layer", BCF, {layer(1, 0, 1.0, 0, 1, 0)}, true, "100000001"},
        {"transient BCF, confined with T and S", BCF, {layer(0, 0, 1.0, 0, 1, 0)}, true, "000001010"},
        {"transient BCF, confined with K and Ss", BCF, {layer(0, 0, 1.0, 1, 1, 1)}, true, "101000000"},
        {"BCF, limited convertible with T", BCF, {layer(2, 0, 1.0, 0)}, false, "000001000"},
        {"BCF, leakance calculated above", BCF, {layer(0, 0, 1.0, 1, 1), layer(0, 0, 1.0, 1, 0)}, false,
         "110000000"},
        {"BCF, leakance given above", BCF, {layer(0, 0, 1.0, 1, 0), layer(0, 0, 1.0, 1, 1)}, false, "100000100"},
        {"steady BCF, storage unused", BCF, {layer(3, 0, 1.0, 1, 1, 0), layer(3, 0, 1.0, 1, 1, 1)}, false,
         "110000000"},
        {"unknown flow package", 7, {layer(1), layer(1)}, true, "000000000"},
        {"LPF without layers", LPF, {}, true, "101000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(code(FlowPropertyUse::of(c.package, c.layers, c.transient)), c.expected) << c.name;
}

// A model's use: the run settings' flow package over the grid's first NLAY layer records (a record
// left beyond them is not read) and whether any of its periods is transient.
TEST(FlowPropertyUseTest, AModelsUseFollowsItsFlowPackageLayersAndPeriods)
{
    SmallGridProject project(1);
    ZModflowDiscretization& dis = *project.dis;
    dis.layers = {layer(0, 0, 1.0, 0, 1, 0), layer(1, 0, 1.0, 1, 1, 1)};
    StressPeriod steady;
    StressPeriod transient;
    transient.isSteady = false;
    const ModelGrid& grid = project.model->grid();
    struct ModelCase {
        const char* name;
        int package;
        QList<StressPeriod> periods;
        const char* expected;  // HK VK Ss HANI VANI T VCONT S Sy
    };
    const ModelCase cases[] = {
        {"steady BCF", BCF, {steady}, "000001000"},
        {"BCF, a transient period", BCF, {steady, transient}, "000001010"},
        {"LPF, a transient period", LPF, {transient}, "111000000"},
        {"unknown flow package", 7, {transient}, "000000000"},
    };
    for (const ModelCase& c : cases) {
        dis.periods = c.periods;
        ModflowRunSettings settings;
        settings.PrimaryFlowPackage = c.package;
        EXPECT_EQ(code(FlowPropertyUse::of(grid, settings)), c.expected) << c.name;
    }

    // Without a discretization nothing is read, where LPF over no layer records still reads HK.
    ZModflowData bare;
    ModflowRunSettings lpf;
    EXPECT_EQ(code(FlowPropertyUse::of(bare.grid(), lpf)), "000000000");
}

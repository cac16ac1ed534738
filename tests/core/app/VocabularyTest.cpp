#include "core/display/DBGetMappedListWithSymbol.h"
#include "core/app/UnitConversions.h"
#include "core/app/XEnum.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

TEST(XEnum, ModelDataTypeKeysAndValues)
{
    struct Case {
        const char* key;
        int value;
    };
    const Case cases[] = {
        {"MDT_None", 0},
        {"MDT_SUBLayerZDisplacementContour", 55},
        {"MDT_HKContour", 100},
        {"MDT_WEL", 2000},
        {"MDT_GAGE", 2071},
        {"MDT_NWT", 4005},
        {"MDT_MT3DSSM_CONSTANT_HEADContour", 6076},
        {"MDT_MT3DSSM_RCHContour", 6083},
        {"MDT_MT3DSSM_SPECIFIED_CONCContour", 6089},
        {"MDT_MT3DLKT", 6095},
        {"MDT_GSFLOW_OC_Settings", 7186},
        {"MDT_CELLGEOMETRY", 8000},
        {"mdt_wel", -1},
        {"", -1},
        {"WEL", -1},
        {"XEnum::MDT_WEL", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XEnum::modelDataTypeFromKey(QString::fromLatin1(c.key)), c.value) << c.key;
        if (c.value >= 0) {
            EXPECT_EQ(modelDataTypeName(c.value), QLatin1String(c.key));
        }
    }
    for (int gap : {56, 99, 134, 6080, 6084, 6096, 7187, 7999, -1})
        EXPECT_EQ(modelDataTypeName(gap), QString()) << gap;
    EXPECT_EQ(XEnum::modelDataTypeFromKey(modelDataTypeName(6080)), -1);
}

TEST(XEnum, EnumerationsRegisteredInOrder)
{
    const QMetaObject& meta = XEnum::staticMetaObject;
    const char* const expected[] = {"RecordStatusOption", "DataTypes", "EditorTypes",
                                    "ModflowVersion", "DataEditorType", "ModelDataType"};
    ASSERT_EQ(meta.enumeratorCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(meta.enumerator(i).name(), expected[i]);
    EXPECT_EQ(meta.enumerator(5).keyCount(), 486);
    EXPECT_EQ(XEnum::RS_Modified | XEnum::RS_NewRecord, 6);
    EXPECT_EQ(XEnum::ET_NotEditableLineEdit, 10);
    EXPECT_EQ(XEnum::DT_Unknown, 9);
}

TEST(UnitConversions, FactorsNamesAndAbbreviations)
{
    EXPECT_EQ(lengthUnitFactor(0, 1), 0.3048);
    EXPECT_EQ(lengthUnitFactor(1, 0), 3.280839895013123);
    EXPECT_NEAR(lengthUnitFactor(0, 1) * lengthUnitFactor(1, 0), 1.0, 1e-15);
    EXPECT_EQ(lengthUnitFactor(2, 0), 0.03280839895013123);
    EXPECT_EQ(timeUnitFactor(4, 3), 365.242199);
    EXPECT_EQ(timeUnitFactor(3, 4), 0.0027379092633269355);
    EXPECT_EQ(timeUnitFactor(0, 1), 0.016666666666666666);
    EXPECT_EQ(timeUnitFactor(4, 0), 31556925.9936);
    for (int from = 0; from < 5; ++from)
        for (int to = 0; to < 5; ++to)
            EXPECT_NEAR(timeUnitFactor(from, to) * timeUnitFactor(to, from), 1.0, 1e-12);
    EXPECT_EQ(lengthUnitFactor(3, 0), -1.0);
    EXPECT_EQ(lengthUnitFactor(0, -1), -1.0);
    EXPECT_EQ(timeUnitFactor(0, 5), -1.0);

    EXPECT_EQ(lengthUnitName(1), "Meter");
    EXPECT_EQ(lengthUnitName(-1), "Undefined");
    EXPECT_EQ(lengthUnitAbbreviation(2), "CM");
    EXPECT_EQ(lengthUnitAbbreviation(-1), "-");
    EXPECT_EQ(timeUnitName(3), "Day");
    EXPECT_EQ(timeUnitName(5), "Undefined");
    EXPECT_EQ(timeUnitAbbreviation(2), "HOUR");
    EXPECT_EQ(timeUnitAbbreviation(9), "-");
}

TEST(DBGetMappedListWithSymbol, FiftyNineSymbolsInIndexOrder)
{
    const DBGetMappedListWithSymbol symbols;
    ASSERT_EQ(symbols.names.size(), 59);
    ASSERT_EQ(symbols.indexes.size(), 59);
    ASSERT_EQ(symbols.images.size(), 59);
    EXPECT_EQ(symbols.names[0], "circle1");
    EXPECT_EQ(symbols.names[12], "circle13");
    EXPECT_EQ(symbols.names[13], "diamond1");
    EXPECT_EQ(symbols.names[36], "rectangle_x1");
    EXPECT_EQ(symbols.names[43], "r_triangle1");
    EXPECT_EQ(symbols.names[56], "triangle5");
    EXPECT_EQ(symbols.names[57], "waterlevel");
    EXPECT_EQ(symbols.names[58], "myplaces");
    EXPECT_EQ(symbols.indexes[58], "58");
    for (int i = 0; i < 59; ++i)
        EXPECT_FALSE(symbols.images[i].isNull()) << symbols.names[i].toStdString();
}

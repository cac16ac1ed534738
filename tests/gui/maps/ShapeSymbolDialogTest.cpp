/*
 * Tests the symbol dialog of a shape layer without showing it: a small layer is filled in memory,
 * a dialog is opened over it, and its combo boxes and slots are driven directly. The dialog edits
 * a working copy, which the tests read for intermediate results. Accepting writes that copy to the
 * layer's symbol data, while rejecting or a refused OK leaves the layer as it was. Messages go to
 * the recording interaction instead of a user.
 */
#include "support/RecordingInteraction.h"

#include "core/display/ColorRamps.h"
#include "gui/maps/ShapeSymbolDialog.h"
#include "core/shapes/ZShapeData.h"
#include "core/shapes/ZSymbolData.h"

#include <QComboBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The descriptor is zeroed first, so the fields not set here are 0. The name has to be shorter
// than the array to stay terminated.
DbaseFieldDescriptor field(const char* name, char type)
{
    DbaseFieldDescriptor descriptor{};
    std::strncpy(descriptor.name, name, sizeof(descriptor.name));
    descriptor.type = type;
    return descriptor;
}

// A layer of one field and the given values, one record each, held in memory only.
void fillLayer(ZShapeData& layer, char type, const QStringList& values)
{
    layer.m_fieldDescriptors = {field("VALUE", type)};
    layer.NumberOfFields = 1;
    layer.m_attributeValues = values;
    // With one field there is one value per record, so the record count equals the length of the
    // value list; the two have to agree.
    layer.numberofShapes = unsigned(values.size());
}

// Reads a column from top to bottom in the table's present order. A cell without an item gives an
// empty string.
QStringList column(const QTableWidget* table, int c)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r)
        texts << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return texts;
}

}  // namespace

class ShapeSymbolDialogTest : public ::testing::Test
{
protected:
    // Builds a new dialog over the same layer on each call, so only what an earlier dialog stored
    // in the layer, or a test set there, carries over.
    std::unique_ptr<ShapeSymbolDialog> open()
    {
        auto dialog = std::make_unique<ShapeSymbolDialog>(&layer, nullptr);
        dialog->setReady(true);
        return dialog;
    }

    // The dialogs point to this layer. Tests hold them in local variables, so they are gone before
    // the layer is.
    ZShapeData layer;
    testsupport::RecordingInteraction interaction;
};

TEST_F(ShapeSymbolDialogTest, UniqueValuesAreCappedAndSortedCaseSensitively)
{
    struct Case {
        int distinct;
        bool refused;
    };
    // The limit is inclusive: 10,000 distinct values are listed, and one more gives a message and
    // an empty table.
    for (const Case c : {Case{10001, true}, Case{10000, false}}) {
        SCOPED_TRACE(c.distinct);
        QStringList values;
        for (int i = 0; i < c.distinct; ++i)
            values << QString("v%1").arg(i);
        fillLayer(layer, 'C', values);
        interaction.messages.clear();
        auto dialog = open();
        // Entry 1 is the layer's only field.
        dialog->valueFieldChanged(1);
        EXPECT_EQ(interaction.messages.size(), c.refused ? 1 : 0);
        EXPECT_EQ(dialog->pTableWidget1->rowCount(), c.refused ? 0 : c.distinct);
        if (c.refused) {
            EXPECT_EQ(interaction.messages.first(), "The number of unique values exceeds the limitation of 10000.\n\n");
        }
    }

    fillLayer(layer, 'C', {"b", "B", "a", "b"});
    auto dialog = open();
    dialog->valueFieldChanged(1);
    // The second "b" is dropped, and "B" comes before "a" because capital letters have lower
    // character codes.
    EXPECT_EQ(dialog->workingCopy().uniqueValues, (QVector<QString>{"B", "a", "b"}));
    const QColor colourOfB = dialog->workingCopy().uniqueColors[0];
    dialog->Show->setCurrentIndex(1);
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const ZSymbolData& stored = *layer.m_symbolData;
    ASSERT_EQ(stored.uniqueValues.size(), 3);
    EXPECT_EQ(stored.uniqueValues.toList(), column(dialog->pTableWidget1, 1));
    // The colour is looked up by value rather than by position, since what matters is that it
    // stays with its value.
    EXPECT_EQ(stored.uniqueColors[stored.uniqueValues.indexOf("B")], colourOfB);
    EXPECT_EQ(stored.showType, 1);
}

TEST_F(ShapeSymbolDialogTest, NumericValuesSortByNumberAndTheHeaderTurnsTheOrder)
{
    fillLayer(layer, 'N', {"10", "9", "100"});
    auto dialog = open();
    dialog->valueFieldChanged(1);
    // Sorted as text, "9" would come last; as numbers it comes first. A click on the header of the
    // same column then reverses the order.
    EXPECT_EQ(column(dialog->pTableWidget1, 1), (QStringList{"9", "10", "100"}));
    dialog->Table1HeaderClicked(1);
    EXPECT_EQ(column(dialog->pTableWidget1, 1), (QStringList{"100", "10", "9"}));
}

TEST_F(ShapeSymbolDialogTest, ClassValuesAreSpacedLinearlyOrByPowersOfTen)
{
    fillLayer(layer, 'N', {"1", "1000"});
    struct Case {
        double low, high;
        int log;
        int classes;
        QStringList labels;
    };
    // The first and last values are the limits, so n classes make n - 1 steps. From 1 to 1000 with
    // 4 classes the exponent goes from 0 to 3 in steps of 1; from 0 to 10 with 3 classes the step
    // is 5.
    const Case cases[] = {{1, 1000, 1, 4, {"1", "10", "100", "1000"}}, {0, 10, 0, 3, {"0", "5", "10"}}};
    for (const Case& c : cases) {
        // The limits are set on the layer before open(), because the dialog works on its own copy
        // afterwards.
        layer.m_symbolData->m_min = c.low;
        layer.m_symbolData->m_max = c.high;
        layer.m_symbolData->useLog = c.log;
        auto dialog = open();
        dialog->GraduateValueComboBox->setCurrentIndex(1);
        dialog->ClassesComboBox->setCurrentIndex(c.classes);
        dialog->PopulateGraduatedValues();
        EXPECT_EQ(dialog->workingCopy().classValues.toList(), c.labels);
        EXPECT_EQ(dialog->workingCopy().classPlotFlags, QVector<int>(c.classes, 1));
    }
}

TEST_F(ShapeSymbolDialogTest, OkRefusesEmptyTablesAndCancelKeepsTheLayer)
{
    fillLayer(layer, 'N', {"1", "2"});
    auto dialog = open();
    dialog->Show->setCurrentIndex(2);
    dialog->accept();
    EXPECT_EQ(interaction.messages, QStringList{"The table of graduated colors may not be empty.\n"});
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    dialog->Show->setCurrentIndex(1);
    dialog->accept();
    EXPECT_EQ(interaction.messages.last(), "The table of unique values may not be empty.\n");

    // Fills the working copy, so that reject() has something to discard; the layer must still have
    // no unique values and show type 0.
    dialog->valueFieldChanged(1);
    dialog->reject();
    EXPECT_TRUE(layer.m_symbolData->uniqueValues.isEmpty());
    EXPECT_EQ(layer.m_symbolData->showType, 0);
}

TEST_F(ShapeSymbolDialogTest, APickedRampSurvivesTheRefillOfTheRampList)
{
    fillLayer(layer, 'N', {"1", "5", "9"});
    auto dialog = open();
    dialog->GraduateValueComboBox->setCurrentIndex(1);
    dialog->GraduateValueChanged(1);
    dialog->ClassesComboBox->setCurrentIndex(3);
    dialog->ColorRampComboBox->setCurrentIndex(7);
    // A copy rather than a reference, so the colours from before the refill can be compared with
    // those after it.
    const QVector<QColor> picked = dialog->workingCopy().classColors;
    dialog->FillColorRampComboBox();
    EXPECT_EQ(dialog->ColorRampComboBox->currentIndex(), 7);
    EXPECT_EQ(dialog->workingCopy().classColors, picked);
    dialog->Show->setCurrentIndex(2);
    dialog->accept();
    EXPECT_EQ(layer.m_symbolData->ColorRampComboBoxIndex, 7);
    EXPECT_EQ(layer.m_symbolData->classValues.size(), 3);
}

TEST_F(ShapeSymbolDialogTest, ClassesTakeTheRampFromItsStartUpToButNotIncludingItsEnd)
{
    int twoStops = -1;
    // Finds the first built-in ramp with exactly two stops. Between two stops the expected colours
    // follow from one straight interpolation.
    for (int ramp = 0; ramp < 62 && twoStops < 0; ++ramp)
        if (getColorRamp(ramp).size() == 2)
            twoStops = ramp;
    if (twoStops < 0)
        GTEST_SKIP() << "no built-in ramp of two stops";
    const QList<QColor> stops = getColorRamp(twoStops);
    fillLayer(layer, 'N', {"0", "8"});
    auto dialog = open();
    dialog->GraduateValueComboBox->setCurrentIndex(1);
    dialog->GraduateValueChanged(1);
    dialog->ColorRampComboBox->setCurrentIndex(twoStops);
    dialog->ClassesComboBox->setCurrentIndex(4);
    const QVector<QColor>& colours = dialog->workingCopy().classColors;
    ASSERT_EQ(colours.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // For four classes t is 0, 0.25, 0.5 and 0.75, so the end stop is not reached. Channels
        // are cut to whole numbers: from 0 to 255 they would be 0, 63, 127 and 191.
        const double t = i / 4.0;
        EXPECT_EQ(colours[i], QColor(int(stops[0].red() + (stops[1].red() - stops[0].red()) * t),
                                     int(stops[0].green() + (stops[1].green() - stops[0].green()) * t),
                                     int(stops[0].blue() + (stops[1].blue() - stops[0].blue()) * t)))
            << i;
    }
}

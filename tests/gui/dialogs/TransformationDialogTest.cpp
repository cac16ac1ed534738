/*
 * Checks how the transformation dialog carries its sequence, shifts, factor and angle into a
 * layer's transformation data, and when the layer is recomputed and redrawn. The layer holds a
 * single point, so the result of the whole calculation can be read from one pair of coordinates,
 * and a tree item linked to it counts the redraws. The environment of ZObjectData is shared by all
 * objects, so the fixture replaces it before each test and puts the previous one back afterwards.
 */
#include "gui/app/GAppData.h"
#include "core/tree/ZItemLink.h"
#include "core/tree/ZObjectData.h"
#include "core/tree/ZTransformationData.h"
#include "gui/dialogs/TransformationDialog.h"
#include "support/RecordingInteraction.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::RecordingInteraction;

// A layer of one point: preparing it carries the point as read into map coordinates.
class OnePointLayer : public ZObjectData
{
public:
    void prepareData() override
    {
        ++prepared;
        // Starts again from the point as read, so calling this repeatedly does not pile one
        // transformation on another.
        x = readX;
        y = readY;
        modelToWorld(x, y);
    }
    double readX = 1, readY = 1;
    double x = 1, y = 1;
    // Lets a test show that a refused entry did not even recompute the layer.
    int prepared = 0;
};

// A tree item that does nothing but count calls of updateObject(), which is how the tests see a
// redraw. It returns no data, so the link runs only from the layer to the item.
class CountingItem : public ZItemLink
{
public:
    bool isOn() const override { return true; }
    void setOn(bool) override {}
    bool isExpanded() const override { return false; }
    void setExpanded(bool) override {}
    void updateObject(bool) override { ++updates; }
    QString caption() const override { return QString(); }
    void setCaption(const QString&) override {}
    ZObjectData* getData() const override { return nullptr; }
    int updates = 0;
};

void typeInto(QLineEdit* edit, const QString& text)
{
    // Clearing and then typing sends the text through the field's validator key by key, which
    // setText() would bypass.
    edit->clear();
    QTest::keyClicks(edit, text);
}

class TransformationDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous = ZObjectData::environment();
        ZObjectData::Environment env;
        // With id 1 the point moves; the test for geographic projects sets 0, with which it stays
        // where it is.
        env.coordinateSystemId = [] { return 1; };
        ZObjectData::setEnvironment(env);
        layer.m_pItem = &item;
    }
    void TearDown() override
    {
        // Cuts the link while both objects still exist, so the layer is destroyed without pointing
        // at the item.
        layer.m_pItem = nullptr;
        ZObjectData::setEnvironment(previous);
    }

    // Sequence, translation x and y, scaling centre x and y, factor, rotation centre x and y, angle.
    static void fill(TransformationDialog& d, int order, const QStringList& texts)
    {
        d.cbOrder->setCurrentIndex(order);
        // This order is the order of `texts`, which must hold eight entries because it is indexed
        // without a check.
        const QList<QLineEdit*> edits = {d.leTX, d.leTY, d.leSX, d.leSY, d.leSF, d.leRX, d.leRY, d.leRA};
        for (int i = 0; i < edits.size(); ++i)
            typeInto(edits[i], texts[i]);
    }

    ZObjectData::Environment previous;
    RecordingInteraction interaction;
    CountingItem item;
    OnePointLayer layer;
};

}  // namespace

TEST_F(TransformationDialogTest, ApplyMovesTheLayerInTheChosenSequence)
{
    struct Case {
        const char* name;
        int order;
        const char* sequence;
        QStringList fields;
        double readX, readY;
        double x, y;
    };
    // Translating first gives (1 + 100) * 2 = 202, scaling first 1 * 2 + 100 = 102. The quarter
    // turn runs counterclockwise and takes (1, 0) to (0, 1). Scaling by 0.5 about (10, 10) takes
    // (20, 0) to 10 + 10 * 0.5 = 15 and 10 - 10 * 0.5 = 5.
    const Case cases[] = {
        {"translation then scaling", 0, "Translate->Scale->Rotate", {"100", "0", "0", "0", "2", "0", "0", "0"}, 1, 1, 202, 2},
        {"scaling then translation", 4, "Scale->Translate->Rotate", {"100", "0", "0", "0", "2", "0", "0", "0"}, 1, 1, 102, 2},
        {"a quarter turn", 0, "Translate->Scale->Rotate", {"0", "0", "0", "0", "1", "0", "0", "90"}, 1, 0, 0, 1},
        {"scaling about a centre", 0, "Translate->Scale->Rotate", {"0", "0", "10", "10", "0.5", "0", "0", "0"}, 20, 0, 15, 5},
    };
    // The cases share one layer, and its stored transformation outlasts each dialog; fill() sets
    // all the fields, so nothing of the case before remains.
    for (const Case& c : cases) {
        layer.readX = c.readX;
        layer.readY = c.readY;
        TransformationDialog d(nullptr, &layer, GAppData::settingsFile());
        // Ties the index to its wording, since the index alone is what gets stored as the
        // transformation order.
        EXPECT_EQ(d.cbOrder->itemText(c.order), c.sequence);
        fill(d, c.order, c.fields);
        const int updates = item.updates;
        QTest::mouseClick(d.pbApply, Qt::LeftButton);
        // A tolerance is needed because the cosine of 90 degrees does not come out as exactly zero
        // in floating point.
        EXPECT_NEAR(layer.x, c.x, 1e-9) << c.name;
        EXPECT_NEAR(layer.y, c.y, 1e-9) << c.name;
        EXPECT_EQ(item.updates, updates + 1) << c.name << ": the layer is redrawn";
        EXPECT_EQ(layer.m_pTransformation->m_transformationOrder, c.order) << c.name;
    }
    EXPECT_TRUE(interaction.messages.isEmpty());
}

TEST_F(TransformationDialogTest, ApplyThenCancelKeepsTheAppliedTransformation)
{
    TransformationDialog d(nullptr, &layer, GAppData::settingsFile());
    fill(d, 0, {"100", "0", "0", "0", "2", "0", "0", "0"});
    QTest::mouseClick(d.pbApply, Qt::LeftButton);
    // Typed after Apply and never applied: Cancel must drop the 500 without rolling back the 100.
    typeInto(d.leTX, "500");
    QTest::mouseClick(d.pbCancel, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(layer.m_pTransformation->translate.value(0), 100);
    EXPECT_EQ(layer.m_pTransformation->m_scale, 2);
    EXPECT_NEAR(layer.x, 202, 1e-9);

    // A new dialog fills its fields from the layer's stored data, whole numbers without decimals.
    TransformationDialog reopened(nullptr, &layer, GAppData::settingsFile());
    EXPECT_EQ(reopened.leTX->text(), "100");
    EXPECT_EQ(reopened.leSF->text(), "2");
}

TEST_F(TransformationDialogTest, ResetThenOkGivesTheIdentity)
{
    // These four values all differ from the identity, so each one that the reset leaves out would
    // show.
    layer.m_pTransformation->m_transformationOrder = 3;
    layer.m_pTransformation->translate = {7, 8, 0};
    layer.m_pTransformation->m_scale = 4;
    layer.m_pTransformation->m_Angle = 33;
    TransformationDialog d(nullptr, &layer, GAppData::settingsFile());
    QTest::mouseClick(d.pbReset, Qt::LeftButton);
    EXPECT_EQ(layer.m_pTransformation->m_scale, 4) << "Reset applies nothing";
    QTest::mouseClick(d.pbOK, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const ZTransformationData& t = *layer.m_pTransformation;
    EXPECT_EQ(t.m_transformationOrder, 0);
    // Only x and y are compared; the third entry is left out.
    EXPECT_EQ(t.translate.mid(0, 2), (QList<double>{0, 0}));
    EXPECT_EQ(t.m_scale, 1);
    EXPECT_EQ(t.m_Angle, 0);
    EXPECT_EQ(layer.x, 1);
    EXPECT_EQ(layer.y, 1);
}

TEST_F(TransformationDialogTest, EmptyOrUnfinishedFieldsAreRefusedByName)
{
    struct Case {
        const char* name;
        // A pointer to member, because each case builds its own dialog and the fields do not exist
        // yet when the table is written.
        QLineEdit* TransformationDialog::*field;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"empty scale factor", &TransformationDialog::leSF, "", "Scale Factor must be a number."},
        {"a lone minus", &TransformationDialog::leTX, "-", "Translation X must be a number."},
        {"an exponent without digits", &TransformationDialog::leRY, "1e", "Rotation Center Y must be a number."},
        {"empty angle", &TransformationDialog::leRA, "", "Rotation Angle must be a number."},
    };
    for (const Case& c : cases) {
        layer.m_pTransformation->m_scale = 3;
        layer.m_pTransformation->translate = {5, 6, 0};
        interaction.messages.clear();
        const int prepared = layer.prepared;
        const int updates = item.updates;
        TransformationDialog d(nullptr, &layer, GAppData::settingsFile());
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        // A valid entry beside the bad one: y must still be 6 afterwards, which shows that one bad
        // field keeps the good ones from being stored too.
        typeInto(d.leTY, "40");
        typeInto(d.*c.field, QString::fromLatin1(c.text));
        // Makes sure the field let the unfinished text in, so the refusal comes from the button
        // and not from the typing.
        EXPECT_EQ((d.*c.field)->text(), c.text) << c.name;
        for (QPushButton* button : {d.pbApply, d.pbOK}) {
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_TRUE(d.isVisible()) << c.name;
        }
        // One message for each of the two buttons, and neither closes the dialog.
        EXPECT_EQ(interaction.messages, QStringList({c.message, c.message})) << c.name;
        EXPECT_EQ(layer.m_pTransformation->m_scale, 3) << c.name;
        EXPECT_EQ(layer.m_pTransformation->translate.value(1), 6) << c.name << ": nothing applied";
        EXPECT_EQ(layer.prepared, prepared) << c.name;
        EXPECT_EQ(item.updates, updates) << c.name;
    }
}

TEST_F(TransformationDialogTest, GeographicProjectsStoreTheValuesButDoNotMove)
{
    ZObjectData::Environment env;
    env.coordinateSystemId = [] { return 0; };
    // Replaces the fixture's environment for this test; TearDown() still restores the one from
    // before SetUp().
    ZObjectData::setEnvironment(env);
    TransformationDialog d(nullptr, &layer, GAppData::settingsFile());
    fill(d, 0, {"100", "0", "0", "0", "2", "0", "0", "0"});
    QTest::mouseClick(d.pbOK, Qt::LeftButton);
    EXPECT_EQ(layer.m_pTransformation->translate.value(0), 100);
    EXPECT_EQ(layer.x, 1);
    EXPECT_EQ(layer.y, 1);
}

// The advection dialog: the rows and choices each scheme uses, the editors' limits and what OK
// stores and marks.
#include "gui/transport/TransportDialogProject.h"
#include "gui/widgets/XTableWidget.h"
#include "gui/transport/Mt3dADVDialog.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dBTNPackage.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

using Row = Mt3dADVDialog::Row;

// Builds the advection dialog on a live package, changes its widgets, and compares rows, fields,
// stored settings and status marks with what each scheme should give. Values run from the
// package's fields into the editors when the dialog is built, and back through OK into the fields
// and the stored settings. Tests therefore set `transport->adv` before they build a dialog.
class Mt3dADVDialogTest : public TransportDialogProject
{
protected:
    // Reads the hidden flag, which holds whether or not the dialog is on screen, so no test here
    // has to show it. Rows come out in ascending order, and expected lists must be written that
    // way.
    static QList<int> shownRows(const Mt3dADVDialog& dialog)
    {
        QList<int> rows;
        for (int row = 0; row < Mt3dADVDialog::RowCount; ++row)
            if (!dialog.table->isRowHidden(row))
                rows << row;
        return rows;
    }
};

TEST_F(Mt3dADVDialogTest, EachSchemeShowsItsOwnRowsAndChoices)
{
    Mt3dADVDialog dialog(nullptr, model->GetMt3dData(), model->modelItem(), QString());
    EXPECT_EQ(dialog.cbMIXELM->currentIndex(), Mt3dADVPackage::TVD);
    EXPECT_EQ(shownRows(dialog), QList<int>{Row::PERCEL});
    EXPECT_FALSE(dialog.cbNADVFD->isEnabled());
    EXPECT_FALSE(dialog.cbITRACK->isEnabled());

    struct Case {
        int scheme;
        QList<int> rows;
        bool weighting;
        bool tracking;
    };
    QList<int> all;
    for (int row = 0; row < Mt3dADVDialog::RowCount; ++row)
        all << row;
    // The dialog already stands at TVD, so TVD cannot come first: setting the same index emits no
    // change. Each case starts from the one before, which also proves that rows come back, as
    // MXPART does between MMOC and HMOC.
    const Case cases[] = {
        {Mt3dADVPackage::FiniteDifference, {Row::PERCEL}, true, false},
        {Mt3dADVPackage::MOC,
         {Row::MXPART, Row::PERCEL, Row::WD, Row::DCEPS, Row::NPLANE, Row::NPL, Row::NPH, Row::NPMIN, Row::NPMAX},
         false,
         true},
        {Mt3dADVPackage::MMOC, {Row::PERCEL, Row::WD, Row::NLSINK, Row::NPSINK}, false, true},
        {Mt3dADVPackage::HMOC, all, false, true},
        {Mt3dADVPackage::TVD, {Row::PERCEL}, false, false},
    };
    for (const Case& c : cases) {
        dialog.cbMIXELM->setCurrentIndex(c.scheme);
        EXPECT_EQ(shownRows(dialog), c.rows) << c.scheme;
        EXPECT_EQ(dialog.cbNADVFD->isEnabled(), c.weighting) << c.scheme;
        EXPECT_EQ(dialog.cbITRACK->isEnabled(), c.tracking) << c.scheme;
    }
}

TEST_F(Mt3dADVDialogTest, OkStoresWhatTheEditorsShowHiddenRowsIncluded)
{
    // The editors cannot show these values as they are: NPLANE 0 appears as 1, and PERCEL 0.758
    // rounds to 0.76.
    transport->adv->NPLANE = 0;
    transport->adv->MXPART = 50;
    transport->adv->PERCEL = 0.758;
    Mt3dADVDialog dialog(nullptr, model->GetMt3dData(), model->modelItem(), QString());
    EXPECT_EQ(qobject_cast<QSpinBox*>(dialog.table->cellWidget(Row::NPLANE, 0))->value(), 1);
    EXPECT_EQ(qobject_cast<QDoubleSpinBox*>(dialog.table->cellWidget(Row::PERCEL, 0))->text(), "0.76");
    // This scheme hides NPLANE and MXPART and disables cbITRACK; an index set in code still takes
    // effect.
    dialog.cbMIXELM->setCurrentIndex(Mt3dADVPackage::FiniteDifference);
    dialog.cbITRACK->setCurrentIndex(0);
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    // Overwrites two fields so that the reload has to bring 1 and 0.76 back from the store.
    transport->adv->NPLANE = 7;
    transport->adv->PERCEL = 9;
    ASSERT_TRUE(transport->adv->GetBasicSettingsXML()) << "OK stores the settings";
    EXPECT_EQ(transport->adv->MIXELM, Mt3dADVPackage::FiniteDifference);
    EXPECT_EQ(transport->adv->ITRACK, 0) << "the disabled choice is stored too";
    EXPECT_EQ(transport->adv->NPLANE, 1);
    EXPECT_EQ(transport->adv->MXPART, 100);
    EXPECT_DOUBLE_EQ(transport->adv->PERCEL, 0.76);
    EXPECT_EQ(transport->adv->status(), ZModflowPackage::DataChanged);
    EXPECT_TRUE(transport->adv->Active);
}

TEST_F(Mt3dADVDialogTest, ParticlesUnderMt3dUsgsWithDryCellsOutdateTheBasicTransportFile)
{
    transport->TransportModel = ZMt3dData::MT3DUSGS;
    transport->DryCell = true;
    struct Case {
        int from;
        int to;
        bool btnMarked;
    };
    // Only a move into the particle schemes marks BTN: MOC to HMOC stays within them,
    // FiniteDifference to TVD stays outside.
    const Case cases[] = {
        {Mt3dADVPackage::TVD, Mt3dADVPackage::MOC, true},
        {Mt3dADVPackage::MOC, Mt3dADVPackage::HMOC, false},
        {Mt3dADVPackage::FiniteDifference, Mt3dADVPackage::TVD, false},
    };
    for (const Case& c : cases) {
        transport->adv->MIXELM = c.from;
        ASSERT_TRUE(transport->adv->SetBasicSettingsXML());
        // The first case leaves BTN marked; without this reset the two cases that expect no mark
        // would fail.
        transport->btn->setStatus(ZModflowPackage::FileBuilt);
        Mt3dADVDialog dialog(nullptr, model->GetMt3dData(), model->modelItem(), QString());
        dialog.cbMIXELM->setCurrentIndex(c.to);
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(transport->adv->status(), ZModflowPackage::DataChanged) << c.from << "->" << c.to;
        EXPECT_EQ(transport->btn->status() == ZModflowPackage::DataChanged, c.btnMarked) << c.from << "->" << c.to;
    }
}

}  // namespace

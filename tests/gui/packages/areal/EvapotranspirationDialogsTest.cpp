// The evapotranspiration cell dialogs (EVT and ETS), their roles through the packages' editors,
// their setting tables and the packages' rows in the model's property table.
#include "core/project/ProjectSession.h"
#include "core/model/ModelParts.h"
#include "gui/tree/XItem.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "core/model/SmallGridProject.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/model/XModflowPackageItem.h"
#include "gui/packages/areal/ArealFieldForms.h"
#include "gui/packages/list/ListPackagePropertyRows.h"
#include "gui/packages/ets/ModflowETSDialog.h"
#include "gui/packages/rch/ModflowRCHDialog.h"
#include "gui/packages/evt/ModflowEVTDialog.h"
#include "gui/packages/ets/XModflowModelETSSettingTable.h"
#include "gui/packages/evt/XModflowModelEVTSettingTable.h"
#include "core/packages/ets/ZModflowETSPackage.h"
#include "core/packages/evt/ZModflowEVTPackage.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "core/shapes/ZPolygon2D.h"
#include "support/InstalledKindEditors.h"
#include "support/ModalWatcher.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using testsupport::ModalWatcher;

namespace {

const QString kPxdpMessage = QStringLiteral("The value of PXDP must lie between 0 and 1, inclusive.\n\n");

// The ETS dialog's 25 values: the five, the nine pairs (PXDP 0.1 * boundary, PETM 0.5), NETSOP
// and NETSEG.
QList<double> segmentValues(int netseg)
{
    QList<double> values{0.001, 10, 2, 1, 0};
    for (int boundary = 0; boundary < 9; ++boundary)
        values << 0.1 * boundary << 0.5;
    return values << 0 << netseg;
}

class EvapotranspirationDialogs : public ::testing::Test
{
    // Its items stand in no object tree: they have none of the shell's parts.
    XItem::BareItemsForTests bareItems;
protected:
    EvapotranspirationDialogs() : project(2)
    {
        project.dis->NPER = 1;
        evt = new ZModflowEVTPackage(project.model->packageParts(), nullptr);
        ets = new ZModflowETSPackage(project.model->packageParts(), nullptr);
        evtItem = std::make_unique<XModflowPackageItem>(nullptr, nullptr, "Evapotranspiration");
        evtItem->adoptPackage(evt);
        etsItem = std::make_unique<XModflowPackageItem>(nullptr, nullptr, "Evapotranspiration Segment");
        etsItem->adoptPackage(ets);
    }
    ~EvapotranspirationDialogs() override
    {
        evtItem.reset();  // the items delete the packages they own
        etsItem.reset();
    }
    static bool editable(QTableWidget* table, int row, int column)
    {
        return table->item(row, column)->flags().testFlag(Qt::ItemIsEditable);
    }

    SmallGridProject project;
    testsupport::InstalledKindEditors evtEditors{PackageKind::EVT};
    testsupport::InstalledKindEditors etsEditors{PackageKind::ETS};
    ProjectSession& session = project.session;  // the model's
    ZModflowEVTPackage* evt = nullptr;
    ZModflowETSPackage* ets = nullptr;
    std::unique_ptr<XModflowPackageItem> evtItem;
    std::unique_ptr<XModflowPackageItem> etsItem;
};

// ---- The value rows of the three areal dialogs ----

// Each dialog row of the package's arrays, walked: the field its kind asks for under the row's
// label in the grid, with the row's apply button beside it; a real refuses a text that is no
// number on OK with the row's own message.
TEST_F(EvapotranspirationDialogs, EachArealDialogRowShowsItsFieldAndRefusesWithItsMessage)
{
    auto* rch = new ZModflowRCHPackage(project.model->packageParts(), nullptr);
    XModflowPackageItem rchItem(nullptr, nullptr, "Recharge");
    rchItem.adoptPackage(rch);
    struct Case {
        ZModflowArealPackage* package;
        const QVector<ArealFieldForm>& forms;
        std::function<std::unique_ptr<XDialog>()> dialog;
    };
    ZModflowData* model = project.model.get();
    const Case cases[] = {
        {rch, ArealFieldForms::rch(), [model] { return std::make_unique<ModflowRCHDialog>(
            &model->packageSet(), QList<double>{1, 1, 0, 0}, nullptr, QString()); }},
        {evt, ArealFieldForms::evt(), [model] { return std::make_unique<ModflowEVTDialog>(
            &model->packageSet(), QList<double>{1, 1, 1, 1, 0, 0}, nullptr, QString()); }},
        {ets, ArealFieldForms::ets(), [model] { return std::make_unique<ModflowETSDialog>(
            &model->packageSet(), segmentValues(1), nullptr, QString()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package->m_qsDisplayName.toStdString());
        const std::unique_ptr<XDialog> dialog = c.dialog();
        int rows = 0;
        for (const ArealFieldForm& form : c.forms) {
            SCOPED_TRACE(form.name);
            ASSERT_LT(form.array, c.package->arealArrays().size());
            const ZModflowArealPackage::ArealArray& array = c.package->arealArrays().at(form.array);
            ++rows;
            auto* field = dialog->findChild<QWidget*>(QLatin1String(form.name));
            ASSERT_NE(field, nullptr);
            auto* grid = qobject_cast<QGridLayout*>(field->parentWidget()->layout());
            ASSERT_NE(grid, nullptr);
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(grid->indexOf(field), &row, &column, &rowSpan, &columnSpan);
            auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget());
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->text().endsWith(':')) << "named by the array's words";
            EXPECT_EQ(grid->itemAtPosition(row, 2)->widget()->objectName(), form.applyName);
            auto* line = qobject_cast<QLineEdit*>(field);
            EXPECT_EQ(line != nullptr, array.kind == ZModflowArealPackage::ArealArray::Real);
            EXPECT_EQ(qobject_cast<QSpinBox*>(field) != nullptr, line == nullptr);
            if (!line)
                continue;
            line->setText("abc");
            ModalWatcher watcher;
            QTest::mouseClick(dialog->findChild<QPushButton*>("pbOK"), Qt::LeftButton);
            EXPECT_EQ(watcher.texts(), QStringList{array.entryMessage});
            EXPECT_FALSE(array.entryMessage.isEmpty());
            line->setText("1");
        }
        EXPECT_GE(rows, 3);
    }
}

// The value rows' labels and help by object name: the texts each dialog names its fields with.
TEST_F(EvapotranspirationDialogs, ValueRowsCarryTheirLabelsAndHelp)
{
    struct Text {
        const char* name;
        QString text;     // a label's text; none for a field
        QString toolTip;  // none: not asserted
        QString whatsThis{};
    };
    // The tips are the kinds' words; What's This reads them on one line.
    const auto tipOf = [](const RecordFieldForms& words, const char* key) { return words.text(words.form(key)->tip()); };
    const QString fluxTip = tipOf(ArealFieldForms::evtWords(), "EVTR");
    const QString fluxWhatsThis =
        "When groundwater table is at or above the elevation of the ET surface, evapotranspiration loss from the "
        "groundwater table is at the maximum ET flux. No evapotranspiration occurs when the groundwater table falls "
        "below elevation of (ET surface - ET extinction depth). If the groundwater table lies between these two "
        "extremes, evapotranspiration varies linearly from 0 to the maximum ET flux.";
    const QString rateTip = tipOf(ArealFieldForms::etsWords(), "ETSR");
    const QString rateWhatsThis = "The maximum ET flux [volumetric flow rate per unit area (L/T)] values should be "
                                  "specified as positive values even though they represent an outflow from the "
                                  "ground-water system.";
    const QString layerHelp = "This indicates the layer from which ET is removed.";
    const QString numberHelp = "Used by PEST for estimating the Maximum ET Flux";
    const QList<Text> evtTexts{
        {"Qlabel_4", "ET Option (NEVTOP) [-]:", {}},
        {"Qlabel_2", "Maximum ET Flux (EVTR) [m/s]:", fluxTip, fluxWhatsThis},
        {"Qlabel_3", "Elevation of ET Surface (SURF) [m]:", fluxTip, fluxWhatsThis},
        {"Qlabel_5", "ET Extinction Depth (EXDP) [m]:", fluxTip, fluxWhatsThis},
        {"Plabel_2", "Layer Indicator (IEVT) [-]:", layerHelp, layerHelp},
        {"Plabel", "Parameter Number (PEST) [-]:", numberHelp, numberHelp},
        {"leETRate", {}, fluxTip, fluxWhatsThis},
        {"leETDepth", {}, fluxTip, fluxWhatsThis},
        {"sbIEVT", {}, layerHelp, layerHelp},
        {"sbParameterNumber", {}, numberHelp, numberHelp},
    };
    const QList<Text> etsTexts{
        {"Qlabel_4", "ET Option (NETSOP) [-]:", {}},
        {"Qlabel_2", "Maximum ET Flux (ETSR) [m/s]:", rateTip, rateWhatsThis},
        {"Qlabel_3", "Elevation of ET Surface (ETSS) [m]:", "", ""},
        {"Qlabel_5", "ET Extinction Depth (ETSX) [m]:", "", ""},
        {"Plabel_2", "Layer Indicator (IETS) [-]:", layerHelp, layerHelp},
        {"Plabel", "Parameter Number (PEST) [-]:", numberHelp, numberHelp},
        {"Qlabel_6", "Number of Segments [-]:", {}},
        {"leETRate", {}, rateTip, rateWhatsThis},
        {"sbIETS", {}, layerHelp, layerHelp},
        {"sbParameterNumber", {}, numberHelp, numberHelp},
    };
    ModflowEVTDialog evtDialog(&project.model->packageSet(), {1, 1, 1, 1, 0, 0}, nullptr, QString());
    ModflowETSDialog etsDialog(&project.model->packageSet(), segmentValues(1), nullptr, QString());
    for (const auto& [dialog, texts] : {std::make_pair(static_cast<QDialog*>(&evtDialog), evtTexts),
                                        std::make_pair(static_cast<QDialog*>(&etsDialog), etsTexts)})
        for (const Text& t : texts) {
            SCOPED_TRACE(dialog->windowTitle().toStdString() + " " + t.name);
            auto* widget = dialog->findChild<QWidget*>(QLatin1String(t.name));
            ASSERT_NE(widget, nullptr);
            if (!t.text.isNull()) {
                auto* label = qobject_cast<QLabel*>(widget);
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->text(), t.text);
            }
            if (!t.toolTip.isNull()) {
                EXPECT_EQ(widget->toolTip(), t.toolTip);
            }
            if (!t.whatsThis.isNull()) {
                EXPECT_EQ(widget->whatsThis(), t.whatsThis);
            }
        }
    // The title, and the option's choices, the second naming the dialog's layer indicator, with
    // the option's help (What's This on one line).
    const QString evtOptionHelp = "ET is calculated for one cell in each vertical column. The options \n"
                                  "determine the cell within a column for which ET will be calculated.\n"
                                  "The ET Option Code applies to the entire ET packge.\n";
    const QString etsOptionHelp = "This ET option determines the cell within a vertical column for which \n"
                                  "ET will be calculated. ET = 0, if the target cell is inactive or dry.";
    const struct {
        QDialog* dialog;
        QString title;
        QString indicator;
        QString optionTip;
        QString optionWhatsThis;
    } boxes[] = {{&evtDialog, "Evapotranspiration Package", "IEVT", evtOptionHelp,
                  "ET is calculated for one cell in each vertical column. The options determine the cell within a "
                  "column for which ET will be calculated. The ET Option Code applies to the entire ET packge."},
                 {&etsDialog, "Evapotranspiration Segments Package", "IETS", etsOptionHelp,
                  "This ET option determines the cell within a vertical column for which ET will be calculated. "
                  "ET = 0, if the target cell is inactive or dry."}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.title.toStdString());
        EXPECT_EQ(b.dialog->windowTitle(), b.title);
        auto* box = b.dialog->findChild<QComboBox*>(QStringLiteral("cbConnectionOption"));
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->count(), 3);
        EXPECT_EQ(box->itemText(0), "ET is calculated only for cells in the top grid layer.");
        EXPECT_EQ(box->itemText(1), "ET is calculated for cells in the layers defined by " + b.indicator + ".");
        EXPECT_EQ(box->itemText(2), "ET is calculated for the highest variable-head cell in each vertical column. ");
        EXPECT_EQ(box->toolTip(), b.optionTip);
        EXPECT_EQ(box->whatsThis(), b.optionWhatsThis);
    }
}

// ---- EVT ----

TEST_F(EvapotranspirationDialogs, EvtValuesAreShownTruncatedAndClampedWithTheCurrentCell)
{
    struct Case {
        QList<double> values;
        const char* rate;
        int ievt, pn, option;
        bool ievtEnabled;
    };
    const Case cases[] = {
        {{0.0005, 100, 2, 1, 0, 1}, "0.0005", 1, 0, 1, true},
        {{1e-9, 100, 2, 0, 10000, 0}, "1E-09", 1, 9999, 0, false},
        {{-3, 100, 2, 2.7, 12, 2}, "-3", 2, 12, 2, false},
    };
    project.model->grid().currentRow = 3;
    project.model->grid().currentColumn = 7;
    for (const Case& c : cases) {
        ModflowEVTDialog dialog(&project.model->packageSet(), c.values, nullptr, QString());
        EXPECT_EQ(dialog.leETRate->text(), c.rate);
        EXPECT_EQ(dialog.leETSurface->text(), "100");
        EXPECT_EQ(dialog.layerSpin()->value(), c.ievt);
        EXPECT_EQ(dialog.sbParameterNumber->value(), c.pn);
        EXPECT_EQ(dialog.cbConnectionOption->currentIndex(), c.option);
        EXPECT_EQ(dialog.layerSpin()->isEnabled(), c.ievtEnabled);
        EXPECT_EQ(dialog.label->text(), "Cell [Row, Column] = [4, 8]");
        EXPECT_EQ(dialog.GetValues().value(3), c.ievt) << "returned also while disabled";
        EXPECT_TRUE(dialog.pbOK->isDefault());
    }
}

TEST_F(EvapotranspirationDialogs, EvtNumbersAreCheckedInFormOrderOnOkAndOnApply)
{
    evt->LoadData(0, -1, -1, true, false);
    ZPolygon2D polygon = rectangle(0, 0, 30, 20, 1, 0.001);
    polygon.values = {0.001, 1, 1, 1, 0};
    ModflowEVTDialog dialog(&project.model->packageSet(), {0.001, 1, 1, 1, 0, 0}, nullptr, QString());
    dialog.m_pPolygon = &polygon;
    dialog.ShowApplyButtons(true);
    dialog.leETRate->clear();
    dialog.leETDepth->clear();
    {
        ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(watcher.texts(), QStringList{"Maximuum ET Flux must be a numeric value."}) << "only the first";
    }
    dialog.leETRate->setText(" 0.25 ");
    {
        ModalWatcher watcher;
        QTest::mouseClick(dialog.applyButton(ModflowETDialog::DepthRow), Qt::LeftButton);
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), QStringList({"ET Extinction Depth must be a numeric value.",
                                                "ET Extinction Depth must be a numeric value."}));
    }
    EXPECT_EQ(evt->Depth, QList<double>({0, 0, 0, 0, 0, 0})) << "an empty field applies nothing";
    QTest::mouseClick(dialog.applyButton(ModflowETDialog::RateRow), Qt::LeftButton);
    EXPECT_EQ(evt->Rate, QList<double>({0.25, 0.25, 0.25, 0.25, 0.25, 0.25}));
    dialog.leETDepth->setText("3");
    QSignalSpy closed(&dialog, &XDialog::closed);
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(closed.size(), 0) << "the caller reads the dialog after exec()";
    EXPECT_EQ(dialog.GetValues(), (QList<double>{0.25, 1, 3, 1, 0, 0}));
}

// The cell and reset roles hide the apply buttons; a polygon's dialog still names the current
// cell.
TEST_F(EvapotranspirationDialogs, EvtRolesOfTheEditor)
{
    evt->LoadData(0, -1, -1, true, false);
    project.model->grid().currentRow = 1;
    project.model->grid().currentColumn = 2;
    bool applyVisible = true;
    QString title, position;
    {
        ModalDriver<ModflowEVTDialog> driver([&](ModflowEVTDialog* dialog) {
            applyVisible = dialog->applyButton(ModflowETDialog::RateRow)->isVisible();
            dialog->leETSurface->setText("12.5");
            dialog->cbConnectionOption->setCurrentIndex(1);
            QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        });
        PackageRecordEdits::editCurrentCell(*evt, nullptr);
        ASSERT_TRUE(driver.handled());
    }
    EXPECT_FALSE(applyVisible);
    EXPECT_EQ(evt->Surface.value(5), 12.5);
    EXPECT_EQ(evt->NEVTOP, 1);
    {
        ModalDriver<ModflowEVTDialog> driver([&](ModflowEVTDialog* dialog) {
            applyVisible = dialog->pbApplyPN->isVisible();
            title = dialog->windowTitle();
            dialog->leETDepth->setText("4");
            QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        });
        PackageRecordEdits::reset(*evt, nullptr);
        ASSERT_TRUE(driver.handled());
    }
    EXPECT_FALSE(applyVisible);
    EXPECT_EQ(title, "Reset - Evapotranspiration Package");
    EXPECT_EQ(evt->Depth, QList<double>({4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(evt->Surface, QList<double>({12.5, 12.5, 12.5, 12.5, 12.5, 12.5}));

    ZPolygon2D polygon = rectangle(0, 0, 10, 10, 1, ZModflowFlowPackage::kNoValue);
    polygon.values = QVector<double>(5, ZModflowFlowPackage::kNoValue).toList();
    evt->polygons.append(polygon);
    evt->setPickedVertex(0);
    QString groupTitle;
    QList<double> shown;
    {
        ModalDriver<ModflowEVTDialog> driver([&](ModflowEVTDialog* dialog) {
            groupTitle = dialog->Values->title();
            applyVisible = dialog->applyButton(ModflowETDialog::LayerRow)->isVisible();
            position = dialog->label->text();
            shown = dialog->GetValues();
            QTest::mouseClick(dialog->pbCancel, Qt::LeftButton);
        });
        PackageRecordEdits::editShape(*evt, true, nullptr);
        ASSERT_TRUE(driver.handled());
    }
    EXPECT_EQ(groupTitle, "Polygon Properties");
    EXPECT_TRUE(applyVisible);
    EXPECT_EQ(position, "Cell [Row, Column] = [2, 3]");
    EXPECT_EQ(shown, (QList<double>{0, 0, 0, 1, 0, 1})) << "unset values show as defaults";
    EXPECT_EQ(evt->polygons.at(0).values, QVector<double>(5, ZModflowFlowPackage::kNoValue).toList());
}

// ---- ETS ----

TEST_F(EvapotranspirationDialogs, EtsTableFollowsNetsegOnceItsEditingFinishes)
{
    ModflowETSDialog dialog(&project.model->packageSet(), segmentValues(4), nullptr, QString());
    EXPECT_FALSE(dialog.pbOK->isDefault());
    EXPECT_EQ(dialog.table->rowCount(), 9);
    EXPECT_EQ(dialog.table->item(2, 0)->text(), "3");
    EXPECT_EQ(dialog.table->item(2, 1)->text(), "0.2");
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(editable(dialog.table, row, 1), row < 3) << row;
        EXPECT_EQ(dialog.table->item(row, 0)->flags().testFlag(Qt::ItemIsEnabled), row < 3) << row;
    }
    dialog.sbNETSEG->setValue(6);
    EXPECT_FALSE(editable(dialog.table, 4, 2)) << "not before the editing finishes";
    emit dialog.sbNETSEG->editingFinished();
    EXPECT_TRUE(editable(dialog.table, 4, 2));
    EXPECT_FALSE(editable(dialog.table, 5, 2));

    const QList<double> values = dialog.GetValues();
    ASSERT_EQ(values.size(), 23);
    EXPECT_DOUBLE_EQ(values.at(5 + 2 * 8), 0.8) << "inactive rows come back as loaded";

    dialog.show();
    QTest::keyClick(dialog.leETRate, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "Enter does not press OK";
}

TEST_F(EvapotranspirationDialogs, EtsProportionIsCheckedWhenItsCellIsLeftAndOnOk)
{
    // An open editor would write its text back when the cell is left: each case a new dialog.
    for (const char* refused : {"1.2", "-0.1", ""}) {
        ModflowETSDialog dialog(&project.model->packageSet(), segmentValues(4), nullptr, QString());
        QTableWidget* table = dialog.table;
        table->setCurrentCell(0, 1);
        table->item(0, 1)->setText(refused);
        ModalWatcher watcher;
        table->setCurrentCell(1, 2);
        EXPECT_EQ(watcher.texts(), QStringList{kPxdpMessage}) << refused;
        EXPECT_EQ(table->currentRow(), 0) << refused;
        EXPECT_EQ(table->currentColumn(), 1) << refused;
    }
    ModflowETSDialog dialog(&project.model->packageSet(), segmentValues(4), nullptr, QString());
    QTableWidget* table = dialog.table;
    table->setCurrentCell(0, 1);
    session.setChanged(false);
    table->item(0, 1)->setText("0.35 ");
    {
        ModalWatcher watcher;
        table->setCurrentCell(1, 2);
        EXPECT_TRUE(watcher.texts().isEmpty());
    }
    EXPECT_FALSE(session.isChanged()) << "leaving a cell changes nothing before OK";
    EXPECT_EQ(dialog.GetValues().value(5), 0.35);

    // OK checks the cell being edited.
    table->item(1, 2)->setText("2");
    {
        ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), QStringList{"The value of PETM must lie between 0 and 1, inclusive.\n\n"});
    }
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    table->item(1, 2)->setText("1");
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(EvapotranspirationDialogs, EtsSegmentApplyAndTheEditorsOptions)
{
    ets->LoadData(0, -1, -1, true, false);
    ZPolygon2D polygon = rectangle(0, 0, 10, 10, 1, ZModflowFlowPackage::kNoValue);
    polygon.values = QVector<double>(23, ZModflowFlowPackage::kNoValue).toList();
    ets->polygons.append(polygon);
    ets->setPickedVertex(0);
    {
        ModalDriver<ModflowETSDialog> driver([&](ModflowETSDialog* dialog) {
            dialog->sbNETSEG->setValue(3);
            emit dialog->sbNETSEG->editingFinished();
            dialog->table->item(1, 1)->setText("0.75");
            QTest::mouseClick(dialog->pbApplySegment, Qt::LeftButton);
            QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        });
        PackageRecordEdits::editShape(*ets, true, nullptr);
        ASSERT_TRUE(driver.handled());
    }
    EXPECT_EQ(ets->PXDP.value("MDT_ETS_PXDP1"), QList<double>({0, 0, 0, 0.75, 0, 0})) << "the lower-left cell";
    EXPECT_EQ(ets->Rate, QList<double>({0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ets->NETSEG, 3);
    EXPECT_EQ(ets->polygons.at(0).values.value(5 + 2), 0.75);
    EXPECT_EQ(ets->polygons.at(0).values.value(3), 1.0) << "the shown default layer came back";
}

// ---- Setting tables and property rows ----

TEST_F(EvapotranspirationDialogs, HighlightChoicesAndTheSegmentsList)
{
    XModflowModelEVTSettingTable evtTable(nullptr, evtItem.get());
    auto* evtChoice = dynamic_cast<XComboBox*>(evtTable.cellWidget(XModflowModelEVTSettingTable::HighlightParameter, 1));
    ASSERT_NE(evtChoice, nullptr);
    ASSERT_EQ(evtChoice->count(), 5);
    EXPECT_EQ(evtChoice->itemText(3), "ET Withdrawn Layer");
    evtChoice->setCurrentIndex(2);
    EXPECT_EQ(evt->floodFillParameter(), 2);
    EXPECT_TRUE(session.isChanged());

    ets->NETSEG = 3;
    XModflowModelETSSettingTable etsTable(nullptr, etsItem.get(), ets);
    auto* etsChoice = dynamic_cast<XComboBox*>(etsTable.cellWidget(XModflowModelETSSettingTable::HighlightParameter, 1));
    ASSERT_NE(etsChoice, nullptr);
    ASSERT_EQ(etsChoice->count(), 9);
    EXPECT_EQ(etsChoice->itemText(8), "PETM (Segment 2) [-]");
    etsChoice->setCurrentIndex(2);
    {
        ModalDriver<ModflowETSDialog> driver([&](ModflowETSDialog* dialog) {
            dialog->sbNETSEG->setValue(1);
            QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        });
        PackageRecordEdits::editCurrentCell(*ets, nullptr);
        ASSERT_TRUE(driver.handled());
    }
    EXPECT_EQ(ets->NETSEG, 1);
    EXPECT_EQ(etsChoice->count(), 5);
    EXPECT_EQ(etsChoice->currentIndex(), 2);
    EXPECT_EQ(ets->floodFillParameter(), 2);
}

TEST_F(EvapotranspirationDialogs, PropertyTableRowsOfTheArealPackages)
{
    ets->LoadData(0, -1, -1, true, false);
    ets->NETSEG = 3;
    ets->PXDP["MDT_ETS_PXDP1"][5] = 0.5;
    XPropertyTableWidget table(nullptr, nullptr);
    table.setColumnCount(2);
    int row = 0;
    ListPackagePropertyRows::AppendCellProperties(ets, 0, 5, &table, &row);
    ASSERT_EQ(row, 9);
    EXPECT_EQ(table.item(0, 0)->text(), "ETS at [2, 3]");
    EXPECT_EQ(table.item(6, 0)->text(), "Number of Segments [-]");
    EXPECT_EQ(table.item(7, 1)->text(), "0, 0.5");
    EXPECT_EQ(table.item(7, 0)->toolTip(), table.item(7, 1)->toolTip());
    EXPECT_TRUE(table.item(7, 0)->toolTip().startsWith("Proportions of the extinction depth"));

    evt->LoadData(0, -1, -1, true, false);
    ListPackagePropertyRows::AppendCellProperties(evt, 0, 0, &table, &row);
    EXPECT_EQ(row, 9 + 6);
    EXPECT_EQ(table.item(9, 0)->text(), "EVT at [1, 1]");
    EXPECT_EQ(table.item(9, 0)->toolTip(), "cell location is given in [row, column]");

    ZModflowRCHPackage recharge(project.model->packageParts(), nullptr);
    recharge.LoadData(0, -1, -1, true, false);
    ListPackagePropertyRows::AppendCellProperties(&recharge, 0, 4, &table, &row);
    EXPECT_EQ(row, 9 + 6 + 4);
    EXPECT_EQ(table.item(15, 0)->text(), "Recharge at [2, 2]");
}

}  // namespace

// What the interface of every list package takes from its record's field table, walked field by
// field over the five list packages: the cell dialog and both shape dialogs show each field of
// their rows under the row's label and refuse its bad value with the field's own message, the
// setting table offers each value under its setting label, the cell files name each of their
// columns and the shapefile each of its fields.
#include "gui/packages/chd/CHDFieldForms.h"
#include "gui/tree/XItem.h"
#include "gui/packages/drn/DRNFieldForms.h"
#include "gui/packages/drt/DRTFieldForms.h"
#include "gui/packages/ghb/GHBFieldForms.h"
#include "gui/packages/hfb/HFBFieldForms.h"
#include "gui/packages/chd/ModflowCHDDialog.h"
#include "gui/packages/chd/ModflowCHDPolygonDialog.h"
#include "gui/packages/chd/ModflowCHDPolylineDialog.h"
#include "gui/packages/drn/ModflowDRNDialog.h"
#include "gui/packages/drn/ModflowDRNPolygonDialog.h"
#include "gui/packages/drn/ModflowDRNPolylineDialog.h"
#include "gui/packages/ghb/ModflowGHBDialog.h"
#include "gui/packages/ghb/ModflowGHBPolygonDialog.h"
#include "gui/packages/ghb/ModflowGHBPolylineDialog.h"
#include "gui/packages/riv/ModflowRIVDialog.h"
#include "gui/packages/riv/ModflowRIVPolygonDialog.h"
#include "gui/packages/riv/ModflowRIVPolylineDialog.h"
#include "gui/packages/wel/ModflowWELDialog.h"
#include "gui/packages/wel/ModflowWELPolygonDialog.h"
#include "gui/packages/wel/ModflowWELPolylineDialog.h"
#include "gui/packages/riv/RIVFieldForms.h"
#include "gui/packages/wel/WELFieldForms.h"
#include "gui/packages/chd/XModflowModelCHDSettingTable.h"
#include "gui/packages/drn/XModflowModelDRNSettingTable.h"
#include "gui/packages/ghb/XModflowModelGHBSettingTable.h"
#include "gui/packages/riv/XModflowModelRIVSettingTable.h"
#include "gui/packages/wel/XModflowModelWELSettingTable.h"
#include "core/packages/chd/ZModflowCHDPackage.h"
#include "core/packages/drt/ZModflowDRTCell.h"
#include "core/packages/hfb/ZModflowHFBCell.h"
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"

#include "gui/app/GAppData.h"
#include "core/model/SmallGridProject.h"
#include "gui/packages/base/PackageRowProject.h"
#include "gui/model/XModflowPackageItem.h"
#include "support/ModalWatcher.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>

namespace {

// Runs the same checks over five list packages by comparing what the widgets show with what the
// record's field table and the forms say, so few texts are written out here. ListForms bundles a
// package with its dialogs, setting table and forms, and the typed fixture builds a new small
// model and package for each test. Expected labels are computed through the forms with the model's
// units, and expected messages come from the fields. A field that gains a label, message or column
// in its table is thus covered without a change to most tests, though the cell file test keeps its
// own list of keys.
template <class PackageType, class DialogType, class SettingTableType, class PolygonType, class PolylineType,
          const RecordFieldForms& (*formsOf)()>
struct ListForms {
    // The function is a template argument, so each bundle is tied to its forms at compile time and
    // the tests reach them without an object.
    static const RecordFieldForms& forms() { return formsOf(); }
    using Package = PackageType;
    using Dialog = DialogType;
    using SettingTable = SettingTableType;
    using Polygon = PolygonType;
    using Polyline = PolylineType;
};

// The label in the grid row of `field`; null where it has none.
QLabel* rowLabel(QWidget* field)
{
    // A null field ends up here as a null grid, so callers may pass the result of a failed search.
    // Any other field is expected to have a parent widget whose layout is the grid.
    auto* grid = field ? qobject_cast<QGridLayout*>(field->parentWidget()->layout()) : nullptr;
    // indexOf() gives -1 for a widget the grid doesn't hold directly, and the position lookup
    // below needs a real index.
    const int index = grid ? grid->indexOf(field) : -1;
    if (index < 0)
        return nullptr;
    // getItemPosition() fills in all four values; only the row is used, because labels stand in
    // column 0.
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    // Null if nothing stands in column 0; the cast below also turns a widget that is no label into
    // null, so callers can assert on one result.
    QLayoutItem* item = grid->itemAtPosition(row, 0);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

template <class Forms>
class ListRecordForms : public ::testing::Test
{
    // Its items stand in no object tree: they have none of the shell's parts.
    XItem::BareItemsForTests bareItems;
protected:
    using Package = typename Forms::Package;
    using Record = typename Package::RecordList::value_type;
    using Field = RecordField<Record>;

    // Gathers the value fields that carry an entry message, then adds the flag, which is looked up
    // by its key. Each field is tested with a dialog of its own, so the order of the list has no
    // effect.
    static QList<const Field*> checkedFields()
    {
        QList<const Field*> fields;
        for (int i = 0; i < Record::valueCount(); ++i)
            if (Record::fields().valueField(i)->entryMessage())
                fields.append(Record::fields().valueField(i));
        // find() gives null for a record without such a field, and then nothing is added.
        if (const Field* flag = Record::fields().find("flag"))
            fields.append(flag);
        return fields;
    }
    // A record whose every field the dialog checks (the density of a specified head only under
    // the option that uses it).
    Record checkedRecord() const
    {
        Record record = package->newRecord(0, 0, 0);
        // Must be if constexpr: the other record types need not have this member, and the
        // discarded branch is not compiled for them.
        if constexpr (std::is_same_v<Record, ZModflowCHDCell>)
            record.HeadConversionOption = 1;
        return record;
    }

    // Members are built in the order written and destroyed in reverse, so the application data is
    // there before the project and outlasts it, and package can use model in its initializer.
    GAppData appData;
    SmallGridProject project{1};
    ZModflowData& model = *project.model;
    Package* package = new Package(model.packageParts());  // owned by the model

    // The package's polygon (or polyline-vertex) dialog, shown.
    template <class ShapeDialog>
    std::unique_ptr<ShapeDialog> shapeDialog()
    {
        std::unique_ptr<ShapeDialog> dialog;
        using Packages = ModelPackageSet*;
        // The shape dialogs' constructors differ, so the argument list is picked by what the type
        // accepts, longest first. The well dialogs take the values, two numbers and an index; the
        // drain dialogs take only the package set, parent and text and reach the last branch. A
        // type that fits none of the three fails to compile there.
        if constexpr (std::is_constructible_v<ShapeDialog, Packages, QList<double>, double, double, int, QWidget*,
                                              QString>)
            dialog = std::make_unique<ShapeDialog>(&model.packageSet(), QList<double>{}, 0.0, 0.0, 0, nullptr, QString());
        else if constexpr (std::is_constructible_v<ShapeDialog, Packages, QList<double>, QWidget*, QString>)
            dialog = std::make_unique<ShapeDialog>(&model.packageSet(), QList<double>{}, nullptr, QString());
        else
            dialog = std::make_unique<ShapeDialog>(&model.packageSet(), nullptr, QString());
        dialog->show();
        return dialog;
    }
    // Each field of the shape rows under its row's label; a line edit refuses text that is no
    // number, and one below a lower bound of 0, with the field's message on its apply button.
    template <class ShapeDialog>
    void checkShapeRows(bool polygon)
    {
        // A failed ASSERT below leaves only this function. The test that called it goes on with
        // its next shape.
        const auto dialog = shapeDialog<ShapeDialog>();
        const auto forms = Forms::forms().shapeForms();
        // Without this an empty set of forms would pass, since the loop would check nothing.
        ASSERT_FALSE(forms.empty());
        for (const RecordFieldForm* form : forms) {
            const Field* field = &Forms::forms().fieldOf(Record::fields(), *form);
            // The same form may sit in differently named widgets in the polygon and polyline
            // dialogs, so the place is asked for by shape.
            const RecordFormPlace& place = form->shapePlace(polygon);
            SCOPED_TRACE(place.name());
            // Widgets are found by object name, so renaming one in a dialog without its form fails
            // at the next line.
            auto* widget = dialog->template findChild<QWidget*>(QLatin1String(place.name()));
            ASSERT_NE(widget, nullptr);
            QLabel* shown = rowLabel(widget);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->text(), Forms::forms().placeLabel(*form, place, ModelUnitText::of(&model)));
            // A field shown in something other than a line edit, such as a combo box, can't be
            // given bad text, so only its label is checked.
            auto* edit = qobject_cast<QLineEdit*>(widget);
            if (!edit)
                continue;
            QList<QString> bad{QStringLiteral("abc")};
            // -1 counts as bad only for a bound of exactly 0. A field without that bound, such as
            // a level that may lie below zero, has to accept it and is tried with "abc" alone.
            if (field->entryMinimum() == 0.0)
                bad << QStringLiteral("-1");
            for (const QString& text : bad) {
                typeInto(edit, text);
                // The apply button is found by position: same grid, same row, column 2, with the
                // label in column 0. Moving the button to another column breaks this lookup.
                auto* grid = qobject_cast<QGridLayout*>(widget->parentWidget()->layout());
                int row = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
                auto* apply = qobject_cast<QPushButton*>(grid->itemAtPosition(row, 2)->widget());
                ASSERT_NE(apply, nullptr);
                // A new watcher for each text, so the message from the previous click isn't
                // counted again.
                testsupport::ModalWatcher watcher;
                QTest::mouseClick(apply, Qt::LeftButton);
                // Comparing whole lists requires exactly one message, so a second box after the
                // first refusal would fail as well.
                EXPECT_EQ(watcher.texts(), QStringList{QString::fromLatin1(field->entryMessage())}) << text.toStdString();
            }
        }
    }
};

using Forms = ::testing::Types<
    ListForms<ZModflowWELPackage, ModflowWELDialog, XModflowModelWELSettingTable, ModflowWELPolygonDialog,
              ModflowWELPolylineDialog, &WELFieldForms::forms>,
    ListForms<ZModflowCHDPackage, ModflowCHDDialog, XModflowModelCHDSettingTable, ModflowCHDPolygonDialog,
              ModflowCHDPolylineDialog, &CHDFieldForms::forms>,
    ListForms<ZModflowRIVPackage, ModflowRIVDialog, XModflowModelRIVSettingTable, ModflowRIVPolygonDialog,
              ModflowRIVPolylineDialog, &RIVFieldForms::forms>,
    ListForms<ZModflowDRNPackage, ModflowDRNDialog, XModflowModelDRNSettingTable, ModflowDRNPolygonDialog,
              ModflowDRNPolylineDialog, &DRNFieldForms::forms>,
    ListForms<ZModflowGHBPackage, ModflowGHBDialog, XModflowModelGHBSettingTable, ModflowGHBPolygonDialog,
              ModflowGHBPolylineDialog, &GHBFieldForms::forms>>;
// No name generator is given, so GoogleTest numbers the suites in the order of the list: /0 is
// WEL, /1 CHD, /2 RIV, /3 DRN and /4 GHB.
TYPED_TEST_SUITE(ListRecordForms, Forms);

TYPED_TEST(ListRecordForms, TheCellDialogRefusesEachFieldsBadValueWithItsMessage)
{
    using Dialog = typename TypeParam::Dialog;
    const auto fields = TestFixture::checkedFields();
    // Guards against a pass with no checks, should a table lose its entry messages.
    ASSERT_FALSE(fields.isEmpty());
    for (const auto* field : fields) {
        // No number (behind a validator: no text), and below a lower bound the typing lets through.
        for (const QString& bad : {QStringLiteral("abc"), QStringLiteral("-1")}) {
            SCOPED_TRACE(field->key() + std::string(" ") + bad.toStdString());
            // All other fields keep the values of a new record, so the one typed into is the only
            // reason for a refusal. A fresh dialog per text keeps it that way.
            Dialog dialog(this->package, {this->checkedRecord()}, 0, 0, 0, nullptr, QString());
            dialog.show();
            QLineEdit* edit = dialog.recordFieldEdit(field);
            ASSERT_NE(edit, nullptr) << "the dialog shows every checked field";
            typeInto(edit, bad);
            // For "-1" the text is read back from the edit, since a validator may have dropped the
            // minus sign. If the edit then holds 1 and the minimum is 0, the value is good and OK
            // must accept it; if it still holds -1, it is below 0 and must be refused. "abc" is
            // refused either way, whether the letters stay or are kept out.
            const bool refused = bad == QLatin1String("abc") || edit->text().toDouble() < field->entryMinimum();
            testsupport::ModalWatcher watcher;
            QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
            EXPECT_EQ(watcher.texts(), refused ? QStringList{QString::fromLatin1(field->entryMessage())} : QStringList());
            // An accepted value must also close the dialog with Accepted, so a check that refuses
            // too much is caught, not just one that is missing.
            EXPECT_EQ(dialog.result(), refused ? QDialog::Rejected : QDialog::Accepted);
        }
    }
}

TYPED_TEST(ListRecordForms, TheCellDialogShowsEachFieldUnderItsRowsLabel)
{
    // One dialog serves all the fields, as nothing is typed here and reading labels changes
    // nothing.
    typename TypeParam::Dialog dialog(this->package, {this->checkedRecord()}, 0, 0, 0, nullptr, QString());
    dialog.show();
    const auto forms = TypeParam::forms().cellForms();
    ASSERT_FALSE(forms.empty());
    for (const RecordFieldForm* form : forms) {
        const RecordFormPlace& place = form->cellPlace();
        auto* widget = dialog.template findChild<QWidget*>(QLatin1String(place.name()));
        ASSERT_NE(widget, nullptr) << place.name();
        QLabel* shown = rowLabel(widget);
        ASSERT_NE(shown, nullptr) << place.name();
        // The expected text is put together by the forms with the units of this model, so the
        // check follows the model's units instead of assuming particular ones.
        EXPECT_EQ(shown->text(), TypeParam::forms().placeLabel(*form, place, ModelUnitText::of(&this->model)))
            << place.name();
    }
}

TYPED_TEST(ListRecordForms, TheShapeDialogsShowEachFieldUnderItsRowsLabelAndRefuseItsBadValue)
{
    // The flag must match the dialog type: true picks the polygon's places, false the polyline's,
    // and with the wrong one the object names need not be found.
    this->template checkShapeRows<typename TypeParam::Polygon>(true);
    this->template checkShapeRows<typename TypeParam::Polyline>(false);
}

// The forms show fields of their own record's table, in rows numbered without gaps, each named;
// the shape values and the list SetValues takes each hold a field once.
TYPED_TEST(ListRecordForms, TheFormsShowTheirTablesFieldsInNumberedRows)
{
    using Record = typename TestFixture::Record;
    using Field = typename TestFixture::Field;
    const RecordFieldForms& forms = TypeParam::forms();
    // Comes first because the loop further down looks up each shape form's field in this same
    // table.
    EXPECT_NO_THROW(forms.checkAgainst(Record::fields()));
    const auto cell = forms.cellForms();
    for (int i = 0; i < int(cell.size()); ++i) {
        // Position and index must agree, which rules out gaps, repeated numbers and a wrong order
        // in one comparison.
        EXPECT_EQ(cell.at(i)->cellPosition(), i);
        EXPECT_NE(cell.at(i)->cellPlace().name(), nullptr) << i;
    }
    // The first set collects the fields' shape slots, the second the places of values passed on to
    // SetValues; both serve to find repeats.
    std::set<int> shapeValues, passed;
    const auto shape = forms.shapeForms();
    for (int i = 0; i < int(shape.size()); ++i) {
        const Field& field = forms.fieldOf(Record::fields(), *shape.at(i));
        EXPECT_EQ(shape.at(i)->shapePosition(), i);
        for (bool polygon : {true, false})
            EXPECT_TRUE(shape.at(i)->shapePlace(polygon).label() || shape.at(i)->label()) << i;
        // insert() reports false when the slot is already in the set, so two fields sharing a slot
        // fail at the second one.
        EXPECT_TRUE(shapeValues.insert(field.shapeSlot()).second) << "shape value " << field.shapeSlot();
        // Compares addresses: looking the slot up again has to lead back to the very same table
        // entry.
        EXPECT_EQ(Record::fields().shapeField(field.shapeSlot()), &field);
        // Only fields with this kind of widget take a place in the SetValues list, so the others
        // are left out of the count.
        if (field.widget() == Field::Widget::Member) {
            EXPECT_TRUE(passed.insert(shape.at(i)->shapePlace(true).passed()).second) << i;
        }
    }
    // An empty set has no last element to read. Otherwise the highest place must be one less than
    // the count: places 0, 1, 2 give 2 == 3 - 1, while 0 and 2 give 2 against 1 and fail.
    if (!passed.empty()) {
        EXPECT_EQ(*passed.rbegin(), int(passed.size()) - 1) << "SetValues' places have no gap";
    }
}

TYPED_TEST(ListRecordForms, TheShapefileNamesEachFieldByItsRow)
{
    using Record = typename TestFixture::Record;
    const auto named = Record::fields().shapefileFields();
    if (named.isEmpty())
        GTEST_SKIP() << "the record exports no fields of its own";
    // Gives the export one record to write. The file goes into the project's own folder.
    this->package->m_Cells = {this->package->newRecord(0, 0, 0)};
    const QString file = this->project.folder.filePath(QStringLiteral("records.shp"));
    ASSERT_TRUE(this->package->ExportRecordsToShapefile(file));
    // GDAL can open a file only after its drivers are registered.
    GDALAllRegister();
    auto* dataset = static_cast<GDALDataset*>(GDALOpenEx(file.toUtf8().constData(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr));
    ASSERT_NE(dataset, nullptr);
    OGRFeatureDefn* fields = dataset->GetLayer(0)->GetLayerDefn();
    // The record's own fields follow four leading columns, so with three named fields the file
    // must have seven.
    EXPECT_EQ(fields->GetFieldCount(), 4 + named.size());
    // The offset of 4 skips the leading columns: a field with shapefile column 0 is read from
    // index 4. Going by the column number keeps the check free of the order in which the fields
    // are listed.
    for (const auto* field : named)
        EXPECT_STREQ(fields->GetFieldDefn(4 + field->shapefileColumn())->GetNameRef(), field->shapefileName());
    // The layer and its field definitions belong to the dataset, so it is closed only after the
    // last name has been read.
    GDALClose(dataset);
}

TYPED_TEST(ListRecordForms, TheSettingTableOffersEachValueUnderItsSettingLabel)
{
    using Record = typename TestFixture::Record;
    XModflowPackageItem item(nullptr, nullptr, "Package");
    // The setting table is given the item, not the package, so the item has to hold the package
    // before the table is built.
    item.adoptPackage(this->package);
    {
        // The inner block ends the table's life before the item gives the package back below.
        typename TypeParam::SettingTable table(nullptr, &item);
        // The cast gives null if the cell holds no combo box, and the next line then stops the
        // test.
        auto* highlight = dynamic_cast<QComboBox*>(table.cellWidget(table.highlightRow(), 1));
        ASSERT_NE(highlight, nullptr);
        // The choices are matched to the value fields by index, which makes sense only if there
        // are equally many.
        ASSERT_EQ(highlight->count(), Record::valueCount());
        const ModelUnitText units = ModelUnitText::of(&this->model);
        for (int i = 0; i < Record::valueCount(); ++i) {
            const auto* field = Record::fields().valueField(i);
            ASSERT_TRUE(field->isSetting()) << i;
            // A field the forms name goes by their label, another by its own setting label.
            const RecordFieldForm* form = TypeParam::forms().form(field->key());
            const QString expected = form && form->label() ? TypeParam::forms().fieldLabel(*form, units)
                                                           : QString::fromLatin1(field->settingLabel());
            // itemText() gives an empty string for an entry without text, so two empty names would
            // otherwise count as equal.
            EXPECT_FALSE(expected.isEmpty()) << i;
            EXPECT_EQ(highlight->itemText(i), expected);
        }
    }
    // The item is local and ends with this test, while the package belongs to the model. Both
    // links are cut here, so the package keeps no pointer to an item that is gone.
    item.releasePackage();
    this->package->m_pItem = nullptr;
}

TYPED_TEST(ListRecordForms, TheCellFilesNameEachColumnByItsRow)
{
    using Record = typename TestFixture::Record;
    // The heading comment is split at single spaces, so a heading has to be one word, and a
    // doubled space would shift all columns after it.
    const QStringList comment = this->package->cellFileLayout().columnsComment.split(' ');
    int named = 0;
    // Runs two columns past the number of values, because a field outside the values may have a
    // column too. With four values, columns 0 to 5 are tried.
    for (int i = 0; i < Record::valueCount() + 2; ++i) {
        // The keys of all five record types together; those a record doesn't know give null and
        // are skipped. A field added with a file column must have its key added here, or the count
        // at the end falls short.
        for (const char* key : {"Q", "Shead", "Ehead", "HeadConversionOption", "density", "Stage", "Rbot", "Cond",
                                "RiverbedSedimentThickness", "Elevation", "DrainBottomElevation", "BHead",
                                "ElevationOfGHB", "parameterNumber"}) {
            const auto* field = Record::fields().find(key);
            if (!field || field->cellFileColumn() != i)
                continue;
            ASSERT_NE(field->cellFileHeading(), nullptr) << key;
            // Four words come before the first heading, so column 0 is word 4. value() gives an
            // empty string past the end, so a comment that is too short fails the comparison
            // instead of reading out of range.
            EXPECT_EQ(comment.value(4 + i), QString::fromLatin1(field->cellFileHeading())) << key;
            ++named;
        }
    }
    // Makes the search complete: if a column's field was never met in the loop, fewer were counted
    // than the table says it has.
    EXPECT_EQ(named, Record::fields().cellFileColumnCount());
}

// A form whose key its record's table does not know, or forms looked up in another record's
// table, stop the dialog being built instead of leaving a row out.
TEST(RecordFieldForms, AFormOfAFieldTheTableDoesNotKnowFailsItsLookup)
{
    // "Stage" is a field of the river record, so the general-head table can't resolve it, although
    // the form itself is well formed.
    const RecordFieldForms stale("ZModflowGHBCell", {RecordFieldForm("Stage").cell(RecordFormPlace(0, "leStage", "Stage:"))});
    EXPECT_THROW(stale.checkAgainst(ZModflowGHBCell::fields()), std::logic_error);
    EXPECT_THROW(GHBFieldForms::forms().checkAgainst(ZModflowDRNCell::fields()), std::logic_error);
    // Forms without any place in a dialog still pass, since both keys are in the table.
    const RecordFieldForms known("ZModflowGHBCell", {RecordFieldForm("conc"), RecordFieldForm("BHead")});
    EXPECT_NO_THROW(known.checkAgainst(ZModflowGHBCell::fields()));
    // The list packages outside the walk above.
    EXPECT_NO_THROW(HFBFieldForms::forms().checkAgainst(ZModflowHFBCell::fields()));
    // These checks need neither a model nor a package, only the static forms and field tables.
    EXPECT_NO_THROW(DRTFieldForms::forms().checkAgainst(ZModflowDRTCell::fields()));
}

}  // namespace

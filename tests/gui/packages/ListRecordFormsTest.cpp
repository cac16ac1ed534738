// What the interface of every list package takes from its record's field table, walked field by
// field over the five list packages: the cell dialog shows each checked field and refuses its
// bad value with the field's own message, the setting table offers each value under its setting
// label, and the cell files name each of their columns.
#include "packages/ModflowCHDDialog.h"
#include "packages/ModflowDRNDialog.h"
#include "packages/ModflowGHBDialog.h"
#include "packages/ModflowRIVDialog.h"
#include "packages/ModflowWellDialog.h"
#include "packages/XModflowModelCHDSettingTable.h"
#include "packages/XModflowModelDRNSettingTable.h"
#include "packages/XModflowModelGHBSettingTable.h"
#include "packages/XModflowModelRIVSettingTable.h"
#include "packages/XModflowModelWellSettingTable.h"
#include "packages/ZModflowCHDPackage.h"
#include "packages/ZModflowDRNPackage.h"
#include "packages/ZModflowGHBPackage.h"
#include "packages/ZModflowRIVPackage.h"
#include "packages/ZModflowWELPackage.h"

#include "app/GAppData.h"
#include "core/model/SmallGridProject.h"
#include "gui/packages/PackageRowProject.h"
#include "model/XModflowPackageItem.h"
#include "support/ModalWatcher.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A typed test takes a single type parameter, so the three classes that belong to one package
// travel together in this struct.
template <class PackageType, class DialogType, class SettingTableType>
struct ListForms {
    using Package = PackageType;
    using Dialog = DialogType;
    using SettingTable = SettingTableType;
};

// Runs each test below once per entry of Forms. Record comes from the package's own list type, so
// the field table that is walked is the one the package really stores.
template <class Forms>
class ListRecordForms : public ::testing::Test
{
protected:
    using Package = typename Forms::Package;
    using Record = typename Package::RecordList::value_type;
    using Field = RecordField<Record>;

    // Gives the value fields that have an entry message, in table order, and then the flag field
    // where the record has one. The flag is looked up by key because the loop covers only the
    // value fields, and find() gives null for a record without it.
    static QList<const Field*> checkedFields()
    {
        QList<const Field*> fields;
        for (int i = 0; i < Record::valueCount(); ++i)
            if (Record::fields().valueField(i)->entryMessage())
                fields.append(Record::fields().valueField(i));
        if (const Field* flag = Record::fields().find("flag"))
            fields.append(flag);
        return fields;
    }
    // A record whose every field the dialog checks (the density of a specified head only under
    // the option that uses it).
    Record checkedRecord() const
    {
        Record record = package->newRecord(0, 0, 0);
        // The branch is dropped at compile time for the other records, so they need no
        // HeadConversionOption member.
        if constexpr (std::is_same_v<Record, ZModflowCHDCell>)
            record.HeadConversionOption = 1;
        return record;
    }

    // Members are built in this order: the model reference needs the project, and the package
    // needs the model.
    GAppData appData;
    SmallGridProject project{1};
    ZModflowData& model = *project.model;
    Package* package = new Package(&model);  // owned by the model
};

using Forms = ::testing::Types<ListForms<ZModflowWELPackage, ModflowWellDialog, XModflowModelWellSettingTable>,
                               ListForms<ZModflowCHDPackage, ModflowCHDDialog, XModflowModelCHDSettingTable>,
                               ListForms<ZModflowRIVPackage, ModflowRIVDialog, XModflowModelRIVSettingTable>,
                               ListForms<ZModflowDRNPackage, ModflowDRNDialog, XModflowModelDRNSettingTable>,
                               ListForms<ZModflowGHBPackage, ModflowGHBDialog, XModflowModelGHBSettingTable>>;
TYPED_TEST_SUITE(ListRecordForms, Forms);

TYPED_TEST(ListRecordForms, TheCellDialogRefusesEachFieldsBadValueWithItsMessage)
{
    using Dialog = typename TypeParam::Dialog;
    const auto fields = TestFixture::checkedFields();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(fields.isEmpty());
    for (const auto* field : fields) {
        // No number (behind a validator: no text), and below a lower bound the typing lets through.
        for (const QString& bad : {QStringLiteral("abc"), QStringLiteral("-1")}) {
            SCOPED_TRACE(field->key() + std::string(" ") + bad.toStdString());
            // Each bad value gets a new dialog, so neither an earlier entry nor an earlier accept
            // affects it.
            Dialog dialog(&this->model, {this->checkedRecord()}, 0, 0, 0);
            dialog.show();
            QLineEdit* edit = dialog.recordFieldEdit(field);
            ASSERT_NE(edit, nullptr) << "the dialog shows every checked field";
            typeInto(edit, bad);
            // "abc" is refused for every field, "-1" only where the text left in the edit is below
            // the minimum. With a minimum of 0, -1 is refused; if a validator swallowed the minus
            // sign, the edit holds 1 and OK accepts it.
            const bool refused = bad == QLatin1String("abc") || edit->text().toDouble() < field->entryMinimum();
            // Has to exist before the click, because the message box opens and closes within it.
            testsupport::ModalWatcher watcher;
            QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
            EXPECT_EQ(watcher.texts(), refused ? QStringList{QString::fromLatin1(field->entryMessage())} : QStringList());
            // Rejected is also the result of a dialog that has not been closed, so this holds when
            // OK refuses and the dialog stays open.
            EXPECT_EQ(dialog.result(), refused ? QDialog::Rejected : QDialog::Accepted);
        }
    }
}

TYPED_TEST(ListRecordForms, TheSettingTableOffersEachValueUnderItsSettingLabel)
{
    using Record = typename TestFixture::Record;
    XModflowPackageItem item(nullptr, nullptr, "Package");
    item.adoptPackage(this->package);
    {
        // The inner block destroys the table before the item gives up the package it shows.
        typename TypeParam::SettingTable table(nullptr, &item);
        auto* highlight = dynamic_cast<QComboBox*>(table.cellWidget(table.highlightRow(), 1));
        ASSERT_NE(highlight, nullptr);
        // Stops here on a wrong count, since the loop pairs combo entry i with value field i.
        ASSERT_EQ(highlight->count(), Record::valueCount());
        for (int i = 0; i < Record::valueCount(); ++i) {
            ASSERT_NE(Record::fields().valueField(i)->settingLabel(), nullptr) << i;
            EXPECT_EQ(highlight->itemText(i), QString::fromLatin1(Record::fields().valueField(i)->settingLabel()));
        }
    }
    // The item is local while the package lives on with the model. It is released and its back
    // pointer cleared, so that neither reaches the other once the item is gone.
    item.releasePackage();
    this->package->m_pItem = nullptr;
}

TYPED_TEST(ListRecordForms, TheCellFilesNameEachColumnByItsRow)
{
    using Record = typename TestFixture::Record;
    // The first four words of the comment line come before the column headings: column 0 is word
    // 4, column 1 is word 5. value() gives an empty string past the end, so a missing heading
    // fails the comparison instead of crashing.
    const QStringList comment = this->package->cellFileLayout().columnsComment.split(' ');
    int named = 0;
    // Looks two columns past the number of value fields. A column beyond that range would not be
    // counted and would show up in the total at the end.
    for (int i = 0; i < Record::valueCount() + 2; ++i) {
        for (const char* key : {"Q", "Shead", "Ehead", "HeadConversionOption", "density", "Stage", "Rbot", "Cond",
                                "RiverbedSedimentThickness", "Elevation", "DrainBottomElevation", "BHead",
                                "ElevationOfGHB", "parameterNumber"}) {
            // The keys are pooled over all five records, so a record lacks some of them and find()
            // then gives null.
            const auto* field = Record::fields().find(key);
            if (!field || field->cellFileColumn() != i)
                continue;
            ASSERT_NE(field->cellFileHeading(), nullptr) << key;
            EXPECT_EQ(comment.value(4 + i), QString::fromLatin1(field->cellFileHeading())) << key;
            ++named;
        }
    }
    // Catches a file column whose field is not among the keys above, which the loop alone would
    // pass over in silence.
    EXPECT_EQ(named, Record::fields().cellFileColumnCount());
}

}  // namespace

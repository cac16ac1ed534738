// The package dialogs whose table header state is kept with their window: a column width set
// before closing is stored in the program's settings file under the dialog's key and shown
// again when the dialog is opened next.
#include "gui/packages/mnw2/ModflowMNW2Dialog.h"
#include "gui/packages/oc/ModflowOCDialog.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/packages/mnw2/ZModflowMNW2Package.h"

#include "gui/widgets/XTableView.h"
#include "gui/packages/base/PackageRowProject.h"
#include "support/KeptTableState.h"

#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct TableStateDialog {
    const char* settingsKey;
    std::function<std::unique_ptr<QDialog>(ZModflowData& model)> open;
    std::function<QTableView*(QDialog& dialog)> table;
};

QList<TableStateDialog> tableStateDialogs()
{
    return {
        {"Dialogs/ModflowOCDialog/TableState",
         [](ZModflowData& model) -> std::unique_ptr<QDialog> {
             model.packageCreatedOnUse(PackageKind::OC);
             return std::make_unique<ModflowOCDialog>(
                 nullptr, model.packageSet().packageAs<ZModflowOCPackage>(PackageKind::OC), GAppData::settingsFile());
         },
         [](QDialog& dialog) -> QTableView* { return static_cast<ModflowOCDialog&>(dialog).table; }},
        {"Dialogs/ModflowMNW2Dialog/TableState",
         [](ZModflowData& model) -> std::unique_ptr<QDialog> {
             return std::make_unique<ModflowMNW2Dialog>(model.packageSet().packageAs<ZModflowMNW2Package>(PackageKind::MNW2),
                                                        nullptr, GAppData::settingsFile());
         },
         [](QDialog& dialog) -> QTableView* { return static_cast<ModflowMNW2Dialog&>(dialog).tableView; }},
    };
}

class TableStateDialogs : public PackageRowProject
{
protected:
    ZModflowMNW2Package* mnw2 = new ZModflowMNW2Package(model.packageParts());  // owned by the model
};

TEST_F(TableStateDialogs, AColumnWidthIsStoredInTheSettingsFileAndShownAgain)
{
    for (const TableStateDialog& row : tableStateDialogs())
        testsupport::expectColumnWidthKept(row.settingsKey, [&] { return row.open(model); }, row.table);
}

}  // namespace

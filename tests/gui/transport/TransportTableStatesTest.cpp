// The transport dialogs keep their tables' header states with their window: a column width set
// before closing is stored in the program's settings file under the table's key and shown again
// when the dialog is opened next.
#include "gui/transport/TransportDialogProject.h"
#include "support/KeptTableState.h"
#include "gui/transport/Mt3dADVDialog.h"
#include "gui/transport/Mt3dOCDialog.h"

#include <functional>

namespace {

struct KeptTable
{
    const char* settingsKey;
    std::function<std::unique_ptr<QDialog>(ZModflowData& model)> open;
    std::function<QTableView*(QDialog& dialog)> table;
};

std::unique_ptr<QDialog> openedOC(ZModflowData& model)
{
    return std::make_unique<Mt3dOCDialog>(nullptr, model.GetMt3dData(), &model.grid(), &model.sessionLink(),
                                          GAppData::settingsFile());
}

std::unique_ptr<QDialog> openedADV(ZModflowData& model)
{
    return std::make_unique<Mt3dADVDialog>(nullptr, model.GetMt3dData(), model.modelItem(), GAppData::settingsFile());
}

class TransportTableStates : public TransportDialogProject
{
};

TEST_F(TransportTableStates, AColumnWidthIsStoredUnderItsTablesKeyAndShownAgain)
{
    const KeptTable tables[] = {
        {"Dialogs/Mt3dADVDialog/MT3DAdvectionTable", openedADV,
         [](QDialog& d) -> QTableView* { return static_cast<Mt3dADVDialog&>(d).table; }},
        {"Dialogs/Mt3dOCDialog/MT3DOCTable", openedOC,
         [](QDialog& d) -> QTableView* { return static_cast<Mt3dOCDialog&>(d).MT3DOCTable; }},
        {"Dialogs/Mt3dOCDialog/MT3DOutputTimeTable", openedOC,
         [](QDialog& d) -> QTableView* { return static_cast<Mt3dOCDialog&>(d).MT3DOutputTimeTable; }},
    };
    for (const KeptTable& kept : tables)
        testsupport::expectColumnWidthKept(kept.settingsKey, [&] { return kept.open(*model); }, kept.table);
}

}  // namespace

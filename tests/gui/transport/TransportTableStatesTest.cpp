// The transport dialogs keep their tables' header states with their window: a column width set
// before closing is stored in the program's settings file under the table's key and shown again
// when the dialog is opened next.
#include "app/GAppData.h"
#include "gui/transport/TransportDialogProject.h"
#include "transport/Mt3dADVDialog.h"
#include "transport/Mt3dOCDialog.h"

#include <QSettings>

#include <functional>

namespace {

struct KeptTable
{
    const char* settingsKey;
    std::function<std::unique_ptr<QDialog>(ZModflowData& model)> open;
    std::function<QTableWidget*(QDialog& dialog)> table;
};

template <class Dialog>
std::unique_ptr<QDialog> opened(ZModflowData& model)
{
    return std::make_unique<Dialog>(nullptr, &model);
}

class TransportTableStates : public TransportDialogProject
{
};

TEST_F(TransportTableStates, AColumnWidthIsStoredUnderItsTablesKeyAndShownAgain)
{
    const KeptTable tables[] = {
        {"Dialogs/Mt3dADVDialog/MT3DAdvectionTable", opened<Mt3dADVDialog>,
         [](QDialog& d) -> QTableWidget* { return static_cast<Mt3dADVDialog&>(d).table; }},
        {"Dialogs/Mt3dOCDialog/MT3DOCTable", opened<Mt3dOCDialog>,
         [](QDialog& d) -> QTableWidget* { return static_cast<Mt3dOCDialog&>(d).MT3DOCTable; }},
        {"Dialogs/Mt3dOCDialog/MT3DOutputTimeTable", opened<Mt3dOCDialog>,
         [](QDialog& d) -> QTableWidget* { return static_cast<Mt3dOCDialog&>(d).MT3DOutputTimeTable; }},
    };
    for (const KeptTable& kept : tables) {
        SCOPED_TRACE(kept.settingsKey);
        QSettings(GAppData::settingsFile(), QSettings::IniFormat).remove(QString::fromLatin1(kept.settingsKey));
        int width = 0;
        {
            std::unique_ptr<QDialog> dialog = kept.open(*model);
            QTableWidget* table = kept.table(*dialog);
            ASSERT_NE(table, nullptr);
            width = table->columnWidth(0) + 17;
            table->setColumnWidth(0, width);
            dialog->reject();
        }
        QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
        EXPECT_FALSE(settings.value(QString::fromLatin1(kept.settingsKey)).toByteArray().isEmpty());
        std::unique_ptr<QDialog> again = kept.open(*model);
        EXPECT_EQ(kept.table(*again)->columnWidth(0), width);
    }
}

}  // namespace

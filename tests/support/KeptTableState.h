#pragma once

// The check of a dialog that keeps a table's header state with its window.
#include "gui/app/GAppData.h"

#include <QDialog>
#include <QSettings>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace testsupport {

// Widens the first column of the dialog's table and closes the dialog: the header state must be
// stored in the program's settings file under `settingsKey`, and a dialog opened again must show
// the width.
inline void expectColumnWidthKept(const char* settingsKey, const std::function<std::unique_ptr<QDialog>()>& open,
                                  const std::function<QTableView*(QDialog&)>& tableOf)
{
    SCOPED_TRACE(settingsKey);
    QSettings(GAppData::settingsFile(), QSettings::IniFormat).remove(QString::fromLatin1(settingsKey));
    int width = 0;
    {
        std::unique_ptr<QDialog> dialog = open();
        QTableView* table = tableOf(*dialog);
        ASSERT_NE(table, nullptr);
        width = table->columnWidth(0) + 17;
        table->setColumnWidth(0, width);
        dialog->reject();
    }
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    EXPECT_FALSE(settings.value(QString::fromLatin1(settingsKey)).toByteArray().isEmpty());
    std::unique_ptr<QDialog> again = open();
    EXPECT_EQ(tableOf(*again)->columnWidth(0), width);
}

}  // namespace testsupport

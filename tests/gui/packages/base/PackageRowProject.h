#pragma once

#include "gui/app/GAppData.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/XCanvas3D.h"
#include "core/model/SmallGridProject.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "gui/model/XModflowPackageItem.h"
#include "gui/packages/list/ListPackagePropertyRows.h"
#include "gui/packages/list/VModflowListPackage.h"
#include "gui/tree/XItem.h"
#include "support/PackagesDrawOn.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTest>

#include <cstdlib>

// Replaces a field's text by typing, as a person would.
inline void typeInto(QLineEdit* edit, const QString& text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Whether two grabbed colours agree within what antialiasing and blending change.
inline bool nearColour(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 && std::abs(a.blue() - b.blue()) < 12;
}

// The texts of every label of `dialog`.
inline QStringList labelTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// The property table's rows for the cell `cellIndex` of layer 1 of `package`: each row's label
// and value (empty for a heading or instance row).
inline QList<QPair<QString, QString>> propertyRowTexts(ZObjectData* package, int cellIndex)
{
    XPropertyTableWidget table(nullptr, nullptr);
    table.setColumnCount(2);
    int row = 0;
    ListPackagePropertyRows::AppendCellProperties(package, 0, cellIndex, &table, &row);
    QList<QPair<QString, QString>> texts;
    for (int r = 0; r < row; ++r)
        texts.append({table.item(r, 0)->text(), table.item(r, 1) ? table.item(r, 1)->text() : QString()});
    return texts;
}

// The first column of those rows.
inline QStringList propertyRowLabels(ZObjectData* package, int cellIndex)
{
    QStringList labels;
    for (const auto& row : propertyRowTexts(package, cellIndex))
        labels << row.first;
    return labels;
}

// The choices of the "Highlight Parameter" row of `package`'s setting table `Table`; the package
// stays the model's.
template <class Table>
QStringList highlightChoices(ZModflowPackage* package, const char* itemName)
{
    QStringList choices;
    XModflowPackageItem item(nullptr, nullptr, itemName);
    item.adoptPackage(package);
    {
        Table settings(nullptr, &item);
        const QComboBox* highlight = nullptr;
        for (int r = 0; r < settings.rowCount(); ++r)
            if (settings.item(r, 0) && settings.item(r, 0)->text() == "Highlight Parameter")
                highlight = qobject_cast<QComboBox*>(settings.cellWidget(r, 1));
        EXPECT_NE(highlight, nullptr);
        for (int i = 0; highlight && i < highlight->count(); ++i)
            choices << highlight->itemText(i);
    }
    item.releasePackage();
    package->m_pItem = nullptr;
    return choices;
}

// One row of five 40 m cells (x 0 to 200, y 0 to 40) in one layer, with the application's data.
class PackageRowProject : public ::testing::Test
{
protected:
    PackageRowProject()
    {
        project.dis->NCOL = 5;
        project.dis->NROW = 1;
        project.dis->DELR = {40, 40, 40, 40, 40};
        project.dis->DELC = {40};
        project.dis->UpdateEdgeCoordinates();
        project.dis->UpdateGridPoints();
    }

    // The package items of these tests stand in no object tree: they have none of the shell's parts.
    XItem::BareItemsForTests bareItems;
    GAppData appData;
    testsupport::PackagesDrawOn drawing{appData.mapView()};
    SmallGridProject project{1};
    ZModflowData& model = *project.model;

    // A shown 400 x 300 map of the row, x 0 to 200 across; null when the window never showed.
    XCanvas3D* showRowMap()
    {
        auto* canvas = new XCanvas3D(appData.mapView());
        canvas->resize(400, 300);
        canvas->show();
        if (!QTest::qWaitForWindowExposed(canvas)) {
            delete canvas;
            return nullptr;
        }
        canvas->SetCameraView(100, 20, 100);
        appData.mapView().updateViewScaleFactors();
        return canvas;
    }
    // The package's drawing rebuilt and grabbed alone: the colours on the middle line at the
    // given pixel columns of the 400 pixel wide map (2 pixels a metre).
    static QList<QColor> drawnColours(XCanvas3D& canvas, VModflowListPackage& visual, const QList<int>& columns)
    {
        EXPECT_TRUE(visual.Update(false));
        visual.Show(false);
        canvas.render();
        QApplication::processEvents();
        const QImage image = canvas.grab().toImage();
        QList<QColor> colours;
        for (int x : columns)
            colours << QColor(image.pixel(x * image.width() / 400, image.height() / 2));
        visual.Hide(false);
        return colours;
    }
};

#pragma once

#include "app/GAppData.h"
#include "core/model/SmallGridProject.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QLineEdit>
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

    GAppData appData;
    SmallGridProject project{1};
    ZModflowData& model = *project.model;
};

#pragma once

#include "gui/charts/ChartDialog.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Triggers a chart entry of a menu, runs `check` on the modal chart it opens and accepts it.
inline void whileChartOpen(QAction* entry, const std::function<void(ChartDialog&)>& check)
{
    ASSERT_TRUE(entry && entry->isEnabled());
    bool checked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* chart = qobject_cast<ChartDialog*>(QApplication::activeModalWidget());
        if (!chart || checked)
            return;
        checked = true;
        check(*chart);
        chart->accept();
    });
    poll.start(20);
    entry->trigger();
    EXPECT_TRUE(checked) << "the chart opened modally";
}

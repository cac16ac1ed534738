#pragma once

#include <QComboBox>
#include <QStringList>

namespace testsupport {

// The texts a combo box offers, sorted (the order a person sees is not what a test compares).
inline QStringList sortedComboItems(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    items.sort();
    return items;
}

}  // namespace testsupport

#pragma once

#include "core/tree/ZItemLink.h"

// A model's tree item that does nothing: tests override the calls they watch.
class QuietModelTreeLink : public ZModelTreeLink
{
public:
    ZItemLink* itemLink() override { return nullptr; }
    QStringList siblingModelIds() const override { return {}; }
    void adoptModel(ZModflowData*) override {}
    QList<ZItemLink*> subtreeLinks() const override { return {}; }
    ZItemLink* childFolderLink(const QString&) const override { return nullptr; }
    void RestoreChildItem(const QString&, const QString&) override {}
    void EmitCellDataChanged(const QString&) override {}
};

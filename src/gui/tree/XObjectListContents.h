#pragma once

#include "core/storage/ZProjectContents.h"

#include <QPointer>

class XObjectList;

// The object tree as the project commands see it: what a save stores and where an opened
// project's objects go.
class XObjectListContents : public ZProjectContents
{
public:
    explicit XObjectListContents(XObjectList* list);

    QList<QList<ZObjectData*>> storedFolders() override;
    void addObject(const QString& key, const QString& dataType) override;
    void setSignalsBlocked(bool blocked) override;

private:
    QPointer<XObjectList> m_list;
};

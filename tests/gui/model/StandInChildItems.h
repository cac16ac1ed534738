#pragma once

#include "core/tree/ZObjectData.h"
#include "gui/model/ModelChildItemKinds.h"
#include "gui/model/XModflowItem.h"
#include "gui/tree/XItem.h"

#include <QList>
#include <QString>

// The data object of a stand-in item: it has nothing of its own to store, and says so.
class StandInChildData : public ZObjectData
{
public:
    using ZObjectData::ZObjectData;
    bool writeXML() override { return true; }
};

// A child item of a model of a kind whose class is not at hand: it shows one data object of the
// type key (with the key as its id), or none.
class StandInChildItem : public XItem
{
public:
    StandInChildItem(XItem* parent, const QString& typeKey, const QString& key, bool withData)
        : XItem(parent, typeKey)
    {
        if (withData) {
            auto* data = new StandInChildData(this);
            data->m_qsObjectType = typeKey;
            if (!key.isEmpty())
                data->m_id = key;
            m_pData = data;
        }
        m_bCreated = true;
    }
    ~StandInChildItem() override { delete m_pData; }
};

// While it lives, every kind of model child item is made by a stand-in factory that records
// its requests; the items have a data object unless `withData` is false. The program's own
// factories come back when it goes.
class StandInChildKinds
{
public:
    explicit StandInChildKinds(bool withData = true)
    {
        for (int kind = 0; kind <= int(ModelChildItemKind::Package); ++kind)
            previous << modelChildItemFactory(ModelChildItemKind(kind));
        for (int kind = 0; kind <= int(ModelChildItemKind::Package); ++kind)
            registerModelChildItemFactory(ModelChildItemKind(kind), [this, withData, kind](const ModelChildItemRequest& r) {
                requests << r;
                kinds << ModelChildItemKind(kind);
                return new StandInChildItem(r.parent, r.typeKey, r.key, withData);
            });
    }
    ~StandInChildKinds()
    {
        for (int kind = 0; kind <= int(ModelChildItemKind::Package); ++kind)
            registerModelChildItemFactory(ModelChildItemKind(kind), previous.value(kind));
    }
    StandInChildKinds(const StandInChildKinds&) = delete;
    StandInChildKinds& operator=(const StandInChildKinds&) = delete;

    QList<ModelChildItemRequest> requests;
    QList<ModelChildItemKind> kinds;

private:
    QList<ModelChildItemFactory> previous;
};

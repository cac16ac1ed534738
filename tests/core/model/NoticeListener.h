/*
 * Forwards the notices of a ModelNotices object to virtual methods with empty bodies, so a derived
 * class overrides just those it wants to record. The lambdas connected in listenTo call through
 * this, which makes the derived override run.
 */
#pragma once

#include "core/model/ModelNotices.h"

#include <QObject>

class ZModflowPackage;

// What a model's tree item hears of the model's notices, for a test: it overrides the notices
// it watches. Listening ends with stopListening or with the listener.
class NoticeListener
{
public:
    virtual ~NoticeListener() = default;

    // A second call for the same notices connects the lambdas again, and each notice then arrives
    // twice.
    void listenTo(ModelNotices& notices)
    {
        QObject::connect(&notices, &ModelNotices::cellDataChanged, &m_context, [this](int cell) { cellDataChanged(cell); });
        QObject::connect(&notices, &ModelNotices::arrayChanged, &m_context,
                         [this](const QString& key) { arrayChanged(key); });
        QObject::connect(&notices, &ModelNotices::gridChanged, &m_context, [this] { gridChanged(); });
        QObject::connect(&notices, &ModelNotices::editDataLoaded, &m_context, [this] { editDataLoaded(); });
        QObject::connect(&notices, &ModelNotices::gridRefined, &m_context, [this] { gridRefined(); });
        QObject::connect(&notices, &ModelNotices::inputFileWriteStarting, &m_context,
                         [this](ZModflowPackage* package) { inputFileWriteStarting(package); });
        QObject::connect(&notices, &ModelNotices::inputFileWritten, &m_context,
                         [this](ZModflowPackage* package) { inputFileWritten(package); });
        QObject::connect(&notices, &ModelNotices::dataCheckStarting, &m_context,
                         [this](ZModflowPackage* package) { dataCheckStarting(package); });
        QObject::connect(&notices, &ModelNotices::dataCheckEnded, &m_context, [this] { dataCheckEnded(); });
    }
    // The null signal and null slot act as wildcards: whatever links these notices to m_context is
    // dropped, while connections to another ModelNotices object stay.
    void stopListening(ModelNotices& notices) { QObject::disconnect(&notices, nullptr, &m_context, nullptr); }

    virtual void cellDataChanged(int /*cellIndex*/) {}
    virtual void arrayChanged(const QString& /*arrayKey*/) {}
    virtual void gridChanged() {}
    virtual void editDataLoaded() {}
    virtual void gridRefined() {}
    virtual void inputFileWriteStarting(ZModflowPackage* /*package*/) {}
    virtual void inputFileWritten(ZModflowPackage* /*package*/) {}
    virtual void dataCheckStarting(ZModflowPackage* /*package*/) {}
    virtual void dataCheckEnded() {}

private:
    // Context object of the connections. Qt drops them when it is destroyed, so no lambda is
    // called through a dead listener, and the class need not derive from QObject itself.
    QObject m_context;
};

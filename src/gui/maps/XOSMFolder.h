#pragma once

#include "tree/XFolder.h"

// Top-level folder "Base Maps" of the web base-map layers.
// A least folder: it keeps its place, icon and stored states; its items come with their own
// subsystem, and until then it loads nothing.
class XOSMFolder : public XFolder
{
    Q_OBJECT

public:
    XOSMFolder(XObjectList* tree, const QString& text);

    QString getClassName() const override { return QStringLiteral("XOSMFolder"); }
    void loadItem(const QString&) override {}

    // Sets the stop-loading flag of every switched-on layer.
    void SetStopLoading(bool stop) { m_stopLoading = stop; }
    bool stopLoading() const { return m_stopLoading; }

private:
    bool m_stopLoading = false;
};

#pragma once

#include "tree/XFolder.h"

#include <QDateTime>

// Top-level folder "Captions" of the on-map captions.
// A least folder: it keeps its place, icon and stored states; its items come with their own
// subsystem, and until then it loads nothing.
class XCaptionFolder : public XFolder
{
    Q_OBJECT

public:
    XCaptionFolder(XObjectList* tree, const QString& text);

    QString getClassName() const override { return QStringLiteral("XCaptionFolder"); }
    void loadItem(const QString&) override {}

    // Gives every caption the date-time; an invalid one clears the date placeholders.
    void SetDateTime(const QDateTime& dateTime) { m_dateTime = dateTime; }
    QDateTime dateTime() const { return m_dateTime; }

private:
    QDateTime m_dateTime;
};

#pragma once

#include <QString>

// What holds the map's highlight (MapView::highlightOwner: a tree item) as the canvas asks it:
// to take the highlight of the element `id` off the visual that draws it, as the canvas clears
// the highlight.
class HighlightOwner
{
public:
    virtual ~HighlightOwner() = default;

    virtual void takeHighlightOff(const QString& id) = 0;
};

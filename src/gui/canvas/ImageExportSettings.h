#pragma once

#include <QString>

// What the interface remembers of image exports while it runs: the last picture saved and its
// filter (where the next file dialog opens), and the magnification of a capture in progress,
// which the scale bar and the logo draw in proportion to.
class ImageExportSettings
{
public:
    static QString lastFileName();
    static QString lastFilter();
    static void rememberSaved(const QString& fileName, const QString& filter);

    // 1 outside a capture.
    static int magnification();

    // Holds a magnification for the time of one capture; 1 again when it ends.
    class Magnified
    {
    public:
        explicit Magnified(int magnification);
        ~Magnified();
        Magnified(const Magnified&) = delete;
        Magnified& operator=(const Magnified&) = delete;
    };
};

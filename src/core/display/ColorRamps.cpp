/*
 * Turns a ramp number into a list of colour stops, and lists of colours into small RGB32 preview
 * pictures. The ramps live as text in one constant table and are parsed on request, so the
 * functions share no changing state. The two picture functions work on whatever colours they are
 * given and never look at the table. Both start from a white image and overwrite it from row 1
 * down.
 */
#include "core/display/ColorRamps.h"


#include <algorithm>
#include <array>

namespace {

// Stops as hexadecimal RGB, first to last. The table is the program's stored vocabulary: ramp
// numbers are saved with classifications, so entries are never reordered.
const std::array<const char*, 66> kRampStops = {{
    "ffff7f 960000",
    "960000 ffff7f",
    "fee1e1 ff0000 000000",
    "000000 ff0000 fee1e1",
    "feeee1 fe9b4b 863c00",
    "863c00 fe9b4b feeee1",
    "fefae1 fed700 867100",
    "867100 fed700 fefae1",
    "f6fee1 cbfe4b 608600",
    "608600 cbfe4b f6fee1",
    "e6fee6 00ff00 015400",
    "015400 00ff00 e6fee6",
    "e1fef5 4bfec8 00865d",
    "e1fefe 4bfefe 009a9a",
    "e1e1fe 4b4efe 000286",
    "000286 4b4efe e1e1fe",
    "fad7fe eafef9 5c0063",
    "5c0063 eafef9 fad7fe",
    "fee1f6 fe4bce 860062",
    "860062 fe4bce fee1f6",
    "f5f5f5 919191 000000",
    "000000 919191 f5f5f5",
    "0000ff ffffff ff0000",
    "ff0000 ffffff 0000ff",
    "555555 ffffff ff0000",
    "ff0000 ffffff 555555",
    "0000ff ffffff db6200",
    "db6200 ffffff 0000ff",
    "c500db ffffff db6200",
    "db6200 ffffff c500db",
    "02dc00 ffffff db0000",
    "db0000 ffffff 02dc00",
    "02dc00 ffffff db6200",
    "db6200 ffffff 02dc00",
    "00dbdb ffffff db0000",
    "db0000 ffffff 00dbdb",
    "00dbdb ffffff db6200",
    "db6200 ffffff 00dbdb",
    "f7fe00 ffad00 ff0000",
    "ff0000 ffad00 f7fe00",
    "dc0000 ff00ff 0000ff",
    "0000ff ff00ff dc0000",
    "00fe3a 00feed 0000ff",
    "0000ff 00feed 00fe3a",
    "ffff00 00ff00 000082",
    "000082 00ff00 ffff00",
    "d2feda 9dfee1 00ffff 7ebffe 419adb 0000ff 0d0082",
    "0d0082 0000ff 419adb 7ebffe 00ffff 9dfee1 d2feda",
    "cd853f ffff00 00cd66 008b00 1f4791",
    "1f4791 008b00 00cd66 ffff00 cd853f",
    "ffffff 0000ff 00feb1 ffff00 b30000",
    "b30000 ffff00 00feb1 0000ff ffffff",
    "ffec8b eec900 cdad00 a2cd5a 00cd00 7a8a34 016400",
    "016400 7a8a34 00cd00 a2cd5a cdad00 eec900 ffec8b",
    "cd3333 eec900 bcee68 abdb76 00cd00 7a8a34 016400",
    "016400 016400 7a8a34 00cd00 abdb76 bcee68 eec900 cd3333",
    "0000ff ff0000",
    "ff0000 0000ff",
    "ff0000 ffff00 0000ff",
    "0000ff ffff00 ff0000",
    "ff0000 fbe40a 44c8f1 0000ff",
    "0000ff 44c8f1 fbe40a ff0000",
    "ffffff ff0000",
    "ffffff ff0000",
    "ffffff ffad00",
    "ffad00 ffffff",
}};

// Index of "ffffff ffad00" in the table above. It is used without a second range check, so the
// table must keep at least 65 entries.
const int kFallbackRamp = 64;

// Keeps a running sum within what qRgb can hold: qRgb uses only the low eight bits of each
// component, so a sum that drifted up to 256 would come out as 0.
float clampComponent(float value) { return std::clamp(value, 0.0f, 255.0f); }

}  // namespace

int colorRampCount() { return static_cast<int>(kRampStops.size()); }

QList<QColor> getColorRamp(int ramp)
{
    // Must run before the lookup, because std::array does not check the index in operator[]. Both
    // -1 and 66 end up at the fallback.
    if (ramp < 0 || ramp >= colorRampCount())
        ramp = kFallbackRamp;
    QList<QColor> stops;
    // Splits the entry at its single spaces and puts "#" before each part, the form QColor parses.
    // Ramp 0 gives two stops, (255, 255, 127) and (150, 0, 0).
    const QStringList hexStops = QString::fromLatin1(kRampStops[ramp]).split(' ');
    for (const QString& hex : hexStops)
        stops.append(QColor(QStringLiteral("#") + hex));
    return stops;
}

QImage createColorRampImage(int width, int height, QList<QColor> stops)
{
    // Negative sizes become 0, which yields a null image that is returned below without drawing.
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image.fill(Qt::white);
    // One stop would make the division below a division by zero.
    if (stops.size() < 2 || image.isNull())
        return image;

    // Integer division: 100 columns and 4 stops give three segments of 33 columns, and column 99
    // stays white. With fewer columns than segments the result is 0 and nothing is drawn.
    const int segmentWidth = width / (stops.size() - 1);
    for (int segment = 0; segment + 1 < stops.size() && segmentWidth > 0; ++segment) {
        const QColor& from = stops[segment];
        const QColor& to = stops[segment + 1];
        float r = static_cast<float>(from.red());
        float g = static_cast<float>(from.green());
        float b = static_cast<float>(from.blue());
        // A one-column segment shows only its first stop; the step is then never used.
        const float steps = static_cast<float>(std::max(segmentWidth - 1, 1));
        // The divisor is one less than the column count, so the last column of a segment reaches
        // the next stop, give or take rounding. From 0 to 255 over 256 columns the step is exactly
        // 1. The next segment starts again on that same stop.
        const float dr = (static_cast<float>(to.red()) - r) / steps;
        const float dg = (static_cast<float>(to.green()) - g) / steps;
        const float db = (static_cast<float>(to.blue()) - b) / steps;
        for (int i = 0; i < segmentWidth; ++i) {
            const QRgb colour = qRgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
            const int x = segment * segmentWidth + i;
            for (int y = 1; y < image.height(); ++y)
                image.setPixel(x, y, colour);
            r = clampComponent(r + dr);
            g = clampComponent(g + dg);
            b = clampComponent(b + db);
        }
    }
    return image;
}

QImage createColorStripeImage(const QList<QColor>& colours, int height)
{
    // Colour i fills columns 20 * i to 20 * i + 19, so three colours make a picture 60 pixels
    // wide. An empty list gives a null image.
    const int stripeWidth = 20;
    QImage image(colours.size() * stripeWidth, std::max(height, 0), QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int i = 0; i < colours.size(); ++i) {
        const QRgb colour = colours[i].rgb();
        for (int x = i * stripeWidth; x < (i + 1) * stripeWidth; ++x)
            for (int y = 1; y < image.height(); ++y)
                image.setPixel(x, y, colour);
    }
    return image;
}

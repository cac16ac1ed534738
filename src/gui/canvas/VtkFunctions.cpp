/*
 * Helpers that move props in and out of renderers, take down the map highlight and convert between
 * Qt images and VTK images or textures. Functions with a render flag let a caller make several
 * changes and draw once; the drawing goes through renderWith. The highlight is spread over the map
 * view, which holds two actors, an owner and a feature id, and the canvas, which holds a prop list
 * and a lookup from prop to object. removeHighlight clears the props from all of these, and the
 * clear functions forget owner and id before calling it.
 */
#include "gui/canvas/VtkFunctions.h"

#include "gui/canvas/HighlightOwner.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/VObject.h"
#include "gui/canvas/XCanvas3D.h"

#include <vtkActor.h>
#include <vtkImageData.h>
#include <vtkOpenGLTexture.h>
#include <vtkPointData.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkUnsignedCharArray.h>

#include <cstring>

namespace {

// Refits the clipping planes before drawing, since props just added may lie outside the old range
// and would be cut off. A null renderer skips only that step; a closing view is not drawn at all.
void renderWith(MapView& view, vtkRenderer* renderer)
{
    if (view.isClosing())
        return;
    if (renderer)
        renderer->ResetCameraClippingRange();
    view.render();
}

}  // namespace

void addPropsToRenderer(MapView& view, vtkPropCollection* props, vtkRenderer* renderer, bool render)
{
    if (!props || !renderer)
        return;
    // The traversal position is kept in this local iterator and not in the collection, so another
    // walk over the same list cannot disturb it.
    vtkCollectionSimpleIterator it;
    props->InitTraversal(it);
    while (vtkProp* prop = props->GetNextProp(it))
        renderer->AddViewProp(prop);
    if (render)
        renderWith(view, renderer);
}

void removePropsFromRenderer(MapView& view, vtkPropCollection* props, vtkRenderer* renderer, bool render)
{
    // An empty collection returns here even with render set, so calling this when there is nothing
    // to remove costs no frame.
    if (!props || props->GetNumberOfItems() == 0)
        return;
    vtkCollectionSimpleIterator it;
    props->InitTraversal(it);
    while (vtkProp* prop = props->GetNextProp(it))
        if (renderer)
            renderer->RemoveViewProp(prop);
    // Emptied after the loop, which still needs the list. This happens also with a null renderer,
    // and a prop that nobody else references is freed here.
    props->RemoveAllItems();
    if (render)
        renderWith(view, renderer);
}

void setCollectionOpacity(vtkPropCollection* props, float opacity)
{
    if (!props)
        return;
    vtkCollectionSimpleIterator it;
    props->InitTraversal(it);
    // Props that are not a vtkActor, such as 2D actors, are passed over and keep their opacity.
    while (vtkProp* prop = props->GetNextProp(it))
        if (auto* actor = vtkActor::SafeDownCast(prop))
            actor->GetProperty()->SetOpacity(opacity);
}

void renderView(MapView& view) { renderWith(view, view.mainRenderer()); }

void removeHighlight(MapView& view, bool render)
{
    // Walks over the addresses of the view's pointers, so that the pointers themselves can be set
    // to null after the Delete.
    for (vtkActor** slot : {&view.highlightActor1, &view.highlightActor2}) {
        if (!*slot)
            continue;
        if (view.mainRenderer())
            view.mainRenderer()->RemoveViewProp(*slot);
        // The lookup entry goes before the actor is released, or the map would keep a key to a
        // freed object.
        if (view.canvas())
            view.canvas()->m_propToObject.remove(*slot);
        (*slot)->Delete();
        *slot = nullptr;
    }
    if (view.canvas()) {
        vtkPropCollection* props = view.canvas()->m_highlightProps;
        vtkCollectionSimpleIterator it;
        props->InitTraversal(it);
        while (vtkProp* prop = props->GetNextProp(it))
            if (view.mainRenderer())
                view.mainRenderer()->RemoveViewProp(prop);
        props->RemoveAllItems();
    }
    // Reached with an owner and id only when removeHighlight is called directly. Both stay set
    // afterwards, so a further direct call asks the owner again.
    if (auto* owner = dynamic_cast<HighlightOwner*>(view.highlightOwner); owner && !view.highlightId.isEmpty())
        owner->takeHighlightOff(view.highlightId);
    if (render)
        renderWith(view, view.mainRenderer());
}

void clearHighlightOf(MapView& view, QObject* owner, bool render)
{
    // Another owner's highlight is left alone, so an item can call this without knowing whether it
    // holds the highlight.
    if (view.highlightOwner != owner)
        return;
    // Forgotten first, so that removeHighlight takes the props down without calling back into the
    // owner.
    view.highlightId.clear();
    view.highlightOwner = nullptr;
    removeHighlight(view, render);
}

void clearHighlight(MapView& view)
{
    view.highlightId.clear();
    view.highlightOwner = nullptr;
    removeHighlight(view, true);
}

void imageToVtkImage(const QImage& image, vtkImageData* data, bool colourKey, const QColor& keyColour, int tolerance)
{
    const int width = image.width();
    const int height = image.height();
    data->SetDimensions(width, height, 1);
    data->AllocateScalars(VTK_UNSIGNED_CHAR, 4);
    auto* out = static_cast<unsigned char*>(data->GetScalarPointer());
    // Both bounds count: with key 5 and tolerance 5 the values 0 to 10 match.
    const auto near = [tolerance](int value, int key) { return value >= key - tolerance && value <= key + tolerance; };
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            // Row 0 of the output is the bottom row of the picture: with height 3, i = 0 reads
            // image row 2.
            const QRgb pixel = image.pixel(j, height - 1 - i);
            unsigned char* p = out + (size_t(i) * size_t(width) + size_t(j)) * 4;
            p[0] = static_cast<unsigned char>(qRed(pixel));
            p[1] = static_cast<unsigned char>(qGreen(pixel));
            p[2] = static_cast<unsigned char>(qBlue(pixel));
            const bool keyed = colourKey && near(qRed(pixel), keyColour.red()) && near(qGreen(pixel), keyColour.green())
                               && near(qBlue(pixel), keyColour.blue());
            p[3] = keyed ? 0 : static_cast<unsigned char>(qAlpha(pixel));
        }
    }
}

// Does the same job as imageToVtkImage without a colour key, but copies whole rows and then works
// in place instead of asking for each pixel.
void tileImageToVtkImage(const QImage& image, vtkImageData* data)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width();
    const int height = argb.height();
    const size_t rowBytes = size_t(width) * 4;
    // Not freed here: SetArray below hands the buffer to the VTK array, which releases it with
    // delete[], so it must come from new[].
    auto* buffer = new unsigned char[rowBytes * size_t(height)];
    for (int row = 0; row < height; ++row)
        std::memcpy(buffer + rowBytes * size_t(row), argb.constScanLine(row), rowBytes);
    // Format_ARGB32 lies in memory as blue, green, red, alpha on a little-endian machine, while
    // VTK reads red first.
    const auto swapRedBlue = [&](unsigned char* line) {
        for (int x = 0; x < width; ++x)
            std::swap(line[x * 4], line[x * 4 + 2]);
    };
    // Exchanges the rows pairwise from the outside in and fixes the colours of both. With height 5
    // the pairs are 0 and 4, then 1 and 3.
    for (int k = 0; k < height / 2; ++k) {
        unsigned char* top = buffer + rowBytes * size_t(k);
        unsigned char* bottom = buffer + rowBytes * size_t(height - 1 - k);
        std::swap_ranges(top, top + rowBytes, bottom);
        swapRedBlue(top);
        swapRedBlue(bottom);
    }
    // The middle row of an odd height has no partner and keeps its place, but its colours still
    // need the swap.
    if (height % 2 == 1)
        swapRedBlue(buffer + rowBytes * size_t(height / 2));
    data->SetDimensions(width, height, 1);
    auto array = vtkSmartPointer<vtkUnsignedCharArray>::New();
    array->SetNumberOfComponents(4);
    array->SetArray(buffer, vtkIdType(rowBytes) * height, 0, vtkUnsignedCharArray::VTK_DATA_ARRAY_DELETE);
    data->GetPointData()->SetScalars(array);
}

QImage vtkImageToImage(vtkImageData* data)
{
    int dims[3];
    data->GetDimensions(dims);
    vtkDataArray* scalars = data->GetPointData() ? data->GetPointData()->GetScalars() : nullptr;
    // An empty image, missing scalars or any type other than unsigned char gives a null QImage,
    // which the caller must expect.
    if (dims[0] * dims[1] * dims[2] == 0 || !scalars || scalars->GetDataType() != VTK_UNSIGNED_CHAR)
        return QImage();
    const int width = dims[0];
    const int height = dims[1];
    const int components = scalars->GetNumberOfComponents();
    const auto* in = static_cast<const unsigned char*>(scalars->GetVoidPointer(0));
    QImage image(width, height, QImage::Format_ARGB32);
    for (int j = 0; j < height; ++j) {
        for (int k = 0; k < width; ++k) {
            // Steps by the component count, so grey, grey with alpha, RGB and RGBA data share this
            // loop. Only the first z slice is read.
            const unsigned char* t = in + (size_t(j) * size_t(width) + size_t(k)) * size_t(components);
            QRgb pixel;
            switch (components) {
            case 1: pixel = qRgba(t[0], t[0], t[0], 255); break;
            case 2: pixel = qRgba(t[0], t[0], t[0], t[1]); break;
            case 3: pixel = qRgba(t[0], t[1], t[2], 255); break;
            case 4: pixel = qRgba(t[0], t[1], t[2], t[3]); break;
            default: continue;
            }
            image.setPixel(k, height - 1 - j, pixel);
        }
    }
    return image;
}

// The caller owns the returned reference and must Delete it, as VPushPin does, or use
// createTexturePointer.
vtkTexture* createTexture(const QImage& image)
{
    auto data = vtkSmartPointer<vtkImageData>::New();
    // With the colour key off, the key colour and tolerance passed here have no effect.
    imageToVtkImage(image, data, false, QColor(5, 5, 5), 5);
    vtkTexture* texture = vtkOpenGLTexture::New();
    texture->SetInputData(data);
    texture->RepeatOff();
    texture->InterpolateOn();
    return texture;
}

// A file that cannot be loaded gives a null QImage and so a texture without pixels, not a null
// pointer.
vtkTexture* createTextureFromFile(const QString& fileName) { return createTexture(QImage(fileName)); }

vtkSmartPointer<vtkTexture> createTexturePointer(const QImage& image)
{
    vtkSmartPointer<vtkTexture> texture;
    // Adopts the reference from createTexture without adding one; a plain assignment would leave
    // the texture with a count that never reaches zero.
    texture.TakeReference(createTexture(image));
    return texture;
}

#pragma once

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <QString>
#include <QStringList>

// The names of a vector layer's attribute fields, in their order.
inline QStringList shapefileFieldNames(OGRLayer* layer)
{
    QStringList names;
    OGRFeatureDefn* definition = layer->GetLayerDefn();
    for (int i = 0; i < definition->GetFieldCount(); ++i)
        names << definition->GetFieldDefn(i)->GetNameRef();
    return names;
}

// The first layer of a shapefile a test reads back, open for as long as this object lives;
// layer() is null when the file cannot be opened.
class OpenedShapefile
{
public:
    explicit OpenedShapefile(const QString& path)
    {
        GDALAllRegister();
        m_dataset = static_cast<GDALDataset*>(
            GDALOpenEx(path.toUtf8().constData(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr));
        m_layer = m_dataset ? m_dataset->GetLayer(0) : nullptr;
    }
    ~OpenedShapefile()
    {
        if (m_dataset)
            GDALClose(m_dataset);
    }
    OpenedShapefile(const OpenedShapefile&) = delete;
    OpenedShapefile& operator=(const OpenedShapefile&) = delete;

    OGRLayer* layer() const { return m_layer; }

private:
    GDALDataset* m_dataset = nullptr;
    OGRLayer* m_layer = nullptr;
};

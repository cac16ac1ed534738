#pragma once

#include <string>

// A private temporary folder in which the parts of one shapefile appear under one base name
// ("layer.shp", "layer.shx", "layer.dbf", "layer.cpg"), linked to the person's files (copied
// where links are not possible). OGR then finds every part whatever the case of the original
// names, and a missing index is rebuilt in this folder, never beside the person's files. The
// folder goes with the object.
class ShapefileStaging
{
public:
    ShapefileStaging();
    ~ShapefileStaging();
    ShapefileStaging(const ShapefileStaging&) = delete;
    ShapefileStaging& operator=(const ShapefileStaging&) = delete;

    bool isReady() const { return !m_folder.empty(); }
    // Makes the file at source appear as "layer.<suffix>"; false when it cannot.
    bool add(const std::string& source, const char* suffix);
    std::string stagedPath(const char* suffix) const;

private:
    std::string m_folder;
};

#pragma once

#include <string>
#include <vector>

// A private temporary folder in which the parts of one shapefile appear under one base name
// ("layer.shp", "layer.shx", "layer.dbf", "layer.cpg"), linked to the person's files (copied
// where links are not possible). OGR then finds every part whatever the case of the original
// names, and a missing index is rebuilt in this folder, never beside the person's files. The
// folder goes with the object.
//
// A part is opened when it is added and refused unless it is a regular file (a pipe there would
// make every read wait for ever); on Linux the staged name leads to that open file itself
// (/proc/self/fd), so what is read is the file that was checked, whatever is renamed meanwhile.
class ShapefileStaging
{
public:
    ShapefileStaging();
    ~ShapefileStaging();
    ShapefileStaging(const ShapefileStaging&) = delete;
    ShapefileStaging& operator=(const ShapefileStaging&) = delete;

    bool isReady() const { return !m_folder.empty(); }
    // Makes the file at source appear as "layer.<suffix>"; false when it cannot, or when source
    // is not a regular file.
    bool add(const std::string& source, const char* suffix);
    std::string stagedPath(const char* suffix) const;

private:
    std::string m_folder;
    std::vector<int> m_opened;  // the parts' descriptors, closed with the object
};

// Writes the seeds of shapefile_fuzz into the folder given: a few small layers of each family
// written with OGR, each packed as the target reads its input (flag byte, main file length,
// main file, table).
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The name serves three times: as the layer's name, as the base name of its work files and as the
// name of the packed seed.
struct Seed {
    const char* name;
    OGRwkbGeometryType type;
    std::vector<const char*> geometries;  // empty string: a Null record
};

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes one layer as a shapefile with its table. Each feature gets a numbered NAME and VALUE, so
// the third one holds "f2" and 2.5.
bool writeLayer(const fs::path& shp, const Seed& seed)
{
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    GDALDataset* dataset = driver ? driver->Create(shp.c_str(), 0, 0, 0, GDT_Unknown, nullptr) : nullptr;
    if (!dataset)
        return false;
    OGRLayer* layer = dataset->CreateLayer(seed.name, nullptr, seed.type, nullptr);
    OGRFieldDefn name("NAME", OFTString);
    name.SetWidth(12);
    OGRFieldDefn value("VALUE", OFTReal);
    value.SetWidth(16);
    value.SetPrecision(4);
    layer->CreateField(&name);
    layer->CreateField(&value);
    int n = 0;
    for (const char* wkt : seed.geometries) {
        // The feature takes its fields from the layer's definition, so both fields must have been
        // created by now; SetField addresses them by that order.
        OGRFeature feature(layer->GetLayerDefn());
        if (*wkt) {
            OGRGeometry* geometry = nullptr;
            OGRGeometryFactory::createFromWkt(wkt, nullptr, &geometry);
            // The feature takes ownership of the geometry, so it isn't freed here.
            feature.SetGeometryDirectly(geometry);
        }
        feature.SetField(0, ("f" + std::to_string(n)).c_str());
        // n is raised here, after NAME has used it, so both fields of a row carry the same number.
        feature.SetField(1, 1.25 * n++);
        if (layer->CreateFeature(&feature) != OGRERR_NONE)
            return false;
    }
    // Closing writes out what OGR still holds back. It must happen before main reads the files, or
    // they could be incomplete.
    GDALClose(dataset);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    GDALAllRegister();
    const fs::path out = argv[1];
    // OGR writes several files per layer; they stay in this sub-folder, away from the packed
    // seeds. Creating it also creates the output folder.
    const fs::path work = out / "work";
    fs::create_directories(work);
    const Seed seeds[] = {
        {"points", wkbPoint, {"POINT (1 2)", "", "POINT (3 4)"}},
        {"pointz", wkbPoint25D, {"POINT Z (1 2 3)"}},
        {"lines", wkbLineString25D, {"LINESTRING Z (0 0 1,1 1 2)", "MULTILINESTRING Z ((0 0 1,1 0 1),(5 5 2,6 6 3))"}},
        {"linesm", wkbLineStringZM, {"LINESTRING ZM (0 0 1 10,1 1 2 20)"}},
        {"polygons", wkbPolygon25D, {"POLYGON Z ((0 0 1,0 10 2,10 10 3,10 0 4,0 0 1),(2 2 5,8 2 6,8 8 7,2 8 8,2 2 5))", ""}},
        {"multipoints", wkbMultiPoint, {"MULTIPOINT (0 0)", "MULTIPOINT (1 1,2 2,3 3)"}},
    };
    int flag = 0;
    for (const Seed& seed : seeds) {
        const fs::path shp = work / (std::string(seed.name) + ".shp");
        if (!writeLayer(shp, seed))
            return 1;
        const std::string main = readAll(shp);
        // replace_extension changes a temporary copy, so shp keeps its own extension.
        const std::string table = readAll(fs::path(shp).replace_extension(".dbf"));
        std::ofstream packed(out / seed.name, std::ios::binary);
        const unsigned size = unsigned(main.size());
        // The shifts bind before the masks, giving the lowest byte first: a main file of 300 bytes
        // is written as 44, 1, 0, 0. The reader finds the start of the table by this length, so it
        // must match the bytes that follow.
        const char header[5] = {char(flag++ & 1), char(size & 255), char(size >> 8 & 255), char(size >> 16 & 255),
                                char(size >> 24 & 255)};
        packed.write(header, 5);
        packed << main << table;
    }
    fs::remove_all(work);
    return 0;
}

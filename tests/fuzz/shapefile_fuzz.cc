// libFuzzer target: every input is a shapefile's main file and attribute table, read through the
// readers the layer data uses (instrumented; OGR below them is the system's library). The input
// is one flag byte (bit 0: a ".cpg" of code page 1252 lies beside the table), the main file's
// length as four little-endian bytes, the main file, then the table. The index is never given,
// so every run also rebuilds it in the readers' private folder.
#include "core/shapes/DbaseTable.h"
#include "core/shapes/ShapeMainFile.h"

#include <gdal_priv.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path folder;

void writeFile(const fs::path& path, const uint8_t* data, size_t size)
{
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        if (size)
            std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
}

// Walks every record and field, as the layer does.
void readAll(const fs::path& main, const fs::path& table)
{
    ShapeFileHeader* header = nullptr;
    ShapeRecord* first = nullptr;
    int records = 0;
    if (readShapeMainFile(main.c_str(), &header, &first)) {
        for (ShapeRecord* r = first; r; r = r->next) {
            ++records;
            const ShapeXY* points = shapePoints(*r);
            double sum = 0;
            for (int i = 0; points && i < shapePointCount(*r); ++i)
                sum += points[i].x + points[i].y;
            ShapeRecord* copy = copyShapeRecord(*r);
            freeShapeRecord(copy);
            (void)sum;
        }
        std::free(header);
        freeShapeChain(first);
    }
    if (DbaseTable* dbf = openDbaseTable(table.c_str())) {
        for (int n = 1; n <= records + 1; ++n) {
            if (readDbaseRecord(dbf, n) != 0)
                continue;
            double number = 0;
            for (unsigned f = 0; f < dbf->fieldCount; ++f) {
                (void)std::string(dbaseFieldText(dbf, int(f)));
                (void)dbaseFieldNumber(dbf, int(f), number);
            }
            (void)std::string(dbaseRecordBuffer(dbf), dbf->recordLength);
        }
        closeDbaseTable(dbf);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    GDALAllRegister();
    CPLSetConfigOption("CPL_LOG", "/dev/null");
    folder = fs::temp_directory_path() / ("shapefile-fuzz-" + std::to_string(getpid()));
    fs::create_directories(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5)
        return 0;
    const bool codePage = data[0] & 1;
    size_t mainSize = size_t(data[1]) | size_t(data[2]) << 8 | size_t(data[3]) << 16 | size_t(data[4]) << 24;
    data += 5;
    size -= 5;
    if (mainSize > size)
        mainSize = size;
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directories(folder, error);
    writeFile(folder / "input.shp", data, mainSize);
    writeFile(folder / "input.dbf", data + mainSize, size - mainSize);
    if (codePage)
        writeFile(folder / "INPUT.CPG", reinterpret_cast<const uint8_t*>("1252"), 4);
    readAll(folder / "input.shp", folder / "input.dbf");
    return 0;
}

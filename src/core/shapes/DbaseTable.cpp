#include "shapes/DbaseTable.h"

#include "shapes/OgrErrorScope.h"
#include "shapes/ShapefileCompanions.h"
#include "shapes/ShapefileStaging.h"

#include <cpl_vsi.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

struct DbaseSource
{
    struct DatasetCloser {
        void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
    };
    struct FeatureDeleter {
        void operator()(OGRFeature* feature) const { OGRFeature::DestroyFeature(feature); }
    };

    ShapefileStaging staging;
    std::unique_ptr<GDALDataset, DatasetCloser> dataset;
    OGRLayer* layer = nullptr;
    std::vector<std::string> texts;
    std::string lastError;
};

namespace {

constexpr int kHeaderSize = 32;

unsigned int littleEndian(const unsigned char* bytes, int count)
{
    unsigned int value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

bool readHeader(const char* path, DbaseTable& table)
{
    VSILFILE* file = VSIFOpenL(path, "rb");
    if (!file)
        return false;
    unsigned char bytes[kHeaderSize];
    const size_t read = VSIFReadL(bytes, 1, kHeaderSize, file);
    VSIFCloseL(file);
    if (read < kHeaderSize)
        return false;
    table.version = bytes[0];
    std::memcpy(table.lastUpdate, bytes + 1, 3);
    table.recordCount = littleEndian(bytes + 4, 4);
    table.headerLength = static_cast<unsigned short>(littleEndian(bytes + 8, 2));
    table.recordLength = static_cast<unsigned short>(littleEndian(bytes + 10, 2));
    std::memcpy(table.reserved, bytes + 12, 20);
    return true;
}

char fieldTypeCode(const OGRFieldDefn& field)
{
    switch (field.GetType()) {
    case OFTInteger:
    case OFTInteger64:
    case OFTReal:
        return 'N';
    case OFTDate:
        return 'D';
    default:
        return 'C';
    }
}

// Offsets run from byte 1 in field order; a field reaching past the record is cut at its end.
void describeFields(DbaseTable& table, const OGRFeatureDefn& definition)
{
    table.fields = static_cast<DbaseFieldDescriptor*>(
        std::calloc(std::max(1u, table.fieldCount), sizeof(DbaseFieldDescriptor)));
    int offset = 1;
    for (unsigned int i = 0; i < table.fieldCount; ++i) {
        const OGRFieldDefn& field = *definition.GetFieldDefn(int(i));
        DbaseFieldDescriptor& d = table.fields[i];
        const char* name = field.GetNameRef();
        std::memcpy(d.name, name, std::min(std::strlen(name), sizeof(d.name)));
        d.type = fieldTypeCode(field);
        d.decimals = static_cast<unsigned char>(std::clamp(field.GetPrecision(), 0, 255));
        d.offset = std::min(offset, int(table.recordLength));
        const int width = std::clamp(field.GetWidth(), 0, 255);
        d.length = static_cast<unsigned char>(std::clamp(int(table.recordLength) - d.offset, 0, width));
        offset += width;
    }
}

bool stage(DbaseSource& source, const char* path)
{
    if (!source.staging.add(path, "dbf"))
        return false;
    const std::string codePage = findShapefileCompanion(path, "cpg");
    return codePage.empty() || source.staging.add(codePage, "cpg");
}

void fillRecordBuffer(DbaseTable& table)
{
    std::memset(table.record, ' ', table.recordLength);
    table.record[table.recordLength] = '\0';
    for (unsigned int i = 0; i < table.fieldCount; ++i) {
        const DbaseFieldDescriptor& d = table.fields[i];
        const std::string& text = table.source->texts[i];
        std::memcpy(table.record + d.offset, text.data(), std::min(text.size(), size_t(d.length)));
    }
}

}  // namespace

DbaseTable* openDbaseTable(const char* path, std::string* error)
{
    if (error)
        error->clear();
    auto refuse = [&](DbaseTable* table) -> DbaseTable* {
        if (error)
            *error = std::string("Can't open data file: ") + (path ? path : "");
        closeDbaseTable(table);
        return nullptr;
    };
    auto* table = static_cast<DbaseTable*>(std::calloc(1, sizeof(DbaseTable)));
    if (!table || !path || !readHeader(path, *table))
        return refuse(table);
    table->path = strdup(path);
    table->source = new DbaseSource;
    DbaseSource& source = *table->source;
    if (!stage(source, path))
        return refuse(table);

    OgrErrorScope scope;
    const char* const drivers[] = {"ESRI Shapefile", nullptr};
    const std::string staged = source.staging.stagedPath("dbf");
    source.dataset.reset(GDALDataset::FromHandle(
        GDALOpenEx(staged.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, nullptr)));
    source.layer = source.dataset && source.dataset->GetLayerCount() == 1 ? source.dataset->GetLayer(0) : nullptr;
    if (!source.layer || scope.failed())
        return refuse(table);

    const OGRFeatureDefn& definition = *source.layer->GetLayerDefn();
    table->fieldCount = unsigned(definition.GetFieldCount());
    table->recordCount = unsigned(std::max<GIntBig>(0, source.layer->GetFeatureCount()));
    describeFields(*table, definition);
    table->record = static_cast<char*>(std::calloc(size_t(table->recordLength) + 1, 1));
    source.texts.assign(table->fieldCount, std::string());
    if (!table->fields || !table->record || scope.failed())
        return refuse(table);
    return table;
}

int readDbaseRecord(DbaseTable* table, int n)
{
    if (!table || !table->source || n < 1 || unsigned(n) > table->recordCount)
        return -1;
    DbaseSource& source = *table->source;
    source.lastError.clear();
    OgrErrorScope scope;
    std::unique_ptr<OGRFeature, DbaseSource::FeatureDeleter> feature(source.layer->GetFeature(GIntBig(n) - 1));
    if (!feature || scope.failed()) {
        source.lastError = scope.failed() ? scope.message() : "record " + std::to_string(n) + " cannot be read";
        return -1;
    }
    for (unsigned int i = 0; i < table->fieldCount; ++i) {
        const int field = int(i);
        source.texts[i] = feature->IsFieldSetAndNotNull(field) ? feature->GetFieldAsString(field) : "";
    }
    fillRecordBuffer(*table);
    return 0;
}

const char* dbaseFieldText(const DbaseTable* table, int field)
{
    if (!table || !table->source || field < 0 || unsigned(field) >= table->fieldCount)
        return "";
    return table->source->texts[size_t(field)].c_str();
}

const char* dbaseTableError(const DbaseTable* table)
{
    return table && table->source ? table->source->lastError.c_str() : "";
}

void closeDbaseTable(DbaseTable* table)
{
    if (!table)
        return;
    delete table->source;
    std::free(table->path);
    std::free(table->record);
    std::free(table->fields);
    std::free(table->memo);
    std::free(table);
}

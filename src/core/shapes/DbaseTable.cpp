/*
 * Reads a dBASE table through GDAL's shapefile driver and presents it as a plain C-style
 * structure. openDbaseTable stages the file, takes sizes from its header and fields from OGR;
 * readDbaseRecord then makes one record current, and the text, number and buffer functions answer
 * for that record until the next successful read. Texts and the record buffer are made on demand.
 * One record is read ahead, so that going through the table in order needs no repositioning. A
 * table belongs to the caller, who ends it with closeDbaseTable.
 */
#include "core/shapes/DbaseTable.h"

#include "core/shapes/OgrErrorScope.h"
#include "core/shapes/ShapefileCompanions.h"
#include "core/shapes/ShapefileStaging.h"

#include <cpl_error.h>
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
    // GDAL's objects must go back through GDAL's own functions, not a plain delete.
    struct DatasetCloser {
        void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
    };
    struct FeatureDeleter {
        void operator()(OGRFeature* feature) const { OGRFeature::DestroyFeature(feature); }
    };

    // The order of the members matters: they are destroyed from the last to the first, so the
    // features go before the dataset, and the dataset is closed before the staging it reads from
    // goes.
    ShapefileStaging staging;
    std::unique_ptr<GDALDataset, DatasetCloser> dataset;
    OGRLayer* layer = nullptr;
    using Feature = std::unique_ptr<OGRFeature, FeatureDeleter>;

    // True when the scan ahead already covers record `index`: it started at or before it and its
    // next feature lies at or beyond it, so every record in between was marked deleted.
    bool scanReaches(GIntBig index) const
    {
        // With scanStart 3 and the next feature at 6, records 3 to 5 are known to be deleted and 6
        // is at hand. Asking for 4 needs no new scan; asking for 2 or 7 does.
        return scanStart >= 0 && scanStart <= index && (!ahead || ahead->GetFID() >= index);
    }

    Feature feature;  // the last record read
    Feature ahead;    // the next record of OGR's scan, null at the table's end
    // Index the scan ahead began at, counted from 0; -1 when its place is unknown and the next
    // read must position it anew.
    GIntBig scanStart = -1;
    // Texts of the last record, made when first asked for.
    std::vector<std::string> texts;
    std::vector<char> textMade;
    bool bufferFilled = false;
    std::string lastError;
};

namespace {

constexpr int kHeaderSize = 32;

// Puts the last byte highest: 0x10 0x02 gives 0x0210, that is 528. count may be 4 at most, the
// size of the result.
unsigned int littleEndian(const unsigned char* bytes, int count)
{
    unsigned int value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

// False for a file that cannot be opened or is shorter than the header. The record count set here
// is replaced by OGR's later on; the record length is kept and bounds the fields.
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
    // Every other OGR type, text and logical values among them, is treated as characters.
    default:
        return 'C';
    }
}

// Offsets run from byte 1 in field order; a field reaching past the record is cut at its end.
void describeFields(DbaseTable& table, const OGRFeatureDefn& definition)
{
    // Room for at least one descriptor, as a table without fields must not look like failed memory
    // to the caller, which tests for null.
    table.fields = static_cast<DbaseFieldDescriptor*>(
        std::calloc(std::max(1u, table.fieldCount), sizeof(DbaseFieldDescriptor)));
    // Byte 0 of a dBASE record is its deletion mark.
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
        // In a record of 20 bytes a field at 15 that is 10 wide gets length 5, and the one after
        // it offset 20 and length 0. So offset plus length never passes the record's end, which
        // dbaseRecordBuffer relies on.
        d.length = static_cast<unsigned char>(std::clamp(int(table.recordLength) - d.offset, 0, width));
        offset += width;
    }
}

bool stage(DbaseSource& source, const char* path)
{
    if (!source.staging.add(path, "dbf"))
        return false;
    // The .cpg companion names the encoding of the texts. A table may lack it, but one that exists
    // and cannot be staged fails the opening.
    const std::string codePage = findShapefileCompanion(path, "cpg");
    return codePage.empty() || source.staging.add(codePage, "cpg");
}

// The text is made once for each record and kept; an unset or null field gives an empty one. The
// reference stays in place, but its content changes with later records.
const std::string& fieldText(DbaseSource& source, int field)
{
    if (!source.textMade[size_t(field)]) {
        OGRFeature* feature = source.feature.get();
        source.texts[size_t(field)] =
            feature && feature->IsFieldSetAndNotNull(field) ? feature->GetFieldAsString(field) : "";
        source.textMade[size_t(field)] = 1;
    }
    return source.texts[size_t(field)];
}

}  // namespace

DbaseTable* openDbaseTable(const char* path, std::string* error)
{
    if (error)
        error->clear();
    // The one way out on failure at any stage. The structure starts as zeros, so closeDbaseTable
    // can take it half built, or null.
    auto refuse = [&](DbaseTable* table) -> DbaseTable* {
        if (error)
            *error = std::string("Can't open data file: ") + (path ? path : "");
        closeDbaseTable(table);
        return nullptr;
    };
    auto* table = static_cast<DbaseTable*>(std::calloc(1, sizeof(DbaseTable)));
    if (!table || !path)
        return refuse(table);
    table->path = strdup(path);
    // Made with new, unlike the zeroed structure around it, because its members have constructors
    // and destructors.
    table->source = new DbaseSource;
    DbaseSource& source = *table->source;
    // The header is read from the staged part: the file that was checked to be a regular one.
    if (!stage(source, path) || !readHeader(source.staging.stagedPath("dbf").c_str(), *table))
        return refuse(table);

    OgrErrorScope scope;
    const char* const drivers[] = {"ESRI Shapefile", nullptr};
    const std::string staged = source.staging.stagedPath("dbf");
    source.dataset.reset(GDALDataset::FromHandle(
        GDALOpenEx(staged.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, nullptr)));
    // A table alone opens as exactly one layer; any other number is refused.
    source.layer = source.dataset && source.dataset->GetLayerCount() == 1 ? source.dataset->GetLayer(0) : nullptr;
    if (!source.layer || scope.failed())
        return refuse(table);

    const OGRFeatureDefn& definition = *source.layer->GetLayerDefn();
    table->fieldCount = unsigned(definition.GetFieldCount());
    table->recordCount = unsigned(std::max<GIntBig>(0, source.layer->GetFeatureCount()));
    describeFields(*table, definition);
    // The extra byte holds the terminator dbaseRecordBuffer sets.
    table->record = static_cast<char*>(std::calloc(size_t(table->recordLength) + 1, 1));
    source.texts.assign(table->fieldCount, std::string());
    // Marked as made, so that before the first record is read every text is simply empty.
    source.textMade.assign(table->fieldCount, 1);
    if (!table->fields || !table->record || scope.failed())
        return refuse(table);
    return table;
}

// n counts from 1, OGR's index from 0. Gives 0 on success and -1 otherwise, in which case the
// record read before stays current. A deleted record leaves the error text empty, which tells it
// from a damaged one.
int readDbaseRecord(DbaseTable* table, int n)
{
    if (!table || !table->source || n < 1 || unsigned(n) > table->recordCount)
        return -1;
    DbaseSource& source = *table->source;
    source.lastError.clear();
    const GIntBig wanted = GIntBig(n) - 1;
    // Errors are read from OGR's last-error state: a handler pushed per record would cost more
    // than the record. Callers that want them quiet hold an OgrErrorScope around their reading.
    CPLErrorReset();
    // After an error the scan's place cannot be relied on, so it is forgotten and the next read
    // positions it again.
    auto failed = [&source] {
        if (CPLGetLastErrorType() < CE_Failure)
            return false;
        source.lastError = CPLGetLastErrorMsg();
        source.ahead.reset();
        source.scanStart = -1;
        return true;
    };
    if (!source.scanReaches(wanted)) {
        // OGR's scan passes over records marked deleted: restart it at the wanted one.
        source.layer->SetNextByIndex(wanted);
        source.scanStart = wanted;
        source.ahead.reset(source.layer->GetNextFeature());
    }
    if (failed())
        return -1;
    // The feature ahead is kept, so the records up to it can be answered without another scan.
    if (!source.ahead || source.ahead->GetFID() != wanted)
        return -1;  // marked deleted: OGR gives no values for it
    source.feature = std::move(source.ahead);
    // With record 5 asked for, index 4 has become current and the scan ahead starts at 5, just
    // where a read in order goes next.
    source.scanStart = wanted + 1;
    source.ahead.reset(source.layer->GetNextFeature());
    if (CPLGetLastErrorType() >= CE_Failure) {
        // The next record is damaged, not this one: its own read will meet the error again.
        source.ahead.reset();
        source.scanStart = -1;
        CPLErrorReset();
    }
    // The cached texts and the buffer belong to the record before; this makes them be built again
    // when asked for.
    std::fill(source.textMade.begin(), source.textMade.end(), 0);
    source.bufferFilled = false;
    return 0;
}

const char* dbaseFieldText(const DbaseTable* table, int field)
{
    if (!table || !table->source || field < 0 || unsigned(field) >= table->fieldCount)
        return "";
    // The pointer belongs to the table: copy the text if it is needed beyond the next record or
    // closeDbaseTable.
    return fieldText(*table->source, field).c_str();
}

bool dbaseFieldNumber(const DbaseTable* table, int field, double& value)
{
    if (!table || !table->source || field < 0 || unsigned(field) >= table->fieldCount)
        return false;
    OGRFeature* feature = table->source->feature.get();
    // A null field gives false and leaves value untouched, so callers can tell it from a true 0.
    if (!feature || !feature->IsFieldSetAndNotNull(field))
        return false;
    value = feature->GetFieldAsDouble(field);
    return true;
}

// Lays the current record out at the fields' offsets, once for each record. It is rebuilt from the
// texts, not the file's own bytes: "42" in a field of 5 stands at the left with three blanks after
// it.
const char* dbaseRecordBuffer(DbaseTable* table)
{
    if (!table || !table->source)
        return "";
    DbaseSource& source = *table->source;
    if (!source.bufferFilled) {
        // Blanks fill the gaps and the short texts, and leave byte 0 as the mark of a record that
        // is not deleted.
        std::memset(table->record, ' ', table->recordLength);
        table->record[table->recordLength] = '\0';
        for (unsigned int i = 0; i < table->fieldCount; ++i) {
            const DbaseFieldDescriptor& d = table->fields[i];
            const std::string& text = fieldText(source, int(i));
            std::memcpy(table->record + d.offset, text.data(), std::min(text.size(), size_t(d.length)));
        }
        source.bufferFilled = true;
    }
    return table->record;
}

const char* dbaseTableError(const DbaseTable* table)
{
    // Speaks of the last record asked for within the table's range; empty when that read met no
    // error.
    return table && table->source ? table->source->lastError.c_str() : "";
}

void closeDbaseTable(DbaseTable* table)
{
    if (!table)
        return;
    // Destroying the source closes the dataset; the structure itself goes last, since it holds the
    // pointers freed before it.
    delete table->source;
    std::free(table->path);
    std::free(table->record);
    std::free(table->fields);
    std::free(table->memo);
    std::free(table);
}

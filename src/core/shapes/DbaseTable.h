#pragma once

#include <cstdio>
#include <string>

// A shapefile's attribute table (".dbf") opened through OGR's shapefile driver and read one
// record at a time. The table's declared code page (a ".cpg" file beside it, found whatever its
// case, or the header's language byte) is honoured; without one the texts are taken as UTF-8.

// A field as kept in memory (20 bytes): name bytes 0 to 10, type at 11, width at 12, decimal
// count at 13, offset at 16.
struct DbaseFieldDescriptor
{
    char name[11];  // NUL-padded; a name of 11 bytes has no NUL
    char type;      // 'C', 'N', 'D', ...
    unsigned char length;
    unsigned char decimals;
    int offset;  // of the field's first byte in the record buffer; byte 0 is the deletion flag
};
static_assert(sizeof(DbaseFieldDescriptor) == 20, "descriptors are copied in their 20-byte form");

// The memo file of a table of version 0x83 or 0xF5. No memo block is ever read, so the reader
// leaves it unopened; memo fields read as the text of their block number.
struct DbaseMemo
{
    char* path;
    FILE* file;
    unsigned short blockSize;
    unsigned int nextFreeBlock;
};

struct DbaseSource;  // the open OGR layer behind a table

struct DbaseTable
{
    unsigned char version;        // the file's first byte
    unsigned char lastUpdate[3];  // year since 1900, month, day
    unsigned int recordCount;
    unsigned short headerLength;
    unsigned short recordLength;
    unsigned int fieldCount;
    char* path;
    unsigned char reserved[20];
    DbaseSource* source;
    char* record;  // recordLength + 1 bytes: the last record read, filled by dbaseRecordBuffer
    DbaseMemo* memo;
    DbaseFieldDescriptor* fields;  // fieldCount descriptors, each inside the record
};

// A new table, or null (with "Can't open data file: <path>" in error, when given) when the file
// cannot be opened or OGR reports an error while opening it.
DbaseTable* openDbaseTable(const char* path, std::string* error = nullptr);

// Reads record n (counted from 1): 0, or -1 when n lies outside the table or the record is marked
// deleted (OGR gives no values for those; the previous record stays the current one) or OGR
// reported an error (dbaseTableError then says which).
int readDbaseRecord(DbaseTable* table, int n);

// The text of field `field` (counted from 0) of the last record read, in UTF-8 and whole (the
// record buffer holds at most the field's width in bytes); empty before the first record and for
// a blank value.
const char* dbaseFieldText(const DbaseTable* table, int field);
// The number OGR read from a numeric field of the last record; false for a blank value (and
// before the first record).
bool dbaseFieldNumber(const DbaseTable* table, int field, double& value);
// The record buffer of the last record read: byte 0 blank, every field's text at its offset, cut
// at its width and padded with blanks. Texts are made only when asked for, as most readers want
// single fields.
const char* dbaseRecordBuffer(DbaseTable* table);

// The message of the OGR error that made the last read fail; empty when none did.
const char* dbaseTableError(const DbaseTable* table);

void closeDbaseTable(DbaseTable* table);

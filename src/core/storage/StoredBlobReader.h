#pragma once

#include <QIODevice>

#include <memory>

// The uncompressed bytes of a stored blob (StoredBlob's framing) read as a sequential device,
// inflated piece by piece as they are read: a blob of hundreds of megabytes is decoded without
// being held whole. The compressed bytes must outlive the device. The size the framing claims is
// what bytesAvailable() counts down from; a claim zlib could never reach from the compressed
// bytes, or bytes that do not inflate, make reads fail (open() refuses the first); finish() tells whether the
// bytes read were the blob's, undamaged.
class StoredBlobReader : public QIODevice
{
public:
    StoredBlobReader(const unsigned char* bytes, int length);
    ~StoredBlobReader() override;

    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    // Inflates what is left unread and checks the stream's end and checksum: true when the
    // blob holds exactly the claimed bytes, undamaged. A reader of records calls it after the
    // last record, since damage may show only at the end of the stream.
    bool finish();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Inflater;
    std::unique_ptr<Inflater> m_inflater;
    const unsigned char* m_bytes;
    int m_length;
    qint64 m_claimed = 0;
    qint64 m_produced = 0;
    bool m_ended = false;
    bool m_failed = false;
};

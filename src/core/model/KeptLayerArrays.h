#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <utility>
#include <vector>

// Layer arrays of a model's stored rows (IBOUND, tops, bottoms, ...) decoded once and kept with
// the stored bytes they came from. A refresh asks the project for the rows in one query and
// decodes only those whose stored bytes differ from the kept ones, so whatever wrote a row, the
// values after a refresh are the stored ones. Arrays beyond the limit of kept values are decoded
// for the refresh that read them and then dropped.
//
// A refresh asked again with what the last one was asked, while no operation of this process
// may have changed a stored row (ZDatabase::writeCount) and the project file is the same file of
// the same size and time, does not read the rows again: nothing can have changed them.
class KeptLayerArrays
{
public:
    using Values = std::vector<double>;

    explicit KeptLayerArrays(qint64 keptValueLimit) : m_limit(keptValueLimit) {}

    // Brings the arrays of the names in layers first ... last up to date; each is a stored list
    // of `count` doubles (ModelData, no period or species). False when the query failed.
    bool refresh(const QString& modelId, const QStringList& names, int firstLayer, int lastLayer, int count);
    // The values of the last refresh that covered the array; null when its row was missing, did
    // not decode or did not hold `count` values.
    std::shared_ptr<const Values> values(const QString& name, int layer) const;
    void clear();

private:
    struct Kept
    {
        QByteArray stored;
        std::shared_ptr<const Values> values;
    };
    using Key = std::pair<QString, int>;  // upper-case name, layer
    void forget(std::map<Key, Kept>::iterator kept);
    void keep(const Key& key, Kept kept);

    // What the last refresh that read the rows was asked, with the state of the file it read.
    struct Asked
    {
        QString question;  // model, names, layers, count and file
        quint64 writeCount = 0;
        qint64 fileSize = -1;
        qint64 fileTime = 0;
        bool read = false;
        bool operator==(const Asked& other) const
        {
            return question == other.question && writeCount == other.writeCount && fileSize == other.fileSize
                   && fileTime == other.fileTime;
        }
    };
    Asked m_lastAsked;

    std::map<Key, Kept> m_kept;
    std::map<Key, std::shared_ptr<const Values>> m_unkept;  // read by the last refresh, too large to keep
    qint64 m_limit = 0;
    qint64 m_keptValues = 0;
};

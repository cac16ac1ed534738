#pragma once

#include "support/BareModelData.h"
#include "support/BareText.h"

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

// One stress period of a list package's file as a plain writer prints it: a title line, item 2
// and item 5 with the count of records in active cells (IBOUND of the stored first layer not 0 at
// the record's 2-D index), then per such record "<layer> <row> <column> " and the reals
// `reals(record, out)` prints, the first line ending in `comment`.
template <class Plain, class Reals>
bool bareListFile(const QString& path, BareModelData& bare, const std::vector<Plain>& records, const char* title,
                  const char* item2, const char* item5, const char* comment, Reals&& reals)
{
    std::vector<double> ibound;
    if (!bare.readDoubles("bench", "MDT_IBOUND", 0, -1, -1, ibound))
        return false;
    const auto active = [&](const Plain& r) { return size_t(r.index2D) < ibound.size() && ibound[size_t(r.index2D)] != 0.0; };
    const long long count = std::count_if(records.begin(), records.end(), active);
    BareText out(path);
    out.text(title);
    out.integer(count);
    out.text(item2);
    out.integer(count);
    out.text(item5);
    const std::string firstEnd = std::string(comment) + "\r\n";
    bool first = true;
    for (const Plain& r : records) {
        if (!active(r))
            continue;
        out.integer(r.layer + 1);
        out.integer(r.row + 1);
        out.integer(r.column + 1);
        reals(r, out);
        out.text(first ? firstEnd.c_str() : "\r\n");
        first = false;
    }
    return out.close();
}

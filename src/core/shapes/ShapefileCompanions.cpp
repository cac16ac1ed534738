/*
 * Finds a sibling of a shapefile by swapping the suffix, first under the exact name and then by
 * comparing lower-cased names across the folder; file system errors end the search instead of
 * throwing.
 */
#include "core/shapes/ShapefileCompanions.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string lowered(std::string text)
{
    // tolower is undefined for negative char values, hence the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

std::string findShapefileCompanion(const std::string& path, const char* suffix)
{
    const fs::path main(path);
    const fs::path exact = fs::path(main).replace_extension(std::string(".") + suffix);
    std::error_code error;
    if (fs::is_regular_file(exact, error))
        return exact.string();

    const std::string wanted = lowered(exact.filename().string());
    // A bare file name has no parent path, and an empty path cannot be listed.
    const fs::path folder = main.has_parent_path() ? main.parent_path() : fs::path(".");
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (lowered(entry->path().filename().string()) == wanted && entry->is_regular_file(error))
            return entry->path().string();
    }
    return std::string();
}

/*
 * Gathers the parts of a shapefile under one base name in a temporary folder made by the
 * constructor. Each add opens its source, keeps the descriptor and links or copies the file to its
 * stagedPath. The destructor closes the descriptors and deletes the folder, so staged paths are of
 * use only during the object's life.
 */
#include "core/shapes/ShapefileStaging.h"

#include "core/files/FolderHandle.h"

#include <QFile>

#include <filesystem>
#include <random>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string uniqueFolderName()
{
    static std::mt19937_64 generator{std::random_device{}()};
    return "gv-shapefile-" + std::to_string(generator());
}

}  // namespace

ShapefileStaging::ShapefileStaging()
{
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    if (error)
        return;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const fs::path folder = base / uniqueFolderName();
        // A name already taken gives false, so the next attempt draws another; after ten, m_folder
        // stays empty and add refuses.
        if (fs::create_directory(folder, error) && !error) {
            m_folder = folder.string();
            return;
        }
    }
}

ShapefileStaging::~ShapefileStaging()
{
    for (const int descriptor : m_opened)
        ::close(descriptor);
    if (m_folder.empty())
        return;
    std::error_code error;
    fs::remove_all(m_folder, error);  // removes the links, never what they point to
}

std::string ShapefileStaging::stagedPath(const char* suffix) const
{
    return (fs::path(m_folder) / (std::string("layer.") + suffix)).string();
}

bool ShapefileStaging::add(const std::string& source, const char* suffix)
{
    if (m_folder.empty())
        return false;
    const int descriptor = FolderHandle::openForReading(QFile::decodeName(source.c_str()));
    if (descriptor < 0)
        return false;
    // Stored at once, so the destructor closes it whatever happens next; the /proc link also works
    // only while it is open.
    m_opened.push_back(descriptor);
    std::error_code error;
#ifdef Q_OS_LINUX
    const fs::path target = "/proc/self/fd/" + std::to_string(descriptor);
#else
    // A relative link target would be resolved from the staging folder, not the working folder.
    const fs::path target = fs::absolute(source, error);
    if (error)
        return false;
#endif
    const fs::path staged = stagedPath(suffix);
    fs::create_symlink(target, staged, error);
    if (!error)
        return true;
    return fs::copy_file(target, staged, fs::copy_options::overwrite_existing, error) && !error;
}

/*
 * Offers a file dialog that lists only folders and executable files, by placing a proxy model that
 * asks isListed about each row between the file system model and the view.
 */
#include "gui/tree/ExecutableFileDialog.h"

#include <QFileSystemModel>
#include <QSortFilterProxyModel>

namespace {

class ExecutableFilter : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // With another source model there is no file information to judge by, so the row stays
        // visible.
        if (!files)
            return true;
        return ExecutableFileDialog::isListed(files->fileInfo(files->index(sourceRow, 0, sourceParent)));
    }
};

}  // namespace

ExecutableFileDialog::ExecutableFileDialog(QWidget* parent, const QString& folder)
    : QFileDialog(parent, tr("Select Model Executable File"), folder)
{
    // The filter below sees the file system model only in the program's own dialog.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    // This pattern lets every name through; the choice is left to the proxy.
    setNameFilter(tr("Executable Files (*)"));
    setProxyModel(new ExecutableFilter(this));
}

bool ExecutableFileDialog::isListed(const QFileInfo& info)
{
    // Folders stay listed so that the user can browse through them.
    return info.isDir() || (info.isFile() && info.isExecutable());
}

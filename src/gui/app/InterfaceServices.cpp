#include "app/InterfaceServices.h"

#include "common/MessageBoxInteraction.h"
#include "common/ProgressStepsDialog.h"
#include "model/GeoreferenceDialog.h"
#include "model/ZModflowData.h"
#include "packages/VModflowPackage.h"

#include <QApplication>

#include <memory>

namespace {

// A tool window with title bar, system menu, minimise and maximise buttons and no close button.
bool editGeoreference(ZModflowData& model)
{
    GeoreferenceDialog dialog(QApplication::activeWindow(), &model);
    dialog.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

namespace InterfaceServices {

void install()
{
    static MessageBoxInteraction interaction;
    UserInteraction::install(&interaction);
    ZModflowPackageDisplay::setFactory(
        [](ZModflowPackage& package) { return std::make_unique<VModflowPackage>(package); });
    ZModflowData::setGeoreferenceEditor(editGeoreference);
    ZModflowData::setProgressDialogFactory([](const QString& label, int steps) -> std::unique_ptr<ProgressSteps> {
        return std::make_unique<ProgressStepsDialog>(QApplication::activeWindow(), label, steps);
    });
}

}  // namespace InterfaceServices

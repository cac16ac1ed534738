// Shared main of the model-library tests: a QCoreApplication (no display, no platform plugin),
// the C locale, the program's organisation and application names, a private settings folder, and
// the machine memory the imports take (testsupport::kTestMachineMemory).
#include "support/EngineRun.h"
#include "support/PrivateHome.h"

#include "core/formats/ModflowInputReader.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testsupport::PrivateHome privateHome;
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Vantrel Software");
    QCoreApplication::setApplicationName("Gravale");
    QLocale::setDefault(QLocale::c());
    // Damaged counts are taken or refused as on one machine, that of the engine runs' limit.
    ModflowInputReader::takeMachineMemoryAs(testsupport::kTestMachineMemory);

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Stored documents whose header with a name outside the project's folder is not their first
// element: the readers take every header of a document, so the check before opening reads them all.
#include "core/project/NoteObject.h"
#include "core/project/ProjectFileInspection.h"
#include "core/storage/ZDatabase.h"
#include "core/project/ZProjectFile.h"
#include "core/values/Base64ValueCodec.h"
#include "core/model/ModelDataStore.h"
#include "support/ProjectBesideVictim.h"

#include <gtest/gtest.h>

namespace {

// A header under a version attribute, texts encoded (objects and packages store "m_DataVersion",
// the transport packages "DataVersion"); without a version attribute, texts as they are.
QByteArray header(const QString& id, const QString& fileName, const char* version = "m_DataVersion")
{
    const bool encoded = version != nullptr;
    const auto text = [encoded](const QString& value) { return (encoded ? toBase64Value(value) : value).toUtf8(); };
    return "<Header" +
           (encoded ? " " + QByteArray(version) + "=\"" + toBase64Value(QStringLiteral("1.00")).toUtf8() + "\""
                    : QByteArray()) +
           " m_id=\"" + text(id) + "\" m_qsOutputFileName=\"" + text(fileName) + "\"/>";
}

TEST(HostileProjectHeaderTest, EveryHeaderOfADocumentIsCheckedBeforeTheProjectOpens)
{
    const QByteArray plain = header("note", "note.txt");
    const QByteArray outside = header("../victim", "note.txt");
    const struct {
        const char* what;
        QByteArray document;
        bool settingsRow;  // a package's settings row, else an object's row
        QString named;
    } cases[] = {
        {"after another element", "<ObjectData><Pre/>" + outside + "</ObjectData>", false, "an object ID \"../victim\""},
        {"after an element with children", "<ObjectData><Pre><In/></Pre>" + outside + "</ObjectData>", false,
         "an object ID \"../victim\""},
        {"after a plain header", "<ObjectData>" + plain + outside + "</ObjectData>", false, "an object ID \"../victim\""},
        {"after the details", "<ObjectData>" + plain + "<Details a=\"1\"/>" + header("note", "../x.txt") + "</ObjectData>",
         false, "a file name \"../x.txt\": it is not one plain name"},
        {"in a nested document", "<ObjectData><Pre/><ObjectData>" + outside + "</ObjectData></ObjectData>", false,
         "an object ID \"../victim\""},
        {"without a version, after another element",
         "<ObjectData><Pre/>" + header("btn", "../victim.btn", nullptr) + "</ObjectData>", true,
         "a file name \"../victim.btn\": it is not one plain name"},
        {"of a transport package, encoded under its version",
         "<ObjectData>" + header("btn", "../victim.btn", "DataVersion") + "</ObjectData>", true,
         "a file name \"../victim.btn\": it is not one plain name"},
    };
    for (const auto& c : cases) {
        testsupport::ProjectBesideVictim place;
        NoteObject note("note", "text");
        ZProjectFile::SaveRequest request;
        request.versionText = "11.0.4";
        request.folders = {{&note}};
        ASSERT_TRUE(ZProjectFile::writeDescriptions(place.project, request).saved);
        if (c.settingsRow)
            ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal("m1", "ModelData", "BTN_BasicSettingsXML", c.document));
        else
            ASSERT_TRUE(ZDatabase(place.project).replaceObjectData("hostile", "MDT_Note", c.document, "Objects"));

        // An ID refuses the project; a file name (which its object does not take) is named as it opens.
        const ProjectFileInspection inspection(place.project);
        const bool opens = c.named.startsWith("a file name");
        EXPECT_EQ(inspection.format() == ZProjectFile::Format::Refused, !opens) << c.what;
        const QString told = opens ? inspection.heldValues().join('\n') : inspection.unreadable();
        EXPECT_TRUE(told.contains(c.named)) << c.what << ": " << told.toStdString();
    }
}

}  // namespace

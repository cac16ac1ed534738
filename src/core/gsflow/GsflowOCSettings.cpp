#include "core/gsflow/GsflowOCSettings.h"

#include "core/app/XEnum.h"
#include "core/model/ZFDModel.h"
#include "core/values/ObjectDataDocument.h"
#include "core/values/SettingTable.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelDataStore.h"
#include "core/project/StoredFileNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString kOutputControlTable = QStringLiteral("ModelData");

// The stored settings, in written order.
const SettingTable<GsflowOCSettings>& outputSettings()
{
    static const SettingTable<GsflowOCSettings> table{
        {"dataVersion", &GsflowOCSettings::dataVersion, 1.0},
        {"nhruOutON_OFF", &GsflowOCSettings::nhruOutON_OFF},
        {"nhruOutBaseFileName", &GsflowOCSettings::nhruOutBaseFileName},
        {"nhruOut_freq", &GsflowOCSettings::nhruOut_freq},
        {"prms_warmup", &GsflowOCSettings::prms_warmup},
        {"HRUVariables", &GsflowOCSettings::HRUVariables},
    };
    return table;
}

const char* const kHruOutputBaseKey = "nhruOutBaseFileName";

// The HRU output files' base name, which the open check holds to the rule of a file name.
[[maybe_unused]] const bool kHruOutputNameRead =
    StoredFileNames::add(QStringLiteral("MDT_GSFLOW_OC_Settings_BasicSettingsXML"),
                         StoredFileNames::attributes({{kHruOutputBaseKey, "the base name of GSFLOW's HRU output files"}}));

}  // namespace

GsflowOCSettings::GsflowOCSettings(const ZFDModel* model)
    : model(model), typeKey(modelDataTypeName(XEnum::MDT_GSFLOW_OC_Settings))
{
    WaitScope wait;
    readHRUVariables(QString());
    HRUVariables = availableHRUVariables;
}

QString GsflowOCSettings::enterHruOutputBase(const QString& base)
{
    const QString problem = StoredFileNames::enter(rowName(), kHruOutputBaseKey, base, nhruOutBaseFileName);
    return problem.isEmpty() ? QString()
                             : QStringLiteral("The base name \"%1\" of the HRU summary files is not taken: %2.").arg(base, problem);
}

QString GsflowOCSettings::rowName() const
{
    return typeKey + QStringLiteral("_BasicSettingsXML");
}

void GsflowOCSettings::readHRUVariables(const QString& fileName)
{
    availableHRUVariables.clear();
    QFile file(fileName.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/hruvariables.txt")
                                  : fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 3)
            continue;
        HRUVariableSetting setting;
        setting.description = fields.at(1) + QStringLiteral(" Unit = ") + fields.at(2);
        availableHRUVariables.insert(fields.at(0), setting);
    }
}

bool GsflowOCSettings::readXML()
{
    QByteArray bytes;
    if (!model
        || !ModelDataStore::readByteArrayGlobal(model->m_id, kOutputControlTable, rowName(), bytes))
        return false;
    QXmlStreamReader reader(bytes);
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("ObjectData"))
            continue;
        if (reader.name() == QLatin1String("Details")) {
            outputSettings().read(reader.attributes(), *this);
        }
        reader.skipCurrentElement();
    }
    mergeWithCatalogue();
    if (reader.hasError()) {
        UserInteraction::warning(QStringLiteral("%1: %2").arg(QStringLiteral("GsflowOCSettings::readXML"), reader.errorString()));
        return false;
    }
    return true;
}

// The choice offers exactly the catalogue's variables; a stored entry keeps its flag and text.
void GsflowOCSettings::mergeWithCatalogue()
{
    if (HRUVariables.isEmpty()) {
        HRUVariables = availableHRUVariables;
        return;
    }
    for (auto it = HRUVariables.begin(); it != HRUVariables.end();)
        it = availableHRUVariables.contains(it.key()) ? std::next(it) : HRUVariables.erase(it);
    for (auto it = availableHRUVariables.cbegin(); it != availableHRUVariables.cend(); ++it)
        if (!HRUVariables.contains(it.key()))
            HRUVariables.insert(it.key(), it.value());
}

bool GsflowOCSettings::writeXML()
{
    if (!model)
        return false;
    dataVersion = 1.0;
    const QByteArray bytes = ObjectDataDocument::write([&](QXmlStreamWriter& w) {
        outputSettings().write(w, *this);
    });
    return ModelDataStore::writeByteArrayGlobal(model->m_id, kOutputControlTable, rowName(), bytes);
}

QStringList GsflowOCSettings::selectedVariableNames() const
{
    QStringList names;
    for (auto it = HRUVariables.cbegin(); it != HRUVariables.cend(); ++it)
        if (it.value().selected)
            names.append(it.key().trimmed());
    return names;
}

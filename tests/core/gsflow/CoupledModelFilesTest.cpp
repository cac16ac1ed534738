// The files of a coupled GSFLOW build read back as the engine reads them: the control file names
// a MODFLOW name file that is there and lists the unsaturated-zone and stream packages, and the
// PRMS dimensions agree with the grid, the HRU mapping, the stream and the cascades (the engine
// stops when nsegment is not the stream file's NSS or ngwcell not NROW x NCOL).
#include "core/gsflow/GsflowCoupledModel.h"
#include "core/gsflow/GsflowTestModel.h"
#include "core/gsflow/PrmsFileReader.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "support/EngineRun.h"

#include <QFileInfo>

namespace {

class CoupledModelFiles : public GsflowTestModel
{
protected:
    void SetUp() override
    {
        makeModel(gsflowcoupled::kColumns, gsflowcoupled::kRows);
        model->CreateRequiredPackages();
        gsflowcoupled::build(*model);
    }
    BasicPackageClasses classes;

    PrmsFile parameterFile(const QString& name, const QMap<QString, int>& dimensions = {})
    {
        return PrmsFileReader::readParameterFile(engineFileLines(modelFolder() + name), dimensions);
    }
    // The items of the first line of a MODFLOW file that is neither a comment nor in an
    // OPTIONS block.
    static QStringList firstDataItems(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        bool inOptions = false;
        for (const QString& line : QString::fromLatin1(file.readAll()).split('\n')) {
            const QStringList items = line.simplified().split(' ');
            if (line.startsWith('#'))
                continue;
            if (items.value(0).toUpper() == "OPTIONS")
                inOptions = true;
            else if (!inOptions)
                return items;
            else if (items.value(0).toUpper() == "END")
                inOptions = false;
        }
        return {};
    }
};

TEST_F(CoupledModelFiles, TheControlFileNamesTheModflowModelAndTheDimensionsAgreeWithIt)
{
    ASSERT_TRUE(gsflow().BuildInputFiles()) << fileLines(modelFolder() + "gsflow_build_log.txt").join('\n').toStdString();
    ASSERT_TRUE(model->BuildInputFiles());

    const PrmsFile control = PrmsFileReader::readControlFile(engineFileLines(modelFolder() + "gsflow.control"));
    ASSERT_EQ(control.error, "");
    ASSERT_NE(control.block("model_mode"), nullptr);
    EXPECT_EQ(control.block("model_mode")->values, QStringList{"GSFLOW"});
    ASSERT_NE(control.block("modflow_name"), nullptr);
    const QString nameFile = modelFolder() + control.block("modflow_name")->values.value(0);
    ASSERT_TRUE(QFileInfo::exists(nameFile)) << nameFile.toStdString();
    const QMap<QString, QStringList> entries = testsupport::nameFileEntries(nameFile);
    for (const char* type : {"DIS", "BAS6", "UZF", "SFR"})
        EXPECT_TRUE(entries.contains(type)) << type << ": " << QStringList(entries.keys()).join(' ').toStdString();
    EXPECT_EQ(control.block("modflow_time_zero")->values, control.block("start_time")->values);

    const PrmsFile dimensions = parameterFile("gsflow.dimensions");
    ASSERT_EQ(dimensions.error, "");
    const QMap<QString, int> expected{{"nhru", 6},     {"nssr", 6},     {"ngw", 6},      {"ngwcell", 6},
                                      {"nhrucell", 6}, {"nsegment", 1}, {"nreach", 2},   {"ncascade", 6},
                                      {"nrain", 1},    {"ntemp", 1},    {"nmonths", 12}, {"one", 1}};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(dimensions.dimensions.value(it.key(), -1), it.value()) << it.key().toStdString();

    // The stream file's NSTRM and NSS are the PRMS reach and segment counts.
    const QStringList streamItems = firstDataItems(modelFolder() + entries.value("SFR").value(0));
    ASSERT_GE(streamItems.size(), 2) << streamItems.join(' ').toStdString();
    EXPECT_EQ(std::abs(streamItems[0].toInt()), dimensions.dimensions.value("nreach"));
    EXPECT_EQ(streamItems[1].toInt(), dimensions.dimensions.value("nsegment"));
    // ngwcell is NROW x NCOL of the grid the name file's DIS gives.
    const QStringList gridItems = firstDataItems(modelFolder() + entries.value("DIS").value(0));
    ASSERT_GE(gridItems.size(), 3);
    EXPECT_EQ(gridItems[1].toInt() * gridItems[2].toInt(), dimensions.dimensions.value("ngwcell"));

    // Every cell is its HRU's one cell; every HRU sends its runoff to segment 1.
    const PrmsFile mapping = parameterFile("gsflow.discretization", dimensions.dimensions);
    ASSERT_EQ(mapping.error, "");
    EXPECT_EQ(mapping.block("gvr_cell_id")->values, (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(mapping.block("gvr_hru_id")->values, (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(mapping.block("gvr_hru_pct")->values, QVector<QString>(6, "1").toList());
    const PrmsFile cascades = parameterFile("gsflow.cascade", dimensions.dimensions);
    ASSERT_EQ(cascades.error, "");
    EXPECT_EQ(cascades.block("hru_strmseg_down_id")->values, QVector<QString>(6, "1").toList());
    EXPECT_EQ(cascades.block("hru_pct_up")->values, QVector<QString>(6, "1").toList());

    // Every other file the control file names reads whole against these dimensions.
    for (const QString& name : control.block("param_file")->values.mid(1))
        EXPECT_EQ(parameterFile(name, dimensions.dimensions).error, "") << name.toStdString();
}

}  // namespace

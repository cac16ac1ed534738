// The control file "gsflow.control": its entries for the default settings, the day files of the
// climate_hru modules and the HRU summary output.
#include "core/gsflow/GsflowTestModel.h"
#include "core/gsflow/PrmsFileReader.h"

#include "core/gsflow/GsflowOCSettings.h"

#include <QDir>
#include <QTextStream>

namespace {

// Each call of written() writes the control file anew from the current settings and parses it, so
// a test can change a setting and call it again to see the effect.
class ControlFile : public GsflowTestModel
{
protected:
    void SetUp() override { makeModel(2, 2); }

    PrmsFile written(QString* logText = nullptr)
    {
        QString log;
        QTextStream logStream(&log);
        EXPECT_TRUE(gsflow().WriteControlFile(&logStream, modelFolder()));
        logStream.flush();
        // The log is optional: a test that passes no pointer still has the write itself checked.
        if (logText)
            *logText = log;
        // The file name is appended directly, so modelFolder() has to end with a separator.
        const PrmsFile file = PrmsFileReader::readControlFile(engineFileLines(modelFolder() + "gsflow.control"));
        EXPECT_EQ(file.error, "");
        return file;
    }
};

TEST_F(ControlFile, DefaultSettings)
{
    QString log;
    const PrmsFile file = written(&log);
    EXPECT_EQ(log, "Write the GSFLOW Control File \"gsflow.control\"\r\n...completed successfully.\r\n");
    EXPECT_EQ(file.header.value(0), "GSFLOW Control File; Built by Gravale 11.0.4");
    // The comparison covers the order as well as the names, so an entry added to the default
    // output has to be added here at its place.
    EXPECT_EQ(file.names(),
              (QStringList{"model_mode", "start_time", "end_time", "gsflow_output_file", "csv_output_file",
                           "model_output_file", "modflow_name", "modflow_time_zero", "data_file", "rpt_days",
                           "dprst_flag", "temp_module", "precip_module", "et_module", "transp_module",
                           "srunoff_module", "solrad_module", "param_file"}));
    // The block pointer is dereferenced unchecked, so ask only for names in the list above.
    const auto value = [&](const char* name) { return file.block(name)->values; };
    const QDate start = model->grid().discretization->GetStartDateTime().date();
    const QDateTime endTime = model->grid().discretization->GetEndDateTime();
    // The engine's end_time is the last simulated day: the day whose start comes before the end.
    const QDate end = endTime.time() == QTime(0, 0) ? endTime.date().addDays(-1) : endTime.date();
    EXPECT_EQ(value("model_mode"), QStringList{"GSFLOW"});
    EXPECT_EQ(value("start_time"), (QStringList{QString::number(start.year()), QString::number(start.month()),
                                                QString::number(start.day()), "0", "0", "0"}));
    // Only year, month and day are compared here; the test of the last day below checks the three
    // zeros after them too.
    EXPECT_EQ(value("end_time").mid(0, 3), (QStringList{QString::number(end.year()), QString::number(end.month()),
                                                        QString::number(end.day())}));
    EXPECT_EQ(value("modflow_time_zero"), value("start_time"));
    // PRMS marks the value type of each entry with a number: 1 for integers, and 4, checked at the
    // end of this test, for text.
    EXPECT_EQ(file.block("start_time")->type, 1);
    EXPECT_EQ(value("data_file"), QStringList{"gsflow.observationdata"});
    EXPECT_EQ(value("rpt_days"), QStringList{"7"});
    EXPECT_EQ(value("dprst_flag"), QStringList{"0"});
    EXPECT_EQ(value("temp_module"), QStringList{"temp_1sta"});
    EXPECT_EQ(value("precip_module"), QStringList{"precip_1sta"});
    EXPECT_EQ(value("et_module"), QStringList{"potet_pan"});
    EXPECT_EQ(value("transp_module"), QStringList{"transp_frost"});
    EXPECT_EQ(value("srunoff_module"), QStringList{"srunoff_carea"});
    EXPECT_EQ(value("solrad_module"), QStringList{"ccsolrad"});
    const QStringList files = value("param_file");
    ASSERT_EQ(files.size(), 12);
    EXPECT_EQ(files.first(), "gsflow.dimensions");
    // These last two files depend on settings: the climate_hru test below turns both off and
    // expects them gone.
    EXPECT_EQ(files.mid(10), (QStringList{"gsflow.solarradiation", "gsflow.cascade"}));
    EXPECT_EQ(file.block("param_file")->type, 4);
}

TEST_F(ControlFile, EndTimeIsTheLastDayTheDataFileHolds)
{
    model->m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    // An end at midnight belongs to the day before: 3 January 00:00 gives the 2nd, while noon
    // gives the 3rd. 1 March 2000 goes back to the 29th, as 2000 is a leap year. When the end
    // equals the start, stepping back would give 31 December 1999, before the run begins, so the
    // date is kept.
    const struct {
        QDateTime end;
        QStringList written;
    } cases[] = {
        {QDateTime(QDate(2000, 1, 3), QTime(0, 0), Qt::UTC), {"2000", "1", "2"}},
        {QDateTime(QDate(2000, 1, 3), QTime(12, 0), Qt::UTC), {"2000", "1", "3"}},
        {QDateTime(QDate(2000, 3, 1), QTime(0, 0), Qt::UTC), {"2000", "2", "29"}},
        {QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC), {"2000", "1", "1"}},  // no day: as set
    };
    for (const auto& c : cases) {
        // With periodSet on, the written end follows the end_time of the settings, which is what
        // lets the cases vary it without touching the stress periods.
        settings().periodSet = true;
        settings().end_time = c.end;
        const QStringList expected = c.written + QStringList{"0", "0", "0"};
        EXPECT_EQ(written().block("end_time")->values, expected)
            << c.end.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(ControlFile, ClimateByHruModulesNameTheirDayFilesRightAfterThem)
{
    // Each module setting has its own numbering, so the climate_hru choice is 5 for temperature
    // and precipitation, 6 for evapotranspiration and 2 for solar radiation.
    settings().TempModule = 5;
    settings().PrecipModule = 5;
    settings().PotetModule = 6;
    settings().SolradModule = 2;
    settings().cascade_flag = false;
    // This brings the depression storage file into param_file, where it is expected last.
    settings().dprstDataComplete = true;
    const PrmsFile file = written();
    const QStringList names = file.names();
    // Temperature needs two day files, maximum and minimum, and the other climate modules one. The
    // ten names end at solrad_module, so its day file is checked separately below.
    EXPECT_EQ(names.mid(names.indexOf("temp_module"), 10),
              (QStringList{"temp_module", "tmax_day", "tmin_day", "precip_module", "precip_day", "et_module",
                           "potet_day", "transp_module", "srunoff_module", "solrad_module"}));
    EXPECT_EQ(names.at(names.indexOf("solrad_module") + 1), "swrad_day");
    EXPECT_EQ(file.block("tmin_day")->values, QStringList{"gsflow.tmin.day"});
    const QStringList files = file.block("param_file")->values;
    EXPECT_FALSE(files.contains("gsflow.solarradiation"));
    EXPECT_FALSE(files.contains("gsflow.cascade"));
    EXPECT_EQ(files.last(), "gsflow.surfacedepressionstorage");
}

// GSFLOW 2.2's potet_pt reads a humidity day file (without one it reads a unit it never opened);
// the control file names the file the build writes.
TEST_F(ControlFile, PriestleyTaylorNamesItsHumidityDayFile)
{
    settings().PotetModule = 5;
    const PrmsFile file = written();
    const QStringList names = file.names();
    // value() returns an empty string beyond the end of the list, so a missing entry fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(names.value(names.indexOf("et_module") + 1), "humidity_day");
    EXPECT_EQ(file.block("humidity_day")->values, QStringList{"gsflow.humidity.day"});
    // Another evapotranspiration module must drop the entry again when the file is rewritten.
    settings().PotetModule = 2;
    EXPECT_FALSE(written().names().contains("humidity_day"));
}

TEST_F(ControlFile, HruSummaryOutput)
{
    GsflowOCSettings& oc = *gsflow().GetOCSettings();
    oc.nhruOutON_OFF = true;
    // Clearing the map first makes the expected count independent of the variables the settings
    // start with.
    oc.HRUVariables.clear();
    // The blanks around the key must not reach the file: the name is written as b. With a left
    // out, the count is 2.
    oc.HRUVariables[" b "].selected = true;
    oc.HRUVariables["a"].selected = false;
    oc.HRUVariables["C"].selected = true;
    oc.nhruOut_freq = 3;
    PrmsFile file = written();
    EXPECT_EQ(file.block("nhruOutVars")->values, QStringList{"2"});
    EXPECT_EQ(file.block("nhruOutVar_names")->values, (QStringList{"b", "C"}));
    EXPECT_EQ(file.block("nhruOut_freq")->values, QStringList{"3"});
    EXPECT_EQ(file.block("nhruOutBaseFileName")->values, QStringList{"hru"});

    // Output stays on with nothing selected: the count becomes 0, and the names entry is still
    // written, with no values.
    for (auto& variable : oc.HRUVariables)
        variable.selected = false;
    file = written();
    EXPECT_EQ(file.block("nhruOutVars")->values, QStringList{"0"});
    EXPECT_TRUE(file.block("nhruOutVar_names")->values.isEmpty());
    const QStringList names = file.names();
    // The whole sequence is compared, so the empty names entry has to keep its place between
    // prms_warmup and param_file.
    EXPECT_EQ(names.mid(names.indexOf("nhruOutON_OFF"), 7),
              (QStringList{"nhruOutON_OFF", "nhruOutBaseFileName", "nhruOutVars", "nhruOut_freq", "prms_warmup",
                           "nhruOutVar_names", "param_file"}));
}

TEST_F(ControlFile, AFileThatCannotBeOpenedIsReportedInTheLog)
{
    // A folder cannot be opened as a file for writing, whatever rights the test runs with, so the
    // failure is certain.
    ASSERT_TRUE(QDir().mkpath(modelFolder() + "gsflow.control"));  // a folder in its place
    QString log;
    QTextStream logStream(&log);
    EXPECT_FALSE(gsflow().WriteControlFile(&logStream, modelFolder()));
    logStream.flush();
    // The opening line is logged before the file is opened, so it stands in the log on failure
    // too; the error and the full path then take the place of the success line.
    EXPECT_EQ(log, "Write the GSFLOW Control File \"gsflow.control\"\r\nGsflowData\r\n"
                   "...Could not open the following file for writing.\r\n   "
                       + modelFolder() + "gsflow.control\r\n");
}

}  // namespace

#pragma once

#include "core/tree/ZObjectData.h"
#include "core/modpath/Particle.h"
#include "core/modpath/Pathline.h"
#include "core/modpath/AddParticleSetting.h"

#include <QColor>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class ModelGrid;
class ModelResultHooks;
class ModflowInputReader;
class QTextStream;
class ZItemLink;
class ZFDModel;
class ZModflowData;
struct ModflowRunSettings;

// One MODPATH 7 particle-tracking instance of a flow model: its tracking settings, the display
// settings of its starting points, time marks, end points and pathlines, the settings of the
// next particle placement, and those four record sets. It writes MODPATH's input files into the
// model folder, reads MODPATH's outputs back, and is stored as one XML row of the model
// ("MDT_Pathline<id>_XML") plus blob rows of its record sets in chunks.
class ZModflowPathline : public ZObjectData
{
public:
    // Records per stored row of a set.
    static constexpr int ChunkSize = 20000;

    ZModflowPathline(ZModflowData* model, ZItemLink* item);
    // Deletes the instance's files when its model was never saved, and its XML row.
    ~ZModflowPathline() override;

    QString getClassName() const override { return QStringLiteral("ZModflowPathline"); }

    // An instance id: the first five characters of a new key, upper case, drawn again while
    // it is one of `taken` (the ids of the other instances under the same folder).
    static QString newInstanceId(const QStringList& taken,
                                 const std::function<QString()>& drawKey = std::function<QString()>());

    // Stores the document and the four record sets when the object changed. The changed flag
    // stays set, and the result is false, when a row could not be stored.
    bool writeXML() override;
    // Loads the document (older inline records included) and then the stored record sets.
    bool readXML() override;
    QByteArray composeXML();
    bool removeFromDatabase();
    // Appends the instance's nine files to the files to delete when generated files go.
    void registerFilesForRemoval();
    // The nine instance files in `folder` (ending in "/"): build log, list, name, simulation,
    // basic data, starting locations, pathline, end-point and time-series file.
    QStringList instanceFiles(const QString& folder) const;

    // Model coordinates of the records from their cells and local positions.
    void updateGlobalCoordinates();

    // ---- MODPATH 7 input files ----
    // The build log and the four input files; true when all four were written.
    bool BuildModpathFiles();
    // Why MODPATH 7 cannot track on the flow model and its budget file (with "\n"); empty when
    // it can. It needs the flow across the cells' front faces, which MODFLOW saves only for more
    // than one row, records all in full or all in compact form, and no quasi-3D confining beds.
    QString budgetFileProblem() const;
    bool WriteSimulationFile(QTextStream& log);
    bool WriteNameFile(QTextStream& log);
    bool WriteBasicDataFile(QTextStream& log);
    bool WriteStartingLocationsFile(QTextStream& log);

    // ---- MODPATH 7 outputs and stored record sets ----
    // Reads the three output files; a file holding a count, particle, cell or status number that
    // is no whole number is refused: its set stays empty and the refusal (file, line, reason) is
    // returned.
    QStringList ReadResults();
    // The outputs of the last run go, files and records: a flow run replaced the flow they were
    // tracked on. The starting points stay.
    void dropResults();
    // The three output files: pathline, end-point and time-series.
    QStringList outputFiles() const;
    void ReadPathlineFile();
    void ReadEndPointFile();
    void ReadTimeSeriesFile();
    // setName: "Particles", "TimeMarks" or "EndPoints". The old rows of the set are replaced
    // in one transaction: after a failed write the old rows stay and the result is false.
    bool SaveParticleMap(const QString& setName, const QMap<QString, Particle>& particles);
    bool SavePathlines(const QMap<QString, Pathline>& pathlines);
    // False, the map unchanged, when the set has no stored rows.
    bool LoadParticleMap(const QString& setName, QMap<QString, Particle>& particles);
    bool LoadPathlines();
    // Start (forward) or end (backward) of a zero-based period's time step (-1: its last);
    // -1 when the step does not exist.
    double getTimeStepTime(int period, int step) const;

    // The parts of the flow model the instance tracks on: its identity and current date, its grid,
    // its dry and no-flow markers and its result readers; null without a model.
    ZFDModel* modelObject() const;
    ModelGrid* grid() const;
    const ModflowRunSettings* runSettings() const;
    ModelResultHooks* results() const;

    // The start of every file name of the instance: "MODPATH-<id>" for an ID of at most
    // kMostStemIdChars letters, digits, "-" and "_", else "MODPATH-id<12 hex digits of the ID's
    // hash>". MODPATH 7 reads the simulation file's name into 200 characters, ends it at a blank
    // or a comma and adds ".mpsim" where no file has the name: the names the engine opens are
    // the ones the program writes and the run check sees only when the stem holds none of that.
    static constexpr int kMostStemIdChars = 32;
    static QString fileStemOf(const QString& id);
    QString fileStem() const { return fileStemOf(m_id); }
    // The name the run answers MODPATH's prompt with: "<stem>.sim".
    QString simulationFileName() const { return fileStem() + QStringLiteral(".sim"); }
    // Path of an instance file: "<model folder><stem><suffix>".
    QString instanceFilePath(const QString& suffix) const;
    QString xmlRowName() const;

    bool ShouldBuildSimulationFile = true;
    bool ShouldBuildNameFile = true;
    bool ShouldBuildBASFile = true;
    bool ShouldBuildStartLocationFile = true;
    QDateTime SimulationFileBuildDateTime;
    QDateTime NameFileBuildDateTime;
    QDateTime BASFileBuildDateTime;
    QDateTime StartLocationFileBuildDateTime;
    ZModflowData* model = nullptr;
    double timePointInterval = 0.0;
    int numberofTimePoints = 1000;
    int trackingDirection = 0;  // 0 forward, 1 backward
    int stopOption = 1;         // 0 simulation limit, 1 extended, 2 stop time
    int weakSinkOption = 0;
    int weakSourceOption = 0;
    int stopZone = 0;
    bool useRetardation = false;
    int RCHFace = 7;  // index of the face choices; MODPATH's face is one less
    int ETFace = 7;
    double stopTime = 0.0;
    QDateTime LastRunTime;
    double defaultLocalZ = 0.5;
    bool ParticleExpanded = true;
    float ParticleOpacity = 90;
    int ParticleSize = 4;
    QColor particleColor = QColor(Qt::blue);
    bool AutoReferenceTime = true;
    double ReferenceTime = 0.0;
    bool EndPointExpanded = true;
    float EndPointOpacity = 90;
    int EndPointSize = 4;
    QColor EndPointColor = QColor(Qt::black);
    bool HighlightPathline = true;
    bool TimeMarkerExpanded = true;
    float TimeMarkerOpacity = 90;
    int TimeMarkerSize = 4;
    QColor TimeMarkerColor = QColor(Qt::yellow);
    QString modelFolder;
    bool PathlineExpanded = true;
    float PathlineOpacity = 90;
    int PathlineColorOption = 0;
    AddParticleSetting addParticleSetting;
    QMap<QString, Pathline> Pathlines;  // by the m_id of the first vertex
    QMap<QString, Particle> TimeMarks;  // each under a key of its own
    QMap<QString, Particle> Particles;  // starting points by m_id
    QMap<QString, Particle> EndPoints;  // by the m_id of the starting point
    int ncol = 0;
    int nrow = 0;
    int nlay = 0;

private:
    void readDetails(QXmlStreamReader& reader);
    void readOlderRecord(QXmlStreamReader& reader);
    void fillGridcoord(Particle& particle) const;
    // The frame of the four input writers: the should-build flag stays set unless the file is
    // written whole, which also stamps its build time (UTC).
    bool writeInstanceFile(const QString& suffix, bool& shouldBuild, QDateTime& builtAt,
                           const std::function<void(QTextStream&)>& writeLines);
    void writeSimulationLines(QTextStream& out);
    void writeBasicDataLines(QTextStream& out);
    void writeStartingLocationLines(QTextStream& out);
    bool storeRecordSets();
    void loadRecordSets();
    double simulationLength() const;
    // The numbers an output record gives for one particle position.
    struct OutputValues {
        int cellNumber = 0;  // one-based over the whole grid
        int particleNumber = 0;
        double trackingTime = 0.0;
        ZPoint3D local;
        double globalZ = 0.0;
        int status = 0;
    };
    // The record's cell, coordinates and times; false for a cell outside the grid.
    bool recordFromOutput(const OutputValues& values, Particle& record) const;
    // Colour, key, release time and tag of the starting particle of that key, when there is one.
    void takeStartingIdentity(Particle& record, const QString& startingKey) const;
    // Record lines to the end of the file: those with at least minimumValues values and a cell
    // inside the grid become records of their starting particle, handed to store.
    void readPointRecords(ModflowInputReader& reader, int minimumValues,
                          const std::function<OutputValues(const QStringList&)>& parse,
                          const std::function<void(const Particle&)>& store) const;
};

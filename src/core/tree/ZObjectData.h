#pragma once

#include "core/tree/ExchangeFormat.h"
#include "core/display/LogoData.h"
#include "core/display/ClassificationParameters.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class QXmlStreamReader;
class QXmlStreamWriter;
class ZItemLink;
class ZModflowPackage;
class ZTransformationData;

// Base of every persistent data object: identity, common display state, interpolation settings,
// the on-map box, the transformation into map coordinates and the tree item showing the object.
// An object is stored as one XML document "ObjectData" whose first child is "Header"; objects
// with common display data add "CommonData"; each class then writes its own elements.
class ZObjectData
{
public:
    using KeyLabelList = QList<QPair<QString, QString>>;
    using FilterFormatList = ExchangeFormatList;

    explicit ZObjectData(ZItemLink* item = nullptr);
    virtual ~ZObjectData();
    ZObjectData(const ZObjectData&) = delete;
    ZObjectData& operator=(const ZObjectData&) = delete;

    virtual QList<int> getDataTypes();
    // The pixels of the pictures the object keeps in the project (its on-map box's, a raster
    // map's own), which count towards what a project's pictures may take.
    virtual qint64 keptPicturePixels() const;
    virtual void prepareData() {}
    // Carries (x, y) from the object's own coordinates to map coordinates; false (and no
    // change) in geographic projects, whose objects are already in map coordinates.
    virtual bool modelToWorld(double& x, double& y);
    virtual void updateBounds() {}
    virtual QString getClassName() const;
    virtual void updateTime() {}
    virtual bool loadData();
    virtual void* getVisual();
    virtual void clearData() {}
    virtual KeyLabelList getVariables(int a, int b, int c);
    virtual KeyLabelList getGroupsAndVariables(int a, int b, int c);
    virtual KeyLabelList getGroups(int a, int b);
    virtual FilterFormatList getImportFormats();
    virtual FilterFormatList getExportFormats();
    // The parameters the import and export dialogs offer (label, key); the import's are the
    // object's variables, the export's the import's, unless the object says otherwise.
    virtual KeyLabelList getImportVariables();
    virtual KeyLabelList getExportVariables();
    // Writes the object's data in an exchange format (codes of getExportFormats); option picks
    // one of several arrays, parameters carry the settings of the formats that need them.
    virtual bool exportToFile(const QString& fileName, int format, int option, const QList<double>& parameters);
    virtual void writeCommonDataXML(QXmlStreamWriter& writer);
    virtual bool writeXML();
    virtual void readCommonDataXML(QXmlStreamReader& reader, bool readNext);
    virtual bool readXML();
    virtual bool SaveToDB();
    virtual int CountTreeItems();
    virtual void writeHeaderXML(QXmlStreamWriter& writer);
    virtual void readHeaderXML(QXmlStreamReader& reader, bool readNext);
    // How an edit ends: its changes kept (stored), or discarded (the stored data brought back).
    enum class EditEnd { Keep, Discard };
    // The question the interface asks before an edit with unsaved changes ends (Yes keeps them,
    // No discards them, Cancel goes on editing); empty when there is nothing to ask.
    virtual QString finishEditQuestion() const { return QString(); }
    // Ends the edit as `end` says; false when the edit goes on (its store or restore failed).
    virtual bool FinishEdit(EditEnd end);
    virtual bool StartEdit();
    virtual double getDisplayOrder();
    virtual int getType();
    virtual void RegisterModelFolder() {}
    // The map's context menu for this object while it is edited, and the menu of one of its
    // picked features (the visual's text for it and the picked point's number).
    virtual void showContextMenu() {}
    virtual void showPickContextMenu(const QString& /*text*/, int /*pointNumber*/) {}
    // The object as a package of a model; null for every other object.
    virtual ZModflowPackage* asPackage() { return nullptr; }
    // The package an object of the tree, the map or the edit mode is; null for none or another
    // object.
    static ZModflowPackage* packageOf(ZObjectData* object) { return object ? object->asPackage() : nullptr; }

    // Where the project keeps objects' documents while it is open, and how the rest of the
    // program reacts to edits; set once by the application, read by every object.
    struct Environment {
        std::function<QString()> projectPath;          // the open project file
        std::function<int()> coordinateSystemId;       // 0 geographic, 1 Cartesian
        std::function<void(bool)> setSaveActionsDisabled;  // Save and Save As while editing
        std::function<bool()> online;  // the network answered; unset (no shell): no tile is requested
    };
    static void setEnvironment(const Environment& environment);
    static const Environment& environment();
    // The open project's coordinate system is geographic, as the environment says (so when it
    // names none): what a data object outside a model goes by. A model and what it owns go by
    // the model's session (ZModflowData::isGeographicProject), which the shell's environment
    // reads too.
    static bool inGeographicProject();

    // The whole document: "ObjectData" with "Header", the shared "CommonData" (when
    // withCommonData) and the class's own elements written by ownElements.
    QByteArray composeDocument(bool withCommonData,
                               const std::function<void(QXmlStreamWriter&)>& ownElements);
    // The object's row in the open project: written into the save's temporary object table,
    // read from the object table.
    bool storeDocument(const QByteArray& document);
    bool loadDocument(QByteArray& document) const;
    // Subclasses that replace the common-data pair (the finite-difference model) still write
    // and read the shared "CommonData" element by calling ZObjectData::writeCommonDataXML and
    // ZObjectData::readCommonDataXML directly.
    // Reads "Header" and "CommonData" with the base's readers and hands every other child of
    // the root to ownElement, positioned on its start; false when the text is no document.
    // error, when given, receives the reader's message of a document that is not well formed.
    bool parseDocument(const QByteArray& document,
                       const std::function<void(QXmlStreamReader&)>& ownElement, QString* error = nullptr);

    bool m_bChanged = false;
    QString m_DataVersion = "1.01";
    QString m_qsObjectType;
    QString m_qsDisplayName;
    QString m_qsDescription;
    QString m_qsOutputFileName;
    ZTransformationData* m_pTransformation;
    QString m_qsLog;
    QString m_flowTerm;
    QString m_id;
    int m_nSequence = 0;
    QString m_qsStorageKey;
    bool isTimeDependent = false;
    bool isMultiSpecies = false;
    bool is2D = false;
    int m_Layer = 1;
    double m_fOpacity = 100;
    int LineWidth = 1;
    bool SettingsExpanded = true;
    bool PropertiesExpanded = true;
    bool m_bRemovable = true;
    QString UserNotes;
    bool ShowPopupText = true;
    bool m_bShapefileExport = true;
    double m_x1 = -999999999, m_y1 = -999999999, m_z1 = -999999999, m_v1 = -999999999;
    double m_x2 = -999999999, m_y2 = -999999999, m_z2 = -999999999, m_v2 = -999999999;
    double m_x3 = -999999999, m_y3 = -999999999, m_z3 = -999999999, m_v3 = -999999999;
    double m_x4 = -999999999, m_y4 = -999999999, m_z4 = -999999999, m_v4 = -999999999;
    QDateTime m_currentDateTime;
    QDateTime m_MT3DOutputTime;
    QDateTime m_startDateTime;
    QDateTime m_endDateTime;
    bool m_bLODActor = false;
    bool m_bUseWireframe = false;
    bool m_bVisible = true;
    bool m_bClipable = true;
    bool m_bPickable = false;
    bool m_bLabelVisible = true;
    bool m_bAnimated = false;
    bool m_bTemporalDataAvailable = false;
    bool m_bFirst = true;
    bool General_Expanded = true;
    bool Polygon_Expanded = true;
    bool Polyline_Expanded = true;
    bool Point_Expanded = true;
    bool Misc_Expanded = true;
    bool Info_Expanded = true;
    bool Legend_Expanded = true;
    bool DisplaySettings_Expanded = true;
    bool Vector_Expanded = true;
    bool Column_Expanded = true;
    bool Row_Expanded = true;
    bool Sync_Expanded = true;
    bool ColorFill_Expanded = true;
    bool ContourLine_Expanded = true;
    bool ContourLabel_Expanded = true;
    bool ParticleTracking_Expanded = true;
    bool Label_Expanded = true;
    bool ZetaMarker_Expanded = true;
    bool GWL_Expanded = true;
    bool m_bXItemExpanded = false;
    bool m_bXItemOn = false;
    int InterpolationMethod = 0;
    double replaceValue = 0.01;
    bool logTransform = false;
    double radiusOfInfluence = -999999999;
    int numberofNeighbors = 30;
    int startColumn = 1;
    int endColumn = 1;
    int startRow = 1;
    int endRow = 1;
    bool Active = true;
    // For the data tools: the modify dialog hands its all-layers and all-periods choices to one
    // ModifyData call of the object (ownModify), and the copy and import dialogs offer the
    // manipulation "Create" (createOperation).
    bool ownModify = false;
    bool createOperation = false;
    // Not stored: whether the import dialog offers the area and subgrid group, and the
    // operation box before a format that takes operations is chosen.
    bool importAreaEnabled = true;
    bool importOperationEnabled = true;
    LogoData m_LogoData;
    // The object's value classes; objects with a value legend store it in their own document.
    ClassificationParameters m_Classification;
    ZItemLink* m_pItem;
    bool m_bNeedsSave = false;
    int m_Type = 0;
};

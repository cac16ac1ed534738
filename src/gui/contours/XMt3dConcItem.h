#pragma once

#include "gui/contours/XModflowContourItem.h"

class VModflowContour;
class ZMt3dConc;
class ZMt3dData;

// The tree item of a concentration map under "Result Contours": one species in its dissolved or
// sorbed phase. The map reads the file of the species' place among the active species and looks
// it up again after a transport run (UpdateResultFile).
class XMt3dConcItem : public XModflowContourItem
{
    Q_OBJECT

public:
    // A new map of the species (its unique id) and phase. When the species is not active the
    // item stays without data and is not marked as created, so that the folder drops it. model
    // stands for the model item's model where there is no model item.
    XMt3dConcItem(XModflowItem* modelItem, XItem* folder, const QString& name, const QString& speciesId, int phase,
                  ZModflowData* model = nullptr);
    // A map stored with the project under the object key.
    XMt3dConcItem(XModflowItem* modelItem, XItem* folder, const QString& id, const QString& name,
                  ZModflowData* model);
    ~XMt3dConcItem() override;

    QString getClassName() const override { return QStringLiteral("XMt3dConcItem"); }
    void updateObject(bool rescan) override;
    // Takes the run's files, then indexes their output times once: the note of what the file lacks
    // is the run's before the map (shown, or in a hidden folder) draws again.
    void takeRunFiles(const ModelResultFiles& run) override;
    // Finds the concentration file again (after a run, or when the species' place changed) and
    // gives it to the map when it is a concentration file of the model; else keeps the old one.
    void UpdateResultFile();
    // Drops the reader's record index, so that the first request after a run reads the file anew.
    void clearResultIndex();
    // The files were removed for the reason the note gives (a flow run replaced their flow); an
    // empty note: the map has its files, or a transport run is writing them.
    void setConcentrationsGone(const QString& note);
    QString resultsGoneNote() const override { return m_goneNote; }
    // The file holds fewer output times than its run should have written
    // (ConcentrationFileShortfall), as found when the map last read it.
    QString incompleteResultsNote() const override { return m_goneNote.isEmpty() ? m_shortfallNote : QString(); }
    // The run's lines, then the shortfall of the file.
    QStringList legendNotes() const override;
    ZMt3dConc* concentration() const { return m_conc; }

    // The factories of the model tree: new maps from "Result Contours", stored maps when a
    // project opens.
    static void registerFactory();

    // Concentrations follow the transport model's input and its flow model's.
    bool modelChangedSinceRun() const override;

protected:
    // The transport time shown, in the model's time unit, with its date: a transport model's
    // outputs are not the flow model's steps.
    QString shownTimeNote() const override;

private:
    void createData(ZModflowData* model);
    // Takes what the file lacks again, from the reader's index.
    void takeFileShortfall();

    ZMt3dConc* m_conc = nullptr;
    VModflowContour* m_visual = nullptr;
    ZMt3dData* m_transport = nullptr;
    QString m_goneNote;
    QString m_shortfallNote;
};

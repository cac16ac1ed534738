#pragma once

#include "gui/widgets/XDialog.h"

#include <QList>

class QComboBox;
class QLabel;
class QPushButton;
class species;

// The "Select Data" dialog of a new result contour map: the caller fills the data types (each
// with its numeric id as item data); for concentration (id 3) the active species (each with its
// unique id as item data) and the phase are offered too. It keeps its place in the settings file
// it is handed.
class SelectResultContourItemDialog : public XDialog
{
    Q_OBJECT

public:
    SelectResultContourItemDialog(QWidget* parent, const QString& settingsFile, const QList<species>& activeSpecies);
    ~SelectResultContourItemDialog() override;

    // What the caller reads after an accepted run.
    int dataTypeId() const;
    int phase() const;
    QString speciesId() const;

    QLabel* label;
    QComboBox* cbDataType;
    QLabel* labelSpecies;
    QComboBox* cbSpecies;
    QLabel* labelPhase;
    QComboBox* cbPhase;
    QPushButton* pbOK;
    QPushButton* pbCancel;

public slots:
    void DataTypeChangedSlot(int index);

private:
    void buildForm();
};

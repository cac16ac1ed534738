#pragma once

#include "gui/widgets/XDialog.h"

class QComboBox;
class QDoubleValidator;
class QLineEdit;
class QPushButton;
class ZObjectData;

// Edits the placement transformation of a layer: the order of translation, scaling and rotation
// and their parameters, written into the data object's ZTransformationData at Apply or OK. The
// fields are the only pending state; Cancel keeps what Apply already applied.
class TransformationDialog : public XDialog
{
    Q_OBJECT

public:
    TransformationDialog(QWidget* parent, ZObjectData* data, QString settingsFile);

    // Makes the dialog the placement editor of shapefile layers (their setting table's
    // "Transformation" button), modal on the main window.
    static void installLayerEditor();

    QComboBox* cbOrder = nullptr;
    QLineEdit* leTX = nullptr;
    QLineEdit* leTY = nullptr;
    QLineEdit* leSX = nullptr;
    QLineEdit* leSY = nullptr;
    QLineEdit* leSF = nullptr;
    QLineEdit* leRX = nullptr;
    QLineEdit* leRY = nullptr;
    QLineEdit* leRA = nullptr;
    QPushButton* pbReset = nullptr;
    QPushButton* pbApply = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void applyClicked();
    void resetClicked();

private:
    struct Field {
        QLineEdit* edit;
        const char* name;  // as the refusal message names it
    };

    void buildForm();
    void loadParameters();
    // Writes the fields into the transformation and rebuilds the object; false (nothing
    // written) when a field holds no complete number.
    bool applyParameters();
    QList<Field> fields() const;

    ZObjectData* m_data;
    QDoubleValidator* m_lengthValidator = nullptr;
    QDoubleValidator* m_angleValidator = nullptr;
};

#pragma once

#include "support/RecordingInteraction.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowShapeRows.h"
#include "core/model/ModelDataStore.h"
#include "core/app/XEnum.h"
#include "core/storage/ZDatabase.h"
#include "core/tree/ZObjectData.h"
#include "support/ModalWatcher.h"
#include "core/model/SmallGridProject.h"
#include <gtest/gtest.h>
#include "gui/widgets/ValueInputDialog.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

// The small grid project of three layers with an array factory, stored-row readers and the
// recorded messages and save questions, shared by the cell-array tests.
namespace aquifertest {


inline QList<double> affine(const QList<double>& values, double scale, double offset)
{
    QList<double> out;
    for (double v : values)
        out << v * scale + offset;
    return out;
}

inline QList<double> filled(int count, double value)
{
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values << value;
    return values;
}

// The small grid project with three layers and two stress periods; the save question and the
// messages are recorded.
class AquiferProperty : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.m_qsDisplayName = "Valley";
        project.dis->NPER = 2;
        ZDatabase(path).createModelDataTable("ModelDataBackup");  // as an opened project has it
    }
    void TearDown() override
    {
    }

    std::unique_ptr<ZModflowAquiferProperty> array(int type = XEnum::MDT_HK, double defaultValue = 0.0001)
    {
        return std::make_unique<ZModflowAquiferProperty>(type, model.packageParts(), nullptr, "Horizontal Hydraulic Conductivity",
                                                         "Horizontal Hydraulic Conductivity [L/T]", defaultValue, 1,
                                                         1e-30, 1e30, QString(), false);
    }
    QList<double> stored(const QString& name, int layer, int period = -1)
    {
        QList<double> values;
        ModelDataStore::readDoubleList("m1", "ModelData", name, layer, period, -1, values);
        return values;
    }
    int rows(const QString& table, const QString& name)
    {
        return ZDatabase(path)
            .selectString(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Name = ?").arg(table), {name.toUpper()})
            .toInt();
    }
    // Layers 10 m thick: layer n from 100 - 10n down to 90 - 10n.
    void storeTenMetreLayers()
    {
        for (int layer = 0; layer < 3; ++layer) {
            ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_CellTop", layer, -1, -1, filled(6, 100.0 - 10 * layer));
            ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_CellBottom", layer, -1, -1, filled(6, 90.0 - 10 * layer));
        }
    }
    static ZPolygon2D square(double value)
    {
        return ZPolygon2D(QRectF(0, 0, 10, 10), value, 1);
    }

    SmallGridProject project{3};  // three layers
    ZModflowData& model = *project.model;
    const QString& path = project.path;
    // Messages recorded, the save question answered with `answer`.
    struct Interaction : testsupport::RecordingInteraction
    {
        Answer question(const QString& text, int, Answer, const QString& = QString()) override
        {
            questions << text;
            return answer;
        }
        Answer answer = Yes;
    } interaction;
    QStringList& messages = interaction.messages;
    UserInteraction::Answer& answer = interaction.answer;
    QStringList& questions = interaction.questions;
};

inline const QList<double> kValues{1, 2, 3, 4, 5, 6};

// Answers the value dialogs that open while it lives: each one's title and shown value are
// recorded, then it is accepted with `text` (and the scope choice) or, with an empty text, closed.
class ValueDialogAnswer
{
public:
    ValueDialogAnswer(const QString& text, int scope = 0)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, text, scope] {
            auto* dialog = qobject_cast<ValueInputDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen << dialog->windowTitle() + ": " + dialog->le0->text();
            scopeShown << dialog->comboBox->isVisibleTo(dialog);
            if (text.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->le0->setText(text);
            dialog->comboBox->setCurrentIndex(scope);
            dialog->accept();
        });
        timer.start(10);
    }
    QStringList seen;
    QList<bool> scopeShown;

private:
    QTimer timer;
};



}  // namespace aquifertest

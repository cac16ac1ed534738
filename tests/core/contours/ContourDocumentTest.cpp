#include "ContourGridModel.h"

#include "core/values/Base64ValueCodec.h"
#include "core/values/StoredDocumentDigest.h"
#include "core/model/ModelDataStore.h"

#include <QRegularExpression>

namespace {

class ContourDocumentTest : public ContourGridModel
{
protected:
    void SetUp() override
    {
        makeGrid(4, 3, 1, 10);
        contour->layers[0] = countingValues(12);
    }

    QByteArray storedDocument() const
    {
        QByteArray bytes;
        ModelDataStore::readByteArrayGlobal("m1", "ModelData", "MDT_HeadContourc1_XML", bytes);
        return bytes;
    }

    QString attribute(const QByteArray& document, const QString& name) const
    {
        const QRegularExpression pattern(QString("\\s%1=\"([^\"]*)\"").arg(name));
        const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(document));
        return match.hasMatch() ? match.captured(1) : QString();
    }

    std::unique_ptr<ListContour> reread()
    {
        auto copy = std::make_unique<ListContour>(model.get());
        EXPECT_TRUE(copy->readXML());
        return copy;
    }
};

TEST_F(ContourDocumentTest, LabelFactorsAreFoldedIntoSizeAndDistance)
{
    contour->m_contourLabelFontSize = 10;
    contour->m_contourLabelFontSizeFactor = 3;
    contour->m_contourLabelDistance = 100;
    contour->m_contourLabelDistanceFactor = 2;
    ASSERT_TRUE(contour->writeXML());
    auto copy = reread();
    EXPECT_FLOAT_EQ(copy->m_contourLabelFontSize, 30);
    EXPECT_FLOAT_EQ(copy->m_contourLabelDistance, 200);
    EXPECT_EQ(copy->m_contourLabelFontSizeFactor, 1);
    EXPECT_EQ(copy->m_contourLabelDistanceFactor, 1);
    copy->m_bChanged = true;
    ASSERT_TRUE(copy->writeXML());
    const QByteArray document = storedDocument();
    EXPECT_EQ(fromBase64Value(attribute(document, "m_contourLabelFontSizeFactor"), 0), 1);
    EXPECT_EQ(fromBase64Value(attribute(document, "m_contourLabelDistanceFactor"), 0), 1);
    EXPECT_FLOAT_EQ(fromBase64Value(attribute(document, "m_contourLabelFontSize"), 0.0f), 30);
}

TEST_F(ContourDocumentTest, LockedMapStoresItsGridAndValues)
{
    contour->m_ResolutionLevel = ZModflowContour::Native;
    ASSERT_TRUE(contour->UpdateContours(true));
    contour->Sync = 0;
    contour->m_x[1] = 1.0 / 3.0;  // a value that only an exact round trip keeps
    ASSERT_TRUE(contour->writeXML());
    EXPECT_FALSE(attribute(storedDocument(), "m_x").isEmpty());
    auto copy = reread();
    EXPECT_EQ(copy->Sync, 0);
    EXPECT_EQ(copy->serialDataVersion, 2);
    EXPECT_EQ(copy->m_x, contour->m_x);
    EXPECT_EQ(copy->m_y, contour->m_y);
    EXPECT_EQ(copy->m_z, contour->m_z);
    EXPECT_EQ(copy->Result2D, contour->Result2D);
    EXPECT_EQ(copy->nncol, 4);
    EXPECT_EQ(copy->nnrow, 3);
    // The stored grid stands: the copy has no values of its own to load.
    EXPECT_TRUE(copy->UpdateContours(true));
    EXPECT_EQ(copy->layerValueCalls, 0);
}

TEST_F(ContourDocumentTest, SynchronisedMapStoresNoLists)
{
    ASSERT_TRUE(contour->UpdateContours(true));
    ASSERT_TRUE(contour->writeXML());
    const QByteArray document = storedDocument();
    for (const char* name : {"m_x", "m_y", "m_z", "Result2D"})
        EXPECT_TRUE(attribute(document, name).isEmpty()) << name;
    auto copy = std::make_unique<ListContour>(model.get());
    copy->m_x = {7, 8};
    ASSERT_TRUE(copy->readXML());
    EXPECT_EQ(copy->m_x, QList<double>({7, 8}));
}

TEST_F(ContourDocumentTest, DocumentWithoutVersionHoldsPlainLists)
{
    contour->Sync = 0;
    contour->m_x = {1.5, 2.5};
    contour->Result2D = {3, 4};
    ASSERT_TRUE(contour->writeXML());
    QString document = QString::fromUtf8(storedDocument());
    document.remove(QRegularExpression("\\sserialdataversion=\"[^\"]*\""));
    document.replace(attribute(storedDocument(), "m_x"), toBase64Value(QList<double>({9.25, -1})));
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal("m1", "ModelData", "MDT_HeadContourc1_XML", document.toUtf8()));
    auto copy = reread();
    EXPECT_EQ(copy->serialDataVersion, 1);
    EXPECT_EQ(copy->m_x, QList<double>({9.25, -1}));
}

// The map's details keep the bytes of earlier versions (the digests are those of the element
// written when each attribute was still written by hand), every setting away from its default,
// locked with its lists and following the model without them.
TEST_F(ContourDocumentTest, DetailsKeepTheirBytes)
{
    contour->SkipDryArea = 0;
    contour->stressPeriod = 2;
    contour->timeStep = 3;
    contour->IgnoreInactiveCells = true;
    contour->m_ResolutionLevel = ZModflowContour::Native;
    contour->m_Reference = 1;
    contour->InvertReference = true;
    contour->ContourColorFill = true;
    contour->m_contourLineVisible = false;
    contour->m_contourLineColor = QColor(1, 2, 3);
    contour->m_contourLineWidth = 2;
    contour->m_contourLineOpacity = 50;
    contour->m_contourLabelLineWidth = 3;
    contour->m_contourLabelFontSize = 12;
    contour->m_contourLabelDistance = 80;
    contour->m_contourLabelVisible = false;
    contour->m_contourLabelNumberOfDigits = 2;
    contour->m_ContourLabelFormat = 1;
    contour->m_contourLabelColor = QColor(4, 5, 6);
    contour->m_contourLabelOpacity = 60;
    contour->m_contourLableOrientation = 0;
    contour->m_centered = true;
    contour->m_zetaMarkerVisible = false;
    contour->m_zetaMarkerColor = QColor(7, 8, 9);
    contour->m_zetaMarkerLineWidth = 4;
    contour->m_zetaMarkerSize = 12;
    contour->m_zetaMarkerOpacity = 70;
    contour->m_GWLVisible = false;
    contour->m_GWLColor = QColor(10, 11, 12);
    contour->m_GWLLineWidth = 5;
    contour->m_GWLOpacity = 80;
    contour->nnrow = 3;
    contour->nncol = 4;
    contour->m_x = {1.5, 2.5};
    contour->m_y = {-1, 0.25};
    contour->m_z = {10, 11};
    contour->Result2D = {3, 4};
    contour->isMultiSpecies = true;
    contour->is2D = true;
    contour->isTimeDependent = false;
    contour->resultFilename = "site.ucn";
    contour->SpeciesID = "chloride";
    contour->phase = 1;
    const QRegularExpression details("<Details [^>]*/>");
    const struct
    {
        int sync;
        const char* digest;
    } cases[] = {{0, "55a46abec205f05ad2c4bf78cb3090cb82a42cde"}, {1, "ac0d5b2b0b36621cac523261e07f515141933955"}};
    for (const auto& c : cases) {
        contour->Sync = c.sync;
        contour->m_bChanged = true;
        ASSERT_TRUE(contour->writeXML());
        const QByteArray element = details.match(QString::fromUtf8(storedDocument())).captured(0).toUtf8();
        EXPECT_EQ(documentDigest(element), c.digest)
            << "Sync " << c.sync << ":\n" << element.toStdString();
    }
}

TEST_F(ContourDocumentTest, SettingsRoundTripAndOtherElementsAreSkipped)
{
    contour->Sync = 1;
    contour->layer = 0;
    contour->m_contourLineColor = QColor(10, 20, 30);
    contour->ContourColorFill = true;
    contour->resultFilename = "heads.bin";
    contour->m_contourLabelOpacity = 42.5f;
    contour->m_Classification.ValueColorMap.insert(5.0, Qt::red);
    contour->m_Classification.PlotFlags = {true};
    ASSERT_TRUE(contour->writeXML());
    QByteArray document = storedDocument();
    document.replace("<Details", "<Unknown a=\"1\"><Inner/></Unknown><Details");
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal("m1", "ModelData", "MDT_HeadContourc1_XML", document));
    auto copy = reread();
    EXPECT_EQ(copy->Sync, 1);
    EXPECT_EQ(copy->m_contourLineColor, QColor(10, 20, 30));
    EXPECT_TRUE(copy->ContourColorFill);
    EXPECT_EQ(copy->resultFilename, "heads.bin");
    EXPECT_FLOAT_EQ(copy->m_contourLabelOpacity, 42.5f);
    EXPECT_EQ(copy->m_Classification.ValueColorMap.value(5.0), QColor(Qt::red));
    EXPECT_FALSE(copy->m_bChanged);
}

TEST_F(ContourDocumentTest, UnchangedMapWritesNothingUntilDeleted)
{
    ASSERT_TRUE(contour->writeXML());
    ASSERT_TRUE(contour->DeleteFromDB());
    EXPECT_TRUE(storedDocument().isEmpty());
    contour->m_bChanged = false;
    EXPECT_TRUE(contour->writeXML());
    EXPECT_TRUE(storedDocument().isEmpty());
    ASSERT_TRUE(contour->DeleteFromDB());
    EXPECT_TRUE(contour->writeXML());
    EXPECT_FALSE(storedDocument().isEmpty());
}

TEST_F(ContourDocumentTest, MissingOrDamagedDocumentIsNotRead)
{
    auto copy = std::make_unique<ListContour>(model.get());
    EXPECT_FALSE(copy->readXML());
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal("m1", "ModelData", "MDT_HeadContourc1_XML", "<ObjectData><Details"));
    EXPECT_FALSE(copy->readXML());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith("ZModflowContour::readXML: ")) << messages.first().toStdString();
}

TEST_F(ContourDocumentTest, NewContourTakesTheModelsStateAndDiagonal)
{
    model->grid().currentLayer = 2;
    model->grid().currentStressPeriod = 3;
    ListContour fresh(model.get());
    EXPECT_EQ(fresh.layer, 2);
    EXPECT_EQ(fresh.stressPeriod, 3);
    EXPECT_TRUE(fresh.m_bChanged);
    const double diagonal = std::sqrt(40.0 * 40.0 + 30.0 * 30.0);
    EXPECT_FLOAT_EQ(fresh.m_contourLabelFontSize, float(0.005 * diagonal));
    EXPECT_FLOAT_EQ(fresh.m_contourLabelDistance, float(0.05 * diagonal));
    EXPECT_EQ(fresh.GetCellValue(7), ZModflowContour::kNoValue);
    fresh.m_qsDescription.clear();
    const auto variables = fresh.getVariables(0, 0, 0);
    ASSERT_EQ(variables.size(), 1);
    EXPECT_EQ(variables.first().second, "MDT_HeadContour");
}

}  // namespace

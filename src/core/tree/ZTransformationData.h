#pragma once

#include <QList>

class QXmlStreamReader;
class QXmlStreamWriter;

// Planar similarity transformation of a data object's own coordinates into map coordinates:
// a translation, a scaling about a centre and a rotation about a centre, in a chosen order.
// The record only holds the parameters; z components and the axis are kept and stored but
// take no part in the planar transformation.
class ZTransformationData
{
public:
    // Order of the three steps; the values are the codes stored in project files.
    enum Order {
        TranslateScaleRotate = 0,
        TranslateRotateScale = 1,
        RotateTranslateScale = 2,
        RotateScaleTranslate = 3,
        ScaleTranslateRotate = 4,
        ScaleRotateTranslate = 5
    };

    ZTransformationData();
    virtual ~ZTransformationData();

    // Texts of the order codes as the transformation dialog lists them, in code order.
    static QStringList orderTexts();

    // Carries (x, y) through the three steps in the order of m_transformationOrder;
    // an unknown order code leaves the point unchanged.
    void apply(double& x, double& y) const;

    // Element "Transformation" (the shapefile object stores its record with it); absent
    // attributes keep the record's values.
    void writeXML(QXmlStreamWriter& writer) const;
    void readXML(QXmlStreamReader& reader, bool readNext);

    double m_Angle = 0;                 // degrees, counter-clockwise
    double m_scale = 1;
    QList<double> translate{0, 0, 0};
    QList<double> m_RotationCenter{0, 0, 0};
    QList<double> m_RotationAxis{0, 0, 1};
    QList<double> m_ScalingCenter{0, 0, 0};
    int m_transformationOrder = TranslateScaleRotate;

private:
    void applyTranslation(double& x, double& y) const;
    void applyScaling(double& x, double& y) const;
    void applyRotation(double& x, double& y) const;
};

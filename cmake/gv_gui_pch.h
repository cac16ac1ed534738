// Headers that most files of the interface library include: compiled once per target.
#pragma once
#ifdef __cplusplus
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QHBoxLayout>
#include <vtkNew.h>
#include <vtkSmartPointer.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>
#endif

// Headers that most translation units of the program include: compiled once.
#pragma once
#ifdef __cplusplus
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
#include <QtXml>
#include <vtkSmartPointer.h>
#include <vtkNew.h>
#include <vtkObject.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>
#endif

#pragma once

#include <QImage>

class QFrame;
class QPushButton;
class QWidget;

// Shared build of the colour buttons: a framed swatch and a square "..." button side by side.
QFrame* buildColorSwatchRow(QWidget* owner, QPushButton** button);

// Scales the picture to the swatch and makes it the swatch's background.
void paintSwatchPicture(QFrame* swatch, const QImage& picture, Qt::TransformationMode mode);

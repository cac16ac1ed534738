#pragma once

#include <QObject>
#include <QTimer>

#include <vtkInteractorStyleTrackballCamera.h>

class QWidget;
class VObject;
class XSDialog;
class vtkCellPicker;

// The mouse and keys of a cross-section window's view: the left button drags the section (or
// the section cursor, pasting copied values on the way), the wheel and a right drag zoom, letter
// keys pan, a click moves the cursor, a double click (two presses within 500 ms) raises event
// 1001 for the window's command, and a right click on the cursor opens the edited package's cell
// editor. Nothing geographic: no base maps, no coordinate read-out.
class XCrossSectionInteractorStyleTrackball : public QObject, public vtkInteractorStyleTrackballCamera
{
    Q_OBJECT

public:
    static XCrossSectionInteractorStyleTrackball* New();
    vtkTypeMacro(XCrossSectionInteractorStyleTrackball, vtkInteractorStyleTrackballCamera);

    void OnChar() override;
    void OnMouseMove() override;
    void OnLeftButtonDown() override;
    void OnLeftButtonUp() override;
    void OnMiddleButtonDown() override {}
    void OnMiddleButtonUp() override { ViewChanged = false; }
    void OnRightButtonDown() override;
    void OnRightButtonUp() override;
    void OnMouseWheelForward() override;
    void OnMouseWheelBackward() override;
    void OnKeyUp() override {}

    void UpdateCursor();
    void HoverPick(const QString& className);

    QWidget* SectionView = nullptr;
    XSDialog* SectionWindow = nullptr;
    int State = 0;
    int ClickCount = 0;
    int PanDirection = 0;
    int HoverIndex = -1;
    VObject* HoverVisual = nullptr;
    bool LeftButtonDown = false;
    bool RightButtonDown = false;
    bool ViewChanged = false;
    bool Zoomed = false;
    int ShiftHeld = 0;
    int KeyUpdateDelay = 500;
    int WheelUpdateDelay = 200;
    QTimer ClickTimer;
    QTimer PanTimer;
    QTimer UpdateTimer;
    QTimer CursorMovedTimer;

signals:
    void CursorMoved();

public slots:
    void Update();
    void PanCamera();
    void ResetClicks() { ClickCount = 0; }

protected:
    XCrossSectionInteractorStyleTrackball();
    ~XCrossSectionInteractorStyleTrackball() override;

private:
    void eventWorldPoint(double world[3]);
    vtkCellPicker* m_hoverPicker = nullptr;
};

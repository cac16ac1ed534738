// Registers the VTK object factories (OpenGL render window, interactor, interactor styles,
// fonts) once for the whole program. Done here rather than with per-target compile definitions
// so that compiler command lines carry no build-folder paths, which would defeat ccache between
// checkouts in different folders.
#include <vtkAutoInit.h>

VTK_MODULE_INIT(vtkRenderingOpenGL2)
VTK_MODULE_INIT(vtkRenderingUI)
VTK_MODULE_INIT(vtkInteractionStyle)
VTK_MODULE_INIT(vtkRenderingFreeType)

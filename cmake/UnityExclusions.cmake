# The unity build compiles each target's sources in batches; a source whose file-scope helpers
# (anonymous namespace or static) share a name with another source of the same target is
# compiled on its own. scripts/unity-clashes prints this list from the sources.
set(GV_UNITY_EXCLUDED
  ${CMAKE_SOURCE_DIR}/bench/model/DiscretizationBench.cpp
  ${CMAKE_SOURCE_DIR}/bench/packages/AquiferPropertyBench.cpp
  ${CMAKE_SOURCE_DIR}/src/core/app/ClimateRecords.cpp
  ${CMAKE_SOURCE_DIR}/src/core/app/ProjectFileInspection.cpp
  ${CMAKE_SOURCE_DIR}/src/core/app/ZProjectFile.cpp
  ${CMAKE_SOURCE_DIR}/src/core/app/ZProjectLock.cpp
  ${CMAKE_SOURCE_DIR}/src/core/model/ZModflowDiscretization.cpp
  ${CMAKE_SOURCE_DIR}/src/core/model/ZModflowDiscretizationBuild.cpp
  ${CMAKE_SOURCE_DIR}/src/core/model/ZModflowDiscretizationFile.cpp
  ${CMAKE_SOURCE_DIR}/src/core/model/ZModflowPackage.cpp
  ${CMAKE_SOURCE_DIR}/src/core/model/ZModflowPackageApply.cpp
  ${CMAKE_SOURCE_DIR}/src/core/model/ZModflowPackageShapes.cpp
  ${CMAKE_SOURCE_DIR}/src/core/model/ZModflowPackageStorage.cpp
  ${CMAKE_SOURCE_DIR}/src/core/model/ZModflowUtility.cpp
  ${CMAKE_SOURCE_DIR}/src/core/packages/ZModflowAquiferProperty.cpp
  ${CMAKE_SOURCE_DIR}/src/core/packages/ZModflowArrayRecords.cpp
  ${CMAKE_SOURCE_DIR}/src/core/shapes/ShapeEditing.cpp
  ${CMAKE_SOURCE_DIR}/src/gui/app/Mainform.cpp
  ${CMAKE_SOURCE_DIR}/src/gui/common/MessageBoxInteraction.cpp
  ${CMAKE_SOURCE_DIR}/src/gui/common/XCanvas3D.cpp
  ${CMAKE_SOURCE_DIR}/src/gui/common/XProgressBar.cpp
  ${CMAKE_SOURCE_DIR}/src/gui/common/XStatusBarLabels.cpp
  ${CMAKE_SOURCE_DIR}/src/gui/model/GeoreferenceDialog.cpp
  ${CMAKE_SOURCE_DIR}/src/gui/model/LayerPropertyDialog.cpp
  ${CMAKE_SOURCE_DIR}/src/gui/model/NewModelDialog.cpp
  ${CMAKE_SOURCE_DIR}/src/gui/model/StressPeriodDataDialog.cpp
  ${CMAKE_SOURCE_DIR}/src/gui/model/TimeDialog.cpp
  ${CMAKE_SOURCE_DIR}/src/gui/packages/VModflowPackage.cpp
  ${CMAKE_SOURCE_DIR}/src/gui/shapes/GetDataAlongPolylinesDialog.cpp
  ${CMAKE_SOURCE_DIR}/src/gui/tree/PreferencesDialog.cpp
  ${CMAKE_SOURCE_DIR}/src/tools/common/GageProbeTask.cpp
  ${CMAKE_SOURCE_DIR}/src/tools/tierblend/TierBlendTask.cpp
  ${CMAKE_SOURCE_DIR}/tests/core/model/ShapeValueApplicationTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/core/model/ZModflowShapeCellsTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/core/shapes/PolylineGeometryTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/core/shapes/ShapeTextBlockTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/core/shapes/ShapeXmlTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/gui/model/GeoreferenceDialogTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/gui/model/LayerAndPeriodDataDialogTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/gui/model/PolygonDrawingTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/gui/model/TimeDialogTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/gui/shapes/ShapeVisualTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/gui/shapes/TexturedQuadsTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/tools/PoolProbeTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/tools/ReachProbeTest.cpp
)
set_source_files_properties(${GV_UNITY_EXCLUDED}
  DIRECTORY ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/bench
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

// The framework's persistent classes as one list of {identifier, class}, in
// the order of its class tables, so that every table over them (the
// framework's own, and those of programs that read the same files with
// classes of their own in some places) is written from the one list.
//
// HUX_FRAMEWORK_OBJECT_ROWS (ROW, EXTRA) expands ROW (identifier, class) for
// each window-object, window and constraint class of frameworkObjectTable,
// and EXTRA (identifier, class) for the chart placeholder and the plain
// window object, which that table leaves out, where a table that has them
// lists them. HUX_FRAMEWORK_DATA_ROWS (ROW) does the same for the data
// classes. The classes are those of objects/HuxFramework.hpp.
#pragma once

#define HUX_FRAMEWORK_OBJECT_ROWS(ROW, EXTRA) \
  ROW(24, HuxBignum)                          \
  ROW(1, HuxBorder)                           \
  ROW(2, HuxButton)                           \
  EXTRA(30, HuxChart)                         \
  ROW(1008, HuxComboBox)                      \
  ROW(3, HuxDate)                             \
  ROW(4, HuxFormattedString)                  \
  ROW(23, HuxGroup)                           \
  ROW(1011, HuxHzList)                        \
  ROW(5, HuxIcon)                             \
  ROW(20, HuxImage)                           \
  ROW(6, HuxInteger)                          \
  ROW(7, HuxMaximizeButton)                   \
  ROW(8, HuxMinimizeButton)                   \
  ROW(1018, HuxNotebook)                      \
  ROW(19, HuxPopUpItem)                       \
  ROW(1002, HuxPopUpMenu)                     \
  ROW(1012, HuxProgressBar)                   \
  ROW(11, HuxPrompt)                          \
  ROW(1003, HuxPullDownItem)                  \
  ROW(1004, HuxPullDownMenu)                  \
  ROW(12, HuxReal)                            \
  ROW(1005, HuxScrollBar)                     \
  ROW(1017, HuxSpinControl)                   \
  ROW(1015, HuxStatusBar)                     \
  ROW(13, HuxString)                          \
  ROW(1006, HuxSystemButton)                  \
  ROW(1013, HuxTable)                         \
  ROW(1023, HuxTableHeader)                   \
  ROW(1014, HuxTableRecord)                   \
  ROW(15, HuxText)                            \
  ROW(27, HuxTreeItem)                        \
  ROW(1024, HuxTreeList)                      \
  ROW(16, HuxTime)                            \
  ROW(17, HuxTitle)                           \
  ROW(1009, HuxToolBar)                       \
  ROW(9, HuxUTime)                            \
  ROW(1010, HuxVtList)                        \
  ROW(1007, HuxWindow)                        \
  EXTRA(18, HuxWindowObject)                  \
  ROW(22, HuxDialogWindow)                    \
  ROW(2011, HuxMDIWindow)                     \
  ROW(21, HuxMessageWindow)                   \
  ROW(2010, HuxScrolledWindow)                \
  ROW(2003, HuxGeometryManager)               \
  ROW(1020, HuxAttachment)                    \
  ROW(1021, HuxDimensionConstraint)           \
  ROW(1022, HuxRelativeConstraint)

#define HUX_FRAMEWORK_DATA_ROWS(ROW) \
  ROW(3111, HuxBignumData)           \
  ROW(3112, HuxBitmapData)           \
  ROW(3121, HuxCodeSetData)          \
  ROW(3102, HuxDateData)             \
  ROW(3113, HuxIconData)             \
  ROW(3103, HuxIntegerData)          \
  ROW(3107, HuxLanguageData)         \
  ROW(3108, HuxLocaleData)           \
  ROW(3114, HuxMouseData)            \
  ROW(3104, HuxRealData)             \
  ROW(3110, HuxScrollData)           \
  ROW(3105, HuxStringData)           \
  ROW(3106, HuxTimeData)             \
  ROW(3109, HuxUTimeData)

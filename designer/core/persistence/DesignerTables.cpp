// The rows written as constants from the framework's one list of its
// classes, the identifier as a number, so that the tables stand before any
// constructor of the program runs. A design-time twin takes over its
// class's row by a specialisation of DesignerReader beside it; every other
// row keeps the framework's reader.
#include "core/persistence/DesignerTables.hpp"

#include "core/documents/DesignerApplicationData.hpp"
#include "core/documents/DesignerHelpData.hpp"
#include "editors/DesignerButtons.hpp"
#include "editors/DesignerWindows.hpp"
#include "objects/HuxFramework.hpp"
#include "objects/HuxFrameworkClassRows.hpp"

namespace {

template <class FrameworkClass>
struct DesignerReader {
  static constexpr auto function = FrameworkClass::Read;
};

template <>
struct DesignerReader<HuxButton> {
  static constexpr auto function = DesignerButton::Read;
};
template <>
struct DesignerReader<HuxWindow> {
  static constexpr auto function = DesignerWindow::Read;
};
template <>
struct DesignerReader<HuxWindowObject> {
  static constexpr auto function = DesignerWindowObject::Read;
};

}  // namespace

#define DESIGNER_TABLE_ROW(id, Class) {id, Class::className, DesignerReader<Class>::function},

constexpr HuxReadFunctionStruct designerDataTable[] = {
    HUX_FRAMEWORK_DATA_ROWS(DESIGNER_TABLE_ROW)
    {4600, "ApplicationData", DesignerApplicationData::Read},
    {3116, "HuxHelpData", DesignerHelpData::Read},
    {},
};

constexpr HuxReadFunctionStruct designerObjectTable[] = {
    HUX_FRAMEWORK_OBJECT_ROWS(DESIGNER_TABLE_ROW, DESIGNER_TABLE_ROW){},
};

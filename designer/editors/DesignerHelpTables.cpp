/*
 * Gathers the property tables into one list; a key that several tables share is titled from the
 * earliest of them.
 */
#include "editors/DesignerHelpTables.hpp"

#include "core/sheet/DesignerPropertyTables.hpp"
#include "editors/DesignerButtons.hpp"
#include "editors/DesignerCommonProperties.hpp"
#include "editors/DesignerWindowProperties.hpp"

const PropertyDescriptor* const helpTopicTables[] = {commonTable, windowTable, buttonTable, applicationDataTable,
                                                     helpDataTable, nullptr};

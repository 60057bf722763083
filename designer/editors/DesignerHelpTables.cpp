#include "editors/DesignerHelpTables.hpp"

#include "editors/DesignerCommonProperties.hpp"
#include "editors/DesignerWindowProperties.hpp"

const PropertyDescriptor* const helpTopicTables[] = {commonTable, windowTable, nullptr};

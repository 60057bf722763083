#include "editors/DesignerHelpTables.hpp"

#include "editors/DesignerButtons.hpp"
#include "editors/DesignerCommonProperties.hpp"
#include "editors/DesignerWindowProperties.hpp"

const PropertyDescriptor* const helpTopicTables[] = {commonTable, windowTable, buttonTable, nullptr};

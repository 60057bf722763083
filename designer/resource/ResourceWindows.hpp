// The windows of the designer's resource file "vdesign.vrn", each built
// from framework objects in a source of its own, and the file as a whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ResourceHelp.hpp"

class HuxObjectPersistence;
class HuxStorage;
class HuxWindow;

namespace vresource {

// The designer's main window "DesignerControl": menus, tool bar, object
// palette and help bar. The caller owns it.
HuxWindow* BuildDesignerControl();
// The help topics of the main window's commands.
const std::vector<HelpTopic>& DesignerControlTopics();

// One topic per attribute key of the property tables that have topics.
const std::vector<HelpTopic>& PropertyHelpTopics();

// The object browser "HuxBrowser" with its tree list "TreeList"; null until
// it is built.
HuxWindow* BuildBrowserWindow();
// The hierarchy editor "HuxHierarchyEditor": its tree list "TreeList" and
// the buttons of its commands ("AddButton", "DeleteButton" and the others).
HuxWindow* BuildHierarchyEditor();
// The property sheet "HuxPropertySheet", its first child "APPLY_BUTTON"
// (P_APPLY), then "UNDO_BUTTON" (P_UNDO).
HuxWindow* BuildPropertySheetWindow();
// The code view "CodeViewWindow": the notebook "CodeNotebook" with the
// pages "CPP_Page", "HPP_Page" and "INC_Page", each holding its text
// ("CPP_Text" and the others) and its buttons ("CPP_Template",
// "CPP_Generated" and the others); "GenerateButton" and "CancelButton".
HuxWindow* BuildCodeViewWindow();
// The password dialogs "VerifyPassword" and "ChangePassword".
HuxWindow* BuildVerifyPassword();
HuxWindow* BuildChangePassword();
// The browser's pictures: "FolderClosed", "FolderOpen" and one "<class>16"
// per class it shows; 0 or the persistence's error.
int32_t WriteBrowserPictures(HuxObjectPersistence& persistence);
// "~ApplicationData~SignatureStamp", the text every saved document starts
// with; 0 or the storage's error.
int32_t WriteSignatureStamp(HuxStorage& storage);
// "~ApplicationData~SourceCode" with the code templates "Hpp", "Inc" and
// "ApplicationMain" (templates/); 0 or the storage's error.
int32_t WriteCodeTemplates(HuxStorage& storage);

// Writes the whole file anew at the path; 0, or the step that failed (1 the
// storage, 2 a window, 3 the help topics, 4 the save).
int32_t WriteResourceFile(const std::string& path);

}  // namespace vresource

// The designer's own code templates, as the build stores them in its
// resource file: the sources they give for a small document, compared with
// the texts kept in golden/, and the rules their lines keep so that each
// directive is read as one and each block is closed.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../designer_store_support.hpp"
#include "designer_app_support.hpp"
#include "core/HuxMacroLanguage.hpp"
#include "core/HuxSymbol.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/codegen/HuxCodeTemplates.hpp"
#include "core/documents/DesignerApplicationData.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "editors/DesignerButtons.hpp"
#include "editors/DesignerWindows.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxDialogWindow.hpp"

#if defined(VORN_DESIGNER_RESOURCE) && defined(VORN_CODE_GOLDEN_DIR)

namespace {

using Persistence = HuxDesignerPersistence;

std::string Golden(const std::string& name) {
  const std::string path = filetest::Join(VORN_CODE_GOLDEN_DIR, name);
  EXPECT_TRUE(filetest::Exists(path)) << path;
  return filetest::Exists(path) ? filetest::ReadFile(path) : std::string();
}

std::string StoredTemplate(const char* name) {
  char* text = HuxCodeTemplates::Read(name);
  std::string copy = text != nullptr ? text : "(none)";
  std::free(text);
  return copy;
}

class CodeTemplates : public designerstore::StoreTest {
 protected:
  void SetUp() override {
    out = Path("out");
    temp.MakeDirectory("out");
  }

  // The window Main, designed with a button whose action is the user
  // function OnOK, and the dialog About, as the designer stores them.
  void StoreWindows() {
    Persistence persistence(document.get(), designerDataTable, designerObjectTable);
    DesignerWindow main(2, 2, 30, 8);
    main.SetStringID("Main");
    auto* ok = new DesignerButton(2, 4, 10, 1, nullptr, new HuxStringData("OK"));
    ok->SetStringID("OK");
    ok->SetUserFunctionName("OnOK");
    main.Add(ok);
    ASSERT_EQ(main.Write(&persistence), 0);
    HuxDialogWindow about(4, 4, 30, 6);
    about.SetStringID("About");
    ASSERT_EQ(about.Write(&persistence), 0);
  }

  void StoreData(const char* includes, const char* helpObject, const char* windows,
                 const char* persistName = "UserPersist") {
    Persistence persistence(document.get());
    DesignerApplicationData data("MyApp", out.c_str(), "MyApp.vrn");
    data.SetPair("PERSIST_NAME", persistName);
    data.SetPair("INCLUDES", includes);
    data.SetPair("HELPOBJECT", helpObject);
    data.SetPair("WINDOWS", windows);
    ASSERT_EQ(data.Write(&persistence), 0);
  }

  std::string Written(const std::string& extension) const {
    const std::string path = filetest::Join(out, "MyApp" + extension);
    return filetest::Exists(path) ? filetest::ReadFile(path) : "(none)";
  }

  designertest::DesignerResourceScope templates;  // the built resource file's templates
  std::unique_ptr<HuxDesignerStorage> document;
  std::string out;
};

// What the goldens show: the guard from BASENAME; one quoted include per
// INCLUDES word; the persistence declared and defined; the help lines only
// with a help object; the data file and each window inside R"(...)", one
// block per window with its class; the five arrays each closed by its end
// row, also when nothing fills them.
TEST_F(CodeTemplates, TheWrittenSourcesAreTheGoldenOnes) {
  struct Case {
    const char* what;
    bool windows;  // the document holds Main and About, else nothing
    const char* includes;
    const char* helpObject;
    const char* windowNames;
    const char* sources;  // golden stem of the .hpp and .cpp
    const char* inc;      // golden stem of the .inc
  } cases[] = {
      {"no includes, no help object", true, nullptr, nullptr, "Main", "bare", "windows"},
      {"two includes, a help object, two windows", true, "app_declarations.hpp more.hpp", "appHelp", "Main, About",
       "full", "windows"},
      {"an empty document: every table only its end row", false, nullptr, nullptr, "Main", "bare", "empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    document = NewStorage(std::string(c.sources) + c.inc + ".vrn");
    if (c.windows) StoreWindows();
    StoreData(c.includes, c.helpObject, c.windowNames);
    std::string message;
    ASSERT_EQ(Persistence(document.get()).GenerateCode(&message), Persistence::generateDone) << message;
    EXPECT_EQ(Written(".hpp"), Golden(std::string(c.sources) + ".hpp.golden"));
    EXPECT_EQ(Written(".inc"), Golden(std::string(c.inc) + ".inc.golden"));
    EXPECT_EQ(Written(".cpp"), Golden(std::string(c.sources) + ".cpp.golden"));
    for (const char* extension : {".hpp", ".inc", ".cpp"})
      EXPECT_EQ(Written(extension).find('\r'), std::string::npos) << extension;
  }
}

#if defined(VORN_HOST_CXX) && defined(VORN_FRAMEWORK_DIR)
// The generated main has locals of its own (the storage, the persistence,
// the window manager, the main window, its answer): a persistence or help
// object named as one of them must still reach the program's global, so
// the sources compile, warning-free, whatever the names.
TEST_F(CodeTemplates, TheSourcesCompileWhenTheGlobalsAreNamedAsTheMainsLocals) {
  struct Case {
    const char* persistName;
    const char* helpObject;
  } cases[] = {{"UserPersist", "appHelp"}, {"persistence", "storage"}, {"manager", "mainWindow"},
               {"answer", "window"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.persistName);
    document = NewStorage(std::string(c.persistName) + ".vrn");
    StoreWindows();
    StoreData("declarations.hpp", c.helpObject, "Main, About", c.persistName);
    std::string message;
    ASSERT_EQ(Persistence(document.get()).GenerateCode(&message), Persistence::generateDone) << message;
    // The developer's half: the button's user function.
    temp.WriteFile("out/declarations.hpp", "#pragma once\nint32_t OnOK(HuxWindowObject*, HuxEventStruct&, int32_t);\n");
    const std::string command = std::string("\"" VORN_HOST_CXX "\" -m32 -std=c++17 -fsyntax-only -Wall -Wextra -Werror") +
                                " -I\"" VORN_FRAMEWORK_DIR "\" -I\"" + out + "\" \"" + filetest::Join(out, "MyApp.cpp") +
                                "\" 2>\"" + filetest::Join(out, "compile.txt") + "\"";
    EXPECT_EQ(std::system(command.c_str()), 0) << filetest::ReadFile(filetest::Join(out, "compile.txt"));
  }
}
#endif

// ------------------------------------------------------------ the line rules

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The directive's name, upper case: its first word after the "$".
std::string DirectiveName(const std::string& line) {
  std::string name;
  for (size_t i = 1; i < line.size() && std::string(" \t,\r();").find(line[i]) == std::string::npos; ++i)
    name += static_cast<char>(std::toupper(static_cast<unsigned char>(line[i])));
  return name;
}

// The lines that break a rule, with their numbers. The passes read a "$"
// as a directive only right after a line end read as text: not on the
// first line, not after an empty line, and not after a line that begins
// with "$" itself (another directive, or references alone such as "$(NAME)",
// which the first pass reads as an unknown directive and passes on).
std::vector<std::string> LineFaults(const std::string& text) {
  std::vector<std::string> faults;
  const std::vector<std::string> lines = Lines(text);
  bool repeating = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string at = "line " + std::to_string(i + 1) + ": ";
    if (line.empty() || line[0] != '$') continue;
    if (i == 0)
      faults.push_back(at + "a directive on the first line");
    else if (lines[i - 1].empty())
      faults.push_back(at + "a directive after an empty line");
    else if (lines[i - 1][0] == '$')
      faults.push_back(at + "a directive after a line that begins with $");
    const std::string name = DirectiveName(line);
    if (name == "REPEAT") {
      if (repeating) faults.push_back(at + "a $REPEAT inside a $REPEAT");
      repeating = true;
    } else if (name == "ENDREPEAT") {
      if (!repeating) faults.push_back(at + "a $ENDREPEAT without its $REPEAT");
      repeating = false;
    }
  }
  if (repeating) faults.push_back("a $REPEAT without its $ENDREPEAT");
  return faults;
}

std::string Expanded(const char* text) {
  HuxMacroLanguage language;
  language.Add(new HuxMacro("X", "1 2"));
  char* expanded = language.RunMacros(text);
  std::string copy = expanded != nullptr ? expanded : "(none)";
  std::free(expanded);
  return copy;
}

TEST(CodeTemplateLines, EachStoredTemplateKeepsTheLineRules) {
  designertest::DesignerResourceScope templates;
  for (const char* name : {"Hpp", "Inc", "ApplicationMain"}) {
    SCOPED_TRACE(name);
    const std::string text = StoredTemplate(name);
    ASSERT_NE(text, "(none)");
    EXPECT_EQ(LineFaults(text), std::vector<std::string>());
  }
}

// Each rule stands for a way the passes misread a block: it is not
// repeated, its directive lines come out as text, or the rest of the
// template is repeated with it.
TEST(CodeTemplateLines, EachFaultTheRulesFindIsAMisreadBlock) {
  struct Case {
    const char* text;
    std::vector<std::string> faults;
    const char* expanded;  // with X = "1 2"
  } cases[] = {
      {"a\n$REPEAT X\nb $(X)\n$ENDREPEAT\nc\n", {}, "a\nb 1\nb 2\nc\n"},
      {"a\n\t$(X)\n$repeat X\nb $(X)\n$EndRepeat\nc\n", {}, "a\n\t1 2\nb 1\nb 2\nc\n"},
      {"$REPEAT X\nb $(X)\n$ENDREPEAT\nc\n", {"line 1: a directive on the first line"}, "$REPEAT X\nb 1 2\nc\n"},
      {"a\n\n$REPEAT X\nb $(X)\n$ENDREPEAT\nc\n", {"line 3: a directive after an empty line"},
       "a\n\n$REPEAT X\nb 1 2\nc\n"},
      {"a\n$(X)\n$REPEAT X\nb $(X)\n$ENDREPEAT\nc\n", {"line 3: a directive after a line that begins with $"},
       "a\n1 2\nb 1 2\nc\n"},  // the block's lines are read as directives only by the last pass
      {"a\n$REPEAT X\nb $(X)\nc\n", {"a $REPEAT without its $ENDREPEAT"}, "a\nb 1\nc\nb 2\nc\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LineFaults(c.text), c.faults);
    EXPECT_EQ(Expanded(c.text), c.expanded);
  }
}

}  // namespace

#endif

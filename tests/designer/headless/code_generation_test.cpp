// Generating a document's sources: the required pairs, the values that may
// not reach a source, the paths, the table macros scanned from the storage,
// the line ends, and writes that fail on the way leaving the old sources.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../designer_store_support.hpp"
#include "designer_twin_support.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/codegen/HuxAsciiFile.hpp"
#include "core/documents/DesignerApplicationData.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "foundation/HuxCodeSetData.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxSystemCalls.hpp"

namespace {

using Persistence = HuxDesignerPersistence;

// Templates small enough to read a result at a glance.
constexpr const char* kHpp = "H $(BASENAME) $(PERSIST_NAME) <$(INCLUDES)>\r\n";
// Each letter heads one table, so an absent table leaves only its heading and the result shows
// which macro produced which row. The last block prints "functions" only if USER_FUNCTION_TABLE is
// defined, which tells an absent macro from an empty one.
constexpr const char* kInc =
    "O:\r\n$(OBJECT_TABLE)D:\r\n$(DATA_TABLE)U:\r\n$(USER_FUNCTION_TABLE)J:\r\n$(USER_OBJECT_TABLE)"
    "C:\r\n$(COMPARE_FUNCTION_TABLE)end\r\n$ifdef USER_FUNCTION_TABLE\r\nfunctions\r\n$endif\r\n";
// The brackets show where a list begins and ends, even when it holds several words or none.
// DIRECTORY comes last, so an empty one leaves a blank before the line end.
constexpr const char* kCpp = "C $(DATAFILES) [$(WINDOWS)] [$(WINDOW_CLASS)] $(DIRECTORY)\r\n";

// Creates an untagged stream in the storage's current directory. The file belongs to the storage
// and goes back through CloseObject.
void WriteText(HuxFileSystem& fileSystem, const char* name, const char* text) {
  HuxFile* file = fileSystem.OpenObject(name, HUX_FILE_READ_WRITE | HUX_FILE_CREATE, nullptr, 0);
  ASSERT_NE(file, nullptr);
  file->Write(text);
  EXPECT_EQ(file->error, 0);
  fileSystem.CloseObject(file);
}

// A tagged stream, as an object stores the names it uses.
void WriteTagged(HuxFileSystem& fileSystem, const char* name, const char* tag, int16_t id) {
  // The generator takes the name for the source from the tag, while the stream's own name, such as
  // "userFunction", decides which table it goes to. The content "x" plays no part in the results.
  HuxFile* file = fileSystem.OpenObject(name, HUX_FILE_READ_WRITE | HUX_FILE_CREATE, tag, id);
  ASSERT_NE(file, nullptr);
  file->Write("x");
  fileSystem.CloseObject(file);
}

// The templates in "~ApplicationData~SourceCode"; a null text leaves that
// one out.
void StoreTemplates(HuxFileSystem& resource, const char* hpp, const char* inc, const char* cpp) {
  resource.ChangeDirectory("~", nullptr, 0);
  // Removes what an earlier call stored, so a test can store the templates again with one of them
  // left out. The root has to be current first, as the name is relative.
  resource.RemoveDirectory("ApplicationData", true);
  ASSERT_EQ(resource.MakeDirectory("ApplicationData", nullptr, 0), 0);
  resource.ChangeDirectory("ApplicationData", nullptr, 0);
  ASSERT_EQ(resource.MakeDirectory("SourceCode", nullptr, 0), 0);
  resource.ChangeDirectory("SourceCode", nullptr, 0);
  // These stream names are the ones the generator looks up: Hpp, Inc and ApplicationMain give the
  // .hpp, .inc and .cpp sources.
  if (hpp != nullptr) WriteText(resource, "Hpp", hpp);
  if (inc != nullptr) WriteText(resource, "Inc", inc);
  if (cpp != nullptr) WriteText(resource, "ApplicationMain", cpp);
}

// Two storages take part: resource holds the templates and is reached through the global
// resourceStorage, while document holds the application data and the objects to be scanned. The
// sources land in out, a real directory below the test's temporary one.
class CodeGeneration : public designerstore::StoreTest {
 protected:
  void SetUp() override {
    resource = NewStorage("vdesign.vrn");
    document = NewStorage("doc.vrn");
    // The old pointer has to be kept before the global is replaced, since TearDown puts it back.
    saved = resourceStorage;
    resourceStorage = resource.get();
    StoreTemplates(kHpp, kInc, kCpp);
    out = Path("out");
    temp.MakeDirectory("out");
  }
  void TearDown() override {
    // Disarms a failure that a test may have left set, so that the calls made while cleaning up do
    // not fail. The global is then restored before the storage it points to is destroyed with the
    // fixture.
    HuxFailCall(0);
    resourceStorage = saved;
    designerstore::StoreTest::TearDown();
  }

  // This member hides the free function of the same name, which is why its body calls it with a
  // leading "::".
  void StoreTemplates(const char* hpp, const char* inc, const char* cpp) {
    ::StoreTemplates(*resource, hpp, inc, cpp);
  }

  // The application data stored in the document: a new document's pairs in
  // the output directory, WINDOWS "Main", then the changes (a null value
  // for none).
  void StoreData(const std::vector<std::pair<const char*, const char*>>& changes = {}) {
    // Storing uses a persistence of its own, and so does Generate. What one learns in memory
    // cannot help the other; everything passes through the storage.
    Persistence persistence(document.get());
    DesignerApplicationData data("MyApp", out.c_str(), "MyApp.vrn");
    data.SetPair("WINDOWS", "Main");
    // Applied after the defaults, so a change can also replace WINDOWS. A null value takes the
    // pair away and an empty text keeps it without content.
    for (const auto& [name, value] : changes) data.SetPair(name, value);
    ASSERT_EQ(data.Write(&persistence), 0);
  }

  // A window Main with two buttons of one class, one with a user function.
  void StoreWindow() {
    // Leaves the storage's current directory at "~HuxWindow~Main~OK". Tests that add streams
    // afterwards rely on this and write relative to the OK button.
    HuxFileSystem& fs = *document;
    fs.ChangeDirectory("~", nullptr, 0);
    fs.MakeDirectory("HuxWindow", nullptr, 0);
    fs.ChangeDirectory("HuxWindow", nullptr, 0);
    // The tag and number stored with a directory become a row of the object table: this one gives
    // "{ 1, HuxWindow::className, HuxWindow::Read }". The two buttons below share class and
    // number, so together they must give only one row.
    fs.MakeDirectory("Main", "HuxWindow", 1);
    fs.ChangeDirectory("Main", nullptr, 0);
    fs.MakeDirectory("OK", "HuxButton", 5);
    fs.MakeDirectory("Cancel", "HuxButton", 5);
    fs.ChangeDirectory("OK", nullptr, 0);
    WriteTagged(fs, "userFunction", "OnOK", 0);
  }

  // Generates with a persistence of its own, as the command does.
  int32_t Generate(std::string* message = nullptr) {
    Persistence persistence(document.get());
    return persistence.GenerateCode(message);
  }

  std::string Source(const char* extension) const {
    const std::string path = filetest::Join(out, std::string("MyApp") + extension);
    // A missing file reads as "(none)", which keeps it apart from a file that exists but is empty.
    return filetest::Exists(path) ? filetest::ReadFile(path) : "(none)";
  }

  std::unique_ptr<HuxDesignerStorage> resource;
  std::unique_ptr<HuxDesignerStorage> document;
  HuxStorage* saved = nullptr;
  std::string out;
};

TEST_F(CodeGeneration, WritesTheThreeSourcesWithoutCarriageReturns) {
  StoreData({{"INCLUDES", "my.hpp"}});
  StoreWindow();
  std::string message = "old";
  ASSERT_EQ(Generate(&message), Persistence::generateDone) << message;
  EXPECT_EQ(Source(".hpp"), "H MyApp UserPersist <my.hpp>\n");
  EXPECT_EQ(Source(".cpp"), "C MyApp.vrn [Main] [HuxWindow] " + out + "\n");
  // The two buttons give one row with number 5, and the function stored under OK gives the row
  // OnOK. Because that table has content, the "functions" line appears too.
  EXPECT_EQ(Source(".inc"),
            "O:\n\t{ 1, HuxWindow::className, HuxWindow::Read },\n\t{ 5, HuxButton::className, HuxButton::Read },\n"
            "D:\nU:\n\t{ HUX_ITEXT(\"OnOK\"), OnOK },\nJ:\nC:\nend\nfunctions\n");
  // The templates end their lines with "\r\n", so a carriage return found here would have come
  // through from them.
  for (const char* extension : {".hpp", ".inc", ".cpp"})
    EXPECT_EQ(Source(extension).find('\r'), std::string::npos) << extension;
}

TEST_F(CodeGeneration, EachRequiredPairMissingOrEmptyGivesFourAndWritesNothing) {
  for (const char* name : {"BASENAME", "DATAFILES", "PERSIST_NAME", "WINDOWS"}) {
    // Both forms count as missing. The cast gives the two list elements one common type, without
    // which the loop could not deduce it.
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
      SCOPED_TRACE(std::string(name) + (value == nullptr ? " without value" : " empty"));
      // Writes the complete set again each time, so the pair spoiled in the previous round is good
      // again and exactly one is missing.
      StoreData({{name, value}});
      std::string message;
      EXPECT_EQ(Generate(&message), Persistence::generateMissingPair);
      EXPECT_EQ(message,
                "You must provide values for the BASENAME, DATAFILES, PERSIST_NAME,\n"
                "and WINDOWS fields.  Please verify that these fields all have entries.");
      EXPECT_EQ(Source(".hpp") + Source(".inc") + Source(".cpp"), "(none)(none)(none)");
    }
  }
}

TEST_F(CodeGeneration, ValuesThatWouldNotCompileAsMeantAreRefusedByName) {
  struct Case {
    const char* name;
    const char* value;
    bool refused;
  } cases[] = {
      {"INCLUDES", "a.hpp \"b.hpp", true},
      {"INCLUDES", "a.hpp b.hpp", false},
      {"HELPOBJECT", "x\n$define EVIL", true},
      {"MY_MACRO", "a\r\n$if 1", true},
      {"BASENAME", "..\\x", true},
      {"BASENAME", "a/b", true},
      {"BASENAME", "C:x", true},
      {"PERSIST_NAME", "a;b", true},
      {"HELPOBJECT", "help topics", true},
      {"HELPOBJECT", "", false},
      {"DATAFILES", "My Data.vrn", false},
      {"DATAFILES", "x)\"; system(\"y", true},
      {"WINDOWS", "Main)\"", true},
      // The templates' word split cuts at "(", ")" and ";" too: such a
      // word would come out as two.
      {"WINDOWS", "Main About(1)", true},
      {"WINDOWS", "Main)", true},
      {"WINDOWS", "Main;About", true},
      {"INCLUDES", "a(b).hpp", true},
      {"INCLUDES", "a.hpp b).hpp", true},
      {"INCLUDES", "a.hpp;b.hpp", true},
      {"WINDOWS", "Main,\r\nAbout", false},  // line ends only separate words
  };
  // What is allowed depends on the field: a blank is accepted in DATAFILES, where "My Data.vrn" is
  // one name, but not in HELPOBJECT. BASENAME refuses "\", "/" and ":", so it cannot lead out of
  // the directory. Only HELPOBJECT is tested as empty here, and it may be.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.value);
    StoreData({{c.name, c.value}});
    // Accepted cases leave their sources in the directory, so a refused case is compared with what
    // was there before it and not with "(none)".
    const std::string before = Source(".hpp") + Source(".inc") + Source(".cpp");
    std::string message;
    const int32_t answer = Generate(&message);
    if (c.refused) {
      EXPECT_EQ(answer, Persistence::generateRefusedValue);
      EXPECT_EQ(message, std::string("The value of the field ") + c.name + " cannot be used in the generated code.");
      EXPECT_EQ(Source(".hpp") + Source(".inc") + Source(".cpp"), before) << "nothing written";
    } else {
      EXPECT_EQ(answer, Persistence::generateDone) << message;
    }
  }
  // "Main,\r\nAbout" is split into two words and written with one blank between them. No window is
  // stored in this test, so each word gets the class HuxWindow.
  EXPECT_EQ(Source(".cpp"), "C MyApp.vrn [Main About] [HuxWindow HuxWindow] " + out + "\n")
      << "the last case: WINDOWS joined by blanks";
}

TEST_F(CodeGeneration, AStoredNameThatIsNoIdentifierIsRefusedByName) {
  StoreData();
  StoreWindow();
  // Lands in the OK button, where StoreWindow left the current directory. The name is otherwise in
  // good order for the compare table; only the ";" keeps it from being an identifier, and the
  // message quotes the name because no field is to blame.
  WriteTagged(*document, "compareFunction", "a;b", 0);
  std::string message;
  EXPECT_EQ(Generate(&message), Persistence::generateRefusedValue);
  EXPECT_EQ(message, "The name a;b stored in the document cannot be used in the generated code.");
  EXPECT_EQ(Source(".hpp") + Source(".inc") + Source(".cpp"), "(none)(none)(none)");
}

TEST_F(CodeGeneration, Paths) {
  const std::string missing = filetest::Join(out, "no such directory");
  // Only named, not created, so generating into it must fail.
  const std::string blanks = Path("Program Files");
  temp.MakeDirectory("Program Files");
  struct Case {
    const char* what;
    std::string directory;
    int32_t answer;
    std::string message;
    std::string written;  // where MyApp.cpp is looked for afterwards
  } cases[] = {
      {"a directory with a blank, as typed", blanks, Persistence::generateDone, "",
       filetest::Join(blanks, "MyApp.cpp")},
      {"no directory: the current one", "", Persistence::generateDone, "", Path("MyApp.cpp")},
      {"a directory that does not exist", missing, Persistence::generateFileError, "Error creating file.\n", ""},
      {"a path of 300 characters", std::string(300, 'd'), Persistence::generateFileError, "Error creating file.\n",
       ""},
      {"C:\\OUT, a directory not there", "C:\\OUT", Persistence::generateFileError, "Error creating file.\n", ""},
  };
  // Has to exist before the directory is changed, as it brings back the old one at the end of the
  // test.
  filetest::CurrentDirectoryGuard back;
  // An empty DIRECTORY writes into the current directory, so the temporary one is made current and
  // MyApp.cpp can be found there.
  ASSERT_EQ(ChangeCurrentDirectory(temp.Path().c_str()), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreData({{"DIRECTORY", c.directory.c_str()}});
    std::string message;
    EXPECT_EQ(Generate(&message), c.answer);
    EXPECT_EQ(message, c.message);
    // Cases that must fail have no place to look, so their check ends with the answer and the
    // message.
    if (!c.written.empty()) {
      // The directory appears in the source just as it was typed, with its blank and without
      // quotes. For the empty one the line ends in "] ".
      EXPECT_EQ(filetest::ReadFile(c.written), "C MyApp.vrn [Main] [HuxWindow] " + c.directory + "\n");
    }
  }
}

TEST_F(CodeGeneration, AMissingTemplateHasAnAnswerOfItsOwnAndWritesNothing) {
  for (int left = 0; left < 3; ++left) {
    SCOPED_TRACE(left);
    // Replaces all the templates in each round, leaving out the one numbered left, so each of the
    // three is missing exactly once.
    StoreTemplates(left == 0 ? nullptr : kHpp, left == 1 ? nullptr : kInc, left == 2 ? nullptr : kCpp);
    StoreData();
    std::string message;
    EXPECT_EQ(Generate(&message), Persistence::generateMissingTemplate);
    EXPECT_EQ(message, "The code templates are missing from the designer's resource file.");
    // Holds in all three rounds, also when only the last template is missing: nothing may be
    // written before every template has been found.
    EXPECT_EQ(Source(".hpp") + Source(".inc") + Source(".cpp"), "(none)(none)(none)");
  }
}

TEST_F(CodeGeneration, TableMacrosComeFromWhatTheStorageHolds) {
  struct Case {
    const char* what;
    // Runs after StoreWindow, so relative names start in the OK button. The lambdas capture
    // nothing and can therefore be kept as plain function pointers.
    void (*store)(HuxFileSystem&);
    const char* inc;
  } cases[] = {
      {"nothing stored: every table macro absent", [](HuxFileSystem&) {}, "O:\nD:\nU:\nJ:\nC:\nend\n"},
      {"two buttons, one row; a user function",
       [](HuxFileSystem&) {},
       "O:\n\t{ 1, HuxWindow::className, HuxWindow::Read },\n\t{ 5, HuxButton::className, HuxButton::Read },\n"
       "D:\nU:\n\t{ HUX_ITEXT(\"OnOK\"), OnOK },\nJ:\nC:\nend\nfunctions\n"},
      {"a derived row, its data and a user object",
       [](HuxFileSystem& fs) {
         // An object within the button, with a class and number of its own, so it adds the row "{
         // 3500, MyButton::className, MyButton::Read }" after those of the window and the buttons.
         fs.MakeDirectory("Fancy", "MyButton", 3500);
         // The tag names a data class and carries number 3110, so this stream becomes a row of the
         // data table, whatever the stream itself is called.
         WriteTagged(fs, "colors", "HuxScrollData", 3110);
         WriteTagged(fs, "userObject", "theModel", 0);
       },
       "O:\n\t{ 1, HuxWindow::className, HuxWindow::Read },\n\t{ 5, HuxButton::className, HuxButton::Read },\n"
       "\t{ 3500, MyButton::className, MyButton::Read },\n"
       "D:\n\t{ 3110, HuxScrollData::className, HuxScrollData::Read },\n"
       "U:\n\t{ HUX_ITEXT(\"OnOK\"), OnOK },\nJ:\n\t{ HUX_ITEXT(\"theModel\"), theModel },\nC:\nend\nfunctions\n"},
      {"a root image directory takes the designer's identifier",
       [](HuxFileSystem& fs) {
         fs.ChangeDirectory("~", nullptr, 0);
         // Made without tag and with number 0, so the 3112 in the expected row cannot come from
         // the storage.
         fs.MakeDirectory("HuxBitmapData", nullptr, 0);
       },
       "O:\n\t{ 1, HuxWindow::className, HuxWindow::Read },\n\t{ 5, HuxButton::className, HuxButton::Read },\n"
       "D:\n\t{ 3112, HuxBitmapData::className, HuxBitmapData::Read },\n"
       "U:\n\t{ HUX_ITEXT(\"OnOK\"), OnOK },\nJ:\nC:\nend\nfunctions\n"},
      {"functions named HuxFooData stay functions",
       [](HuxFileSystem& fs) {
         // The tag looks like the name of a data class, but the stream is a compareFunction, so it
         // belongs in the table under "C:" and must not appear under "D:".
         WriteTagged(fs, "compareFunction", "HuxFooData", 0);
         // Up from OK to Main and down into Cancel, so the second user function comes from another
         // button and gets its own row after OnOK.
         fs.ChangeDirectory("..", nullptr, 0);
         fs.ChangeDirectory("Cancel", nullptr, 0);
         WriteTagged(fs, "userFunction", "HuxFooData", 0);
       },
       "O:\n\t{ 1, HuxWindow::className, HuxWindow::Read },\n\t{ 5, HuxButton::className, HuxButton::Read },\n"
       "D:\nU:\n\t{ HUX_ITEXT(\"OnOK\"), OnOK },\n\t{ HUX_ITEXT(\"HuxFooData\"), HuxFooData },\n"
       "J:\nC:\n\t{ HUX_ITEXT(\"HuxFooData\"), HuxFooData },\n"
       "end\nfunctions\n"},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    document = NewStorage(first ? "empty.vrn" : std::string("doc") + c.what[0] + ".vrn");
    StoreData();
    // The first case has only the application data. Its WINDOWS names Main, but no such window is
    // stored, and a name alone must give no row in the object table.
    if (!first) StoreWindow();
    c.store(*document);
    first = false;
    std::string message;
    ASSERT_EQ(Generate(&message), Persistence::generateDone) << message;
    EXPECT_EQ(Source(".inc"), c.inc);
  }
}

TEST_F(CodeGeneration, WindowClassIsComputedByExactNameAtEachRun) {
  StoreWindow();
  document->ChangeDirectory("~", nullptr, 0);
  document->MakeDirectory("HuxDialogWindow", nullptr, 0);
  document->ChangeDirectory("HuxDialogWindow", nullptr, 0);
  document->MakeDirectory("Main1", "HuxDialogWindow", 22);
  document->MakeDirectory("About", "MyDialog", 3500);
  // If "Main?" were taken as a pattern it would match Main1 and give HuxDialogWindow. Compared
  // exactly it matches nothing and falls back to HuxWindow. About gets MyDialog from its tag, not
  // its directory's class, and the stored "Stale" is replaced.
  StoreData({{"WINDOWS", "Main? About Main1"}, {"WINDOW_CLASS", "Stale"}});
  std::string message;
  ASSERT_EQ(Generate(&message), Persistence::generateDone) << message;
  EXPECT_EQ(Source(".cpp"), "C MyApp.vrn [Main? About Main1] [HuxWindow MyDialog HuxDialogWindow] " + out + "\n");
}

TEST_F(CodeGeneration, AFailingWriteAnswersTenAndKeepsTheOldSources) {
  StoreData();
  StoreWindow();
  // A run without failures first, so that a later error can only come from the failure that was
  // set.
  ASSERT_EQ(Generate(), Persistence::generateDone);
  // The carriage return in the old header makes even a rewrite of the same text visible, since the
  // generator drops them.
  const std::string oldHpp = "old hpp\r\n", oldInc = "old inc", oldCpp = "old cpp";
  StoreData({{"PERSIST_NAME", "NewPersist"}});
  bool succeeded = false;
  // Lets the first call fail, then the second, and so on, until a run makes fewer than n calls and
  // nothing fails any more. The bound of 200 only keeps the loop from running on without end.
  for (int n = 1; n < 200 && !succeeded; ++n) {
    SCOPED_TRACE(n);
    for (const auto& [extension, text] : {std::pair<const char*, std::string>{".hpp", oldHpp}, {".inc", oldInc},
                                          {".cpp", oldCpp}}) {
      // The old files are put back with plain stream functions while no failure is set, and in
      // binary mode so that their bytes stay exact.
      std::FILE* stream = std::fopen(filetest::Join(out, std::string("MyApp") + extension).c_str(), "wb");
      ASSERT_NE(stream, nullptr);
      std::fwrite(text.data(), 1, text.size(), stream);
      std::fclose(stream);
    }
    std::string message;
    HuxFailCall(n);
    const int32_t answer = Generate(&message);
    // Asked before the failure is disarmed in the next line. The disarming then lets the checks
    // below read files without being hit themselves.
    const bool failed = HuxCallFailed();
    HuxFailCall(0);
    if (!failed) {
      EXPECT_EQ(answer, Persistence::generateDone);
      succeeded = true;
      break;
    }
    if (answer == Persistence::generateDone) {
      // A failure the writing got past (a check that tried another way):
      // then the new sources are whole.
      EXPECT_EQ(Source(".hpp"), "H MyApp NewPersist <>\n");
      continue;
    }
    EXPECT_EQ(answer, Persistence::generateFileError);
    // The text depends on how far the run came: making a file has a fixed message, writing one
    // names the file, so only its beginning is compared.
    EXPECT_TRUE(message == "Error creating file.\n" || message.rfind("Error writing file ", 0) == 0) << message;
    EXPECT_EQ(Source(".hpp"), oldHpp);
    EXPECT_EQ(Source(".inc"), oldInc);
    EXPECT_EQ(Source(".cpp"), oldCpp);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(out)) left.push_back(entry.path().filename().string());
    // The three old sources are all that may remain. A fourth entry would be a temporary file that
    // the failed run did not remove.
    EXPECT_EQ(left.size(), 3u) << "no file of the attempt is left beside the sources";
  }
  // Without a run that no failure reached, the loop would have stopped at its bound and some of
  // the calls would be untested.
  EXPECT_TRUE(succeeded);
  EXPECT_EQ(Source(".hpp"), "H MyApp NewPersist <>\n");
}

TEST_F(CodeGeneration, TheSourcesAreInTheLocalCodeSet) {
  // A code set that writes the ISO e acute (0xE9) as 0x82, as code page 850
  // does, and every other character as it is.
  uint8_t isoToLocal[256], localToIso[256];
  // Both tables start by mapping each value to itself; the two lines after the loop then change
  // one character in each direction.
  for (int i = 0; i < 256; ++i) isoToLocal[i] = localToIso[i] = static_cast<uint8_t>(i);
  isoToLocal[0xE9] = 0x82;
  localToIso[0x82] = 0xE9;
  HuxCodeSetData codeSet(isoToLocal, localToIso);
  // Takes the current code set when it is made and puts it back when the test ends, also when an
  // ASSERT leaves early. Declared after codeSet, it is destroyed first, so the global does not
  // point to a dead object.
  struct CodeSetGuard {
    HuxCodeSetData* saved = currentCodeSet;
    ~CodeSetGuard() { currentCodeSet = saved; }
  } guard;
  currentCodeSet = &codeSet;
  // A hex escape runs on as long as hex digits follow. Here a blank ends it, and in the value
  // below an "s" and a "." do, so each stands for one character.
  StoreTemplates("H caf\xE9 <$(INCLUDES)>\r\n", kInc, kCpp);
  StoreData({{"INCLUDES", "r\xE9sum\xE9.hpp"}});
  std::string message;
  ASSERT_EQ(Generate(&message), Persistence::generateDone) << message;
  EXPECT_EQ(Source(".hpp"), "H caf\x82 <r\x82sum\x82.hpp>\n") << "the template's text and the pair's value alike";
}

// A long text of many short lines, some ended by two carriage returns, is
// written whole and counted as written.
TEST(HuxAsciiFile, WritesALongTextWhole) {
  filetest::TempDirectory temp;
  const std::string path = temp.Path("long.txt");
  std::string text, expected;
  for (int i = 0; i < 9000; ++i) {
    const std::string line = "line " + std::to_string(i);
    // Even lines end in "\r\n" and odd ones in "\r\r\n"; both must come out with a single "\n".
    text += line + (i % 2 == 0 ? "\r\n" : "\r\r\n");
    expected += line + "\n";
  }
  {
    HuxAsciiFile file(path.c_str());
    ASSERT_EQ(file.error, 0);
    // The answer counts what is written, not what is given: 9000 lines come to 88890 characters
    // once the carriage returns are gone. The length of 0 passed here does not stop the text from
    // being written.
    EXPECT_EQ(file.WriteData(text.c_str(), 0), static_cast<int32_t>(expected.size()));
    EXPECT_EQ(file.error, 0);
  }
  EXPECT_EQ(filetest::ReadFile(path), expected);
}

TEST(HuxAsciiFile, DropsEveryCarriageReturnAndIgnoresTheLength) {
  filetest::TempDirectory temp;
  const std::string path = temp.Path("a.txt");
  {
    HuxAsciiFile file(path.c_str());
    ASSERT_EQ(file.error, 0);
    // Of the nine characters, a, b, c and two line feeds remain, which makes 5, although the
    // length says 1. The carriage return at the very end is dropped too, with no line feed after
    // it.
    EXPECT_EQ(file.WriteData("a\r\nb\r\r\nc\r", 1), 5);
    EXPECT_EQ(file.WriteData("", 10), 0);
  }
  EXPECT_EQ(filetest::ReadFile(path), "a\nb\nc");
  // The file was closed at the end of the block above, so this opens finished content, and the
  // length of 0 shows that it was emptied.
  HuxAsciiFile again(path.c_str());
  EXPECT_EQ(again.GetLength(), 0) << "opening empties the file";
}

// ---------------------------------------------------------------- the command

class GenerateCommand : public designertest::ProtocolTest {
 protected:
  GenerateCommand() {
    // Open comes first, so the designer starts with its usual resource storage; the templates take
    // its place only afterwards.
    Open();
    templates = NewTemplates();
    saved = resourceStorage;
    resourceStorage = templates.get();
  }
  // The body of a destructor runs before the members are destroyed, so the global lets go of
  // templates while that storage still exists.
  ~GenerateCommand() override { resourceStorage = saved; }

  std::unique_ptr<HuxStorage> NewTemplates() {
    auto storage = std::make_unique<HuxStorage>(temp.Path("templates.vrn").c_str(),
                                                HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    StoreTemplates(*storage, kHpp, kInc, kCpp);
    return storage;
  }

  std::unique_ptr<HuxStorage> templates;
  HuxStorage* saved = nullptr;
};

TEST_F(GenerateCommand, ShowsSuccessOrTheErrorOfTheAnswer) {
  struct Case {
    const char* what;
    const char* baseName;
    const char* directory;
    const char* title;
    std::string text;
    bool reported;  // by the error system, else a message window
  } cases[] = {
      {"done", "MyApp", "", "Code Generation", "Code generation was successful!", false},
      {"a required pair missing", nullptr, "", "Error",
       "You must provide values for the BASENAME, DATAFILES, PERSIST_NAME,\n"
       "and WINDOWS fields.  Please verify that these fields all have entries.",
       true},
      {"a file that cannot be made", "MyApp", "no such directory", "Error", "Error creating file.\n", true},
      {"a refused value", "..\\x", "", "Error", "The value of the field BASENAME cannot be used in the generated code.",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A null base name gives the missing pair. The directory "" means the current one, and "no
    // such directory" is relative to it.
    DesignerApplicationData data(c.baseName, c.directory, "MyApp.vrn");
    data.SetPair("WINDOWS", "Main");
    ASSERT_EQ(data.Write(control->documentPersistence), 0);
    // Both lists are emptied for each case, so the single entry expected below belongs to this
    // command. The other list must stay empty, as a result is shown in one way only.
    HuxHeadless::state.modalWindows.clear();
    HuxHeadless::state.reports.clear();
    // The command answers with its own code whether or not the generation worked, so the outcome
    // can be seen only in what was shown.
    EXPECT_EQ(Send(D_GENERATE_CODE), D_GENERATE_CODE);
    if (c.reported) {
      ASSERT_EQ(HuxHeadless::state.reports.size(), 1u);
      EXPECT_EQ(HuxHeadless::state.reports.back().title, c.title);
      EXPECT_EQ(HuxHeadless::state.reports.back().text, c.text);
      EXPECT_TRUE(HuxHeadless::state.modalWindows.empty());
    } else {
      ASSERT_EQ(HuxHeadless::state.modalWindows.size(), 1u);
      EXPECT_EQ(HuxHeadless::state.modalWindows.back().title, c.title);
      EXPECT_EQ(HuxHeadless::state.modalWindows.back().message, c.text);
      EXPECT_TRUE(HuxHeadless::state.reports.empty());
    }
  }
  // Written by the first case. The later ones all fail, and none of them may have changed it.
  EXPECT_EQ(filetest::ReadFile(temp.Path("MyApp.hpp")), "H MyApp UserPersist <>\n");
}

// The code view's Generate button computes WINDOW_CLASS into the pairs and
// the generation computes it again: both give the same classes, and leave
// the document where it was.
TEST_F(GenerateCommand, TheDataAndTheGenerationGiveTheSameWindowClasses) {
  HuxDesignerStorage& document = *control->documentStorage;
  for (const auto& [directory, name, tag] :
       {std::tuple<const char*, const char*, const char*>{"~HuxDialogWindow", "Plain", nullptr},
        {"~HuxWindow", "Mine", "MyWindow"},
        {"~HuxMessageWindow", "Note", "HuxMessageWindow"}}) {
    // The answer is not checked here, only that of the window's directory inside it, which has to
    // be made anew.
    document.MakeDirectory(directory, nullptr, 0);
    ASSERT_EQ(document.MakeDirectory((std::string(directory) + "~" + name).c_str(), tag, 0), 0) << name;
  }
  DesignerApplicationData data("MyApp", "", "MyApp.vrn");
  // Nowhere is not stored in any directory, so its place in the class list is filled with
  // HuxWindow. The order of the classes follows the order of the names.
  data.SetPair("WINDOWS", "Plain Mine Nowhere Note");
  ASSERT_EQ(data.Write(control->documentPersistence), 0);
  // Puts the storage somewhere other than the root, so the check below can tell that computing the
  // classes came back to the same place.
  ASSERT_EQ(document.ChangeDirectory("~HuxDialogWindow", nullptr, 0), 0);
  // Changes only the pairs in memory, after they were written. The generation therefore cannot
  // copy this result from the document and has to find the classes itself.
  data.ComputeWindowClass();
  const std::string classes = "HuxDialogWindow MyWindow HuxWindow HuxMessageWindow";
  EXPECT_STREQ(data.LookupPair("WINDOW_CLASS"), classes.c_str()) << "an untagged window takes its directory's class";
  EXPECT_EQ(designerstore::Here(document), "~HuxDialogWindow");
  EXPECT_EQ(Send(D_GENERATE_CODE), D_GENERATE_CODE);
  EXPECT_EQ(filetest::ReadFile(temp.Path("MyApp.cpp")), "C MyApp.vrn [Plain Mine Nowhere Note] [" + classes + "] \n");
}

TEST_F(GenerateCommand, ThePairsTheSheetEditsComeBeforeTheStoredOnes) {
  DesignerApplicationData stored("Stored", "", "MyApp.vrn");
  stored.SetPair("WINDOWS", "Main");
  ASSERT_EQ(stored.Write(control->documentPersistence), 0);
  DesignerApplicationData edited("Edited", "", "MyApp.vrn");
  edited.SetPair("WINDOWS", "Main");
  // The sheet gets a pointer to a local object, so it has to be cleared after the command, before
  // edited goes out of scope.
  sheet->editedData = &edited;
  EXPECT_EQ(Send(D_GENERATE_CODE), D_GENERATE_CODE);
  sheet->editedData = nullptr;
  EXPECT_EQ(filetest::ReadFile(temp.Path("Edited.hpp")), "H Edited UserPersist <>\n");
  // The stored pairs are complete and would have generated as well, so the absence of this file
  // shows that they were not used.
  EXPECT_FALSE(filetest::Exists(temp.Path("Stored.hpp")));
}

}  // namespace

// The help topics of a storage: found by exact name or by the beginning of
// a title, listed in the directory's order, never taken from outside
// "~HuxHelpSystem".
#include "objects/HuxHelpTopics.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help_topics_support.hpp"

using helptest::TopicStorage;

namespace {

// Help topic lookups run against small storages that each test builds for itself with
// TopicStorage, so no topic passes from one test to another. The first test drives a table of
// cases through Found, which picks the search and folds its outcome into one string. The others
// check the fields of a found topic, storages that lack a part of the expected layout, the order
// of the list and the cutting of a long title.
enum class Lookup { kName, kTitlePrefix };

struct LookupCase {
  const char* label;
  Lookup lookup;
  const char* asked;
  // A null becomes "(none)" in the comparison, the same text Found gives for a failed search.
  const char* found;  // the topic's name, null for none
};

std::string Found(HuxFileSystem* storage, const LookupCase& c, HuxHelpTopic& topic) {
  bool found = c.lookup == Lookup::kName ? HuxHelpTopics::FindByName(storage, c.asked, topic)
                                         : HuxHelpTopics::FindByTitlePrefix(storage, c.asked, topic);
  return found ? topic.name : "(none)";
}

TEST(HelpTopics, AreFoundByExactNameOrByTheBeginningOfATitle) {
  TopicStorage topics;
  // The extra topic tells literal matching from pattern matching: as a pattern "A*" would fit
  // "A_1" too, and "*" would fit any name.
  topics.Example().Topic("A*", "Star", "Star", "");
  const LookupCase cases[] = {
      {"exact name", Lookup::kName, "A_1", "A_1"},
      {"a name is matched in its case", Lookup::kName, "a_1", nullptr},
      {"a title is no name", Lookup::kName, "Printing", nullptr},
      {"no topic of the name", Lookup::kName, "C_3", nullptr},
      {"null", Lookup::kName, nullptr, nullptr},
      {"empty", Lookup::kName, "", nullptr},
      {"\"*\" is no pattern", Lookup::kName, "*", nullptr},
      {"\"?\" is no pattern", Lookup::kName, "B?2", nullptr},
      {"a name holding \"*\" is found as itself", Lookup::kName, "A*", "A*"},
      {"prefix in another case", Lookup::kTitlePrefix, "print", "A_1"},
      {"prefix of the second topic", Lookup::kTitlePrefix, "OPEN", "B_2"},
      {"whole title", Lookup::kTitlePrefix, "Opening files", "B_2"},
      {"longer than every title", Lookup::kTitlePrefix, "Printing more", nullptr},
      {"no title begins so", Lookup::kTitlePrefix, "save", nullptr},
      {"\"*\" begins no title", Lookup::kTitlePrefix, "*", nullptr},
      {"null prefix", Lookup::kTitlePrefix, nullptr, nullptr},
  };
  for (const LookupCase& c : cases) {
    // A fresh topic for each row, so a name left by an earlier hit cannot reach a later one.
    HuxHelpTopic topic;
    EXPECT_EQ(Found(topics.storage.get(), c, topic), c.found != nullptr ? c.found : "(none)") << c.label;
  }
}

TEST(HelpTopics, AFoundTopicCarriesItsLabelTitleAndText) {
  TopicStorage topics;
  topics.Example();
  HuxHelpTopic topic;
  ASSERT_TRUE(HuxHelpTopics::FindByTitlePrefix(topics.storage.get(), "print", topic));
  EXPECT_EQ(topic.label, "Printing");
  EXPECT_EQ(topic.title, "Printing");
  EXPECT_EQ(topic.text, "How to print.");
}

TEST(HelpTopics, NeedTheirDirectoryAndTheirStream) {
  struct Case {
    const char* label;
    void (*build)(TopicStorage&);
  };
  const Case cases[] = {
      {"no storage", nullptr},
      {"no topics directory: the root's entries are no topics",
       [](TopicStorage& t) {
         // Directory and stream sit directly below the root, so a search that fell back to the
         // root when "~HuxHelpSystem" is missing would find this topic.
         EXPECT_EQ(t.storage->MakeDirectory("~A_1", "Printing", 0), 0);
         t.Stream("~A_1~objectData", "Printing", "root");
         t.Stream("~objectData", "Printing", "root");
       }},
      {"a topic directory without its stream",
       [](TopicStorage& t) {
         t.WithTopicsDirectory().Topic("A_1", "Printing");
         // The content is right but the stream is not called "objectData", so the topic still
         // counts as having none.
         t.Stream("~HuxHelpSystem~A_1~other", "Printing", "elsewhere");
       }},
      {"a stream of the topic's name is no topic",
       [](TopicStorage& t) { t.WithTopicsDirectory().Stream("~HuxHelpSystem~A_1", "Printing", "flat"); }},
  };
  for (const Case& c : cases) {
    TopicStorage topics;
    // Stays null for the case without a builder, so all three calls below also have to take a null
    // storage. Otherwise it borrows the pointer that topics goes on owning.
    HuxFileSystem* storage = nullptr;
    if (c.build != nullptr) {
      c.build(topics);
      storage = topics.storage.get();
    }
    HuxHelpTopic topic;
    EXPECT_FALSE(HuxHelpTopics::FindByName(storage, "A_1", topic)) << c.label;
    EXPECT_FALSE(HuxHelpTopics::FindByTitlePrefix(storage, "Print", topic)) << c.label;
    EXPECT_TRUE(HuxHelpTopics::List(storage).empty()) << c.label;
  }
}

TEST(HelpTopics, AreListedInTheDirectorysOrderWithTheirLabels) {
  TopicStorage topics;
  // D_4 gets no title, so Topic writes no "objectData" for it. Its directory exists, yet the list
  // expected below has three entries, not four.
  topics.Example().Topic("C_3", "Saving", "Saving", "").Topic("D_4", "Nothing stored");
  std::vector<std::string> listed;
  for (const HuxHelpTopic& topic : HuxHelpTopics::List(topics.storage.get()))
    listed.push_back(topic.name + "=" + topic.label);
  EXPECT_EQ(listed, (std::vector<std::string>{"A_1=Printing", "B_2=Opening files", "C_3=Saving"}));
}

TEST(HelpTopics, ALongTitleIsCutAndAnEmptyTextReadsEmpty) {
  TopicStorage topics;
  // 300 characters are more than kTitleLength, so the title read back has to be exactly the first
  // kTitleLength of them.
  const std::string longTitle(300, 'x');
  topics.WithTopicsDirectory().Topic("LONG", "Long", longTitle.c_str(), "");
  HuxHelpTopic topic;
  ASSERT_TRUE(HuxHelpTopics::FindByName(topics.storage.get(), "LONG", topic));
  EXPECT_EQ(topic.title, std::string(HuxHelpTopics::kTitleLength, 'x'));
  EXPECT_EQ(topic.text, "");
  // 255 capitals still find the lower-case title, so a very long prefix is compared without regard
  // to case as a short one is.
  ASSERT_TRUE(HuxHelpTopics::FindByTitlePrefix(topics.storage.get(), std::string(255, 'X').c_str(), topic));
}

}  // namespace

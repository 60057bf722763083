// The data objects' part of the protocol, on a string data object of the
// test's that carries the mix-in as the designer's data classes do.
#include <gtest/gtest.h>

#include <vector>

#include "core/protocol/DesignerDataObject.hpp"
#include "designer_app_support.hpp"
#include "foundation/HuxStringData.hpp"

namespace {

// Both bases have a part: the string data is the object itself, and the mix-in supplies the
// handling of the protocol's events.
class DesignedData : public HuxStringData, public DesignerDataObject {
 public:
  DesignedData() : HuxStringData("data") {}
  // Both bases are copied by name. The noted codes and the edit count are left out, so a copy
  // starts with an empty record.
  DesignedData(const DesignedData& source) : HuxStringData(source), DesignerDataObject(source) {}
  // The code is noted before it is handled, so an event sent from inside the handling stands after
  // the one that caused it.
  int32_t HandleEvent(HuxEventStruct& event) override {
    codes.push_back(event.type);
    return DesignerDataObject::HandleEvent(event);
  }
  void EditProperties() override { ++edits; }

  std::vector<int32_t> codes;
  int edits = 0;
};

class DataObjectTest : public designertest::ControlTest {
 protected:
  int32_t Send(HuxData& data, int32_t code, void* payload = nullptr) {
    HuxEventStruct event(code, 0);
    event.SetPayloadPointer(payload);
    return data.HandleEvent(event);
  }
};

TEST_F(DataObjectTest, AnApplyCountsAChangeOnTheObjectAndTheDocumentAndItsUndoTakesItBack) {
  Make();
  DesignedData data;
  // P_APPLIED and P_RESTORE move both counts. A change code sent directly moves the object's count
  // alone, which is why the fourth step reaches 2 on the object while the document stays at 1.
  struct Step {
    int32_t code;
    int32_t objectCount;
    int32_t documentCount;
  } steps[] = {
      {P_APPLIED, 1, 1}, {P_APPLIED, 2, 2}, {P_RESTORE, 1, 1}, {D_ADD_CHANGE, 2, 1}, {D_REMOVE_CHANGE, 1, 1},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(Send(data, step.code), step.code);
    EXPECT_EQ(data.changeCount, step.objectCount) << step.code;
    EXPECT_EQ(control->changeCount, step.documentCount) << step.code;
  }
  EXPECT_EQ(data.codes, std::vector<int32_t>({P_APPLIED, D_ADD_CHANGE, P_APPLIED, D_ADD_CHANGE, P_RESTORE,
                                              D_REMOVE_CHANGE, D_ADD_CHANGE, D_REMOVE_CHANGE}))
      << "the object's own change passes through its event operation";
}

TEST_F(DataObjectTest, ItAnswersTheChangeQuestionsAndIsEditedOnRequest) {
  Make();
  DesignedData data;
  EXPECT_EQ(Send(data, D_QUERY_CHANGED), D_QUERY_CHANGED);
  // With 4 changes the question is answered with 0, meaning changed; before, with none, it came
  // back with its own code.
  int32_t count = 4;
  Send(data, D_SET_CHANGES, &count);
  EXPECT_EQ(Send(data, D_QUERY_CHANGED), 0);
  // The variable is set back to 0, so the 4 read below must come from the object.
  count = 0;
  Send(data, D_GET_CHANGES, &count);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(Send(data, D_IS_DESIGNER_OBJECT), 0);
  EXPECT_EQ(Send(data, D_EDIT), D_EDIT);
  EXPECT_EQ(data.edits, 1);
  EXPECT_EQ(Send(data, D_GET_PATH), D_GET_PATH) << "paths are the data class's own";
  data.derivedName = "MyData";
  const DesignedData copy(data);
  EXPECT_EQ(copy.derivedName, "MyData");
  EXPECT_EQ(copy.changeCount, 4);
}

}  // namespace

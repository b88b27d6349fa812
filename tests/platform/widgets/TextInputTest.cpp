// A field that takes typed text (a child's name): letters from any script up to the limit in characters,
// control characters and broken bytes dropped, Backspace taking one character; a digits-only field still
// ignores letters.

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/core/Input.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextInput.h"

namespace ss {
namespace {

class TextInputTest : public WidgetFixture {
  protected:
    TextInput& Field(bool acceptsText, int limit) {
        Node& node = root->CreateChild("Field");
        Label& label = node.AddComponent<Label>();
        TextInput& input = node.AddComponent<TextInput>();
        input.label = Handle<Label>(label);
        input.acceptsText = acceptsText;
        input.characterLimit = limit;
        input.caret.clear();
        engine.StepFrames(1);
        input.SetSelected(true);
        return input;
    }
    void Type(const std::string& text) {
        Input::QueueText(text);
        engine.StepFrames(1);
    }
    void Key(Key key) {
        Input::QueueKey(key, true);
        engine.StepFrames(1);
        Input::QueueKey(key, false);
        engine.StepFrames(1);
    }
};

TEST_F(TextInputTest, TakesTypedTextByCharacter) {
    TextInput& input = Field(true, 6);
    Type("Zoë");
    Type("\x01\n\xff");  // control characters and a broken byte
    EXPECT_EQ(input.Value(), "Zoë");
    Type("李小龍!");  // three more fit, the fourth does not
    EXPECT_EQ(input.Value(), "Zoë李小龍");
    Key(Key::Backspace);
    Key(Key::Backspace);
    EXPECT_EQ(input.Value(), "Zoë李");
    input.SetSelected(false);
    Type("x");
    EXPECT_EQ(input.Value(), "Zoë李");
}

// A value given with broken bytes (a name read back from a damaged store) loses one drawn mark per
// Backspace, never the whole character before them.
TEST_F(TextInputTest, BackspaceTakesOneBrokenByteAtATime) {
    TextInput& input = Field(true, 0);
    input.SetValue("Zo\xC3\xAB\x80\xE2\x88");
    for (const char* left : {"Zo\xC3\xAB\x80\xE2", "Zo\xC3\xAB\x80", "Zo\xC3\xAB", "Zo"}) {
        Key(Key::Backspace);
        EXPECT_EQ(input.Value(), left);
    }
}

TEST_F(TextInputTest, ADigitFieldIgnoresText) {
    TextInput& input = Field(false, 0);
    Type("Mia");
    Key(Key::Digit4);
    EXPECT_EQ(input.Value(), "4");
}

}  // namespace
}  // namespace ss

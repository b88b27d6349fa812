/*
 * Adds an equation display to the headless scene: a sound controller, an answer field and an
 * output controller on nodes under the root, linked in the constructor. The output controller
 * holds only the line template; that template's setup passes the word, number, picture and spacer
 * templates on to each row it sets up. Tests create tasks with MakeTask, print them through the
 * output controller and read the rows back with RowItems and LabelTexts.
 */
#pragma once
// The game fixture plus the equation's templates (row, word, number with a pulse tween, picture, spacer)
// and an output controller with its answer field, built as the game scene does.

#include <deque>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/AnswerField.h"
#include "game/OutputController.h"
#include "game/OutputLine.h"
#include "game/SoundController.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/audio/AudioSource.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/Table.h"
#include "platform/widgets/TweenScale.h"
#include "tasks/Task.h"

namespace ss {

class EquationFixture : public GameFixture {
  protected:
    // The output controller comes last because its setup stores handles to the sound node's
    // controller, the wrapper and the answer field. The templates are declared further down but
    // are already initialised, as members are built before this body runs.
    EquationFixture() {
        Node& soundNode = root->CreateChild("Sound");
        soundNode.AddComponent<AudioSource>();
        sound = &soundNode.AddComponent<SoundController>();
        wrapper = &root->CreateChild("TextWrapper");
        answer = &Build<AnswerField>(*root, "Answer", [](AnswerField& a) {
            a.label = Handle<Label>(a.GetNode().AddComponent<Label>());
        });
        output = &Build<OutputController>(*root, "Output", [this](OutputController& o) {
            o.lineTemplate = &lineTemplate;
            o.textWrapper = Handle<Node>(wrapper);
            o.soundController = Handle<SoundController>(sound);
            o.answerLabel = Handle<AnswerField>(answer);
        });
    }

    /// A task whose text template is `text`, initialised (fresh numbers, text filled).
    Task& MakeTask(const std::string& text) {
        tasks.emplace_back(Activities::X1PLUSX2Type, TaskTypes::X1plusX2, TaskAudio{}, text,
                           std::vector<std::string>{"apple", "pear"});
        tasks.back().Init();
        return tasks.back();
    }

    /// Names of the children of row `i`, in order.
    std::vector<std::string> RowItems(std::size_t i) const {
        // at() checks the index, so asking for a row that was not printed throws instead of
        // reading past the end.
        std::vector<std::string> out;
        const Node& row = output->lines.at(i)->GetNode();
        for (std::size_t c = 0; c < row.ChildCount(); ++c) out.push_back(row.Child(c).Name());
        return out;
    }

    // Texts in the order the controller stores its labels. A label whose handle is empty gives
    // "<gone>", so the other positions still match.
    std::vector<std::string> LabelTexts() const {
        std::vector<std::string> out;
        for (const auto& l : output->labels) out.push_back(l ? l->Text() : "<gone>");
        return out;
    }

    ObjectTemplate labelTemplate{"Word", [](Node& n) { n.AddComponent<Label>(); }};
    // The pulse starts disabled, so a number keeps still until something enables it.
    ObjectTemplate numberTemplate{"Number", [](Node& n) {
                                      n.AddComponent<Label>();
                                      auto& pulse = n.AddComponent<TweenScale>();
                                      pulse.SetEnabled(false);
                                  }};
    ObjectTemplate spriteTemplate{"Picture", [](Node& n) {
                                      n.AddComponent<SpriteWidget>().SetSize({40, 40});
                                  }};
    // Same 40 x 40 size as a picture but with zero alpha: it takes the room without being seen.
    ObjectTemplate fakeTemplate{"Spacer", [](Node& n) {
                                    auto& s = n.AddComponent<SpriteWidget>();
                                    s.SetSize({40, 40});
                                    s.SetAlpha(0);
                                }};
    ObjectTemplate lineTemplate{"Line", [this](Node& n) {
                                    n.AddComponent<Table>();
                                    auto& line = n.AddComponent<OutputLine>();
                                    line.labelTemplate = &labelTemplate;
                                    line.numberTemplate = &numberTemplate;
                                    line.spriteTemplate = &spriteTemplate;
                                    line.spriteTemplateFake = &fakeTemplate;
                                }};

    SoundController* sound = nullptr;
    Node* wrapper = nullptr;
    AnswerField* answer = nullptr;
    OutputController* output = nullptr;
    std::deque<Task> tasks;  // stable addresses
};

}  // namespace ss

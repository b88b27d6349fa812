/*
 * Sets up the equation area: an OutputController on the given node and the templates from which
 * its rows are made. Build hands the controller the row template, the sound controller and the
 * answer field. Row in turn gives its OutputLine the templates for words, numbers, pictures and
 * spacers, together with the row budget and item scales. No row is created here; the templates
 * only describe how to build one.
 */
#include "game/scene/EquationBuilder.h"

#include "game/AnswerField.h"
#include "game/OutputController.h"
#include "game/OutputLine.h"
#include "game/SoundController.h"
#include "game/scene/SceneKit.h"
#include "platform/assets/Asset.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/core/Node.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/Table.h"
#include "platform/widgets/TweenScale.h"

namespace ss {
namespace {

// The side of a picture in the atlas, before PictureScale is applied. Picture and spacer share it
// as their height.
constexpr float kPictureSide = 96;

// Alignment and pivot are both on the left, so a label grows to the right from its position and
// longer text does not shift its start.
void WordLabel(Node& root, int size, Color colour) {
    Label& l = root.AddComponent<Label>();
    l.SetFont(SceneKit::BoldFont);
    l.SetFontSize(size);
    l.SetColor(colour);
    l.SetAlignment(Label::Alignment::Left);
    l.SetPivot(Pivot::Left);
    l.SetDepth(2);
}

const ObjectTemplate& Word() {
    return AssetStore::Create<ObjectTemplate>(
        "EquationWord", [](Node& root) { WordLabel(root, EquationBuilder::WordFontSize, SceneKit::Ink); });
}

const ObjectTemplate& Numeral() {
    return AssetStore::Create<ObjectTemplate>("EquationNumber", [](Node& root) {
        // WordLabel has to run first, because it adds the label that the next line looks up.
        WordLabel(root, EquationBuilder::NumberFontSize, SceneKit::Orange);
        root.GetComponent<Label>()->SetEffect(Label::Effect::Outline, SceneKit::OrangeRim, {2, 2});
        // Pulses while the number is spoken; it rests at its own size when stopped.
        auto& pulse = root.AddComponent<TweenScale>();
        pulse.from = {1.2f, 1.2f, 1};
        pulse.to = Vec3::One();
        pulse.duration = 0.35f;
        // Swings between 1.2 and normal size, 0.35 seconds each way, for as long as it is enabled.
        pulse.style = Tweener::Style::PingPong;
        pulse.SetEnabled(false);
    });
}

// The two variants need different names, since both are created through the same store.
const ObjectTemplate& Picture(bool visible) {
    return AssetStore::Create<ObjectTemplate>(visible ? "EquationPicture" : "EquationSpacer",
                                              [visible](Node& root) {
                                                  SpriteWidget& s = root.AddComponent<SpriteWidget>();
                                                  s.SetAtlas(SceneKit::PicturesAtlas());
                                                  s.SetSpriteName("star");
                                                  // The spacer is a thin strut: a picture's height, no width.
                                                  s.SetSize({visible ? kPictureSide : 1.0f, kPictureSide});
                                                  // The strut is still a sprite with a size, only
                                                  // fully transparent, so it can hold a row at picture
                                                  // height without being seen.
                                                  if (!visible) s.SetColor(Color::Clear());
                                              });
}

const ObjectTemplate& Row() {
    // The item templates are created first and captured as pointers. The row's function may run
    // after Row has returned, so these templates must live at least as long as the row template.
    const ObjectTemplate* word = &Word();
    const ObjectTemplate* numeral = &Numeral();
    const ObjectTemplate* picture = &Picture(true);
    const ObjectTemplate* spacer = &Picture(false);
    return AssetStore::Create<ObjectTemplate>("EquationRow", [=](Node& root) {
        Table& table = root.AddComponent<Table>();
        table.columns = 0;
        table.padding = {6, 0};
        OutputLine& line = root.AddComponent<OutputLine>();
        // With a budget of 32 and 3 per picture, ten pictures use 30 and an eleventh would exceed
        // it.
        line.maxInLine = EquationBuilder::RowBudget;
        line.pictureInLineSize = EquationBuilder::PictureBudget;
        line.labelTemplate = word;
        line.numberTemplate = numeral;
        line.spriteTemplate = picture;
        line.spriteTemplateFake = spacer;
        // A picture of 96 units is shown at 76.8, just under the row step of 78, so pictures in
        // neighbouring rows do not touch.
        const float p = EquationBuilder::PictureScale;
        line.labelSize = {1, 1};
        line.numberSize = {1, 1};
        line.iconSize = {p, p};
        line.operatorFontSize = EquationBuilder::SignFontSize;
    });
}

}  // namespace

OutputController& EquationBuilder::Build(Node& area, SoundController& sound, AnswerField& answer, Vec2 size) {
    OutputController& output = area.AddComponent<OutputController>();
    output.lineTemplate = &Row();
    // The area is also the parent of the rows, so moving the area moves the whole equation.
    output.textWrapper = Handle<Node>(area);
    output.soundController = Handle<SoundController>(sound);
    output.answerLabel = Handle<AnswerField>(answer);
    output.step_Y = RowStep;
    output.centreRows = true;
    output.areaSize = size;
    return output;
}

}  // namespace ss

// The framework's templates and the UI kit's (settings rows, progress stars and segments) build the same
// trees as recorded in TemplateTrees.txt: every node with its name, activity and placement, every
// component in order with the fields its builder sets, and the references the templates hold. The builders
// share small helpers, so a change in one helper shows here in every template that uses it. A change meant
// to alter a template writes the tree as built now to the test folder (the failure says where): look at
// the difference, then copy it over TemplateTrees.txt.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/Resources.h"
#include "platform/render/FontCache.h"
#include "platform/widgets/Anchor.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/Stretch.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/Toggle.h"
#include "popups/ImagePopUp.h"
#include "popups/InputPopUp.h"
#include "popups/SimpleImagePopUp.h"
#include "popups/TextPopUp.h"
#include "resources/SpriteMetaReader.h"
#include "shell/UIButtonLockableBase.h"
#include "shell/UIButtonSimple.h"
#include "shell/UIButtonSimpleBase.h"
#include "support/ShellFixture.h"
#include "ui/ProgressTemplates.h"
#include "ui/SettingsButtonSimple.h"
#include "ui/SettingsRadioButtonGroup.h"
#include "ui/SettingsTemplates.h"
#include "ui/SplashScreenPage.h"
#include "ui/UIChildLockBannerBalloon.h"
#include "ui/UIList.h"
#include "wiring/FrameworkTemplates.h"

namespace ss {
namespace {

// Uses %g, which keeps six significant digits and drops trailing zeros: 100 gives "100", 0.5 gives
// "0.5", 1234567 gives "1.23457e+06". A change beyond the sixth digit therefore leaves the text
// the same. 32 characters are enough for the longest such result.
std::string Num(float f) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(f));
    return text;
}
std::string Of(Vec2 v) {
    return Num(v.x) + "," + Num(v.y);
}
std::string Of(Vec3 v) {
    return Num(v.x) + "," + Num(v.y) + "," + Num(v.z);
}
std::string Of(Color c) {
    return Num(c.r) + "," + Num(c.g) + "," + Num(c.b) + "," + Num(c.a);
}

/// Writes a template's tree as text, one line per node and per component; references as paths below
/// the template's root.
class TreeWriter {
  public:
    // Takes the path that Ref cuts off, so it must be given the same root as Write.
    explicit TreeWriter(const Node& root) : prefix(root.Path()) {}

    // The text gathers in `out`, which is not emptied; a second call would return both trees, so
    // each tree gets a writer of its own.
    std::string Write(const Node& root) {
        Add(root, 0);
        return out.str();
    }

  private:
    // Gives "-" for an empty handle, "." for the root itself, and otherwise the path below the
    // root. With the prefix "Page", the path "Page/Box/Title" is cut from position 5 and gives
    // "Box/Title"; the extra 1 skips the separator. Only lengths are compared, so the target is
    // taken to lie inside the tree.
    template <class T>
    std::string Ref(const Handle<T>& h) const {
        if (!h) return "-";
        const Node* node = nullptr;
        // A node handle is the node already, while a component is asked for its node. The choice
        // is made at compile time, so the branch that is not taken need not compile for T.
        if constexpr (std::is_same_v<T, Node>)
            node = h.Get();
        else
            node = &h->GetNode();
        const std::string path = node->Path();
        return path.size() > prefix.size() ? path.substr(prefix.size() + 1) : ".";
    }

    // Goes depth first: the node's own line, its components in order, then its children one level
    // deeper. Sibling order and component order are thus part of what is compared.
    void Add(const Node& n, int indent) {
        const std::string pad(static_cast<std::size_t>(indent) * 2, ' ');
        const Transform& t = n.GetTransform();
        out << pad << n.Name() << (n.ActiveSelf() ? "" : " (inactive)") << " at " << Of(t.LocalPosition())
            << " scale " << Of(t.LocalScale()) << "\n";
        for (std::size_t i = 0; i < n.ComponentCount(); ++i) {
            // Components stand two spaces in from their node, the same column as its child nodes;
            // the brackets tell the two apart.
            out << pad << "  [" << n.ComponentAt(i).TypeName() << "]";
            Fields(n.ComponentAt(i));
            out << "\n";
        }
        for (std::size_t i = 0; i < n.ChildCount(); ++i) Add(n.Child(i), indent + 1);
    }

    // The tests are separate ifs, not an else chain, so a component that derives from several of
    // these types writes a group for each, in this order. A component that matches none shows just
    // its type name. A new builder field is compared only once it is written here, and adding it
    // changes the recorded text too.
    void Fields(const Component& c) {
        if (auto* p = dynamic_cast<const Panel*>(&c)) out << " depth " << p->Depth();
        // Enum values are written as their numbers here and below, so renumbering an enum changes
        // the trees even when no builder has changed.
        if (auto* w = dynamic_cast<const Widget*>(&c))
            out << " size " << Of(w->Size()) << " depth " << w->Depth() << " colour " << Of(w->GetColor())
                << " alpha " << Num(w->Alpha()) << " pivot " << static_cast<int>(w->GetPivot());
        if (auto* l = dynamic_cast<const Label*>(&c))
            out << " font " << l->Font() << " " << l->FontSize() << " align "
                << static_cast<int>(l->GetAlignment()) << " overflow " << static_cast<int>(l->GetOverflow())
                << " multiline " << l->MultiLine() << " text '" << l->Text() << "'";
        // A sprite without an atlas still shows its sprite name, after "-/".
        if (auto* s = dynamic_cast<const SpriteWidget*>(&c))
            out << " sprite " << (s->GetAtlas() ? s->GetAtlas()->Name() : "-") << "/" << s->SpriteName()
                << " type " << static_cast<int>(s->GetType());
        // Writes whether a texture is set, not which one, so exchanging one picture for another
        // does not show.
        if (auto* t = dynamic_cast<const TextureWidget*>(&c))
            out << " texture " << (t->GetTexture() ? "set" : "-");
        if (auto* b = dynamic_cast<const BoxCollider*>(&c))
            out << " size " << Of(b->size) << " centre " << Of(b->center) << " auto "
                << b->autoResizeToWidget;
        if (auto* a = dynamic_cast<const Anchor*>(&c))
            out << " side " << static_cast<int>(a->side) << " offset " << Of(a->relativeOffset) << " pixels "
                << Of(a->pixelOffset) << " to " << Ref(a->container) << " once " << a->runOnlyOnce;
        if (auto* s = dynamic_cast<const Stretch*>(&c))
            out << " style " << static_cast<int>(s->style) << " size " << Of(s->relativeSize) << " padding "
                << Of(s->borderPadding) << " to " << Ref(s->container) << " once " << s->runOnlyOnce;
        if (auto* t = dynamic_cast<const TextInput*>(&c))
            out << " label " << Ref(t->label) << " limit " << t->characterLimit << " colour "
                << Of(t->textColor);
        if (auto* t = dynamic_cast<const Toggle*>(&c))
            out << " group " << t->group << " shows " << Ref(t->activeWidget);
        if (auto* p = dynamic_cast<const ProgressBarWidget*>(&c))
            out << " fill " << Ref(p->foreground) << " full " << Num(p->fullSize);
        if (auto* s = dynamic_cast<const Slider*>(&c)) out << " thumb " << Ref(s->thumb);
        if (auto* r = dynamic_cast<const SettingsRadioButtonGroup*>(&c))
            out << " label " << Ref(r->Label) << " list " << Ref(r->ContentList);
        if (auto* b = dynamic_cast<const SettingsButtonSimple*>(&c))
            out << " label " << Ref(b->Label) << " button " << Ref(b->UiButtonSimple);
        // Written through the base class, so the dim value comes before the references of
        // whichever pop-up type matches below.
        if (auto* p = dynamic_cast<const PopUpBase*>(&c)) out << " dim " << Num(p->MaxAlphaForGrayBackground);
        if (auto* p = dynamic_cast<const TextPopUp*>(&c))
            out << " background " << Ref(p->Background) << " layout " << Ref(p->PopUpLayout) << " box "
                << Ref(p->PopUpWidget) << " header " << Ref(p->HeaderPanel) << " title " << Ref(p->Title)
                << " message " << Ref(p->Message) << " ok " << Ref(p->OkButton) << " cancel "
                << Ref(p->CancelButton) << " later " << Ref(p->LaterButton) << " cross "
                << Ref(p->CrossCancel) << " captions " << Ref(p->OkButtonLable) << " "
                << Ref(p->CancelButtonLable) << " " << Ref(p->LaterButtonLabel);
        if (auto* p = dynamic_cast<const InputPopUp*>(&c))
            out << " background " << Ref(p->Background) << " layout " << Ref(p->PopUpLayout) << " message "
                << Ref(p->Message) << " input " << Ref(p->Input) << " ok " << Ref(p->OkButton) << " cancel "
                << Ref(p->CancelButton) << " block-empty " << p->BlockOkButtonIfEmpty;
        if (auto* p = dynamic_cast<const ImagePopUp*>(&c))
            out << " background " << Ref(p->Background) << " picture " << Ref(p->Message) << " yes "
                << Ref(p->YesButton) << " cancel " << Ref(p->CancelButton) << " later " << Ref(p->LaterButton)
                << " close " << Ref(p->CloseButton) << " show-close " << p->ShowCloseButton << " margin "
                << p->MarginPercent;
        if (auto* p = dynamic_cast<const SimpleImagePopUp*>(&c))
            out << " background " << Ref(p->Background) << " coloured " << Ref(p->ColoredBackground)
                << " foreground " << Ref(p->Foreground) << " box " << Ref(p->PopUpWidget) << " yes "
                << Ref(p->YesButton) << " cross " << Ref(p->CancelCrossButton) << " later "
                << Ref(p->LaterButton) << " cancel " << Ref(p->CancelButton);
        if (auto* p = dynamic_cast<const UIChildLockBannerBalloon*>(&c))
            out << " background " << Ref(p->Background) << " text " << Ref(p->Text) << " seconds "
                << Ref(p->Seconds) << " suffix " << Ref(p->Suffix) << " " << Ref(p->SuffixText);
        if (auto* p = dynamic_cast<const SplashScreenPage*>(&c))
            out << " background " << Ref(p->Background) << " loading " << Ref(p->LoadingTexture);
    }

    std::string prefix;
    std::ostringstream out;
};

// A final newline adds no empty line: "a\nb\n" gives two lines, just as "a\nb" does.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The folders and the sprite meta reader are set in the constructor, before the test body asks for
// the first template.
class TemplateTreeTest : public ShellFixture {
  protected:
    TemplateTreeTest() {
        Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
        FontCache::SetResourcesFolder(STARSUMS_BUILD_RESOURCES);
        SpriteMetaReader::Install();
    }
};

TEST_F(TemplateTreeTest, EveryTemplateBuildsTheRecordedTree) {
    // The order here is the order of the recorded file, so a template added or moved needs its
    // section at the same place there.
    const ObjectTemplate* templates[] = {
        &FrameworkTemplates::TextPopUp(),
        &FrameworkTemplates::ImagePopUp(),
        &FrameworkTemplates::PosterPopUp(),
        &FrameworkTemplates::InputPopUp(),
        &FrameworkTemplates::SimpleImagePopUp(),
        &FrameworkTemplates::TilebayPopUp(),
        &FrameworkTemplates::ChildLockBanner(),
        &FrameworkTemplates::SplashScreen(),
        &FrameworkTemplates::LoadingPage(),
        &SettingsTemplates::Checkbox(),
        &SettingsTemplates::Slider(),
        &SettingsTemplates::Title(),
        &SettingsTemplates::Redirect(),
        &SettingsTemplates::RadioButtonsGroup(),
        &SettingsTemplates::RadioButton(),
        &SettingsTemplates::ButtonSimple(),
        &ProgressTemplates::Star(),
        &ProgressTemplates::Segment(),
    };
    std::string built;
    for (const ObjectTemplate* t : templates) {
        // Reads the prototype itself, without making an instance.
        const Node& root = t->Prototype();
        built += "== " + t->Name() + "\n" + TreeWriter(root).Write(root);
    }

    const std::string recordedPath = std::string(STARSUMS_SOURCE_DIR) + "/tests/wiring/TemplateTrees.txt";
    std::ifstream file(recordedPath);
    // Without a recorded file the test ends here, before the built tree is written out; an empty
    // file is enough to get past this point.
    ASSERT_TRUE(file) << recordedPath;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string recorded((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (built == recorded) return;

    std::filesystem::create_directories(STARSUMS_TEST_TMP);
    const std::string builtPath = std::string(STARSUMS_TEST_TMP) + "/TemplateTrees.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // failure names it.
    std::ofstream(builtPath) << built;
    const std::vector<std::string> want = Lines(recorded), got = Lines(built);
    std::size_t i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
    // If the texts differ only in the final newline, both sides show "(end)".
    ADD_FAILURE() << "line " << i + 1 << " differs from " << recordedPath
                  << "\n  recorded: " << (i < want.size() ? want[i] : "(end)")
                  << "\n  built:    " << (i < got.size() ? got[i] : "(end)")
                  << "\nthe whole tree as built is in " << builtPath;
}

}  // namespace
}  // namespace ss

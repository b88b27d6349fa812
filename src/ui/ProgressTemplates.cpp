/*
 * Builds the node trees of a star and a segment: sprites as children, with the behaviour component
 * on the root holding handles to them. The components are the concrete ProgressStar and
 * ProgressSegment, which ProgressBar casts to when it sets depths.
 */
#include "ui/ProgressTemplates.h"

#include <string>

#include "platform/assets/AudioClip.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/widgets/SpriteWidget.h"
#include "ui/KitArt.h"
#include "ui/ProgressSegment.h"
#include "ui/ProgressStar.h"
#include "ui/WidgetKit.h"

namespace ss {
namespace {

SpriteWidget& Sprite(Node& parent, const std::string& name, const std::string& sprite, bool sliced) {
    SpriteWidget& s = WidgetKit::Sprite(parent.CreateChild(name), KitArt::KitAtlas(), sprite, 0);
    // Slicing keeps the end caps undistorted when the sprite is stretched, which segments need as
    // their width changes.
    if (sliced) s.SetType(SpriteWidget::Type::Sliced);
    return s;
}

void BuildStar(Node& root) {
    SpriteWidget& background = Sprite(root, "Background", "unmarkedStar", false);
    SpriteWidget& foreground = Sprite(root, "Foreground", "markedStar", false);
    AudioSource& sound = root.AddComponent<AudioSource>();
    // A clip that fails to load is tolerated: the star is still built, with no clip set on its
    // source.
    if (AudioClip* clip = Resources::Load<AudioClip>("Sounds/Click")) sound.SetClip(Handle<AudioClip>(*clip));
    ProgressStar& star = root.AddComponent<ProgressStar>();
    star.Background = Handle<SpriteWidget>(background);
    star.Foreground = Handle<SpriteWidget>(foreground);
}

void BuildSegment(Node& root) {
    SpriteWidget& unmarked = Sprite(root, "Unmarked", "segment_unmarked", true);
    SpriteWidget& marked = Sprite(root, "Marked", "segment_marked", true);
    ProgressSegment& segment = root.AddComponent<ProgressSegment>();
    segment.Unmarked = Handle<SpriteWidget>(unmarked);
    segment.Marked = Handle<SpriteWidget>(marked);
}

}  // namespace

// The static is made on the first call and kept until the program exits, which meets
// ProgressBarBase's rule that templates outlive the bar.
const ObjectTemplate& ProgressTemplates::Star() {
    static const ObjectTemplate t("ProgressStar", BuildStar);
    return t;
}

const ObjectTemplate& ProgressTemplates::Segment() {
    static const ObjectTemplate t("ProgressSegment", BuildSegment);
    return t;
}

}  // namespace ss

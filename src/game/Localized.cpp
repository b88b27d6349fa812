#include "game/Localized.h"

#include "platform/core/Node.h"
#include "platform/widgets/Label.h"
#include "tasks/ContentLanguage.h"
#include "ui/Captions.h"
#include "ui/ComponentLockalizer.h"

namespace ss {

std::string Localized::Text(std::string_view english) {
    return Captions::Text(ContentLanguage::Current(), english);
}

std::string Localized::Counted(std::string_view english, long long n) {
    return Captions::Counted(ContentLanguage::Current(), english, n);
}

Label& Localized::Caption(Label& label) {
    const std::string english = label.Text();
    if (english.empty()) return label;
    ComponentLockalizer& l = label.GetNode().AddComponent<ComponentLockalizer>();
    l.TargetComponent = Handle<Component>(label);
    l.TargetField = "text";
    l.FieldType = FieldKind::String;
    l.DefaultValue = SerializableValue::OfString(english);
    for (const LanguageInfo& info : ContentLanguage::Available())
        if (info.code != ContentLanguage::DefaultCode && Captions::Has(info.code, english))
            l.SetValue(info.language, SerializableValue::OfString(Captions::Text(info.code, english)));
    return label;
}

}  // namespace ss

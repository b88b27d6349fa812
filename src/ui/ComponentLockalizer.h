#pragma once
// Sets one named field of a component to a per-language value each time it is enabled: the value listed
// for the current language, or the default value.

#include <string>
#include <vector>

#include "platform/app/PlatformLanguage.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/reflect/Reflection.h"
#include "ui/AppLocalizer.h"
#include "ui/SerializableValue.h"

namespace ss {

class ComponentLockalizer : public Component {
    SS_COMPONENT(ComponentLockalizer)

  public:
    ComponentLockalizer() = default;
    /// A lockalizer of `field` on `target`, set before its first OnEnable (AddComponent forwards these).
    ComponentLockalizer(Handle<Component> target, std::string field, FieldKind kind,
                        SerializableValue byDefault)
        : DefaultValue(std::move(byDefault)),
          FieldType(kind),
          TargetField(std::move(field)),
          TargetComponent(std::move(target)) {}

    /// The language source; the application entry's when not set.
    Handle<ss::AppLocalizer> AppLocalizer;
    SerializableValue DefaultValue;
    /// The target field's kind, for authoring tools; the logic does not read it.
    FieldKind FieldType = FieldKind::String;
    /// The languages with their own value, paired by position with `LocalizationValues`.
    std::vector<PlatformLanguage> LanguageObjectPair;
    std::vector<SerializableValue> LocalizationValues;
    std::string TargetField;
    Handle<Component> TargetComponent;

    /// Takes the entry's localizer when none is set, then writes GetObject() into the target field;
    /// logs an error and writes nothing without a target component or field.
    void Init();
    /// The value for the current language (see the class comment).
    const SerializableValue& GetObject() const;
    /// Writes `value.Value()` into `TargetField` of `TargetComponent`; an error in the log when the field
    /// is unknown there or takes another kind of value.
    void SetObject(const SerializableValue& value);

    /// Adds or replaces the value for `language`.
    void SetValue(PlatformLanguage language, SerializableValue value);

  protected:
    void OnEnable() override { Init(); }
};

}  // namespace ss

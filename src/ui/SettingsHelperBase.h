#pragma once
// Builds a settings page in code: AddControl<T>() makes a control of kind T from the template
// registered for it, at the end of SettingsList, and hands back its control component for the page
// owner to set up (captions, InitValue, OnChange) before the control's first frame.
//
// Node names: the n-th control (from 0) is named "<n>.<template name>", e.g. "3.Checkbox".

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace ss {

class ObjectTemplate;

class SettingsHelperBase : public Component {
    SS_COMPONENT(SettingsHelperBase)

    /// Receives the controls; set on the template.
    Handle<Node> SettingsList;

    /// A new control of kind T at the end of the list, or nullptr (logged) when the list or the template
    /// is missing, or when the new node holds no T (the node stays in the list). Asking for a kind that
    /// was never registered is a programming error.
    template <class T>
    T* AddControl() {
        Node* node = AddControlNode(typeid(T), T::kTypeName);
        if (!node) return nullptr;
        T* control = node->GetComponent<T>();
        if (!control)
            Log::Error("SettingsHelper: the control '" + node->Name() + "' has no " +
                       std::string(T::kTypeName));
        InitComponent(*node);
        return control;
    }

    /// Makes `objectTemplate` the template of kind T (not owned; it must outlive the helper).
    template <class T>
    void RegisterTemplate(const ObjectTemplate* objectTemplate) {
        _templatesDictionary[typeid(T)] = objectTemplate;
    }
    /// The control nodes added so far, in order.
    const std::vector<Handle<Node>>& Controls() const { return _setttingsControls; }

  protected:
    void Awake() override { OnCreate(); }
    /// Runs when the helper is created: where a toolkit version registers its templates.
    virtual void OnCreate() {}
    /// Ties a new control's node to the page (its drag handling, say).
    virtual void InitComponent(Node& control) = 0;

    std::vector<Handle<Node>> _setttingsControls;
    std::map<std::type_index, const ObjectTemplate*> _templatesDictionary;

  private:
    Node* AddControlNode(std::type_index kind, std::string_view kindName);
};

}  // namespace ss

/*
 * Instantiates the template registered for a kind as a child of SettingsList, numbers it and
 * records its handle. Each failure returns nullptr before a number is used.
 */
#include "ui/SettingsHelperBase.h"

#include "effects/NodeExtendetMethods.h"

namespace ss {

Node* SettingsHelperBase::AddControlNode(std::type_index kind, std::string_view kindName) {
    Node* list = SettingsList.Get();
    if (!list) {
        Log::Error("Can`t find SettingsList.");
        return nullptr;
    }
    auto it = _templatesDictionary.find(kind);
    if (it == _templatesDictionary.end()) {
        SS_ASSERT(false, "SettingsHelper: no template is registered for " + std::string(kindName));
        return nullptr;
    }
    if (!it->second) {
        Log::Error("SettingsHelper: no template fits the type " + std::string(kindName));
        return nullptr;
    }
    Node* node = NodeExtendetMethods::AddChild(list, it->second, true);
    if (!node) return nullptr;
    // The count is read before the append, so the first node is numbered 0 and later ones follow
    // without gaps.
    node->SetName(std::to_string(_setttingsControls.size()) + "." + node->Name());
    _setttingsControls.emplace_back(*node);
    return node;
}

}  // namespace ss

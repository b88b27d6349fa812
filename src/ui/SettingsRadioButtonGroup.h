#pragma once
// A settings group offering every member of an enumeration as a radio row: a title row, then one row
// per member in ascending order of value, exactly one of them on. The value is the chosen member; the
// enumeration must have a table (EnumTable) for its members to be walked.
//
// Node names: the rows under ContentList become "<j>. <i>. <caption>" (j counts every child of the
// list, title row included, from 0; i counts the members from 1), e.g. "1. 1. English".

#include <cstdint>
#include <map>
#include <string>

#include "platform/core/Handle.h"
#include "platform/reflect/EnumTable.h"
#include "ui/SettingsControlBase.h"

namespace ss {

class Label;
class ObjectTemplate;
class Toggle;
class UIList;

class SettingsRadioButtonGroup : public SettingsControlBase<EnumValue> {
    SS_COMPONENT(SettingsRadioButtonGroup)

    /// One radio row: a toggle that starts on, a label and a sprite named "Background". Not owned.
    const ObjectTemplate* RadioButtonTemplate = nullptr;
    /// Shows Title; the first label under ContentList when not set.
    Handle<ss::Label> Label;
    std::string Title;
    /// Member value -> caption; members without one show their name.
    std::map<std::int64_t, std::string> RadiobuttonsLabels;
    Handle<UIList> ContentList;

    /// The toggle of each member, once the rows are made.
    Handle<Toggle> ToggleOf(std::int64_t member) const;
    /// The toggle group number this group took (0 until its rows are made).
    int GroupIndex() const { return groupIndex; }

    /// The group number the next group will take: every group of the process gets its own.
    static int NextGroupIndex() { return _lastGroupIndex; }
    /// Numbers from 1 again, for a scene built once the last one's groups are gone.
    static void ResetGroupIndex() { _lastGroupIndex = 1; }
    /// Toggle group numbers of settings groups are this plus the group number, so that they never meet
    /// the small group numbers that pages give their own toggles by hand.
    static constexpr int ToggleGroupBase = 1 << 20;

  protected:
    void Start() override;

  private:
    void MakeRows(const std::vector<EnumMember>& members);
    void Resize();

    std::map<std::int64_t, Handle<Toggle>> _valueCheckboxesMap;
    int groupIndex = 0;
    static inline int _lastGroupIndex = 1;
};

}  // namespace ss

#pragma once
// The problem forms. The member names are stored in the preferences and form task names: never rename them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ss {

enum class Activities : int32_t {
    X1PLUSX2Type = 0,         // x1 + x2 = ?
    X1MINUSX2Type = 1,        // x1 - x2 = ?
    X1PLUSQUESTIONType = 2,   // x1 + ? = x2
    QUESTIONPLUSX1Type = 3,   // ? + x1 = x2
    X1MINUSQUESTIONType = 4,  // x1 - ? = x2
    QUESTIONMINUSX1Type = 5,  // ? - x1 = x2
    PlayMode = 7,             // no form: the game page during a game
    none = 8,                 // no form: the main screen; the empty value of progress records
};

/// The member name ("X1PLUSX2Type", ..., "none"); empty for a value that has no member.
std::string_view ActivityName(Activities activity);
/// The member with exactly this name (case included), or nothing.
std::optional<Activities> ActivityFromName(std::string_view name);
/// True for the six problem forms (values 0 to 5: the rows of `kProblemForms`).
bool IsProblemForm(Activities activity);

}  // namespace ss

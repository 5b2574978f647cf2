/// The ids of the rewards that have been claimed, kept in a saved text joined with commas. Pieces of the text that are
/// not whole numbers are skipped.
#pragma once

#include "core/db/Stored.h"
#include "game/contracts/Prelude.h"

namespace HotFix {

class ClaimedIds {
public:
    explicit ClaimedIds(Stored<std::string>& text);

    bool Contains(int id) const;
    /// Records the claim; false when it was made before.
    bool Claim(int id);
    void Clear();

private:
    Stored<std::string>& _text;
    IntList _ids;
};

}  // namespace HotFix

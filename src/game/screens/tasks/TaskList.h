/// One tab's list of tasks, a row for each chain, with the claimable ones first. The all-time and the weekly list
/// differ only in the tab they read and in how their rewards are reported.
#pragma once

#include "framework/views/ListView.h"
#include "game/managers/tasks/TabGroup.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class TaskList : public ListView {
public:
    TaskList(TabGroupType tab, const Ref<Node>& rowTemplate);

    /// Sorts and fills the rows on the next frame, when a claimed chain has moved on. The scroll position stays.
    Task<> Load();

private:
    void ParseComponentExt() override;
    void Refresh(const Args&) override { Load(); }

    TabGroupType _tab;
    Ref<ListItemBase> _rowTemplate;
};

}  // namespace HotFix

/*
 * Turns a sound id into a table row and passes the row's name and volume to the sound manager. The
 * table is reached through a lookup kept in a shared single object, so SetLookup has to run before
 * the first sound.
 */
#include "framework/sound/SoundExtend.h"

#include "core/Logger.h"
#include "framework/sound/SoundManager.h"

namespace VFramework::HotFix {
namespace {

struct Table {
    Engine::Delegate<std::optional<SoundRow>(int)> lookup;
};

// A lookup that is not installed yet is treated like an unknown id: logged, with no row.
std::optional<SoundRow> FindRow(int id) {
    const auto& lookup = Engine::Single<Table>().lookup;
    std::optional<SoundRow> row = lookup ? lookup(id) : std::nullopt;
    if (!row) Core::Logger::LogMagenta("[SoundManager.PlaySound() => 无效的音频id:" + std::to_string(id));
    return row;
}

}  // namespace

void SoundExtend::SetLookup(Engine::Delegate<std::optional<SoundRow>(int)> lookup) {
    Engine::Single<Table>().lookup = std::move(lookup);
}

int64_t SoundExtend::PlaySound(int id, bool isLoop) {
    const std::optional<SoundRow> row = FindRow(id);
    if (!row) return SoundManager::kRefused;
    // An interval of -1 becomes 50 ms, while 0 is kept and lets copies of the sound overlap at
    // once.
    const int interval = row->Interval == -1 ? SoundManager::kDefaultInterval : row->Interval;
    return SoundManager::Instance().PlaySound(id, row->SoundName, row->Volume, isLoop, interval);
}

void SoundExtend::PlayBackGroundSound(int id, bool isLoop) {
    if (const auto row = FindRow(id)) SoundManager::Instance().PlayMusic(id, row->SoundName, row->Volume, isLoop);
}

// Needs an id remembered by the manager. After StopAllSound that id is 0, which is looked up like
// any other.
void SoundExtend::RecoverBackground(bool isLoop) {
    PlayBackGroundSound(SoundManager::Instance().BgmId(), isLoop);
}

}  // namespace VFramework::HotFix

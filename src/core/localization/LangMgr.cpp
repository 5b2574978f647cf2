/*
 * Holds the language table and the current language, and gives out texts in that language. `Load`
 * settles the language and fetches the table if there is none yet. The static methods work on the
 * one shared instance, and `Setlanguage` tells the registered handlers when texts have to be read
 * again.
 */
#include "core/localization/LangMgr.h"

#include "core/Logger.h"
#include "core/resources/ResPathUtils.h"
#include "core/resources/ResourceManager.h"
#include "engine/platform/Device.h"
#include "engine/storage/Prefs.h"

namespace VFramework::Core {
namespace {

// Marks that no language has been stored.
constexpr int NoLanguage = -1;

std::string TablePath(const std::string& level) {
    return ResPathUtils::GetConfigPath("TLanguage", level, ".json");
}

std::string TextOf(const Ref<TextAsset>& table) {
    // A missing asset becomes an exception here, so neither loader ever returns the text of a null
    // table.
    if (!table) throw std::runtime_error("LangMgr: the language table is missing");
    return table->text;
}

}  // namespace

Task<> LangMgr::Load() {
    // The flag stays set until `Reload` is through, so a second call in the meantime returns at
    // once, without waiting for the table.
    if (std::exchange(_isLoading, true)) co_return;
    _language = GetLanguage();
    if (_config.empty()) co_await Reload();
}

Task<> LangMgr::Reload() {
    // Without a usable table an empty one takes its place, and lookups then find no row.
    _config = (co_await LoadAsyncConfig<Table>("0")).value_or(Table());
    _isLoading = false;
}

Task<std::string> LangMgr::LoadTextAsync(std::string level) {
    co_return TextOf(co_await ResourceManager::LoadAssetAsync<TextAsset>(TablePath(level)));
}

std::string LangMgr::LoadText(const std::string& level) {
    return TextOf(ResourceManager::LoadAssetSync<TextAsset>(TablePath(level)));
}

int LangMgr::GetLanguage() {
    const int stored = Prefs::GetInt(LOCAL_KEY, NoLanguage);
    // The device's language is used but not stored, so it is followed anew at each load until a
    // language is saved.
    return stored == NoLanguage ? ToInt(Device::Language()) : stored;
}

void LangMgr::Setlanguage(int language) {
    // The new language is in place before the handlers run, so the texts they fetch are already in
    // it. Setting the current language again neither stores nor notifies.
    if (std::exchange(Instance()._language, language) == language) return;
    Prefs::SetInt(LOCAL_KEY, language);
    Instance()._event();
}

std::string LangMgr::GetTxt(const std::string& id) {
    const LangDef* row = Instance()._config.Find(id);
    if (!row) Logger::LogError("语言配置ID:" + id + "不存在");
    // An unknown id is logged and then gives an empty text, through the null check in the other
    // overload.
    return GetTxt(row);
}

std::string LangMgr::GetTxt(const LangDef* def) {
    if (!def) return "";
    switch (static_cast<SystemLanguage>(Instance()._language)) {
        case SystemLanguage::French: return def->FR;
        case SystemLanguage::German: return def->DE;
        case SystemLanguage::Indonesian: return def->IDN;
        case SystemLanguage::Japanese: return def->JP;
        case SystemLanguage::Korean: return def->KR;
        case SystemLanguage::Portuguese: return def->PT;
        case SystemLanguage::Russian: return def->RU;
        case SystemLanguage::Spanish: return def->SP;
        case SystemLanguage::Thai: return def->TH;
        case SystemLanguage::ChineseSimplified: return def->ZH_CN;
        case SystemLanguage::ChineseTraditional: return def->ZH_TW;
        case SystemLanguage::Hindi: return def->IN;
        // Any language without a column of its own reads the `EN` one.
        default: return def->EN;
    }
}

void LangMgr::RegisterEvent(Action<> handler) {
    Instance()._event.Add(std::move(handler));
}

void LangMgr::RemoveEvent(const Action<>& handler) {
    Instance()._event.Remove(handler);
}

void LangMgr::RemoveAll() {
    Instance()._event.Clear();
}

}  // namespace VFramework::Core

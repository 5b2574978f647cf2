#pragma once

#include "core/Prelude.h"
#include "core/util/Singleton.h"

namespace VFramework::Core {

/// One text in every language.
struct LangDef {
    RECORD(LangDef);
    FIELD(Json, ID);  // tables write it as a number or as a text
    FIELD(std::string, EN);
    FIELD(std::string, RU);
    FIELD(std::string, JP);
    FIELD(std::string, KR);
    FIELD(std::string, SP);
    FIELD(std::string, IDN);
    FIELD(std::string, IN);
    FIELD(std::string, TH);
    FIELD(std::string, ZH_CN);
    FIELD(std::string, ZH_TW);
    FIELD(std::string, FR);
    FIELD(std::string, PT);
    FIELD(std::string, DE);
};

/// The table of texts and the player's language, which is a `SystemLanguage` number. A language without a column reads
/// English; an empty cell in a language that has one stays empty.
class LangMgr : public Singleton<LangMgr> {
public:
    static constexpr char LOCAL_KEY[] = "DB.Language.Normal";

    /// Sets the current language and loads the table if it is empty. Does not wait for a load already under way.
    Task<> Load();
    Task<> Reload();

    /// The stored language, or the device's when none is stored.
    static int GetLanguage();
    /// Stores the language and tells the handlers, unless it is the current one.
    static void Setlanguage(int language);

    /// Logs an error and gives "" for an id that the table lacks.
    static std::string GetTxt(const std::string& id);
    static std::string GetTxt(int id) { return GetTxt(std::to_string(id)); }
    static std::string GetTxt(const LangDef* def);

    static void RegisterEvent(Action<> handler);
    static void RemoveEvent(const Action<>& handler);
    static void RemoveAll();

    template <class T>
    static Task<std::optional<T>> LoadAsyncConfig(std::string level) {
        co_return DeserializeObject<T>(co_await LoadTextAsync(level));
    }
    template <class T>
    static std::optional<T> LoadSyncConfig(const std::string& level) {
        return DeserializeObject<T>(LoadText(level));
    }
    /// Nothing for an empty text; throws for one that is not a T.
    template <class T>
    static std::optional<T> DeserializeObject(std::string_view text) {
        if (Trim(text).empty()) return std::nullopt;
        return FromJson<std::optional<T>>(ParseJson(text));
    }

private:
    using Table = OrderedMap<std::string, LangDef>;

    static Task<std::string> LoadTextAsync(std::string level);
    static std::string LoadText(const std::string& level);

    Table _config;
    int _language = 0;
    Event<> _event;
    bool _isLoading = false;
};

}  // namespace VFramework::Core

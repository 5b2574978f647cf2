/// The business product id of each purchase that is paid but not yet granted, saved under the digest of its
/// transaction id.
#pragma once

#include "engine/storage/Prefs.h"

namespace Shell {

class StoreDB {
public:
    static int Get(const std::string& key, int defaultValue) {
        return Engine::Prefs::GetInt(Prefix + key, defaultValue);
    }
    static void Set(const std::string& key, int value) { Engine::Prefs::SetInt(Prefix + key, value); }
    static bool HasKey(const std::string& key) { return Engine::Prefs::Has(Prefix + key); }
    static void Delete(const std::string& key) {
        if (HasKey(key)) Engine::Prefs::Delete(Prefix + key);
    }

private:
    static constexpr char Prefix[] = "VFramework.CommonStoreDB.";
};

}  // namespace Shell

/// The shell's own analytics events: purchases, and the start and end of an asset update.
#pragma once

#include "engine/platform/Billing.h"
#include "shell/Prelude.h"

namespace Shell {

class LogCommonEvent {
public:
    static LogCommonEvent& I();

    void LogClickPurchase(int businessProductId, const std::string& productId, int level);
    void LogPurchaseFail(const std::string& msg);
    /// `price` is the catalogue's, in US dollars.
    void LogPurchase(const std::string& businessProductId, const Product& product, int level, float price);

    /// These two begin their events but deliver neither; only the timing of the update reaches an SDK.
    void LogHotFixStart();
    void LogHotFixEnd();
};

}  // namespace Shell

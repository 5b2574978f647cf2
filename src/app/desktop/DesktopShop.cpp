/*
 * Plays a store whose only lasting state is a JSON ledger of open transactions. Initialize must
 * come first, because it sets the listener and the products that the rest works with; a frame
 * later Start reports to the listener and redelivers what the ledger still holds. A purchase first
 * gets an answer, from a script or from the purchase sheet, then writes the payment to the ledger,
 * and only then is delivered. Confirm strikes the transaction from the ledger, which ends the
 * redelivery.
 */
#include "app/desktop/DesktopShop.h"

#include "app/desktop/PhoneScreens.h"
#include "engine/storage/Files.h"
#include "shell/store/StoreProduct.h"

namespace Desktop {
namespace {

/// The desktop shop has no prices of its own, so it quotes the game's catalogue, in whatever currency it is told.
Product Listing(const ProductDefinition& definition) {
    const auto* row = Shell::StoreProduct::Instance().Find(definition.Id);
    // Rounds to whole cents, so a price of 4.989999 becomes 499 and then 4.99. A product without a
    // catalogue row is listed at 0.
    const double price = row ? RoundToInt(row->Price * 100) / 100.0 : 0;
    const std::string& currency = StandIns::I().Currency;
    const std::string text =
        currency == "USD" ? fmt::format("${:.2f}", price) : fmt::format("{:.2f} {}", price, currency);
    return {definition, text, price, currency};
}

/// "skyburst.starter_bundle" reads "Starter Bundle".
std::string TitleOf(const Product& product) {
    // Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole id becomes the title.
    const std::string_view id = product.Definition.StoreSpecificId;
    std::string title;
    for (const std::string_view word : Split(id.substr(id.rfind('.') + 1), '_')) {
        if (!title.empty()) title += ' ';
        title += static_cast<char>(std::toupper(static_cast<unsigned char>(word.front())));
        title += word.substr(1);
    }
    return title;
}

}  // namespace

// A ledger that does not parse counts as an empty one, so it cannot keep the shop from starting.
DesktopShop::DesktopShop(std::filesystem::path ledgerFile)
    : _ledgerFile(std::move(ledgerFile)),
      _open(TryParseJson<Ledger>(Files::Read(_ledgerFile).value_or("")).value_or(Ledger())) {}

void DesktopShop::Initialize(const std::vector<ProductDefinition>& products, BillingListener& listener) {
    _listener = &listener;
    for (const ProductDefinition& definition : products) _products[definition.Id] = Listing(definition);
    Start();
}

Task<> DesktopShop::Start() {
    // Puts the listener's first call after Initialize has returned.
    co_await NextFrame();
    if (_products.empty()) co_return _listener->OnInitializeFailed(BillingFailure::NoProductsAvailable);
    _listener->OnInitialized();
    // Walks a copy, because the listener may call Confirm during a delivery and that erases from
    // _open. A transaction whose product is no longer listed is passed over but stays in the
    // ledger.
    for (const auto& [transactionId, productId] : Ledger(_open)) {
        if (auto product = FindProduct(productId)) {
            product->TransactionId = transactionId;
            Billing::Deliver(*_listener, *product);
        }
    }
}

std::optional<Product> DesktopShop::FindProduct(const std::string& id) {
    const Product* product = _products.Find(id);
    return product ? std::optional(*product) : std::nullopt;
}

void DesktopShop::Purchase(const std::string& id) {
    StandIns::I().NoteCall({{"class", "Billing"}, {"method", "purchase"}, {"args", Json::array({id})}});
    Sell(_products.at(id));
}

// Takes the product by value, because the task outlives the call that started it.
Task<> DesktopShop::Sell(Product product) {
    const StoreAnswer answer = co_await AnswerFor(product);
    if (answer == StoreAnswer::Cancel) co_return Refuse(product, "UserCancelled");
    if (answer == StoreAnswer::Fail || !TakePayment(product)) co_return Refuse(product, "PaymentDeclined");
    // A held payment is taken, but the game hears nothing of it in this run.
    if (answer != StoreAnswer::Hold) Billing::Deliver(*_listener, product);
}

Task<StoreAnswer> DesktopShop::AnswerFor(Product product) {
    // Read before the wait, so that a script which changes the answer right after a purchase does
    // not alter that purchase.
    const StoreAnswer scripted = StandIns::I().Shop;
    co_await NextFrame();
    if (scripted != StoreAnswer::Ask) co_return scripted;
    const bool buys = co_await PhoneScreens::ShowPurchaseSheet(TitleOf(product), product.LocalizedPriceString);
    co_return buys ? StoreAnswer::Ok : StoreAnswer::Cancel;
}

bool DesktopShop::TakePayment(Product& product) {
    // The random part keeps two purchases in the same millisecond apart; the ledger is keyed by
    // this id.
    product.TransactionId = fmt::format("TEST.{}.{:08x}", Clock::UtcNow().ToUnixMilliseconds(), Random::Bits() >> 32);
    _open[product.TransactionId] = product.Definition.Id;
    try {
        Save();
        return true;
    } catch (const std::system_error& error) {
        Log::Error(error.what());
        // Keeps memory in step with the file; otherwise the next Save would write down a payment
        // that was refused.
        _open.erase(product.TransactionId);
        return false;
    }
}

void DesktopShop::Refuse(const Product& product, const std::string& reason) {
    _lastError = reason;
    _listener->OnPurchaseFailed(product, reason);
}

void DesktopShop::Confirm(const std::string& transactionId) {
    // An unknown or already confirmed id erases nothing, and then the file is not rewritten.
    if (_open.erase(transactionId)) Save();
}

void DesktopShop::Save() const {
    Files::Write(_ledgerFile, ToJsonText(_open));
}

}  // namespace Desktop

/*
 * Owns the saved tables in one vector and passes each sweep on to them, so a table takes part only
 * in sweeps that follow its registration.
 */
#include "core/db/DBServlet.h"

#include "engine/base/Single.h"

namespace VFramework::Core {

DBServlet& DBServlet::I() {
    return Engine::Single<DBServlet>();
}

DBTable& DBServlet::Register(std::unique_ptr<DBTable> table, std::string name) {
    // The name is the prefix of the table's keys, so two tables sharing one could overwrite each
    // other's values.
    if (std::ranges::any_of(_tables, [&](const auto& other) { return other->Name() == name; })) {
        throw std::invalid_argument("there is already a saved table named " + name);
    }
    table->SetName(std::move(name));
    // The vector holds pointers, so the returned reference stays good when it grows.
    return *_tables.emplace_back(std::move(table));
}

void DBServlet::LoadLocalData() {
    for (const auto& table : _tables) table->ReadLocalData();
}

void DBServlet::WriteLocalDataAll() {
    for (const auto& table : _tables) table->WriteLocalData();
}

void DBServlet::DelLocalDataAll() {
    for (const auto& table : _tables) table->DelLocalData();
}

void DBServlet::InitLocalDataAll() {
    for (const auto& table : _tables) table->InitData();
}

}  // namespace VFramework::Core

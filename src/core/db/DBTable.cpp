/*
 * Carries out a table's operations by running through its list of fields. Each field enters itself
 * in that list when it is constructed, and SetName then builds the keys. Loading, saving and
 * deleting need those keys, so they must come after SetName.
 */
#include "core/db/DBTable.h"

#include "engine/storage/Prefs.h"

namespace VFramework::Core {

using Engine::Prefs;

DBField::DBField(DBTable* table, std::string_view name, const DBValueType* policy)
    : _name(name), _policy(policy ? *policy : table->_policy) {
    // The base DBTable is complete before the derived table's members are constructed, so its list
    // and policy can be used here.
    table->_fields.push_back(this);
}

void DBTable::SetName(std::string name) {
    _name = std::move(name);
    for (DBField* field : _fields) field->_key = fmt::format("{}.{}", _name, field->_name);
}

void DBTable::InitData() {
    for (DBField* field : _fields) field->Reset();
}

void DBTable::ReadLocalData() {
    for (DBField* field : _fields) Read(*field);
}

void DBTable::ReadValue(std::string_view name) {
    for (DBField* field : _fields) {
        if (field->_name == name) Read(*field);
    }
}

void DBTable::Read(DBField& field) {
    // Without a stored key the field keeps its value in memory, which at the start is its default.
    if (!Prefs::Has(field._key)) return;
    try {
        field.Read();
    } catch (const std::exception&) {
        // One damaged value costs that value only.
    }
}

void DBTable::WriteLocalData() {
    for (const DBField* field : _fields) field->Save();
}

void DBTable::DelLocalData() {
    for (const DBField* field : _fields) {
        if (field->_policy.kStore != DBStoreType::Permanent) Prefs::Delete(field->_key);
    }
}

void DBTable::SetData(const DBTable& source) {
    // The same class declares the same fields in the same order, so equal indexes are twins and
    // the cast in CopyFrom holds.
    if (typeid(source) != typeid(*this)) throw std::invalid_argument(_name + " cannot copy a table of another class");
    for (size_t i = 0; i < _fields.size(); ++i) {
        if (_fields[i]->_policy.kPut == DBPutType::Remote) _fields[i]->CopyFrom(*source._fields[i]);
    }
}

}  // namespace VFramework::Core

/// The base of a table of saved fields. A table declares each field once, as a member that names its key and its
/// default (see Stored.h); the field is then kept in the preference store under "<table>.<field>" and written through
/// at every change. DBServlet creates, names and loads the tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VFramework::Core {

enum class DBStoreType {
    None,       // never written
    Save,       // written
    Permanent,  // written, and kept when the table is deleted
};

enum class DBPutType {
    Local,
    Remote,  // copied by SetData
};

struct DBValueType {
    DBStoreType kStore = DBStoreType::Save;
    DBPutType kPut = DBPutType::Remote;
};

class DBTable;

/// What a table knows of a field, whatever its type.
class DBField {
public:
    DBField(const DBField&) = delete;

    /// Writes the whole current value to the preference store.
    void Save() const {
        if (_policy.kStore != DBStoreType::None) Write();
    }

protected:
    DBField(DBTable* table, std::string_view name, const DBValueType* policy);
    ~DBField() = default;

    const std::string& Key() const { return _key; }

private:
    friend class DBTable;

    virtual void Write() const = 0;
    /// May throw on a damaged value, and then leaves the field as it was.
    virtual void Read() = 0;
    virtual void Reset() = 0;
    virtual void CopyFrom(const DBField& twin) = 0;

    std::string_view _name;
    std::string _key;
    DBValueType _policy;
};

class DBTable {
public:
    DBTable(const DBTable&) = delete;
    DBTable& operator=(const DBTable&) = delete;
    virtual ~DBTable() = default;

    const std::string& Name() const { return _name; }

    /// Restores the defaults in memory; nothing is written.
    void InitData();
    /// Reads every field whose key exists. A damaged value is skipped silently, so it never stops the start.
    virtual void ReadLocalData();
    void ReadValue(std::string_view field);
    virtual void WriteLocalData();
    /// Deletes the keys of all but the permanent fields. The values in memory stay until the app restarts.
    virtual void DelLocalData();
    /// Copies the remote fields of another table of the same class; nothing is written.
    void SetData(const DBTable& source);

protected:
    /// The policy is that of the fields that name none of their own.
    explicit DBTable(DBValueType policy = {}) : _policy(policy) {}

private:
    friend class DBField;
    friend class DBServlet;

    void SetName(std::string name);
    static void Read(DBField& field);

    std::string _name;
    DBValueType _policy;
    std::vector<DBField*> _fields;  // members of this object, in declaration order
};

}  // namespace VFramework::Core

/// The registry that owns every saved table. Each sweep visits the tables in the order of their creation.
#pragma once

#include <memory>

#include "core/db/DBTable.h"
#include "engine/base/TypeName.h"

namespace VFramework::Core {

class DBServlet {
public:
    static DBServlet& I();

    /// Makes a table with its defaults; nothing is read yet. Its keys begin with `name`, or with the class's name when
    /// that is empty. Throws when the name is taken.
    template <class T>
    T& Create(std::string name = "") {
        if (name.empty()) name = Engine::SimpleName<T>();
        return static_cast<T&>(Register(std::make_unique<T>(), std::move(name)));
    }

    void LoadLocalData();
    void WriteLocalDataAll();
    void DelLocalDataAll();
    void InitLocalDataAll();

private:
    DBTable& Register(std::unique_ptr<DBTable> table, std::string name);

    std::vector<std::unique_ptr<DBTable>> _tables;
};

}  // namespace VFramework::Core

// TKeelComponentOwner: the form or data module that sessions, databases and
// data sets can belong to. A session with AutoSessionName gives its name to
// the databases and data sets of its owner; the owner only lists them and
// owns none of them.
#pragma once

#include <algorithm>
#include <vector>

namespace storage {

class TKeelDatabase;
class TKeelDatabaseClient;
class TKeelSession;

class TKeelComponentOwner {
public:
    std::vector<TKeelSession *> SessionComponents;
    std::vector<TKeelDatabase *> DatabaseComponents;
    std::vector<TKeelDatabaseClient *> DataSetComponents;

    template <class T>
    static void Remove(std::vector<T *> &list, T *item)
    {
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }
};

}  // namespace storage

#pragma once

#include "base/IteratorIF.h"

#include <functional>
#include <unordered_map>

// Walks the mapped values of a hash map in the map's own order, which no reader may rely on.
// The map must not gain or lose elements during the walk.
template <typename K, typename V, typename Hash = std::hash<K>, typename Equal = std::equal_to<K>>
class HashMapIterator final : public IteratorIF<V>
{
  public:
    using Map = std::unordered_map<K, V, Hash, Equal>;

    explicit HashMapIterator(Map* map)
        : current(map->begin())
        , list(map)
    {
    }

    bool hasNext() override { return current != list->end(); }

    V* next() override
    {
        if (current == list->end())
        {
            return nullptr;
        }
        V* value = &current->second;
        ++current;
        return value;
    }

  private:
    typename Map::iterator current;
    Map* list;
};

template <typename K, typename V, typename Hash = std::hash<K>, typename Equal = std::equal_to<K>>
class ConstHashMapIterator final : public ConstIteratorIF<V>
{
  public:
    using Map = std::unordered_map<K, V, Hash, Equal>;

    explicit ConstHashMapIterator(const Map* map)
        : current(map->begin())
        , list(map)
    {
    }

    bool hasNext() override { return current != list->end(); }

    const V* next() override
    {
        if (current == list->end())
        {
            return nullptr;
        }
        const V* value = &current->second;
        ++current;
        return value;
    }

  private:
    typename Map::const_iterator current;
    const Map* list;
};

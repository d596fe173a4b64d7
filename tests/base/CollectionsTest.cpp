/*
 * Exercises the element-collection interface through two small test collections, one backed by a
 * vector and one by an unordered map, along with the plain and const iterators over each
 * container. Each createIterator call returns a new heap iterator that the caller owns, so the
 * tests hold it in a unique_ptr. find returns a pointer into the container, or null on a miss.
 * Helpers walk an iterator to its end and then check that a finished iterator keeps reporting the
 * end, a check most tests finish with.
 */
#include "base/ElementCollection.h"
#include "base/HashMapIterator.h"
#include "base/Key.h"
#include "base/VectorIterator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace CollectionsTest
{
namespace
{
// A list by index, as the layer and oscillator lists are.
class SampleList final : public Backend::Component::ElementCollection<int, std::string>
{
  public:
    IteratorIF<std::string>* createIterator() override { return new VectorIterator<std::string>(&items); }

    // Treats the key as a position: anything below zero, or at or past the size, gives null, so
    // find(2) on two items misses.
    std::string* find(const int& index) override
    {
        if (index < 0 || index >= static_cast<int>(items.size()))
        {
            return nullptr;
        }
        // The pointer stays valid only while items is not reallocated.
        return &items[index];
    }

    std::vector<std::string> items;
};

// A map keyed by a computer key, as the key configuration map is.
class SampleKeyMap final : public Backend::Component::ElementCollection<Key, int>
{
  public:
    IteratorIF<int>* createIterator() override { return new HashMapIterator<Key, int>(&items); }

    // Lookup needs an exact Key match, so keys that differ only in their flags are separate
    // entries.
    int* find(const Key& key) override
    {
        auto found = items.find(key);
        return found != items.end() ? &found->second : nullptr;
    }

    std::unordered_map<Key, int> items;
};

// Copies each value the iterator points at, in the order it yields them, until hasNext turns
// false.
template <typename T> std::vector<T> walk(IteratorIF<T>& iterator)
{
    std::vector<T> seen;
    while (iterator.hasNext())
    {
        seen.push_back(*iterator.next());
    }
    return seen;
}

// Checks three calls in a row so that a finished iterator is shown to stay finished on repeated
// calls.
template <typename Iterator> void expectExhausted(Iterator& iterator)
{
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(iterator.hasNext());
        EXPECT_EQ(nullptr, iterator.next());
    }
}
}  // namespace

// Each kind of iterator, given an empty container, must report no next element from the very first
// call.
TEST(CollectionsTest, EmptyCollectionsGiveFinishedIterators)
{
    SampleList list;
    std::unique_ptr<IteratorIF<std::string>> listIterator(list.createIterator());
    expectExhausted(*listIterator);

    SampleKeyMap map;
    std::unique_ptr<IteratorIF<int>> mapIterator(map.createIterator());
    expectExhausted(*mapIterator);

    const std::vector<int> vector;
    ConstVectorIterator<int> constVectorIterator(&vector);
    expectExhausted(constVectorIterator);

    const std::unordered_map<char, int> zones;
    ConstHashMapIterator<char, int> constMapIterator(&zones);
    expectExhausted(constMapIterator);
}

TEST(CollectionsTest, VectorIteratorWalksInOrderAndGivesPointersIntoTheList)
{
    SampleList list;
    list.items = {"a", "b", "c"};
    Backend::Component::ElementCollection<int, std::string>& collection = list;

    std::unique_ptr<IteratorIF<std::string>> iterator(collection.createIterator());
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), walk(*iterator));
    expectExhausted(*iterator);

    // next alone also walks to the end.
    iterator.reset(collection.createIterator());
    // reset deleted the first iterator; the new one starts again at index 0, and next returns the
    // element's own address, so writing through it changes list.items[0].
    std::string* first = iterator->next();
    ASSERT_EQ(&list.items[0], first);
    *first = "changed";
    EXPECT_EQ("b", *iterator->next());
    EXPECT_EQ("c", *iterator->next());
    EXPECT_EQ(nullptr, iterator->next());
    EXPECT_EQ("changed", list.items[0]);

    const std::vector<std::string>& items = list.items;
    ConstVectorIterator<std::string> constIterator(&items);
    // The const iterator sees the write made through the first iterator, because both read the
    // same vector.
    EXPECT_EQ("changed", *constIterator.next());
    EXPECT_TRUE(constIterator.hasNext());
    constIterator.next();
    EXPECT_EQ(&items[2], constIterator.next());
    expectExhausted(constIterator);
}

TEST(CollectionsTest, VectorFindByIndex)
{
    SampleList list;
    EXPECT_EQ(nullptr, list.find(0));
    list.items = {"a", "b"};
    EXPECT_EQ(&list.items[0], list.find(0));
    EXPECT_EQ(&list.items[1], list.find(1));
    EXPECT_EQ(nullptr, list.find(-1));
    EXPECT_EQ(nullptr, list.find(2));
}

TEST(CollectionsTest, HashMapIteratorVisitsEveryValueOnce)
{
    SampleKeyMap map;
    // Builds 40 distinct keys: i below 26 gives the letters A to Z with the flag off, and from 26
    // on the letters repeat with the flag on, so i = 27 is B with the flag set, apart from i = 1.
    for (int i = 0; i < 40; ++i)
    {
        map.items[Key(KeyCode('A' + i % 26), i >= 26)] = i;
    }
    std::unique_ptr<IteratorIF<int>> iterator(map.createIterator());
    std::vector<int> seen = walk(*iterator);
    // Map order is unspecified, so the values are sorted before comparing them with 0 to 39.
    std::sort(seen.begin(), seen.end());
    std::vector<int> expected(40);
    for (int i = 0; i < 40; ++i)
    {
        expected[i] = i;
    }
    EXPECT_EQ(expected, seen);
    expectExhausted(*iterator);

    // The values are the map's own, not copies.
    HashMapIterator<Key, int> inPlace(&map.items);
    // A fresh iterator starts at the map's begin(), so the first value it gives is the one checked
    // below.
    int* value = inPlace.next();
    *value = -7;
    EXPECT_EQ(-7, map.items.begin()->second);

    const std::unordered_map<Key, int>& constItems = map.items;
    ConstHashMapIterator<Key, int> constIterator(&constItems);
    int count = 0;
    // Counts using next alone, relying on next giving null once the map is used up.
    while (constIterator.next() != nullptr)
    {
        ++count;
    }
    EXPECT_EQ(40, count);
    expectExhausted(constIterator);
}

TEST(CollectionsTest, KeyMapFindMatchesModifiersExactly)
{
    SampleKeyMap map;
    // The text forms are parsed into Keys; the lookups below build the same keys from a code and
    // flags.
    map.items[Key(std::string("Control F1"))] = 1;
    map.items[Key(std::string("F1"))] = 2;

    ASSERT_NE(nullptr, map.find(Key(KeyCode(112), false, true)));
    EXPECT_EQ(1, *map.find(Key(KeyCode(112), false, true)));
    EXPECT_EQ(2, *map.find(Key(KeyCode(112))));
    // Adding a flag beyond the stored ones, or setting a different one, misses; so does a default
    // Key.
    EXPECT_EQ(nullptr, map.find(Key(KeyCode(112), false, true, false, true)));
    EXPECT_EQ(nullptr, map.find(Key(KeyCode(112), true)));
    EXPECT_EQ(nullptr, map.find(Key()));
}

TEST(CollectionsTest, HashMapIteratorOverCharKeys)
{
    // Keys at both ends of the char range, and both must be visited.
    std::unordered_map<char, std::string> zones = {{0, "low"}, {static_cast<char>(255), "none"}};
    HashMapIterator<char, std::string> iterator(&zones);
    std::vector<std::string> seen = walk(iterator);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ((std::vector<std::string>{"low", "none"}), seen);
    expectExhausted(iterator);
}
}  // namespace CollectionsTest

#pragma once

#include "base/IteratorIF.h"

namespace Backend::Component
{
// What the screens and the engine see of every component list: look an element up, or walk them all.
// Collections are never deleted through this interface, so its destructor is protected and not virtual;
// declare implementations final.
template <typename Id, typename T> class ElementCollection
{
  public:
    // A heap iterator positioned before the first element; the caller deletes it.
    virtual IteratorIF<T>* createIterator() = 0;
    // A pointer into the collection, valid until it changes; null when there is no such element.
    virtual T* find(const Id& id) = 0;

  protected:
    ElementCollection() = default;
    ElementCollection(const ElementCollection&) = default;
    ElementCollection& operator=(const ElementCollection&) = default;
    ~ElementCollection() = default;
};
}  // namespace Backend::Component

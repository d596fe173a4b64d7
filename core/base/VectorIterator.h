/*
 * Iterates a vector through the IteratorIF interfaces, in a mutable and a const variant, each
 * keeping an int position and returning pointers into the vector's own storage.
 */
#pragma once

#include "base/IteratorIF.h"

#include <vector>

// Walks a vector by position. The vector is read at each call and must not change size during the walk.
template <typename T> class VectorIterator final : public IteratorIF<T>
{
  public:
    // The vector is not owned and must outlive the iterator.
    explicit VectorIterator(std::vector<T>* items)
        : vector(items)
    {
    }

    bool hasNext() override { return index >= 0 && index < static_cast<int>(vector->size()); }

    T* next() override
    {
        if (!hasNext())
        {
            return nullptr;
        }
        // Returns the element's address and moves on, and that pointer stays valid only while the
        // vector does not reallocate.
        return &(*vector)[index++];
    }

  private:
    int index = 0;
    std::vector<T>* vector;
};

template <typename T> class ConstVectorIterator final : public ConstIteratorIF<T>
{
  public:
    explicit ConstVectorIterator(const std::vector<T>* items)
        : vector(items)
    {
    }

    bool hasNext() override { return index >= 0 && index < static_cast<int>(vector->size()); }

    const T* next() override
    {
        if (!hasNext())
        {
            // Past the end, next keeps returning null.
            return nullptr;
        }
        return &(*vector)[index++];
    }

  private:
    int index = 0;
    const std::vector<T>* vector;
};

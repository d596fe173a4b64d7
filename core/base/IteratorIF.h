#pragma once

// A walk over the elements of a collection. The usual walk calls next while hasNext is true;
// next alone may also be called until it gives null.
template <typename T> class IteratorIF
{
  public:
    virtual ~IteratorIF() = default;
    virtual bool hasNext() = 0;
    virtual T* next() = 0;
};

template <typename T> class ConstIteratorIF
{
  public:
    virtual ~ConstIteratorIF() = default;
    virtual bool hasNext() = 0;
    virtual const T* next() = 0;
};

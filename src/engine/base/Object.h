// The base of everything that can be referred to safely or own callbacks, and the reference to it. Main thread only.
#pragma once

#include "engine/base/ObjectHeap.h"
#include "engine/base/Prefetch.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <typeinfo>

namespace cb {

// Thrown when an empty Ref is used.
class EmptyReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// One life of one object. The counter outlives the object and moves on when that life ends.
struct Lifetime {
    const uint64_t* counter = nullptr;
    uint64_t generation = 0;

    bool IsAlive() const { return counter && *counter == generation; }
    bool operator==(const Lifetime&) const = default;
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Objects are packed apart from the rest of the heap: see ObjectHeap.h. Only the sized deletes are declared, since
    // within a class an unsized one would be chosen over them, and the heap must be told the size.
    // NOLINTNEXTLINE(misc-new-delete-overloads)
    static void* operator new(size_t a_size) { return ObjectHeap::Allocate(a_size, __STDCPP_DEFAULT_NEW_ALIGNMENT__); }
    static void* operator new(size_t a_size, std::align_val_t a_align)
    {
        return ObjectHeap::Allocate(a_size, static_cast<size_t>(a_align));
    }
    static void operator delete(void* a_memory, size_t a_size) noexcept
    {
        ObjectHeap::Free(a_memory, a_size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    }
    static void operator delete(void* a_memory, size_t a_size, std::align_val_t a_align) noexcept
    {
        ObjectHeap::Free(a_memory, a_size, static_cast<size_t>(a_align));
    }

    Lifetime Life() const { return {m_counter, *m_counter}; }

    // Ends this life without destroying the object, as a pool does: every Ref to it reads as empty from now on, and
    // every handler, task, tween and delayed call that it owns is dropped.
    void RetireReferences() { ++*m_counter; }

private:
    uint64_t* m_counter;
};

[[noreturn]] void ThrowEmptyReference(const std::type_info& a_type);

// Refers to an object without owning it. Reads as empty once the object is gone, and throws when used while empty.
// T may be incomplete wherever the Ref is only held, copied or tested, and may be an interface that an Object
// implements. It converts to T*, so functions take and return plain pointers and only what is kept is a Ref.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* a_object) : m_object(a_object)
    {
        if (!a_object)
            return;
        if constexpr (std::derived_from<U, Object>)
            m_life = a_object->Life();
        else
            m_life = dynamic_cast<const Object&>(*a_object).Life();
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& a_other)
        : m_object(a_other.Get()), m_life(a_other.Life())
    {}

    T* Get() const { return m_life.IsAlive() ? m_object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!m_life.IsAlive())
            ThrowEmptyReference(typeid(Ref));
        return m_object;
    }

    Lifetime Life() const { return m_life; }
    void Reset() { *this = {}; }

    // Where the object is or was, without asking which: only to have the processor start loading it.
    const void* Address() const { return m_object; }

private:
    T* m_object = nullptr;
    Lifetime m_life;
};

template <class T>
Ref(T*) -> Ref<T>;

// Has the processor start loading what a reference points at and the counter that tells whether it still does, without
// waiting for either: asking the reference for its object would wait for the counter.
template <class T>
void Prefetch(const Ref<T>& a_reference, size_t a_bytes)
{
    Prefetch(a_reference.Life().counter, sizeof(uint64_t));
    Prefetch(a_reference.Address(), a_bytes);
}

// For a pointer that a lookup may not have found, where going on without it makes no sense.
template <class T>
T& Require(T* a_pointer)
{
    if (!a_pointer)
        ThrowEmptyReference(typeid(T*));
    return *a_pointer;
}

} // namespace cb

// Weak handles to objects that can be destroyed at any time.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>
#include <vector>

/// Base of whatever a `Ref` can point at. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    /// Names one object for ever: a slot's generation moves on when its object goes.
    struct Id {
        uint32_t slot = 0;
        uint32_t generation = 0;
        bool Alive() const { return generation != 0 && generations_[slot] == generation; }
    };
    Id ObjectId() const { return id_; }

protected:
    /// From here on every `Ref` to this object reads as empty.
    void Expire();

private:
    static inline std::vector<uint32_t> generations_;
    static inline std::vector<uint32_t> freeSlots_;
    Id id_;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// Reads as a null pointer once its target is destroyed, and throws when used while empty.
/// `T` may be incomplete wherever the handle is only stored or read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), id_(target ? target->ObjectId() : Object::Id{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return id_.Alive() ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id_.Alive()) ThrowEmptyRef(typeid(T*));
        return target_;
    }

private:
    T* target_ = nullptr;
    Object::Id id_;
};

/// Removes the handles whose targets are gone.
template <class T>
void DropEmpty(std::vector<Ref<T>>& refs) {
    std::erase_if(refs, [](const Ref<T>& ref) { return !ref; });
}

#pragma once
// Base of everything that lives in a scene (game objects and components), and Ref<T>, the weak
// handle that reads as empty once its target has been destroyed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return int(slot_); }
    // True between Destroy() and the end of the frame that carries it out.
    bool IsDestroyPending() const { return destroyPending_; }

protected:
    Object();

private:
    friend class ObjectRegistry;
    friend class World;
    template <typename T>
    friend class Ref;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    bool destroyPending_ = false;
};

// Slot table behind Ref<T>: a slot's generation changes when its object dies, so a handle taken
// earlier no longer matches. Looking up allocates nothing.
class ObjectRegistry {
public:
    static Object* Lookup(std::uint32_t slot, std::uint32_t generation);

private:
    friend class Object;
    static void Register(Object* object);
    static void Unregister(Object* object);
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeSlots();
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* object) {        // NOLINT: taking a handle from a pointer is the common case
        if (object) {
            slot_ = static_cast<const Object*>(object)->slot_;
            generation_ = static_cast<const Object*>(object)->generation_;
            cached_ = object;
        }
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

    // The target, or nullptr once it has been destroyed.
    T* Get() const {
        if (!cached_) return nullptr;
        return ObjectRegistry::Lookup(slot_, generation_) ? cached_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() { *this = Ref(); }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    T* cached_ = nullptr;
};

}  // namespace engine

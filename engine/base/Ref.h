#pragma once
// Intrusive reference counting. The scene graph owns its nodes through
// RefPtr; game code keeps raw, non-owning pointers to nodes of its own tree.
// WeakPtr is for the engine's own handles that must notice a node is gone.

#include <cstddef>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Adds one owner.
    void retain() { ++refs_; }
    // Drops one owner; deletes the object when none is left.
    void release();
    // Current number of owners.
    int referenceCount() const { return refs_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    template <class T> friend class WeakPtr;
    struct Alive;              // shared flag read by weak handles
    Alive* aliveFlag();        // created on first weak handle
    // One holder (the object or a weak handle) lets go of the flag; the last deletes it.
    // Out of line: GCC's use-after-free check, seeing one holder's delete inlined beside
    // another's count, cannot follow the count and would warn.
    static void dropAlive(Alive* alive);
    int refs_ = 0;
    Alive* alive_ = nullptr;
};

// Owning handle: retains on copy, releases on destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Adopts a raw object (adds one owner).
    explicit RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U> RefPtr(const RefPtr<U>& o) : RefPtr(static_cast<T*>(o.get())) {}
    template <class U> RefPtr(RefPtr<U>&& o) noexcept : p_(o.detach()) {}
    ~RefPtr() { if (p_) p_->release(); }
    RefPtr& operator=(RefPtr o) noexcept { std::swap(p_, o.p_); return *this; }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // Gives up ownership without releasing.
    T* detach() { return std::exchange(p_, nullptr); }

private:
    T* p_ = nullptr;
};

template <class T, class U> bool operator==(const RefPtr<T>& a, const RefPtr<U>& b) { return a.get() == b.get(); }
template <class T> bool operator==(const RefPtr<T>& a, std::nullptr_t) { return !a; }

// Allocates a T owned by the returned handle.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) { return RefPtr<T>(new T(std::forward<Args>(args)...)); }

// Non-owning handle that reads null once the object is destroyed.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    explicit WeakPtr(T* p);
    WeakPtr(const WeakPtr& o);
    WeakPtr& operator=(const WeakPtr& o);
    ~WeakPtr();
    // The object, or null if it was destroyed.
    T* get() const;

private:
    void drop();
    T* p_ = nullptr;
    Ref::Alive* alive_ = nullptr;
};

// ---- implementation details of WeakPtr ----
struct Ref::Alive {
    int handles = 0;   // weak handles + 1 while the object lives
    bool alive = true;
};

template <class T> WeakPtr<T>::WeakPtr(T* p) : p_(p) {
    if (p_) { alive_ = static_cast<Ref*>(p_)->aliveFlag(); ++alive_->handles; }
}
template <class T> WeakPtr<T>::WeakPtr(const WeakPtr& o) : p_(o.p_), alive_(o.alive_) {
    if (alive_) ++alive_->handles;
}
template <class T> WeakPtr<T>& WeakPtr<T>::operator=(const WeakPtr& o) {
    if (this != &o) { drop(); p_ = o.p_; alive_ = o.alive_; if (alive_) ++alive_->handles; }
    return *this;
}
template <class T> WeakPtr<T>::~WeakPtr() { drop(); }
template <class T> T* WeakPtr<T>::get() const { return alive_ && alive_->alive ? p_ : nullptr; }
template <class T> void WeakPtr<T>::drop() {
    if (alive_) Ref::dropAlive(alive_);
    alive_ = nullptr; p_ = nullptr;
}

}  // namespace engine

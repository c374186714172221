#pragma once
// The common shape of the game's object pools (actions, orders, facts, world-state props, touch
// events): objects live for the whole process; a free FIFO queue hands back the one returned
// first; a new object is made only when none is free. A pool that tracks its loans also keeps
// the list of objects handed out, for its report.
//
//     Pool<Fact> facts;
//     Fact* f = facts.Take([] { return std::make_unique<Fact>(); });
//     ...
//     facts.Give(f);

#include "core/Queue.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

template <class T>
class Pool {
public:
    /// A free object, or a new one from `make` (a callable giving std::unique_ptr<T>, or of a
    /// class derived from T) when none is free. A reused object keeps its old data.
    template <class Make>
    T* Take(Make&& make) {
        T* obj = m_Unused.Dequeue();
        if (!obj) {
            std::unique_ptr<T> made = make();
            obj = made.get();
            m_All.push_back(std::move(made));
        }
        return obj;
    }

    /// Puts `obj` on the free queue. Null is ignored: a null on the queue would read as "empty".
    void Give(T* obj) {
        if (obj) m_Unused.Enqueue(obj);
    }

    uint32_t FreeCount() const { return m_Unused.Count(); }
    /// Objects made so far, free or not.
    size_t MadeCount() const { return m_All.size(); }

private:
    Queue<T*> m_Unused;
    std::vector<std::unique_ptr<T>> m_All;
};

/// A pool that also lists the objects handed out.
template <class T>
class TrackedPool {
public:
    template <class Make>
    T* Take(Make&& make) {
        T* obj = m_Pool.Take(std::forward<Make>(make));
        m_InAction.push_back(obj);
        return obj;
    }

    /// Back on the free queue and off the in-use list (its first occurrence, by identity).
    void Give(T* obj) {
        if (!obj) return;
        m_Pool.Give(obj);
        if (auto it = std::find(m_InAction.begin(), m_InAction.end(), obj); it != m_InAction.end())
            m_InAction.erase(it);
    }

    const std::vector<T*>& InAction() const { return m_InAction; }
    uint32_t FreeCount() const { return m_Pool.FreeCount(); }
    size_t MadeCount() const { return m_Pool.MadeCount(); }

private:
    Pool<T> m_Pool;
    std::vector<T*> m_InAction;
};

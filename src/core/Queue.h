#pragma once
// The game's first-in-first-out queue: the free list of every object pool and the hero's order
// buffer. A singly linked chain; every Enqueue makes one node.
//
//     Queue<AgentOrder*> free;
//     free.Enqueue(order);
//     AgentOrder* next = free.Dequeue();  // null when empty
//
// Dequeue and Peek on an empty queue give the element type's default value (null for pointers),
// so a pool can test the result instead of the count.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

template <class T = void>
class Queue {
public:
    /// One link of the chain. The queue owns its nodes; a node owns the one after it.
    struct Node {
        Node(T value, std::unique_ptr<Node> next)
            : Next(std::move(next)), Value(std::move(value)) {}
        std::unique_ptr<Node> Next;
        T Value;
    };

    Queue() = default;
    ~Queue() { Clear(); }
    Queue(Queue&& other) noexcept { *this = std::move(other); }
    Queue& operator=(Queue&& other) noexcept {
        if (this == &other) return *this;
        Clear();
        _count = std::exchange(other._count, 0u);
        _head = std::move(other._head);
        _tail = std::exchange(other._tail, nullptr);
        _temp = std::move(other._temp);
        return *this;
    }
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;

    /// Appends at the tail.
    void Enqueue(T obj) {
        if (_count != 0) {
            _tail->Next = std::make_unique<Node>(std::move(obj), nullptr);
            _tail = _tail->Next.get();
        } else {
            _head = std::make_unique<Node>(std::move(obj), std::move(_head));
            _tail = _head.get();
        }
        ++_count;
    }

    /// Removes and gives the head's value; the default value when empty.
    T Dequeue() {
        if (_count == 0) return T{};
        // The node leaves the chain but stays as the last one visited until the next visit;
        // while it is the only one, the tail still points at it.
        _temp = std::move(_head);
        _head = std::move(_temp->Next);
        --_count;
        return _temp->Value;
    }

    /// The head's value without removing it; the default value when empty.
    T Peek() const { return _count == 0 ? T{} : _head->Value; }

    uint32_t Count() const { return _count; }
    bool IsEmpty() const { return _count == 0; }

    /// Drops every node.
    void Clear() {
        // Unlink one by one: a long chain must not unwind recursively.
        while (_head) _head = std::move(_head->Next);
        _temp.reset();
        _tail = nullptr;
        _count = 0;
    }

    /// "(a, b, c)"; "()" when empty. Values give their text through a ToString member (also
    /// through a pointer; a null one reads "null"), as numbers, or as text.
    std::string ToString() const {
        std::string text = "(";
        for (const Node* node = _head.get(); node; node = node->Next.get()) {
            text += TextOf(node->Value);
            if (node->Next) text += ", ";
        }
        return text + ")";
    }

    /// The first node (next to leave), for inspection; null when empty.
    const Node* Head() const { return _head.get(); }
    /// The last node to arrive; only meaningful while Count() is above 0.
    const Node* Tail() const { return _tail; }

private:
    template <class V>
    static std::string TextOf(const V& v) {
        if constexpr (requires { v.ToString(); }) {
            return std::string(v.ToString());
        } else if constexpr (std::is_pointer_v<V>) {
            if (!v) return "null";
            return TextOf(*v);
        } else if constexpr (std::is_arithmetic_v<V>) {
            return std::to_string(v);
        } else {
            return std::string(v);
        }
    }

    uint32_t _count = 0;
    std::unique_ptr<Node> _head;
    /// Not cleared when the queue empties through Dequeue.
    Node* _tail = nullptr;
    /// The node most recently dequeued; kept alive until the next one.
    std::unique_ptr<Node> _temp;
};

/// The queue without an element type: a bare class with nothing in it; nothing uses it.
template <>
class Queue<void> {
public:
    Queue() = default;
};

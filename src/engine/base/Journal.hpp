#pragma once

#include <cstddef>
#include <stdexcept>

namespace engine {

/// Kept state that each callback changes whole or not at all: what a callback that throws has changed in it is put
/// back as it was, while what it changed elsewhere stays.
class Journal {
public:
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    /// The one that is kept, if any.
    static Journal* find() { return s_kept; }

    /// A callback begins: where the changes stand.
    virtual std::size_t mark() noexcept = 0;
    /// It has thrown: the changes since `mark` are undone.
    virtual void rollBack(std::size_t mark) noexcept = 0;
    /// It has ended. Its changes stand, or fall with the callback around it.
    virtual void release(std::size_t mark) noexcept = 0;

protected:
    Journal() {
        if (s_kept) throw std::logic_error("two journals are kept at once");
        s_kept = this;
    }
    virtual ~Journal() { s_kept = nullptr; }

private:
    static inline Journal* s_kept = nullptr;
};

/// Around one callback.
class Savepoint {
public:
    Savepoint() noexcept : _journal(Journal::find()), _mark(_journal ? _journal->mark() : 0) {}
    ~Savepoint() {
        if (_journal) _journal->release(_mark);
    }
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    void rollBack() noexcept {
        if (_journal) _journal->rollBack(_mark);
    }

private:
    Journal* _journal;
    std::size_t _mark;
};

} // namespace engine
